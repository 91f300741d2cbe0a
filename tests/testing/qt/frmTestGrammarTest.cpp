// The test window offscreen over a small sum grammar: Start, Step, Parse
// All and Stop through its toolbar, the selected token, the rows and the
// tree, the jumps from a row, and the close refused while Parse All runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "shell/BuilderUI.h"
#include "testing/TestCommands.h"
#include "testing/frmTestGrammar.h"
#include "ui/qt/EditorAdapter.h"
#include "testing/qt/ParseActionModel.h"
#include "tests/shell/FakePerson.h"
#include "tests/testing/TestRunFixture.h"
#include "tests/testing/qt/Screenshot.h"
#include "ui/UIStylesheet.h"

namespace {

// Works the test window through its own toolbar, with the sum grammar's tables built beforehand.
// The helpers press buttons and turn the status text, selection, rows and enabled buttons into
// plain strings that a test can compare. Runs go through the shared TestGrammar and BuilderUI
// state, so the tests check that state beside the widgets. A run begins with Start, which reads
// the first token; Step or Parse All carry it on, and Stop or closing the window ends it.
std::string U8(const QString& text) { return text.toStdString(); }

using test_shots::Screenshot;

class frmTestGrammarTest : public ::testing::Test {
 protected:
  // The window comes last, after the tables and the build state, so that it finds a finished build
  // and can offer Start.
  void SetUp() override {
    BuilderUI::ResetModule();
    BuilderUI::FillUIStylesheet();
    person_.Install();
    TestGrammar::Reset();
    ASSERT_EQ(test_run::SumGrammar().BuildInto(ParserBase::GrammarTables()), 0);
    BuilderUI::State().BuildState = BuildStateComplete;
    window_ = std::make_unique<frmTestGrammar>();
    window_->resize(720, 560);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // The window is destroyed before the records and tables it shows are cleared.
  void TearDown() override {
    window_.reset();
    TestGrammar::Reset();
    ParserBase::GrammarTables().Reset();
    ParserBase::GrammarTables().Clear();
    ParserBase::GrammarTables().DFATable().Clear();
    BuilderUI::ResetModule();
  }

  // The key is the object name of a toolbar action. findChild gives null for any other name, and
  // the callers use the result directly.
  QAction* Button(const char* key) { return window_->tbControls->findChild<QAction*>(QString::fromLatin1(key)); }
  // Presses a toolbar button, then refreshes as the shell does for a window.
  void Press(const char* key) {
    // Triggering a disabled action does nothing, so without this check a test would go on in the
    // wrong state. The ASSERT leaves Press alone, not the calling test.
    ASSERT_TRUE(Button(key)->isEnabled()) << key;
    Button(key)->trigger();
    window_->RefreshControls();
  }
  std::string Status() const { return U8(window_->txtStatus->toPlainText()); }
  std::string Selected() const { return U8(window_->txtTest->textCursor().selectedText()); }
  // Gives one column of all rows, top to bottom. Column 0 holds the action; for a token that was
  // read, column 4 holds its text and column 5 its type.
  std::vector<std::string> Rows(int column = 0) const {
    std::vector<std::string> out;
    const ParseActionModel& rows = *window_->ParseActions();
    for (int i = 0; i < rows.rowCount(); ++i) out.push_back(U8(rows.index(i, column).data().toString()));
    return out;
  }
  // The names come in the fixed order start, step, all, stop, so expected lists have to be written
  // in that order.
  std::vector<std::string> Enabled() {
    std::vector<std::string> out;
    for (const char* key : {"start", "step", "all", "stop"}) {
      if (Button(key)->isEnabled()) out.push_back(key);
    }
    return out;
  }
  void Type(const std::u16string& text) { window_->SetTestText(text); }

  shell_test::FakePerson person_;
  std::unique_ptr<frmTestGrammar> window_;
};

TEST_F(frmTestGrammarTest, LoadsWithItsTextAndOnlyStartEnabled) {
  EXPECT_EQ(window_->objectName(), "frmTestGrammar");
  EXPECT_EQ(window_->windowTitle(), "Test Grammar ");
  EXPECT_TRUE(BuilderUI::State().TestWindowLoaded);
  EXPECT_EQ(BuilderUI::TestWindow(), window_.get());
  EXPECT_EQ(window_->TestText(),
            u"Put your text here.\r\nPlease note: this window might not support non-ASCII characters.");
  EXPECT_EQ(Enabled(), std::vector<std::string>{"start"});
  EXPECT_EQ(window_->TabData->tabText(0), "Parse Actions");
  EXPECT_EQ(window_->TabData->tabText(1), "Parse Tree");
  EXPECT_EQ(window_->TabData->currentWidget(), window_->lvParseData);
  // No tables: nothing can start.
  BuilderUI::State().BuildState = BuildStateGrammarReady;
  window_->RefreshControls();
  EXPECT_TRUE(Enabled().empty());
}

TEST_F(frmTestGrammarTest, StartAndStepShowRowsAndSelectTheToken) {
  Type(u"a +\r\n  bb");
  Press("start");
  EXPECT_TRUE(BuilderUI::State().TestRunning);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Token Read"});
  EXPECT_EQ(Selected(), "a");
  EXPECT_EQ(Status(), "Parsing ...\nLine: 1, Column: 1");
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"step", "all", "stop"}));
  EXPECT_TRUE(window_->txtTest->isReadOnly());
  Press("step");
  Press("step");
  EXPECT_EQ(Selected(), "bb");
  EXPECT_EQ(Status(), "Parsing ...\nLine: 2, Column: 3");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Token Read", "Shift", "Token Read", "Reduce", "Reduce", "Shift",
                                              "Token Read"}));
  EXPECT_EQ(Rows(4).back(), "bb");
  EXPECT_EQ(Rows(5).back(), "Token type: Id");
  // Colours come from the UI stylesheet by action.
  const QColor shift = window_->ParseActions()->index(1, 4).data(Qt::ForegroundRole).value<QBrush>().color();
  EXPECT_EQ(shift, QColor(0, 0, 108));
  Press("step");
  Press("step");  // the accepting step: tree loaded, actions tab kept
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_EQ(Status(), "The test string was successfully parsed.");
  EXPECT_EQ(window_->TabData->currentWidget(), window_->lvParseData);
  ASSERT_EQ(window_->tvParse->topLevelItemCount(), 1);
  // The root is the last reduction made. Nonterminals are shown in angle brackets and the literal
  // in quotes.
  EXPECT_EQ(U8(window_->tvParse->topLevelItem(0)->text(0)), "<E> ::= <E> '+' <T>");
  EXPECT_EQ(Enabled(), std::vector<std::string>{"start"});
  EXPECT_FALSE(window_->txtTest->isReadOnly());
}

TEST_F(frmTestGrammarTest, ParseAllFillsTheListAndTheTreeAtOnce) {
  Type(u"a + b + c");
  Press("start");
  Press("all");
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::IsBusy());
  // The view must hold exactly the records of the run, including those from Start, with none lost
  // or shown twice.
  EXPECT_EQ(window_->ParseActions()->rowCount(), TestGrammar::ParseItems().Count());
  EXPECT_EQ(Rows().front(), "Token Read");  // the rows of Start are shown again
  EXPECT_EQ(Rows().back(), "Accept");
  // Parse All brings the tree to the front after success, whereas stepping to the end stays on the
  // list of actions.
  EXPECT_EQ(window_->TabData->currentWidget(), window_->tvParse);
  EXPECT_EQ(Status(), "The test string was successfully parsed.");
  EXPECT_EQ(Selected(), "");
  // The tree: the root open, every child closed, terminals as their text.
  QTreeWidgetItem* root = window_->tvParse->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->isExpanded());
  // The grammar is left recursive, so "a + b + c" is read as (a + b) + c. The root's children are
  // the sum a + b, the plus sign and a T whose child is "c".
  ASSERT_EQ(root->childCount(), 3);
  EXPECT_EQ(U8(root->child(0)->text(0)), "<E> ::= <E> '+' <T>");
  EXPECT_FALSE(root->child(0)->isExpanded());
  EXPECT_EQ(U8(root->child(1)->text(0)), "+");
  EXPECT_EQ(U8(root->child(2)->child(0)->text(0)), "c");
  window_->ExpandNodes();
  EXPECT_TRUE(root->child(0)->isExpanded());
  window_->CollapseNodes();
  EXPECT_FALSE(root->isExpanded());
}

TEST_F(frmTestGrammarTest, AFailedRunJumpsToItsErrorAndStates) {
  Type(u"a +\r\n+ b");
  Press("start");
  Press("all");
  EXPECT_EQ(Status(), "There was a parse error.");
  EXPECT_EQ(window_->TabData->currentWidget(), window_->lvParseData);
  EXPECT_EQ(Rows().back(), "Syntax Error");
  EXPECT_EQ(Selected(), "");
  Screenshot(*window_, "frmTestGrammar-error.png");
  // The error row puts the caret on the offending token.
  const QModelIndex error = window_->ParseActions()->index(window_->ParseActions()->rowCount() - 1, 0);
  emit window_->lvParseData->doubleClicked(error);
  const QTextCursor caret = window_->txtTest->textCursor();
  EXPECT_EQ(caret.blockNumber(), 1);
  EXPECT_EQ(caret.positionInBlock(), 0);
  // A click shows the row's action and description.
  window_->lvParseData->setCurrentIndex(error);
  EXPECT_EQ(Status(), "Syntax Error\nExpecting one of the following tokens: Id");
  // A shift row opens the state browser at its state.
  std::vector<std::int32_t> states;
  // The callback is replaced by one that notes the state it is given. Row 0 is the token read by
  // Start and row 1 the shift of "a", which leads to state 1.
  window_->ShowLALRState = [&](std::int32_t state) { states.push_back(state); };
  emit window_->lvParseData->doubleClicked(window_->ParseActions()->index(1, 2));
  EXPECT_EQ(states, std::vector<std::int32_t>{1});
  // An error-only run leaves no tree.
  EXPECT_EQ(window_->tvParse->topLevelItemCount(), 0);
}

TEST_F(frmTestGrammarTest, StopEndsTheRunAndClosingForgetsIt) {
  Type(u"a + b");
  Press("start");
  Press("stop");
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_EQ(Status(), "Parse aborted");
  EXPECT_EQ(Enabled(), std::vector<std::string>{"start"});
  Press("start");
  EXPECT_TRUE(BuilderUI::State().TestRunning);
  // A run that waits between steps does not prevent closing, unlike a running Parse All. Closing
  // ends the run, drops its records and signs the window off, although the object itself still
  // exists.
  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(BuilderUI::State().TestWindowLoaded);
  EXPECT_EQ(BuilderUI::TestWindow(), nullptr);
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 0);
  // Nothing runs without the window.
  TestCommands::Start();
  EXPECT_FALSE(BuilderUI::State().TestRunning);
}

TEST_F(frmTestGrammarTest, ClosingIsRefusedWhileParseAllRuns) {
  // With 201 items the text is long enough for Parse All to call the yield hook at least three
  // times, as the list of attempts below requires.
  std::u16string text = u"a";
  for (int i = 0; i < 200; ++i) text += u" + b";
  Type(text);
  Press("start");
  // Static variables, because the hook is a lambda without captures. The list is emptied since it
  // would keep its entries if the test were repeated in the same process.
  static frmTestGrammar* window;
  static std::vector<bool> closed;
  window = window_.get();
  closed.clear();
  Hooks::ScopedHooks restore;
  Hooks::SetYieldHook([] {
    if (closed.size() < 3) closed.push_back(window->close());
  });
  Press("all");
  EXPECT_EQ(closed, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(window_->isVisible());
  // The refused attempts must not disturb the run: it still reaches Accept, and the same close
  // then succeeds.
  EXPECT_EQ(Rows().back(), "Accept");
  EXPECT_TRUE(window_->close());
}

TEST_F(frmTestGrammarTest, ResettingTheBuildEmptiesListAndTreeAndEndsTheRun) {
  Type(u"a + b");
  Press("start");
  Press("all");
  ASSERT_GT(window_->ParseActions()->rowCount(), 0);
  // The first run has been finished, which filled the list and moved the view to the tree. A
  // second one is started and left open, so the reset below also has a run to end.
  Press("start");
  ASSERT_TRUE(BuilderUI::State().TestRunning);
  BuilderUI::State().BuildState = BuildStateGrammarReady;
  window_->RefreshControls();
  EXPECT_FALSE(BuilderUI::State().TestRunning);
  EXPECT_FALSE(window_->txtTest->isReadOnly());
  EXPECT_EQ(window_->ParseActions()->rowCount(), 0);
  EXPECT_EQ(window_->tvParse->topLevelItemCount(), 0);
  // Parse All had switched to the tree; once that is empty the list of actions has to be in front
  // again.
  EXPECT_EQ(window_->TabData->currentWidget(), window_->lvParseData);
}

TEST_F(frmTestGrammarTest, TreesOfMoreThanAThousandReductionsAreNotDrawn) {
  // The two sizes sit on either side of the limit. 500 items give 500 + 1 + 499 = 1000 reductions,
  // which are still drawn; 501 items give 1002, which are not. Both passes use the same window, so
  // the second must also replace the tree of the first.
  for (const auto& [items, drawn] : {std::pair{500, true}, std::pair{501, false}}) {
    // n items make 2n reductions: n of <T>, one <E> ::= <T> and n - 1 sums.
    std::u16string text = u"a";
    for (int i = 1; i < items; ++i) text += u" + a";
    Type(text);
    Press("start");
    Press("all");
    SCOPED_TRACE(items);
    EXPECT_EQ(TestGrammar::ReductionCount(), 2 * items);
    if (drawn) {
      ASSERT_EQ(window_->tvParse->topLevelItemCount(), 1);
      EXPECT_EQ(U8(window_->tvParse->topLevelItem(0)->text(0)), "<E> ::= <E> '+' <T>");
    } else {
      // In place of the tree stand three lines of text, each a top-level item. The parse itself
      // succeeded and its reductions are counted as usual.
      ASSERT_EQ(window_->tvParse->topLevelItemCount(), 3);
      EXPECT_EQ(U8(window_->tvParse->topLevelItem(0)->text(0)), "The text string parsed successfully.");
      EXPECT_EQ(U8(window_->tvParse->topLevelItem(2)->text(0)),
                "You can still export it to formatted text from the 'Test' menu.");
    }
  }
}

TEST_F(frmTestGrammarTest, TheCaretPositionShowsWhileNoRunIsInProgress) {
  Type(u"ab\r\ncd");
  QTextCursor cursor = window_->txtTest->textCursor();
  cursor.setPosition(4);
  window_->txtTest->setTextCursor(cursor);
  EXPECT_EQ(Status(), "Line: 2\nColumn: 2");
  // The flag is cleared first, so that the inserted letter is what sets it again.
  window_->SetSourceModified(false);
  window_->txtTest->insertPlainText(QStringLiteral("x"));
  EXPECT_TRUE(window_->SourceModified());
}

}  // namespace
