/*
 * Checks the start of the program in parts: how long the splash window waits, and the order of the
 * module set-ups. The set-up tests clear the boot log, run one or all of the set-ups and compare
 * the entries in the order they were written. One run lacks its table file, to show that a
 * critical error is reported while the remaining set-ups still run.
 */
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "engine/Hooks.h"
#include "engine/Utility.h"
#include "ui/UIStylesheet.h"

namespace shell_test {
namespace {

using Clock = std::chrono::system_clock;

// Works on given times instead of waiting. The limit of 5000 ms is itself over, 4999 ms is not,
// and a time before the start also ends the wait, so a clock set back can't hold the splash window
// open.
TEST(SplashWaitTest, FiveWholeSecondsOrAClockSetBack) {
  const Clock::time_point start = Clock::now();
  struct Case {
    std::chrono::milliseconds after;
    bool over;
  };
  const Case cases[] = {{std::chrono::milliseconds(0), false},
                        {std::chrono::milliseconds(4999), false},
                        {std::chrono::milliseconds(5000), true},
                        {std::chrono::milliseconds(60000), true},
                        {std::chrono::milliseconds(-1), true}};  // the clock went back
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.after.count()) + " ms");
    EXPECT_EQ(BuilderUI::SplashWaitOver(start, start + c.after), c.over);
  }
}

using StartupTest = ShellTest;

// Joins the class and the title of each boot entry into one text such as "Unicode Started", in log
// order, so that a test can compare whole lists.
std::vector<std::string> BootEntries() {
  std::vector<std::string> entries;
  const Report& log = Builder::BootLog();
  for (std::int32_t i = 0; i < log.Count(); ++i) {
    const ReportItemPtr item = log.Member(i);
    entries.push_back(Text::ToUtf8(Utility::ValueText(item->ClassID)) + " " + Text::ToUtf8(item->Title));
  }
  return entries;
}

TEST_F(StartupTest, SetupFillsTheStylesheetBetweenItsBootEntries) {
  // The fixture's own set-ups have already written entries; without this they would come before
  // the two expected here.
  Builder::ResetLogs();
  BuilderUI::Setup();
  EXPECT_EQ(BootEntries(), (std::vector<std::string>{"BuilderUI Started", "BuilderUI Completed"}));
  const Stylesheet& sheet = BuilderUI::UIStylesheet();
  EXPECT_EQ(Text::ToUtf8(sheet.Name), "UI");
  EXPECT_EQ(sheet.Count(), 17);
  // Custom colours are counted from 1 and palette entries from 0, so these are the same first
  // colour.
  EXPECT_EQ(ColorControl::CustomColor(1), ColorControl::Palette(2)[0]);
}

TEST_F(StartupTest, SetupsRunInOrderAndAMissingMetaTableFileIsCritical) {
  Builder::ResetLogs();
  Hooks::ScopedHooks hooks;
  // Sends errors raised inside the modules to the shell's handler, which sets StartError, tells
  // the person and writes the log checked below.
  Hooks::SetInternalErrorHook([](const std::u16string& module, const std::u16string& procedure, bool critical,
                                 const std::u16string& message) {
    BuilderUI::HandleError(module, procedure, critical, message);
  });
  // The folder is new and nothing creates this file, so loading it must fail.
  const std::u16string missing = Text::FromUtf8((files.Path() / "vp.dat").string());
  BuilderUI::RunModuleSetups(missing);
  EXPECT_TRUE(BuilderUI::State().StartError);
  EXPECT_TRUE(person.errorCritical);
  const std::vector<std::string> entries = BootEntries();
  // Needs at least four entries in the log, or the range would run past the end.
  const std::vector<std::string> firsts(entries.begin(), entries.begin() + 4);
  EXPECT_EQ(firsts, (std::vector<std::string>{"LRConstruction Started", "LRConstruction Completed", "Unicode Started",
                                              "Unicode Completed"}));
  EXPECT_NE(std::find(entries.begin(), entries.end(), "Grammar Started"), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "BuilderUI Completed"), entries.end())
      << "the set-ups after the failed one still run";
  std::int32_t logs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(programFolder.Path())) {
    if (entry.path().filename().string().rfind("Error Log - ", 0) == 0) ++logs;
  }
  // One failure leaves exactly one log file, although the later set-ups still ran.
  EXPECT_EQ(logs, 1);
}

}  // namespace
}  // namespace shell_test
