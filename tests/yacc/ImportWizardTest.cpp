// The import run of the YACC import wizard and the steps of both wizards.

#include "tests/shell/ShellFixture.h"
#include "tests/yacc/YaccTestSupport.h"
#include "yacc/ImportWizard.h"

namespace {

// Runs ImportWizard::ImportFile on small YACC files and checks what it leaves for the user: the
// build state, the pending grammar text, the message box and the status line. The fixture adds the
// YACC tables to the shell fixture, because the import reads through the shared state of
// YACCtoVORN, which has to be set up before each test and emptied after it. The step titles and
// descriptions need neither, so their test runs without a fixture.
class ImportWizardTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    shell_test::ShellTest::SetUp();
    YACCtoVORN::Reset();
    ASSERT_TRUE(YACCtoVORN::Setup(yacc_support::BisonTables()));
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the import module is emptied while the shell fixture
    // is still in place.
    YACCtoVORN::Reset();
    shell_test::ShellTest::TearDown();
  }
};

TEST_F(ImportWizardTest, LeavesTheGrammarTextInImportState) {
  PutBytes(files.File("ok.y"), "%%\ns: 'a' ;\n");
  EXPECT_TRUE(ImportWizard::ImportFile(files.Name("ok.y"), 1, false, false));
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateImport);
  const std::u16string& text = BuilderUI::State().PendingGrammarText;
  // A search backwards from position 0 can match only at the start, so this tests that the text
  // begins with the name line.
  EXPECT_EQ(text.rfind(u"\"Name\"    = 'Put the grammar name here'\r\n", 0), 0u);
  // Style 1 writes the first alternative on the line of its head.
  EXPECT_NE(text.find(u"\r\n<s>        ::= 'a' \r\n"), std::u16string::npos);
  EXPECT_EQ(person.statusText, u"The YACC file was successfully imported");
  EXPECT_TRUE(person.messages.empty());
}

TEST_F(ImportWizardTest, AFailureShowsItsReasonAndLeavesItAsAComment) {
  PutBytes(files.File("bad.y"), "%token\n%%\ns: 'a' ;\n");
  EXPECT_FALSE(ImportWizard::ImportFile(files.Name("bad.y"), 0, true, true));
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0].Title, u"Import Error");
  EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconCritical);
  EXPECT_EQ(person.messages[0].Text, u"There was a problem with the YACC file:\r\n\r\nSyntax Error: Line 2: Read %%");
  // Each line of the failure text starts with the comment sign "!", so the pending text holds no
  // grammar statement.
  EXPECT_EQ(BuilderUI::State().PendingGrammarText,
            u"! There was a problem with the YACC file: \r\n!\r\n! Syntax Error: Line 2: Read %%\r\n!\r\n"
            u"! Please note that the import utility expects that\r\n! each rule is followed by a semicolon.");
  EXPECT_EQ(person.statusText, u"There was a problem with the YACC file");
  // The state is the same as after a successful import; the return value and the texts tell the
  // two apart.
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateImport);
}

TEST_F(ImportWizardTest, TheStatusLineNamesWhyTheTablesFailed) {
  YACCtoVORN::Reset();  // no tables loaded
  PutBytes(files.File("ok.y"), "%%\ns: 'a' ;\n");
  EXPECT_FALSE(ImportWizard::ImportFile(files.Name("ok.y"), 0, true, true));
  // The message box gives only the error text. The cause, that the tables are not loaded, is added
  // to the status line alone.
  EXPECT_EQ(person.messages.at(0).Text, u"There was a problem with the YACC file:\r\n\r\nCould not open yacc.dat");
  EXPECT_EQ(person.statusText, u"There was a problem with the YACC file The YACC meta-grammar tables (bison.dat) are not loaded.");
}

TEST(WizardSteps, TitlesAreNumberedAfterTheIntroduction) {
  EXPECT_EQ(ImportWizard::StepTitle(0), u"YACC / Bison Import Wizard");
  EXPECT_EQ(ImportWizard::StepTitle(1), u"1. Select a YACC / Bison Grammar");
  EXPECT_EQ(ImportWizard::StepTitle(3), u"3. Formatting Styles");
  // Step 3 is the last of the import wizard; a number beyond it gives an empty title.
  EXPECT_EQ(ImportWizard::StepTitle(4), u"");
  EXPECT_EQ(GrammarWizardSteps::StepTitle(0), u"New Grammar Wizard");
  EXPECT_EQ(GrammarWizardSteps::StepTitle(4), u"4. Expressions");
  EXPECT_EQ(ImportWizard::StepDescription(1),
            u"Please select the YACC / Bison file to be imported. Typically, these files use a .y  or .yacc "
            u"extension, but other extensions are also used.");
  EXPECT_EQ(GrammarWizardSteps::StepDescription(4),
            u"Mathematical expressions are defined in most programming languages. \r\n\r\nHowever, the number of "
            u"operators defined varies greatly between each language");
}

}  // namespace
