// The error reporter: the log's text, where it is written, unique names,
// the sticky critical flag and the recovery of an unsaved grammar.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "shell/Product.h"

namespace shell_test {
namespace {

// Gives the two temporary folders as UTF-16 text, the form in which ErrorReporter and Utility
// handle paths. A log goes to the program folder first and to the data folder when that fails.
class ErrorReporterTest : public ShellTest {
 protected:
  std::u16string ProgramDir() const { return Text::FromUtf8(programFolder.Path().string()); }
  std::u16string DataDir() const { return Text::FromUtf8(dataFolder.Path().string()); }
};

// Every line gets a CRLF, the last one too. Text that must end without one has to be appended by
// the caller.
std::u16string Lines(std::initializer_list<std::u16string> lines) {
  std::u16string text;
  for (const auto& line : lines) text += line + u"\r\n";
  return text;
}

// The whole text is compared in one piece, so a changed label, blank or line end anywhere in the
// log breaks this test.
TEST_F(ErrorReporterTest, LogTextHasTheSixSectionsAndTheirLabels) {
  // A fixed program path keeps the "Path Codes" line the same on every machine: '/' is 47, 'o' is
  // 111, 'p' is 112.
  ErrorReporter::SetFolders(u"/opt/vorn", DataDir());
  Grammar::Reset();  // no meta-language engine yet: "NULL"
  Builder::BootLog().Clear();
  // With no entries the boot log section has no body: after its rule come just the two blank lines
  // that part it from the next section.
  EXPECT_NE(ErrorReporter::ErrorLogText(u"m", u"p", u"", {}).find(u"Boot Log\r\n" + std::u16string(48, u'=') +
                                                                  u"\r\n\r\n\r\nScreen Message"),
            std::u16string::npos);
  Builder::BootLog().AddMember(u"Setup", u"Grammar", u"Started");
  BuilderUI::State().BuildState = BuildStateLALRWorking;
  BuilderUI::SetBusy(true);
  Builder::BuildPhase() = BuildPhaseLALRStates;
  Builder::ProgressText() = u"<Expr>";
  Builder::ProgressCounter() = 12;
  Builder::ProgressAnalyzed() = -3;
  BuilderUI::SetStatusMessage(u"LALR state count: 12");
  // Number, description, source and DLL number, which fill the four "Err" lines in this order.
  BuilderUI::Failure failure{5, u"Invalid call", u"Builder", 2};
  const std::u16string rule(48, u'=');
  const std::u16string expected =
      Lines({u"Application", rule, u"Name          : VORN Parser Builder", u"Version       : " + Builder::VersionText(),
             u"Path          : /opt/vorn", u"Path Codes    : 47 111 112 116 47 118 111 114 110 ", u"", u"",
             u"Description", rule, u"The file 'vp.dat' cannot be loaded.", u"", u"", u"System Variables", rule,
             u"Module       : BuilderUI", u"Procedure    : Setup", u"Mode         : 9", u"Err #        : 5",
             u"Err Desc     : Invalid call", u"Err Source   : Builder", u"Err DLL      : 2", u"UI State     : 5",
             u"UI Working   : True", u"Pgm Text     : <Expr>", u"Pgm Counter  : 12", u"Pgm Analyzed : -3", u"", u"",
             u"Scanner", rule, u"NULL", u"", u"", u"Boot Log", rule, u"Grammar : Setup : Started", u"", u"",
             u"Screen Message", rule}) +
      u"LALR state count: 12";
  EXPECT_EQ(ErrorReporter::ErrorLogText(u"BuilderUI", u"Setup", u"The file 'vp.dat' cannot be loaded.", failure),
            expected);
  // Gives back the busy call made above, which had to last while the text was made so that "UI
  // Working" reads True.
  BuilderUI::SetBusy(false);

  ASSERT_TRUE(Grammar::Setup(Text::FromUtf8(VORN_BIN_DIR "/vp.dat")));
  // With an engine loaded the "NULL" gives way to the engine's own lines. They are searched for
  // one by one, as their values come from the table file.
  const std::u16string withScanner = ErrorReporter::ErrorLogText(u"m", u"p", u"", {});
  EXPECT_NE(withScanner.find(u"Scanner\r\n" + rule + u"\r\nName         : "), std::u16string::npos);
  EXPECT_NE(withScanner.find(u"\r\nVersion      : 3.3\r\n"), std::u16string::npos);
  EXPECT_NE(withScanner.find(u"\r\nLALR Table   : "), std::u16string::npos);
}

// Each UTF-16 unit is written as a number from 0 to 65535. 0x8000 must read 32768; taken as a
// signed 16-bit value it would read -32768.
TEST_F(ErrorReporterTest, CharCodesAreUnsignedAndEachEndsWithABlank) {
  EXPECT_EQ(Tools::CharCodes(u"C:\\Tools"), u"67 58 92 84 111 111 108 115 ");
  EXPECT_EQ(Tools::CharCodes(u"\u8000\uFFFF"), u"32768 65535 ");
  EXPECT_EQ(Tools::CharCodes(u""), u"");
}

TEST_F(ErrorReporterTest, LogFileNameAndUniqueExclusiveCreation) {
  std::tm when{};
  // std::tm counts years from 1900 and months from 0, so these lines mean January 2026.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 5;
  when.tm_hour = 7;
  when.tm_min = 4;
  when.tm_sec = 9;
  // -1 lets mktime find out by itself whether summer time applies; a wrong fixed value could shift
  // the hour in the file name.
  when.tm_isdst = -1;
  EXPECT_EQ(ErrorReporter::ErrorLogFileName(std::mktime(&when)), u"Error Log - 2026-01-05 070409.txt");

  const std::u16string dir = ProgramDir();
  const auto first = ErrorReporter::CreateUniqueFile(dir, u"Error Log - x.txt", "one");
  const auto second = ErrorReporter::CreateUniqueFile(dir, u"Error Log - x.txt", "two");
  // Both results are checked before they are dereferenced below.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Utility::FileNameOf(*first), u"Error Log - x.txt");
  // The counter starts at 2 and goes in front of the extension, so the second log is still a .txt
  // file. The first file's content is checked next, to show it was not written over.
  EXPECT_EQ(Utility::FileNameOf(*second), u"Error Log - x (2).txt");
  EXPECT_EQ(GetBytes(programFolder.File("Error Log - x.txt")), "one");

  // A link in the way is neither followed nor replaced.
  PutBytes(files.File("target.txt"), "keep");
  std::filesystem::create_symlink(files.File("target.txt"), programFolder.File("Error Log - y.txt"));
  // The link's name counts as taken, just like that of a plain file, so the log gets the next free
  // name and the link's target keeps its text.
  const auto third = ErrorReporter::CreateUniqueFile(dir, u"Error Log - y.txt", "new");
  ASSERT_TRUE(third);
  EXPECT_EQ(Utility::FileNameOf(*third), u"Error Log - y (2).txt");
  EXPECT_EQ(GetBytes(files.File("target.txt")), "keep");
}

TEST_F(ErrorReporterTest, ReportWritesTheLogAndShowsTheWindow) {
  // Empty module and procedure names are written to the log as "Not specified". With no failure
  // passed in, the error number is 0 and its texts are empty.
  BuilderUI::HandleError(u"", u"", false, u"Something was odd.");
  ASSERT_EQ(person.errorWindows, 1);
  EXPECT_EQ(person.errorDescription, u"Something was odd.");
  EXPECT_FALSE(person.errorCritical);
  EXPECT_EQ(person.CallsOf("close about").size(), 1u);
  const std::u16string log = BuilderUI::State().LastErrorLog;
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(Utility::FolderOf(log), ProgramDir());
  const std::string text = GetBytes(Text::ToUtf8(log));
  EXPECT_NE(text.find("Module       : Not specified\r\nProcedure    : Not specified\r\n"), std::string::npos);
  EXPECT_NE(text.find("Err #        : 0\r\nErr Desc     : \r\nErr Source   : \r\n"), std::string::npos);
  EXPECT_NE(person.errorMessage.find(u"'" + Utility::FileNameOf(log) + u"'"), std::u16string::npos);
  EXPECT_NE(person.errorMessage.find(ProgramDir()), std::u16string::npos);

  // A failure in flight shows its number and description.
  BuilderUI::HandleError(u"m", u"p", false, u"ignored here", {5, u"Bad thing", u"src", 0});
  // The failure's own number and text take the place of the description given by the caller.
  EXPECT_EQ(person.errorDescription, u"Error #5\r\nBad thing");
  EXPECT_EQ(person.errorWindows, 2);
}

TEST_F(ErrorReporterTest, LogGoesToTheDataFolderWhenTheProgramFolderIsNotWritable) {
  // A "folder" that is a file takes no file, whoever runs the test.
  PutBytes(files.File("plain file"), "x");
  const std::u16string notAFolder = files.Name("plain file");
  // The program folder comes first and the data folder second, the order in which they are tried.
  ErrorReporter::SetFolders(notAFolder, DataDir());
  BuilderUI::HandleError(u"m", u"p", false, u"x");
  EXPECT_EQ(Utility::FolderOf(BuilderUI::State().LastErrorLog), DataDir());
  EXPECT_NE(person.errorMessage.find(u"in the folder '" + DataDir() + u"'"), std::u16string::npos);

  // A path below a plain file cannot be created either, so now both places fail.
  ErrorReporter::SetFolders(notAFolder, notAFolder + u"/sub");
  // The first report left its path here. Without the clearing, the check below could not tell that
  // old path from a new log.
  BuilderUI::State().LastErrorLog.clear();
  BuilderUI::HandleError(u"m", u"p", false, u"x");
  EXPECT_TRUE(BuilderUI::State().LastErrorLog.empty());
  EXPECT_EQ(person.errorMessage.rfind(u"No error log could be written", 0), 0u);
  // The window appears for both reports: a log that cannot be written must not hide the error
  // itself.
  EXPECT_EQ(person.errorWindows, 2);
}

// Each row makes its reports without closing the window between them. One critical report is
// enough, in whatever position, and a harmless one after it must not lower the flag.
TEST_F(ErrorReporterTest, CriticalIsStickyUntilTheWindowCloses) {
  struct Case {
    std::vector<bool> reports;
    bool startError;
    bool ends;
  } cases[] = {
      {{false}, false, false},
      {{true}, true, true},
      {{true, false}, true, true},
      {{false, true, false}, true, true},
  };
  for (const Case& c : cases) {
    BuilderUI::ResetModule();
    // Puts the fake back after the reset, so that the reports reach it whatever the reset did to
    // the registered windows and dialogs.
    person.Install();
    person.ended = false;
    for (bool critical : c.reports) BuilderUI::HandleError(u"m", u"p", critical, u"x");
    EXPECT_EQ(BuilderUI::State().StartError, c.startError);
    EXPECT_EQ(person.errorCritical, c.ends);
    // Closing the window is what ends the program, and it does so for a critical error alone.
    BuilderUI::ErrorWindowClosed();
    EXPECT_EQ(person.ended, c.ends);
  }
  // Once closed, the next window starts harmless.
  person.ended = false;
  // The last row ended critical, so a flag that outlived the closing would show here.
  BuilderUI::HandleError(u"m", u"p", false, u"x");
  EXPECT_FALSE(person.errorCritical);
  BuilderUI::ErrorWindowClosed();
  EXPECT_FALSE(person.ended);
}

TEST_F(ErrorReporterTest, CriticalReportSavesAnUnsavedGrammarBesideTheLog) {
  // The smiley does not fit in a single-byte encoding, so the recovery file has to be written in a
  // form that keeps it.
  person.text = u"<S> ::= a\r\n! \u263a\r\n";
  BuilderUI::State().GrammarModified = false;
  BuilderUI::HandleError(u"m", u"p", true, u"x");
  EXPECT_TRUE(BuilderUI::State().LastRecoveryFile.empty()) << "nothing unsaved";

  BuilderUI::State().GrammarModified = true;
  // The critical report before this one was never closed, so the sticky flag is still up. Recovery
  // therefore goes by the report's own flag and not by the sticky one.
  BuilderUI::HandleError(u"m", u"p", false, u"x");
  EXPECT_TRUE(BuilderUI::State().LastRecoveryFile.empty()) << "the program goes on";

  BuilderUI::HandleError(u"m", u"p", true, u"x");
  const std::u16string recovery = BuilderUI::State().LastRecoveryFile;
  ASSERT_FALSE(recovery.empty());
  EXPECT_EQ(Utility::FolderOf(recovery), Utility::FolderOf(BuilderUI::State().LastErrorLog));
  EXPECT_EQ(Utility::ExtensionOf(recovery), u"grm");
  EXPECT_NE(person.errorMessage.find(recovery), std::u16string::npos);
  // Read back as the program reads a grammar: nothing lost.
  std::u16string back;
  ASSERT_TRUE(ReadTextFileLines(recovery, back));
  // The text already has CRLF line ends, the last line included, so reading it back changes
  // nothing and the two can be compared directly.
  EXPECT_EQ(back, person.text);
}

TEST_F(ErrorReporterTest, RunGuardedReportsAnEscapingFailure) {
  EXPECT_TRUE(BuilderUI::RunGuarded(u"m", u"p", false, [] {}));
  EXPECT_EQ(person.errorWindows, 0);
  // An exception that carries no number of its own is reported as error 1 with its what() text,
  // and the module name serves as the source.
  EXPECT_FALSE(BuilderUI::RunGuarded(u"Form X", u"Load", false, [] { throw std::runtime_error("boom"); }));
  EXPECT_EQ(person.errorDescription, u"Error #1\r\nboom");
  const std::string text = GetBytes(Text::ToUtf8(BuilderUI::State().LastErrorLog));
  EXPECT_NE(text.find("Module       : Form X\r\nProcedure    : Load\r\n"), std::string::npos);
  EXPECT_NE(text.find("Err Source   : Form X\r\n"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
