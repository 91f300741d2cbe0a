// The Test menu of the running program over the calculator grammar: the
// test window from the toolbar, a test file opened into it, F5 to F8, Trim
// Reductions, the tree popup, the export, the wizard, and closing the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "testing/TestGrammar.h"
#include "testing/frmTestFilesWizard.h"
#include "testing/frmTestGrammar.h"
#include "testing/qt/ParseActionModel.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/qt/RunningProgram.h"
#include "tests/testing/qt/Screenshot.h"
#include "ui/frmMDIMain.h"
#include "ui/qt/EditorAdapter.h"

namespace {

// Drives the whole program through its named menu and toolbar actions and reads the effect from
// the shared BuilderUI state, the TestGrammar records and the widgets. SetUp opens the calculator
// grammar and steps it to computed tables, which the test runs need. Answers to file dialogs wait
// in person_.fileChoices, so a path has to be queued before the command that asks for it is
// triggered. The messages and file requests the program makes are read back from the same object.
std::string U8(const QString& text) { return text.toStdString(); }

std::u16string Source(const std::string& relative) {
  return Text::FromUtf8((std::filesystem::path(VORN_SOURCE_DIR) / relative).string());
}

class TestMenuTest : public program_test::RunningProgram {
 protected:
  // A failed ASSERT in the base SetUp leaves just that function, so HasFatalFailure is checked
  // here before any action is triggered on a half-started program. The last ASSERT guards the test
  // bodies in the same way: they run on computed tables or not at all.
  void SetUp() override {
    RunningProgram::SetUp();
    if (HasFatalFailure()) return;
    // The calculator, built to its tables.
    person_.fileChoices.push_back(Source("tests/grammars/calculator.grm"));
    Trigger("menuFileOpen");
    for (int i = 0; i < 3; ++i) Trigger("next");
    ASSERT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  }

  QAction* Act(const char* name) { return main_->Action(QString::fromLatin1(name)); }
  // qobject_cast passes null through and also turns an object of another class into null, so a
  // test needs to check just this one result.
  frmTestGrammar* TestWindow() { return qobject_cast<frmTestGrammar*>(main_->ToolWindow(u"frmTestGrammar")); }

  TempFolder files_;
};

TEST_F(TestMenuTest, TheTestCommandsRunTheTestWindow) {
  EXPECT_FALSE(Act("menuTestStart")->isEnabled());  // no test window yet
  Trigger("menuWindowTest");
  frmTestGrammar* window = TestWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Act("menuTestStart")->isEnabled());
  EXPECT_FALSE(Act("menuTestStep")->isEnabled());
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(sub->isVisible());

  // A syntax error is wanted here, so that Parse All ends in an error row. Loading a file must not
  // count as an edit, hence the check of SourceModified.
  person_.fileChoices.push_back(Source("tests/grammars/calculator/syntax-double-equals.txt"));
  Trigger("menuTestOpenFile");
  EXPECT_EQ(person_.fileRequests.back().Title, u"Open Test File");
  EXPECT_FALSE(window->SourceModified());
  const std::u16string text = window->TestText();
  ASSERT_FALSE(text.empty());

  EXPECT_EQ(Act("menuTestStart")->shortcut(), QKeySequence(Qt::Key_F5));
  Trigger("menuTestStart");
  EXPECT_TRUE(BuilderUI::State().TestRunning);
  // Start already takes the first step, which gives one row; more rows come with Step and Parse
  // All. The build state stays as it was, since a run reads the tables without changing them.
  EXPECT_EQ(window->ParseActions()->rowCount(), 1);
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  EXPECT_TRUE(Act("menuTestStep")->isEnabled());
  EXPECT_FALSE(Act("menuTestStart")->isEnabled());
  EXPECT_FALSE(window->txtTest->textCursor().selectedText().isEmpty());
  Trigger("menuTestStep");  // F6
  EXPECT_GT(window->ParseActions()->rowCount(), 1);
  Trigger("menuTestParseAll");  // F7
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::IsBusy());
  const int rows = window->ParseActions()->rowCount();
  EXPECT_EQ(U8(window->ParseActions()->index(rows - 1, 0).data().toString()), "Syntax Error");
  EXPECT_TRUE(Act("menuTestStart")->isEnabled());

  // An accepted file, with and without trimming.
  person_.fileChoices.push_back(Source("tests/grammars/calculator/accept-calls.txt"));
  Trigger("menuTestOpenFile");
  std::int32_t reductions[2] = {};
  for (int trim = 0; trim < 2; ++trim) {
    // Toggles when the check mark differs from the wanted value, so the loop does not depend on
    // the initial setting. Pass 0 leaves trimming off, and pass 1 then switches it on.
    if (Act("menuTestTrimReductions")->isChecked() != (trim == 1)) Trigger("menuTestTrimReductions");
    EXPECT_EQ(Act("menuTestTrimReductions")->isChecked(), trim == 1);
    EXPECT_EQ(TestGrammar::TrimReductions(), trim == 1);
    Trigger("menuTestStart");
    Trigger("menuTestParseAll");
    ASSERT_NE(TestGrammar::ParseTree(), nullptr);
    reductions[trim] = TestGrammar::ReductionCount();
  }
  EXPECT_GT(reductions[0], reductions[1]);
  test_shots::Screenshot(*main_, "vorn-test-window.png");
  ASSERT_EQ(window->tvParse->topLevelItemCount(), 1);
  QTreeWidgetItem* root = window->tvParse->topLevelItem(0);
  ASSERT_GT(root->childCount(), 0);
  QTreeWidgetItem* inner = nullptr;
  // Takes the first child of the root that has children itself, because a leaf could not show
  // whether expanding and collapsing work.
  for (int i = 0; i < root->childCount() && !inner; ++i) {
    if (root->child(i)->childCount() > 0) inner = root->child(i);
  }
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->isExpanded());
  Trigger("menuPopupTreeExpand");
  EXPECT_TRUE(inner->isExpanded());
  Trigger("menuPopupTreeCollapse");
  EXPECT_FALSE(root->isExpanded());

  person_.fileChoices.push_back(Text::FromUtf8(files_.File("tree.txt").string()));
  Trigger("menuTestExportParseTree");
  EXPECT_EQ(U8(main_->lblStatusText->text()), "The parse tree has been exported.");
  EXPECT_TRUE(std::filesystem::exists(files_.File("tree.txt")));

  // Stop (F8) ends a run; closing the window forgets everything.
  Trigger("menuTestStart");
  Trigger("menuTestStop");
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  // A new run is started so that the window is closed in the middle of one; the close has to end
  // it.
  Trigger("menuTestStart");
  for (QMdiSubWindow* sub : main_->MdiArea()->subWindowList()) {
    if (sub->widget() == window) sub->close();
  }
  // A deferred deletion waits for an event loop, and the test is not running one here, so the
  // pending deletions are delivered by hand for all objects. From here on the window pointer must
  // not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TestWindow(), nullptr);
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::State().TestWindowLoaded);
  EXPECT_FALSE(Act("menuTestStart")->isEnabled());
}

TEST_F(TestMenuTest, TheWizardOpensModallyAndNotDuringARun) {
  Trigger("menuWindowTest");
  ASSERT_NE(TestWindow(), nullptr);
  bool shown = false;
  // Triggering the command blocks in the wizard's own event loop, so the click that closes it has
  // to be queued beforehand. The timer fires inside that loop, while shown is still alive on the
  // stack. Without the click the test would wait forever.
  QTimer::singleShot(0, [&shown] {
    auto* wizard = qobject_cast<frmTestFilesWizard*>(QApplication::activeModalWidget());
    shown = wizard != nullptr;
    if (wizard) wizard->cmdExit->click();
  });
  Trigger("menuTestMultiple");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(BuilderUI::IsBusy());

  Trigger("menuTestStart");
  ASSERT_TRUE(BuilderUI::State().TestRunning);
  const std::size_t messages = person_.messages.size();
  // No closing click is queued this time: the command has to answer with a message instead of a
  // modal window. The count is compared with the one before, so earlier messages do not matter.
  Trigger("menuTestMultiple");
  ASSERT_EQ(person_.messages.size(), messages + 1);
  EXPECT_EQ(person_.messages.back().Title, u"Test Multiple Files Wizard");
}

}  // namespace
