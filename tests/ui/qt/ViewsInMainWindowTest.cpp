// The log and the state browsers inside the running program: a double-click
// on a log entry moves the grammar editor's caret to the entry's line or
// opens the browser at its state, the Window menu opens the browsers, and a
// build step shows the open browsers again at state 0.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>

#include <string>

#include "compiler/LRConstruction.h"
#include "shell/BuilderUI.h"
#include "tests/support/qt/RunningProgram.h"
#include "ui/frmDFAStateBrowser.h"
#include "ui/frmGrammar.h"
#include "ui/frmLALRStateBrowser.h"
#include "ui/frmLog.h"
#include "ui/frmMDIMain.h"
#include "ui/qt/EditorAdapter.h"

namespace {

// Runs the windows inside the whole program, where the jumps are the real ones: a double-click has
// to reach the editor or another window. The helpers find a log row by its text and double-click
// it.
class ViewsInMainWindowTest : public program_test::RunningProgram {
 protected:
  // The row of the log window whose Name column holds text.
  static int LogRow(const frmLog& log, const std::string& text) {
    // A part of the name is enough, as the full text also holds symbol names. The result is -1 if
    // no row matches.
    for (int i = 0; i < log.lvLog->topLevelItemCount(); ++i) {
      if (log.lvLog->topLevelItem(i)->text(3).toStdString().find(text) != std::string::npos) return i;
    }
    return -1;
  }
  static void DoubleClick(QTreeWidget* list, int row) {
    // The row must exist, so callers assert the result of LogRow first.
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    emit list->itemDoubleClicked(item, 0);
  }
};

TEST_F(ViewsInMainWindowTest, ALogEntryLeadsTheEditorToItsLine) {
  main_->SetGrammarText(
      u"\"Start Symbol\" = <S>\r\n"
      u"Id = {Letter}+\r\n"
      u"Id = {Digit}+\r\n"
      u"<S> ::= Id\r\n");
  Trigger("next");
  auto* log = qobject_cast<frmLog*>(main_->ToolWindow(u"frmLog"));
  ASSERT_NE(log, nullptr) << "a warning brings the log forward";
  const int row = LogRow(*log, "Duplicate definition");
  ASSERT_GE(row, 0);
  ASSERT_EQ(log->lvLog->topLevelItem(row)->text(2), QStringLiteral("3"));
  QPlainTextEdit* editor = main_->GrammarWindow()->txtGrammar;
  editor->moveCursor(QTextCursor::End);
  DoubleClick(log->lvLog, row);
  EXPECT_EQ(editor->textCursor().blockNumber(), 2) << "the caret is on line 3";
  EXPECT_EQ(editor->textCursor().positionInBlock(), 0);
  EXPECT_EQ(main_->lblStatusText->text().toStdString(), "Duplicate definition for the terminal 'Id'");
  // In stacking order the last subwindow is the topmost one.
  EXPECT_EQ(main_->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), main_->GrammarSubWindow())
      << "the grammar window comes forward";
}

TEST_F(ViewsInMainWindowTest, ALALREntryOpensTheBrowserAtItsState) {
  // After <E> '+' <E>, another '+' can be shifted or the rule reduced, so the second step logs a
  // shift-reduce entry with the state's number.
  main_->SetGrammarText(u"\"Start Symbol\" = <E>\r\n<E> ::= <E> '+' <E> | Id\r\nId = {Letter}+\r\n");
  Trigger("next");
  Trigger("next");
  auto* log = qobject_cast<frmLog*>(main_->ToolWindow(u"frmLog"));
  ASSERT_NE(log, nullptr);
  const int row = LogRow(*log, "Shift-Reduce");
  ASSERT_GE(row, 0);
  const int state = log->lvLog->topLevelItem(row)->text(2).toInt();
  // A state other than 0 is needed, or the return to 0 at the end would show nothing.
  ASSERT_GT(state, 0);
  DoubleClick(log->lvLog, row);
  auto* lalr = qobject_cast<frmLALRStateBrowser*>(main_->ToolWindow(u"frmLALRStateBrowser"));
  ASSERT_NE(lalr, nullptr);
  EXPECT_EQ(lalr->CurrentState(), state);
  // The conflict's note is the first row of the actions, which ties the display to the state in
  // the log.
  EXPECT_EQ(lalr->lvActions->topLevelItem(0)->text(0).toStdU16String(), LRConstruction::LRStateTable().Get(state)->Note);

  // The next build step shows the open browser again at state 0.
  Trigger("next");
  EXPECT_EQ(lalr->CurrentState(), 0);
  EXPECT_EQ(lalr->lblCurrentState->text(), QStringLiteral("LALR State 0"));
}

TEST_F(ViewsInMainWindowTest, TheWindowMenuOpensTheBrowsersAndAResetEmptiesThem) {
  main_->SetGrammarText(u"\"Start Symbol\" = <S>\r\nId = {Letter}+\r\n<S> ::= Id <S> | Id\r\n");
  // Three steps take a valid grammar from its text to computed tables.
  for (int step = 0; step < 3; ++step) Trigger("next");
  ASSERT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  Trigger("menuWindowDFA");
  Trigger("menuWindowLALR");
  auto* dfa = qobject_cast<frmDFAStateBrowser*>(main_->ToolWindow(u"frmDFAStateBrowser"));
  auto* lalr = qobject_cast<frmLALRStateBrowser*>(main_->ToolWindow(u"frmLALRStateBrowser"));
  ASSERT_NE(dfa, nullptr);
  ASSERT_NE(lalr, nullptr);
  EXPECT_EQ(dfa->lblCurrentState->text(), QStringLiteral("DFA State 0"));
  EXPECT_GT(dfa->lvDFAState->topLevelItemCount(), 0);
  EXPECT_EQ(lalr->lblCurrentState->text(), QStringLiteral("LALR State 0"));
  EXPECT_TRUE(lalr->cmdGo->isEnabled());

  // The browser stays open through the restart and is updated in place, so the same pointer is
  // read again below.
  Trigger("menuFileRestart");
  EXPECT_EQ(lalr->lblCurrentState->text().toStdString(), "There are currently no LALR states");
  EXPECT_FALSE(lalr->cmdGo->isEnabled());
}

}  // namespace
