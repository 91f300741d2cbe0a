// The test options dialog and the multiple-files wizard offscreen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "testing/TestCommands.h"
#include "testing/frmTestFilesWizard.h"
#include "testing/frmTestGrammar.h"
#include "ui/qt/EditorAdapter.h"
#include "testing/frmTestGrammarOptions.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"
#include "tests/testing/TestRunFixture.h"
#include "tests/testing/qt/Screenshot.h"
#include "ui/UIStylesheet.h"

namespace {

// Runs the options dialog and the wizard directly, without the main window, over the tables of the
// small sum grammar. The first fixture resets the shared state, builds the tables and marks the
// build complete; the derived one adds a folder of test files and points the wizard at it. Tests
// click the buttons and read the widgets, the results and what the fake person recorded. The
// tables and the BuilderUI state outlive a test, so they are cleared after each one.
std::string U8(const QString& text) { return text.toStdString(); }

using test_shots::Screenshot;

class TestDialogsTest : public ::testing::Test {
 protected:
  // The module is reset first because the later lines fill in what it clears. The build state is
  // set last, once the tables it promises are really there.
  void SetUp() override {
    BuilderUI::ResetModule();
    BuilderUI::FillUIStylesheet();
    FileDialog::Init();
    person_.Install();
    TestGrammar::Reset();
    ASSERT_EQ(test_run::SumGrammar().BuildInto(ParserBase::GrammarTables()), 0);
    BuilderUI::State().BuildState = BuildStateComplete;
  }
  void TearDown() override {
    TestGrammar::Reset();
    ParserBase::GrammarTables().Reset();
    ParserBase::GrammarTables().Clear();
    ParserBase::GrammarTables().DFATable().Clear();
    BuilderUI::ResetModule();
  }
  shell_test::FakePerson person_;
};

TEST_F(TestDialogsTest, OptionsTakeTheTypedLimitOnOKOnly) {
  TestGrammar::SetRecoveryLimit(3);
  // The cases run in order and build on each other. Halves round to the even neighbour (7.5 to 8,
  // 2.5 to 2), 12 is cut to 10, and text gives 0. 99999 gives 0 as well, not 10. The cancelled 6
  // comes last and must leave that 0 in place.
  const struct {
    const char* typed;
    bool ok;
    std::int32_t limit;
  } cases[] = {{"7.5", true, 8}, {"2.5", true, 2}, {"12", true, 10}, {"many", true, 0}, {"99999", true, 0},
               {"6", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frmTestGrammarOptions dialog;
    EXPECT_EQ(dialog.cboRecoveryLimit->count(), 11);
    // A new dialog is made in each pass and must show the limit left by the pass before: 3 at
    // first, then 8, 2, 10, 0 and 0.
    EXPECT_EQ(U8(dialog.cboRecoveryLimit->currentText()), std::to_string(TestGrammar::RecoveryLimit()));
    dialog.cboRecoveryLimit->setEditText(QString::fromLatin1(c.typed));
    (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    if (c.ok) EXPECT_EQ(TestGrammar::RecoveryLimit(), c.limit);
    else EXPECT_EQ(TestGrammar::RecoveryLimit(), 0);  // the last OK's value
  }
}

TEST_F(TestDialogsTest, OptionsOKIsDisabledWhileARunIsInProgress) {
  frmTestGrammarOptions dialog;
  EXPECT_TRUE(dialog.cmdOK->isEnabled());
  // The flag is set by hand, with no run behind it. The open dialog learns of it when
  // RefreshControls is called.
  BuilderUI::State().TestRunning = true;
  dialog.RefreshControls();
  EXPECT_FALSE(dialog.cmdOK->isEnabled());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Screenshot(dialog, "frmTestGrammarOptions.png");
  EXPECT_EQ(dialog.windowTitle(), "Test Grammar Options");
  EXPECT_TRUE(dialog.lblText->text().startsWith("Please enter the maximum number of times"));
}

class WizardTest : public TestDialogsTest {
 protected:
  // The base SetUp has to come first, since it resets the state that TestLoadFolder is then
  // written to. The files cover an accepted text, a syntax error on the second line and a
  // character that no token of the grammar matches. notes.log is there to be left out by the *.txt
  // pattern.
  void SetUp() override {
    TestDialogsTest::SetUp();
    PutBytes(folder_.File("a good.txt"), "a + b\r\n");
    PutBytes(folder_.File("b bad.txt"), "a +\r\n+ b\r\n");
    PutBytes(folder_.File("c lexical.txt"), "a $");
    PutBytes(folder_.File("notes.log"), "a");
    BuilderUI::State().TestLoadFolder = Text::FromUtf8(folder_.Path().string());
  }
  TempFolder folder_;
};

TEST_F(WizardTest, WalksThroughTheStepsAndSavesTheLog) {
  frmTestFilesWizard wizard;
  wizard.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  EXPECT_EQ(U8(wizard.lblTitle->text()), "Test Multiple Files Wizard");
  EXPECT_FALSE(wizard.cmdLast->isEnabled());
  EXPECT_EQ(U8(wizard.txtPattern->currentText()), "*.txt");
  wizard.cmdNext->click();
  EXPECT_EQ(U8(wizard.lblTitle->text()), "1. Folder Containing the Test Files");
  EXPECT_TRUE(wizard.fraStepFolder->isVisible());
  Screenshot(wizard, "frmTestFilesWizard-folder.png");
  wizard.cmdNext->click();
  EXPECT_EQ(U8(wizard.lblTitle->text()), "2. Confirm Files");
  // Three of the four files are listed, because notes.log does not match the pattern.
  ASSERT_EQ(wizard.lstFiles->count(), 3);
  EXPECT_EQ(U8(wizard.lstFiles->item(0)->text()), "a good.txt");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wizard.lstFiles->item(i)->checkState(), Qt::Checked);
  wizard.lstFiles->item(2)->setCheckState(Qt::Unchecked);
  // A file removed after the listing is failed, never taken as empty text.
  std::filesystem::remove(folder_.File("b bad.txt"));
  wizard.cmdNext->click();
  EXPECT_EQ(U8(wizard.lblParsingFileName->text()), "Complete");
  // Of the three listed files the unchecked one is skipped, while the deleted one still gets a
  // result, so two remain.
  ASSERT_EQ(wizard.Results().Count(), 2);
  wizard.cmdNext->click();
  EXPECT_EQ(U8(wizard.lblTitle->text()), "4. Results");
  EXPECT_EQ(U8(wizard.cmdExit->text()), "Done");
  EXPECT_FALSE(wizard.cmdNext->isEnabled());
  ASSERT_EQ(wizard.lvLog->topLevelItemCount(), 2);
  EXPECT_EQ(U8(wizard.lvLog->topLevelItem(0)->text(1)), "Accept");
  EXPECT_EQ(U8(wizard.lvLog->topLevelItem(1)->text(1)), "Critical Error");
  EXPECT_EQ(U8(wizard.lvLog->topLevelItem(1)->text(5)), "The file could not be opened.");
  Screenshot(wizard, "frmTestFilesWizard-results.png");

  person_.fileChoices.push_back(Text::FromUtf8(folder_.File("run.log").string()));
  BuilderUI::State().CurrentFileName = u"/work/grammars/sum.grm";
  wizard.cmdSaveLog->click();
  ASSERT_EQ(person_.fileRequests.size(), 1u);
  EXPECT_EQ(person_.fileRequests[0].Title, u"Save Log");
  // The proposed name is built from the grammar's path without its ending: "/work/grammars/sum"
  // has 18 characters and " - 20" five, which makes the 23 compared. The rest of the name is left
  // open.
  EXPECT_EQ(person_.fileRequests[0].FileName.substr(0, 23), u"/work/grammars/sum - 20");
  EXPECT_EQ(GetBytes(folder_.File("run.log")).substr(0, 33), "Test File 1\r\n   File Name   : a g");
  // Back from the results shows the working frame without testing again.
  wizard.cmdLast->click();
  EXPECT_EQ(wizard.Step(), 3);
  EXPECT_EQ(wizard.Results().Count(), 2);
  EXPECT_EQ(BuilderUI::State().TestLoadPattern, u"*.txt");
}

TEST_F(WizardTest, StopAndRefusedCloseWhileTesting) {
  frmTestFilesWizard wizard;
  wizard.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  wizard.cmdNext->click();
  wizard.cmdNext->click();
  // The hook below is a lambda without captures, so it reaches the wizard and the list through
  // static variables. They keep their values between runs, which is why both are set afresh here.
  static frmTestFilesWizard* w;
  static std::vector<bool> closes;
  w = &wizard;
  closes.clear();
  Hooks::ScopedHooks restore;
  Hooks::SetYieldHook([] {
    // Closing is tried before Stop is clicked, so the first attempt meets a test still in full
    // progress. Two attempts are recorded at most; the list compared later therefore has a fixed
    // length however often the hook is called.
    if (closes.size() < 2) closes.push_back(w->close());
    EXPECT_TRUE(w->cmdStopTest->isEnabled());
    EXPECT_FALSE(w->cmdExit->isEnabled());
    w->cmdStopTest->click();
  });
  // This click starts the testing and returns when it has ended, with the hook called in between.
  wizard.cmdNext->click();
  Hooks::SetYieldHook(nullptr);
  EXPECT_EQ(closes, (std::vector<bool>{false, false}));
  EXPECT_TRUE(wizard.isVisible());
  ASSERT_EQ(wizard.Results().Count(), 1);  // stopped during the first file
  // The file being tested when Stop was clicked keeps its entry, but with an empty result name.
  EXPECT_EQ(wizard.Results().Get(0)->ResultName, u"");
  EXPECT_FALSE(wizard.cmdStopTest->isEnabled());
  EXPECT_TRUE(wizard.cmdExit->isEnabled());
  wizard.cmdExit->click();
  EXPECT_FALSE(wizard.isVisible());
}

TEST_F(WizardTest, APatternWithAFolderIsRefusedAndADoubleClickOpensTheTestWindow) {
  frmTestFilesWizard wizard;
  wizard.cmdNext->click();
  wizard.txtPattern->setEditText(QStringLiteral("../*.txt"));
  wizard.cmdNext->click();
  EXPECT_EQ(wizard.lstFiles->count(), 0);
  ASSERT_EQ(person_.messages.size(), 1u);
  wizard.cmdLast->click();
  // The pattern is in capitals and the files end in lower case, yet all three are found: matching
  // ignores case.
  wizard.txtPattern->setEditText(QStringLiteral("*.TXT"));
  wizard.cmdNext->click();
  wizard.cmdNext->click();
  wizard.cmdNext->click();
  ASSERT_EQ(wizard.lvLog->topLevelItemCount(), 3);

  // The window is created but never shown; that is enough for the wizard to load a file into it.
  frmTestGrammar testWindow;
  emit wizard.lvLog->itemDoubleClicked(wizard.lvLog->topLevelItem(1), 0);
  EXPECT_EQ(person_.CallsOf("show: "), std::vector<std::string>{"show: frmTestGrammar front"});
  EXPECT_EQ(testWindow.TestText(), u"a +\r\n+ b\r\n");
  EXPECT_FALSE(testWindow.SourceModified());
  // With the file gone, the double click must bring a message and leave the text already in the
  // window untouched.
  std::filesystem::remove(folder_.File("a good.txt"));
  emit wizard.lvLog->itemDoubleClicked(wizard.lvLog->topLevelItem(0), 0);
  ASSERT_EQ(person_.messages.size(), 2u);
  EXPECT_EQ(person_.messages[1].Title, u"File Not Found");
  EXPECT_EQ(testWindow.TestText(), u"a +\r\n+ b\r\n");
}

TEST_F(WizardTest, DoesNotStartWhileAnInteractiveRunIsInProgress) {
  BuilderUI::State().TestRunning = true;
  // The refusal sits in ShowModal itself, so it holds for callers other than the menu too.
  frmTestFilesWizard::ShowModal(nullptr);  // would wait for the person if it opened
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(person_.messages[0].Title, u"Test Multiple Files Wizard");
}

}  // namespace
