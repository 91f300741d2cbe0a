// The test commands over the shell's state and a fake test window: the four
// run commands, closing the window, and opening, saving and exporting.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextStream.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "testing/TestCommands.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"
#include "tests/testing/TestRunFixture.h"

namespace {

using test_run::U8;
using ::testing::ElementsAre;

// Keeps just the state the commands are judged by: the text, its modified flag and the number of
// rows shown. The other calls do nothing, as their order is checked in the driver's tests.
class FakeWindow : public TestWindowView {
 public:
  std::u16string text;
  // Starts as true, so that a load which clears the flag can be seen.
  bool modified = true;
  std::int32_t rows = 0;
  std::u16string TestText() const override { return text; }
  void Clear() override { rows = 0; }
  void HighLightText(std::int32_t, std::int32_t, std::int32_t) override {}
  void ClearHighLight() override {}
  void LoadReductionTree(const TestParseNodePtr&) override {}
  // A whole list replaces the rows while a single item adds one, so after a run the count should
  // equal that of the engine's parse items.
  void LoadTestReportList(const TestParseItemList& records) override { rows = records.Count(); }
  void LoadTestReportItem(const TestParseItemPtr&) override { ++rows; }
  void SetMessage(std::u16string_view) override {}
  void SetTab(std::int32_t) override {}
  void LoadTestText(std::u16string_view t) override {
    text = t;
    modified = false;
  }
  void SetSourceModified(bool m) override { modified = m; }
};

class TestCommandsTest : public test_run::TestRunTest {
 protected:
  void SetUp() override {
    test_run::TestRunTest::SetUp();
    // The shell's state outlives a single test, so it is reset before anything is set on it.
    // Resetting later would lose the build state and the window given below.
    BuilderUI::ResetModule();
    FileDialog::Init();
    person_.Install();
    BuilderUI::State().BuildState = BuildStateComplete;
    BuilderUI::SetTestWindow(&window_);
    BuilderUI::State().TestWindowLoaded = true;
  }
  void TearDown() override {
    // The shell holds a plain pointer to window_, which is destroyed with the fixture, so it is
    // taken back first.
    BuilderUI::SetTestWindow(nullptr);
    BuilderUI::ResetModule();
    test_run::TestRunTest::TearDown();
  }
  std::u16string Name(const std::string& file) const { return folder_.Name(file); }

  shell_test::FakePerson person_;
  FakeWindow window_;
  TempFolder folder_;
};

TEST_F(TestCommandsTest, RunCommandsFollowTheRunningFlagAndTheBusyState) {
  window_.text = u"a + b";
  // The command's name is matched without regard to case: capitals work here and small letters
  // further down.
  TestCommands::Run(u"START");
  EXPECT_TRUE(BuilderUI::State().TestRunning);
  // The command also takes the first step. The driver's start by itself only clears the window and
  // would leave no row.
  EXPECT_EQ(window_.rows, 1);
  EXPECT_GT(person_.mainRefreshes, 0);
  {
    // The scope ends with this block, so the later commands are carried out again.
    BuilderUI::BusyScope busy;  // commands do nothing while busy
    TestCommands::Run(u"step");
    TestCommands::Run(u"stop");
  }
  EXPECT_EQ(window_.rows, 1);
  EXPECT_TRUE(BuilderUI::State().TestRunning);
  TestCommands::Run(u"all");
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::IsBusy());
  // Parse All reloads the complete list, so the row from the start is not counted twice.
  EXPECT_EQ(window_.rows, TestGrammar::ParseItems().Count());
  // Step and Parse All need a run in progress.
  const std::int32_t rows = window_.rows;
  TestCommands::Run(u"step");
  TestCommands::Run(u"all");
  TestCommands::Run(u"unknown");
  EXPECT_EQ(window_.rows, rows);
}

TEST_F(TestCommandsTest, ClosingTheWindowEndsTheRunAndResetsTheEngine) {
  window_.text = u"a + b";
  TestCommands::Start();
  ASSERT_TRUE(BuilderUI::State().TestRunning);
  // A run over several files cannot start while a test run is open, and it can again once the
  // window has closed.
  EXPECT_FALSE(TestCommands::MultipleFilesMayStart());
  // Asking does not end anything: a run in progress does not prevent closing, and it is
  // TestWindowClosed that stops it and lets go of the window.
  EXPECT_TRUE(TestCommands::TestWindowMayClose());
  TestCommands::TestWindowClosed();
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::State().TestWindowLoaded);
  EXPECT_EQ(BuilderUI::TestWindow(), nullptr);
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 0);
  EXPECT_TRUE(TestCommands::MultipleFilesMayStart());
  // The engine's parse state is gone: a step finds no text.
  EXPECT_EQ(test_run::Dump(TestGrammar::ParseStep()),
            std::vector<std::string>{"Critical Error 'Compiled Gramar Table not loaded' END"});
}

TEST_F(TestCommandsTest, OpenLoadsTheFileOrSaysItCouldNot) {
  // The lone LF is loaded as CR LF and the last line gets one as well, so "a +\nb" arrives as "a
  // +\r\nb\r\n".
  PutBytes(folder_.File("sample.txt"), "a +\nb");
  // Each call takes the next choice in turn: a good file, a missing one and a cancelled dialog.
  person_.fileChoices = {Name("sample.txt"), Name("missing.txt"), u""};
  EXPECT_TRUE(TestCommands::TestOpenFile());
  EXPECT_EQ(window_.text, u"a +\r\nb\r\n");
  EXPECT_FALSE(window_.modified);
  EXPECT_EQ(BuilderUI::State().TestFileName, Name("sample.txt"));
  EXPECT_EQ(BuilderUI::State().TestLoadFolder, Text::FromUtf8(folder_.Path().string()));
  EXPECT_EQ(person_.fileRequests[0].Title, u"Open Test File");
  EXPECT_EQ(person_.fileRequests[0].Filter, u"Text files|*.txt|All files|*.*");

  // A text of its own, so that a failed load which touched the window would be noticed.
  window_.text = u"kept";
  EXPECT_FALSE(TestCommands::TestOpenFile());
  EXPECT_EQ(window_.text, u"kept");  // never replaced by an empty text
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(person_.messages[0].Text, u"There was an failure loading the file");
  EXPECT_EQ(person_.messages[0].Title, u"Error loading file");
  EXPECT_FALSE(TestCommands::TestOpenFile());  // cancelled: nothing said
  EXPECT_EQ(person_.messages.size(), 1u);
  // The next dialog proposes the last file.
  EXPECT_EQ(person_.fileRequests[1].FileName, Name("sample.txt"));
}

TEST_F(TestCommandsTest, SaveKeepsEveryCharacter) {
  // Text that fits one byte per character is written that way, so é becomes the single byte E9.
  // The Greek letter does not fit, and the whole file turns into UTF-16 with a byte order mark: 2
  // bytes for the mark and 3 times 2 for the characters make 8. That length is given explicitly
  // because the literal contains zero bytes.
  const struct {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {u"a + b\r\n\u00e9", "a + b\r\n\xe9"},
      {u"x \u0394", std::string("\xff\xfex\0 \0\x94\x03", 8)},
  };
  for (const auto& c : cases) {
    person_.fileChoices = {Name("out.txt")};
    window_.text = c.text;
    window_.modified = true;
    EXPECT_TRUE(TestCommands::TestSaveFile());
    EXPECT_EQ(GetBytes(folder_.File("out.txt")), c.bytes);
    EXPECT_FALSE(window_.modified);
    EXPECT_EQ(BuilderUI::State().TestSaveFolder, Text::FromUtf8(folder_.Path().string()));
    std::u16string back;
    ASSERT_TRUE(ReadTextFileLines(Name("out.txt"), back));
    // Reading by lines ends each one with CR LF, also the last, which had none in the file.
    EXPECT_EQ(back, c.text + u"\r\n");
  }
  person_.fileChoices = {Name("no folder/out.txt")};
  window_.modified = true;
  EXPECT_FALSE(TestCommands::TestSaveFile());
  // The flag stays set after a failed save, so the text still counts as unsaved.
  EXPECT_TRUE(window_.modified);
  EXPECT_EQ(person_.statusText, u"The file was NOT created.");
}

TEST_F(TestCommandsTest, ExportWritesTheRunAndSaysHowItWent) {
  ParserBase::GrammarTables().SetParameter(u"Name", u"My: Sum.v2");
  window_.text = u"a";
  TestCommands::Start();
  TestCommands::ParseAll();
  person_.fileChoices = {Name("tree.txt"), Name("no folder/tree.txt"), u""};
  TestCommands::TestExportParseTree();
  // The colon and the dot of "My: Sum.v2" are dropped before the fixed ending is added.
  EXPECT_EQ(person_.fileRequests[0].FileName, u"My Sumv2 Parse Tree");
  EXPECT_EQ(person_.fileRequests[0].Title, u"Select a name for the text file");
  EXPECT_TRUE(person_.fileRequests[0].OverwritePrompt);
  EXPECT_EQ(person_.statusText, u"The parse tree has been exported.");
  // Each level of the tree is indented by one more bar, down to the token's own text. Only this
  // part of the file is compared.
  EXPECT_NE(GetBytes(folder_.File("tree.txt")).find("+--<E> ::= <T>\r\n|  +--<T> ::= Id\r\n|  |  +--a\r\n"),
            std::string::npos);
  TestCommands::TestExportParseTree();
  EXPECT_EQ(person_.statusText, u"The file was NOT created.");
  // Emptied so that the message of the failed export cannot pass for one from the cancelled export
  // that follows.
  person_.statusText.clear();
  TestCommands::TestExportParseTree();
  EXPECT_EQ(person_.statusText, u"");
  EXPECT_FALSE(BuilderUI::IsBusy());
}

}  // namespace
