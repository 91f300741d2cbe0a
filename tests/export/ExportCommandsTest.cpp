/*
 * Runs the export and log commands from the request for a file name to the finished file and the
 * messages shown. Each test queues its replies on person, calls a command, then reads back the
 * recorded dialogs, status texts and cursor changes. Replies must be queued first, because a
 * command asks for them while it runs. All commands work on the grammar built in SetUp, which
 * lives in shared tables and is cleared again after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/ExportCommands.h"
#include "tests/compiler/ReaderFixture.h"
#include "tests/shell/ShellFixture.h"

namespace {

class ExportCommandsTest : public shell_test::ShellTest {
 protected:
  // Setup loads the tables the grammar reader needs, so it comes before Build. The grammar's name
  // contains a colon, angle brackets and a dot on purpose, to show what the suggested file names
  // leave out.
  void SetUp() override {
    ShellTest::SetUp();
    Builder::Clear();
    ASSERT_TRUE(Grammar::Setup(reader_fixture::MetaTablesFile()));
    ASSERT_TRUE(reader_fixture::ReaderTest::Build(
        u"\"Name\" = 'My: <Grammar>.v2'\r\n\"Start Symbol\" = <S>\r\n<S> ::= a <S> | \r\n"))
        << reader_fixture::ReaderTest::LogText();
  }
  // Builder and the grammar tables are shared by the whole process; without clearing them the next
  // test would start with this grammar.
  void TearDown() override {
    ShellTest::TearDown();
    Builder::Reset();
    ParserBase::GrammarTables().Clear();
  }
  // The prefix stays in the returned texts, so expected values must include it.
  std::vector<std::string> Statuses() const { return person.CallsOf("status: "); }
};

TEST_F(ExportCommandsTest, ExportXMLAsksForAFileWritesItAndSaysSo) {
  const std::u16string file = files.Name("out.xml");
  person.fileChoices.push_back(file);
  BuilderFrontEnd::ExportXML();
  ASSERT_EQ(person.fileRequests.size(), 1u);
  const auto& r = person.fileRequests[0];
  EXPECT_TRUE(r.Save);
  EXPECT_TRUE(r.OverwritePrompt);
  // The special characters are gone, the blank stays, and " Tables" is added. The YACC export
  // suggests the name without that ending.
  EXPECT_EQ(Text::ToUtf8(r.FileName), "My Grammarv2 Tables");
  EXPECT_EQ(Text::ToUtf8(r.Title), "Select a name for the XML file");
  EXPECT_EQ(Text::ToUtf8(r.Filter), "XML File|*.xml");
  EXPECT_EQ(Text::ToUtf8(r.DefaultExt), "xml");
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"status: Exporting tables to XML ...",
                                                  "status: The parse tables were successfully exported to XML"}));
  EXPECT_NE(GetBytes(files.File("out.xml")).find("<Tables>"), std::string::npos);
  EXPECT_FALSE(BuilderUI::IsBusy());
  // The cursor goes to wait once and back once, in step with the busy state.
  EXPECT_EQ(person.CallsOf("cursor: "), (std::vector<std::string>{"cursor: wait", "cursor: default"}));
}

// A cancelled dialog and a file that cannot be written: the command's own
// message, never the success message, and the busy state ends.
TEST_F(ExportCommandsTest, CancelledAndFailedExports) {
  // An empty choice queues nothing, which the dialog treats as cancelled. The two failures differ:
  // the XML path has no folder, so the file cannot be created, while /dev/full on Linux can be
  // opened but refuses every write. The YACC row therefore checks that write errors are noticed.
  const struct {
    const char* what;
    void (*command)();
    std::u16string choice;
    std::vector<std::string> statuses;
  } cases[] = {
      {"xml cancelled", &BuilderFrontEnd::ExportXML, u"", {"status: File save cancelled"}},
      {"yacc cancelled", &BuilderFrontEnd::ExportYACC, u"", {"status: File save cancelled"}},
      {"xml failed", &BuilderFrontEnd::ExportXML, u"/nonexistent-folder/x.xml",
       {"status: Exporting tables to XML ...", "status: There was a problem creating the XML file"}},
      {"yacc failed", &BuilderFrontEnd::ExportYACC, u"/dev/full",
       {"status: Exporting tables to YACC ...", "status: There was a problem creating the YACC file"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Statuses reads all recorded calls, so those of the previous row must go first.
    person.calls.clear();
    if (!c.choice.empty()) person.fileChoices.push_back(c.choice);
    c.command();
    EXPECT_EQ(Statuses(), c.statuses);
    EXPECT_FALSE(BuilderUI::IsBusy());
  }
}

TEST_F(ExportCommandsTest, YACCExportOnlyAfterYes) {
  person.answers.push_back(BuilderUI::MessageAnswerNo);
  BuilderFrontEnd::ExportYACCAsked();
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(Text::ToUtf8(person.messages[0].Text),
            "This tool will only export the grammar's rules to the format\r\n"
            "used by the YACC/Bison compiler-compilers.\r\n\r\n"
            "The 'Lex' definitions must be done manually.\r\n\r\n"
            "Do you wish to continue?");
  EXPECT_EQ(person.messages[0].Buttons, BuilderUI::MessageButtonsYesNo);
  EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconQuestion);
  // After No the command stops before the file dialog, so the single request counted below belongs
  // to the second run.
  EXPECT_TRUE(person.fileRequests.empty());

  person.answers.push_back(BuilderUI::MessageAnswerYes);
  person.fileChoices.push_back(files.Name("g.y"));
  BuilderFrontEnd::ExportYACCAsked();
  ASSERT_EQ(person.fileRequests.size(), 1u);
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].FileName), "My Grammarv2");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Title), "Select a name for the YACC file");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Filter), "YACC File|*.y");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].DefaultExt), "y");
  EXPECT_EQ(person.statusText, u"The parse tables were successfully exported to YACC");
  // The rule shows the naming in the YACC file: the nonterminal <S> becomes s and the terminal a
  // becomes A.
  EXPECT_NE(GetBytes(files.File("g.y")).find("s : A s "), std::string::npos);
}

TEST_F(ExportCommandsTest, SaveLogWritesTheWholeLogAndReportsAFailure) {
  BuilderUI::State().CurrentFileName = u"/home/me/work/calc.v1.grm";
  person.fileChoices.push_back(files.Name("b.log"));
  BuilderFrontEnd::SaveLog();
  ASSERT_EQ(person.fileRequests.size(), 1u);
  const auto& r = person.fileRequests[0];
  // Searching backwards from position 0 tests only the start of the text. The date is the current
  // one, so just its century is fixed here. Only the last extension is cut, leaving calc.v1.
  EXPECT_EQ(Text::ToUtf8(r.FileName).rfind("/home/me/work/calc.v1 - 20", 0), 0u) << Text::ToUtf8(r.FileName);
  EXPECT_EQ(Text::ToUtf8(r.Title), "Save Log");
  EXPECT_EQ(Text::ToUtf8(r.Filter), "Log|*.log|Text File|*.txt;*.text");
  EXPECT_EQ(Text::ToUtf8(r.DefaultExt), ".log");
  EXPECT_TRUE(r.OverwritePrompt);
  const std::string log = GetBytes(files.File("b.log"));
  EXPECT_NE(log.find("Grammar        Details"), std::string::npos);
  EXPECT_NE(log.find("The grammar was successfully analyzed"), std::string::npos);
  // A successful save shows no status text, unlike the exports, so the failure below must be the
  // only entry.
  EXPECT_TRUE(Statuses().empty());

  person.fileChoices.push_back(u"/nonexistent-folder/b.log");
  BuilderFrontEnd::SaveLog();
  EXPECT_EQ(Statuses(), std::vector<std::string>{"status: The log could not be saved"});
  EXPECT_FALSE(BuilderUI::IsBusy());
}

// Only a dot in the last part of the path counts as an extension, so b.dir stays whole. Month and
// day are padded to two digits, and an empty path still yields the separator and the date.
TEST(LogFileName, PathWithoutExtensionAndTheDate) {
  const struct {
    std::u16string path;
    int y, m, d;
    std::string expected;
  } cases[] = {
      {u"/a/b/calc.grm", 2026, 12, 29, "/a/b/calc - 2026-12-29"},
      {u"/a/b.dir/calc", 2026, 1, 5, "/a/b.dir/calc - 2026-01-05"},
      {u"", 2027, 10, 10, " - 2027-10-10"},
      {u"x.tar.grm", 2030, 2, 3, "x.tar - 2030-02-03"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text::ToUtf8(BuilderFrontEnd::LogFileName(c.path, c.y, c.m, c.d)), c.expected);
  }
}

}  // namespace
