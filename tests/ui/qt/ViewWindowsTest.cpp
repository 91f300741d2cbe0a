// The log, table and state windows over grammars built through the real
// build steps: each lists what the tables hold, the double-clicks lead where
// they should, and a state number that the tables no longer hold shows
// state 0.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "compiler/BuilderLALR.h"
#include "shell/BuilderUI.h"
#include "tests/compiler/ReaderFixture.h"
#include "tests/engine/TempFolder.h"
#include "ui/UIStylesheet.h"
#include "ui/frmDFAStateBrowser.h"
#include "ui/frmLALRStateBrowser.h"
#include "ui/frmLog.h"
#include "ui/frmParameters.h"
#include "ui/frmRules.h"
#include "ui/frmSets.h"
#include "ui/frmSymbols.h"
#include "ui/qt/ViewsShell.h"
#include "ui/qt/QtColor.h"

namespace {

using reader_fixture::ReaderTest;

std::string U8(const QString& s) { return s.toStdString(); }

// Collects one column of the top-level rows in the order they are shown, so a comparison also
// checks the sorting.
std::vector<std::string> Column(const QTreeWidget* list, int column) {
  std::vector<std::string> out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(U8(list->topLevelItem(i)->text(column)));
  return out;
}

// Selects row i and double-clicks it as the user does.
void DoubleClickRow(QTreeWidget* list, int i) {
  // A missing row fails the test, but the assertion leaves only this helper; the calling test runs
  // on.
  QTreeWidgetItem* item = list->topLevelItem(i);
  ASSERT_NE(item, nullptr);
  list->setCurrentItem(item);
  // The signal is emitted directly, so the list needs no visible geometry for a mouse event to
  // hit.
  emit list->itemDoubleClicked(item, 0);
}

// Returns the first row whose text matches exactly, or -1. Callers assert the result before they
// use it as an index.
int RowWithText(const QTreeWidget* list, const std::string& text, int column = 0) {
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    if (U8(list->topLevelItem(i)->text(column)) == text) return i;
  }
  return -1;
}

// Gives each test the styles the windows draw with, and replaces the jumps out of the windows with
// callbacks that write a line such as "dfa 7" into a list. A test can then check where a
// double-click leads without a main window. The tables, the build log and the UI state are shared
// by the whole program, so TearDown has to put them back.
class ViewWindowsTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    BuilderUI::FillUIStylesheet();
    ViewsShell::Jumps jumps;
    // The local jumps hides the member of the same name, so the callbacks reach the recording list
    // through this.
    jumps.GotoGrammarLine = [this](std::int32_t line) { this->jumps.push_back("line " + std::to_string(line)); };
    jumps.ShowDFAStateBrowser = [this](std::int32_t s) { this->jumps.push_back("dfa " + std::to_string(s)); };
    jumps.ShowLALRStateBrowser = [this](std::int32_t s) { this->jumps.push_back("lalr " + std::to_string(s)); };
    ViewsShell::SetJumps(jumps);
  }
  void TearDown() override {
    BuilderUI::ResetModule();
    // The callbacks hold a pointer to this fixture, which is destroyed after the test, so they
    // must not stay installed.
    ViewsShell::RestoreProgramJumps();
    LRConstruction::Clear();
    ReaderTest::TearDown();
  }
  // Builds one of the sample grammars into the shared tables. A failed build is reported with the
  // log text, but the assertion returns only from here, not from the test.
  static void BuildSample(const std::string& name) {
    ASSERT_TRUE(Build(reader_fixture::ReadTextFile(reader_fixture::SourceFile("tests/grammars/" + name)))) << LogText();
  }

  std::vector<std::string> jumps;
};

// An ambiguous grammar: after a Number both <A> and <B> can be reduced, with the same symbols to
// follow, so one LALR state holds a reduce-reduce conflict. The print rule gives state 0 a shift
// on a terminal that the browser test can follow.
constexpr char16_t kConflicts[] =
    u"\"Start Symbol\" = <S>\r\n"
    u"Number = {Digit}+\r\n"
    u"<S> ::= <A> | <B> | <S> '+' <S> | print <S>\r\n"
    u"<A> ::= Number\r\n"
    u"<B> ::= Number\r\n";

// --- Log --------------------------------------------------------------------------

TEST_F(ViewWindowsTest, LogListsTheBuildLogAndShowsDetailsOnRequest) {
  BuildSample("calculator.grm");
  frmLog log;
  EXPECT_FALSE(log.chkShowDetails->isEnabled()) << "disabled until the first DisplayData";
  log.DisplayData();
  EXPECT_TRUE(log.chkShowDetails->isEnabled());
  const Report& buildLog = Builder::BuildLog();
  const int details = buildLog.ClassCount(ReportClassDetails);
  // Without at least one detail entry, the filtered and the full list would have the same length
  // and the check box would prove nothing.
  ASSERT_GT(details, 0);
  EXPECT_EQ(log.lvLog->topLevelItemCount(), buildLog.Count() - details);
  EXPECT_EQ(U8(log.txtDescription->toPlainText()), "(Click on any log entry to see the description here)");

  // A real mouse click runs the check box's own handler, which fills the list again, this time
  // with the detail entries, and leaves no row selected.
  QTest::mouseClick(log.chkShowDetails, Qt::LeftButton);
  ASSERT_TRUE(log.chkShowDetails->isChecked());
  EXPECT_EQ(log.lvLog->topLevelItemCount(), buildLog.Count());
  EXPECT_TRUE(log.chkShowDetails->isEnabled());
  EXPECT_EQ(log.lvLog->headerItem()->text(2), QStringLiteral("Line / State"));
  EXPECT_EQ(log.lvLog->selectedItems().size(), 0);
}

TEST_F(ViewWindowsTest, LogEntriesDescribeThemselvesAndLeadToTheirLineOrState) {
  // The entries are added by hand, without a build, so that each combination of section and value
  // occurs once. None is of the details class, so the window lists all six at once.
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, u"Syntax Error", u"<E> was not expected.", u"12",
                                u"Check the rule.");
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassWarning, u"No line", u"", u"", u"");
  Builder::BuildLog().AddMember(ReportSectionLALRStates, ReportClassError, u"Reduce-Reduce Conflict", u"", u"4", u"");
  Builder::BuildLog().AddMember(ReportSectionDFAStates, ReportClassError, u"Accept conflict", u"", u"x7", u"");
  Builder::BuildLog().AddMember(ReportSectionDFAStates, ReportClassError, u"Accept conflict", u"", u"7", u"");
  Builder::BuildLog().AddMember(ReportSectionSystem, ReportClassSuccess, u"System", u"", u"3", u"");
  frmLog log;
  log.DisplayData();
  ASSERT_EQ(log.lvLog->topLevelItemCount(), 6);
  log.lvLog->setCurrentItem(log.lvLog->topLevelItem(0));
  // The title stands on the first line; the description and the last argument follow on the
  // second, joined by a space.
  EXPECT_EQ(U8(log.txtDescription->toPlainText()), "Syntax Error\n<E> was not expected. Check the rule.");
  log.lvLog->setCurrentItem(log.lvLog->topLevelItem(1));
  // With both of these empty there is no second line, not even a trailing line break.
  EXPECT_EQ(U8(log.txtDescription->toPlainText()), "No line");
  // The error row is drawn in its style.
  Style* error = BuilderUI::UIStylesheet().Item(u"LogError");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(log.lvLog->topLevelItem(0)->foreground(3).color(),
            QtColor::ToQColor(error->ForeColor(), log.lvLog->palette()));

  // Three of the six rows lead somewhere. Row 1 has no value, x7 in row 3 is not a number, and the
  // system section of row 5 has neither lines nor states to go to, so these three add nothing to
  // the list.
  for (int i = 0; i < 6; ++i) DoubleClickRow(log.lvLog, i);
  EXPECT_EQ(jumps, (std::vector<std::string>{"line 12", "lalr 4", "dfa 7"}));
}

TEST_F(ViewWindowsTest, WhileBusyNothingCanBeChangedOrMovedTo) {
  BuildSample("calculator.grm");
  frmLog log;
  frmDFAStateBrowser dfa;
  frmLALRStateBrowser lalr;
  log.DisplayData();
  dfa.DisplayData(0);
  lalr.DisplayData(0);
  // Following an edge gives the DFA browser a history. Without it Back would be disabled anyway
  // and the check below would say nothing about the busy state.
  DoubleClickRow(dfa.lvDFAState, 0);
  ASSERT_TRUE(dfa.back->isEnabled());
  // The count is set directly, so each window has to be told through RefreshControls to read it
  // again.
  BuilderUI::State().BusyCount = 1;
  log.RefreshControls();
  dfa.RefreshControls();
  lalr.RefreshControls();
  EXPECT_FALSE(log.chkShowDetails->isEnabled());
  for (StateBrowser* browser : std::initializer_list<StateBrowser*>{&dfa, &lalr}) {
    SCOPED_TRACE(U8(browser->objectName()));
    EXPECT_FALSE(browser->back->isEnabled());
    EXPECT_FALSE(browser->forward->isEnabled());
    EXPECT_FALSE(browser->hsStateNumber->isEnabled());
    EXPECT_FALSE(browser->txtGoStateNumber->isEnabled());
    EXPECT_FALSE(browser->cmdGo->isEnabled());
  }
  BuilderUI::State().BusyCount = 0;
  dfa.RefreshControls();
  // The history outlives the busy time: Back returns without another move.
  EXPECT_TRUE(dfa.back->isEnabled());
}

// --- Tables -----------------------------------------------------------------------

TEST_F(ViewWindowsTest, TableWindowsListTheTables) {
  BuildSample("calculator.grm");
  const VORNParser& t = ParserBase::GrammarTables();
  frmRules rules;
  frmSets sets;
  frmParameters parameters;
  frmSymbols symbols;
  for (QWidget* w : std::initializer_list<QWidget*>{&rules, &sets, &parameters, &symbols}) {
    SCOPED_TRACE(U8(w->objectName()));
    // The titles are there before DisplayData has run.
    EXPECT_FALSE(w->windowTitle().isEmpty());
  }
  rules.DisplayData();
  sets.DisplayData();
  parameters.DisplayData();
  symbols.DisplayData();
  EXPECT_EQ(rules.lvRules->topLevelItemCount(), t.RuleTableCount());
  EXPECT_EQ(Column(sets.lvCharSets, 0), (std::vector<std::string>{"Blank", "Id Tail"}));
  EXPECT_EQ(parameters.lvParameters->topLevelItemCount(), 8);
  EXPECT_EQ(symbols.TabSymbols->tabText(0), QStringLiteral("Terminals"));
  EXPECT_EQ(symbols.TabSymbols->tabText(1), QStringLiteral("Nonterminals"));
  // The expected numbers are counted from the symbol table, where each comparison adds 0 or 1.
  // Symbols of another kind belong to neither tab and are left out of both counts.
  int terminals = 0, nonterminals = 0;
  for (const SymbolPtr& s : t.SymbolTable()) {
    terminals += s->Kind() == SymbolKindTerminal;
    nonterminals += s->Kind() == SymbolKindNonterminal;
  }
  EXPECT_EQ(symbols.lvTerminals->topLevelItemCount(), terminals);
  EXPECT_EQ(symbols.lvNonterminals->topLevelItemCount(), nonterminals);
  EXPECT_EQ(U8(symbols.lblUsage->text()), "Rules that use the selected symbol");
}

TEST_F(ViewWindowsTest, RuleHeadersSortByTheirText) {
  BuildSample("calculator.grm");
  frmRules rules;
  rules.DisplayData();
  // The order expected below needs rules up to index 12.
  ASSERT_GT(rules.lvRules->topLevelItemCount(), 12);
  // The window is given a size and shown so that the header sections have positions to click on.
  rules.resize(600, 400);
  rules.show();
  QHeaderView* header = rules.lvRules->header();
  auto clickHeader = [&](int column) {
    // The point lies 5 pixels inside the section's left edge and halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  };
  clickHeader(0);
  const std::vector<std::string> index = Column(rules.lvRules, 0);
  // Indexes sort as text, not as numbers, so 10 comes before 2.
  EXPECT_EQ(std::vector<std::string>(index.begin(), index.begin() + 5),
            (std::vector<std::string>{"0", "1", "10", "11", "12"}));
  // Sorting stays on through a reload.
  rules.DisplayData();
  EXPECT_EQ(Column(rules.lvRules, 0), index);
  // A second click on the same header still sorts ascending.
  clickHeader(0);
  EXPECT_EQ(Column(rules.lvRules, 0), index);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  clickHeader(1);
  const std::vector<std::string> names = Column(rules.lvRules, 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(ViewWindowsTest, ClickingASymbolListsTheRulesThatUseItOnce) {
  // <T> cannot be reached from the start symbol, but it adds a second rule that uses <S>. The
  // assertion passes if the build succeeds or if it ends without an error in the log.
  ASSERT_TRUE(Build(u"\"Start Symbol\" = <S>\r\n<S> ::= '(' <S> ',' <S> ')' | x\r\n<T> ::= <S>\r\n") ||
              !Builder::HasErrors())
      << LogText();
  frmSymbols symbols;
  symbols.DisplayData();
  symbols.TabSymbols->setCurrentIndex(1);
  // The symbol's name is in column 1, not in the first column.
  const int row = RowWithText(symbols.lvNonterminals, "<S>", 1);
  ASSERT_GE(row, 0);
  emit symbols.lvNonterminals->itemClicked(symbols.lvNonterminals->topLevelItem(row), 0);
  EXPECT_EQ(U8(symbols.lblUsage->text()), "Rules that use: <S>");
  // The first rule holds <S> twice but is listed once, the rule for x is left out, and the rule of
  // <T> counts although nothing leads to it.
  EXPECT_EQ(Column(symbols.lvRules, 3), (std::vector<std::string>{"'(' <S> ',' <S> ')'", "<S>"}));
  // A reload empties the usage and keeps the tab.
  symbols.DisplayData();
  EXPECT_EQ(symbols.lvRules->topLevelItemCount(), 0);
  EXPECT_EQ(symbols.TabSymbols->currentIndex(), 1);
}

// --- DFA browser ------------------------------------------------------------------

TEST_F(ViewWindowsTest, DFABrowserFollowsEdgesAndChecksStateNumbers) {
  // The tables are shared, so they are emptied here to be sure that the browser meets a table
  // without states.
  ParserBase::GrammarTables().DFATable().Clear();
  frmDFAStateBrowser dfa;
  dfa.DisplayData(0);
  EXPECT_EQ(U8(dfa.lblCurrentState->text()), "There are currently no DFA states");
  for (QWidget* w : std::initializer_list<QWidget*>{dfa.hsStateNumber, dfa.txtGoStateNumber, dfa.cmdGo}) {
    EXPECT_FALSE(w->isEnabled());
  }
  EXPECT_FALSE(dfa.back->isEnabled());

  BuildSample("calculator.grm");
  const VORNParser& t = ParserBase::GrammarTables();
  dfa.DisplayData(0);
  EXPECT_EQ(U8(dfa.lblCurrentState->text()), "DFA State 0");
  EXPECT_TRUE(dfa.cmdGo->isEnabled());
  // States count from 0, so the scroll bar ends one below their number.
  EXPECT_EQ(dfa.hsStateNumber->maximum(), t.DFATable().Count() - 1);
  // Refers to a state inside the table, so it may be used only as long as the table is not built
  // again.
  const FAState& initial = *t.DFATable().Get(0);
  // A state's edges are listed first and its accepted terminals after them, so row 0 below stands
  // for edge 0.
  ASSERT_EQ(dfa.lvDFAState->topLevelItemCount(), initial.EdgeCount() + initial.AcceptList.Count());

  DoubleClickRow(dfa.lvDFAState, 0);
  const std::int32_t target = initial.Edge(0)->Target;
  // A move has to reach all the places that show the state: the title, the Go box and the scroll
  // bar.
  EXPECT_EQ(dfa.CurrentState(), target);
  EXPECT_EQ(U8(dfa.lblCurrentState->text()), "DFA State " + std::to_string(target));
  EXPECT_EQ(dfa.txtGoStateNumber->text().toInt(), target);
  EXPECT_EQ(dfa.hsStateNumber->value(), target);
  EXPECT_TRUE(dfa.back->isEnabled());
  dfa.back->trigger();
  EXPECT_EQ(dfa.CurrentState(), 0);
  EXPECT_TRUE(dfa.forward->isEnabled());

  // A stale number from elsewhere shows state 0; the Go box keeps the current
  // state for a number out of range.
  dfa.DisplayData(t.DFATable().Count() + 5);
  EXPECT_EQ(dfa.CurrentState(), 0);
  EXPECT_EQ(U8(dfa.lblCurrentState->text()), "DFA State 0");
  dfa.txtGoStateNumber->setText(QStringLiteral("3"));
  QTest::mouseClick(dfa.cmdGo, Qt::LeftButton);
  EXPECT_EQ(dfa.CurrentState(), 3);
  // The number of states is one past the last valid state. The Go box refuses it and puts 3 back
  // in place of the typed text.
  dfa.txtGoStateNumber->setText(QString::number(t.DFATable().Count()));
  QTest::mouseClick(dfa.cmdGo, Qt::LeftButton);
  EXPECT_EQ(dfa.CurrentState(), 3);
  EXPECT_EQ(dfa.txtGoStateNumber->text(), QStringLiteral("3"));
  // The scroll bar moves without the history.
  dfa.hsStateNumber->setValue(1);
  EXPECT_EQ(dfa.CurrentState(), 1);
  EXPECT_EQ(dfa.txtGoStateNumber->text(), QStringLiteral("1"));
  // The history holds 0 and 3. DisplayData started it afresh at 0 and the Go button added 3; the
  // refused number and the scroll bar added nothing.
  EXPECT_EQ(dfa.Navigator().History().Position(), 2);
  EXPECT_EQ(dfa.Navigator().History().Size(), 2);
}

// A and B are the same pattern, so any run of letters ends in a DFA state that accepts both.
TEST_F(ViewWindowsTest, ADFAStateThatAcceptsTwoTerminalsShowsTheConflictRowFirst) {
  // The result of Build is not asserted, since the conflict is wanted here; the DFA it leaves
  // behind is what the test looks at.
  Build(u"\"Start Symbol\" = <S>\r\nA = {Letter}+\r\nB = {Letter}+\r\n<S> ::= A | B\r\n");
  const VORNParser& t = ParserBase::GrammarTables();
  std::int32_t accepting = -1;
  // Stops at the first state that accepts more than one terminal.
  for (std::int32_t s = 0; s < t.DFATable().Count() && accepting < 0; ++s) {
    if (t.DFATable().Get(s)->AcceptList.Count() > 1) accepting = s;
  }
  ASSERT_GE(accepting, 0) << LogText();
  frmDFAStateBrowser dfa;
  dfa.DisplayData(accepting);
  QTreeWidgetItem* first = dfa.lvDFAState->topLevelItem(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(U8(first->text(0)), "ERROR: State accepts multiple tokens");
  Style* conflict = BuilderUI::UIStylesheet().Item(u"Conflict");
  // The style's colour goes through the list's own palette, as the window does it, so the
  // comparison does not depend on the desktop's colours.
  EXPECT_EQ(first->foreground(0).color(), QtColor::ToQColor(conflict->ForeColor(), dfa.lvDFAState->palette()));
  EXPECT_TRUE(first->font(0).bold());
  EXPECT_FALSE(first->icon(0).isNull());
  // The accept rows come last, after any edges, so they are counted from the end.
  const int rows = dfa.lvDFAState->topLevelItemCount();
  EXPECT_EQ(U8(dfa.lvDFAState->topLevelItem(rows - 2)->text(0)), "Accept A");
  EXPECT_EQ(U8(dfa.lvDFAState->topLevelItem(rows - 1)->text(0)), "Accept B");
  // Double-clicking the conflict or an accept row goes nowhere.
  DoubleClickRow(dfa.lvDFAState, 0);
  DoubleClickRow(dfa.lvDFAState, rows - 1);
  EXPECT_EQ(dfa.CurrentState(), accepting);
  // DisplayData made the one entry; a double-click that goes nowhere must not add another.
  EXPECT_EQ(dfa.Navigator().History().Size(), 1);
}

// --- LALR browser -----------------------------------------------------------------

TEST_F(ViewWindowsTest, LALRBrowserShowsNotesActionsConfigurationsAndPriorStates) {
  Build(kConflicts);
  const LRStateList& states = LRConstruction::LRStateTable();
  // States 0 to 3 have to exist, as the scroll bar is set to 2 at the end.
  ASSERT_GT(states.Count(), 3);
  frmLALRStateBrowser lalr;
  std::int32_t conflict = -1;
  for (std::int32_t s = 0; s < states.Count() && conflict < 0; ++s) {
    // The first state with a conflict note will do.
    if (states.Get(s)->NoteType == LRNoteTypeConflict) conflict = s;
  }
  ASSERT_GE(conflict, 0);
  lalr.DisplayData(conflict);
  EXPECT_EQ(U8(lalr.lblCurrentState->text()), "LALR State " + std::to_string(conflict));
  for (QTreeWidget* list : {lalr.lvActions, lalr.lvConfigs}) {
    SCOPED_TRACE(U8(list->objectName()));
    // The least a list can hold here is the note, the blank row under it and one real entry.
    ASSERT_GE(list->topLevelItemCount(), 3);
    QTreeWidgetItem* note = list->topLevelItem(0);
    EXPECT_EQ(note->text(0).toStdU16String(), states.Get(conflict)->Note);
    Style* style = BuilderUI::UIStylesheet().Item(u"Conflict");
    EXPECT_EQ(note->foreground(0).color(), QtColor::ToQColor(style->ForeColor(), list->palette()));
    EXPECT_TRUE(note->font(0).bold());
    EXPECT_FALSE(note->icon(0).isNull());
    EXPECT_EQ(U8(list->topLevelItem(1)->text(0)), "");
  }
  // Configurations carry the marker at the parse position.
  const std::vector<std::string> configs = Column(lalr.lvConfigs, 0);
  // The dot after Number says that the whole right side has been read, the point where <A> and <B>
  // compete.
  EXPECT_NE(std::find(configs.begin(), configs.end(), "<A> ::= Number \u00B7"), configs.end());

  // The initial state: no prior states; a shift leads on, a reduce goes nowhere.
  lalr.DisplayData(0);
  EXPECT_EQ(lalr.lvPriorStates->topLevelItemCount(), 0);
  // The expected text is put together from the table, since the number of the target state depends
  // on the build: the action of state 0 for print holds that number as its value.
  const int shift = RowWithText(lalr.lvActions, "print Shift " + std::to_string(states.Get(0)->ActionTable()->Item(
                                                                     states.Get(0)->ActionTable()->ActionIndexForSymbol(
                                                                         Builder::FindSymbol(u"print", SymbolKindTerminal)))
                                                                     ->Value));
  ASSERT_GE(shift, 0) << ::testing::PrintToString(Column(lalr.lvActions, 0));
  // The configurations are brought forward first, so that the return to tab 0 can be seen.
  lalr.tsBrowser->setCurrentIndex(1);
  DoubleClickRow(lalr.lvActions, shift);
  const std::int32_t printed = lalr.CurrentState();
  EXPECT_NE(printed, 0);
  EXPECT_EQ(lalr.tsBrowser->currentIndex(), 0) << "a change of state shows the actions";
  ASSERT_GT(lalr.lvPriorStates->topLevelItemCount(), 0);
  // The state after print is also entered from itself, since print may follow print; state 0 comes
  // first in the list.
  EXPECT_EQ(U8(lalr.lvPriorStates->topLevelItem(0)->text(0)), "State 0");
  // Reduce rows do nothing.
  const int reduce = [&] {
    for (int i = 0; i < lalr.lvActions->topLevelItemCount(); ++i) {
      if (lalr.lvActions->topLevelItem(i)->text(0).contains(QStringLiteral("Reduce"))) return i;
    }
    return -1;
  }();
  if (reduce >= 0) {
    DoubleClickRow(lalr.lvActions, reduce);
    EXPECT_EQ(lalr.CurrentState(), printed);
  }
  // A prior state leads back to itself.
  DoubleClickRow(lalr.lvPriorStates, 0);
  EXPECT_EQ(lalr.CurrentState(), 0);
  // Displaying state 0 started the history again, so the conflict state is not in it. The entries
  // are 0, the state after print, and 0 once more.
  EXPECT_EQ(lalr.Navigator().History().Size(), 3);

  // With the configurations in front, the scroll bar brings the actions forward.
  lalr.tsBrowser->setCurrentIndex(1);
  lalr.hsStateNumber->setValue(2);
  EXPECT_EQ(lalr.CurrentState(), 2);
  EXPECT_EQ(lalr.tsBrowser->currentIndex(), 0);
}

TEST_F(ViewWindowsTest, LALRBrowserAfterATableLoadAndAfterAReset) {
  BuildSample("calculator.grm");
  TempFolder folder;
  const std::u16string file = folder.Name("calculator.cgt");
  ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(file));
  // The configurations live only in what the build leaves here. Clearing it before the load makes
  // sure that the window cannot show those of the earlier build.
  LRConstruction::Clear();
  ASSERT_TRUE(BuilderUI::LoadCompiledTables(file));
  frmLALRStateBrowser lalr;
  lalr.DisplayData(1);
  // The explanation is one sentence group spread over three rows of the list.
  EXPECT_EQ(Column(lalr.lvConfigs, 0), (std::vector<std::string>{"There are no configurations to display.",
                                                                  "This information is not saved to the ",
                                                                  "Compiled Grammar Table file."}));
  EXPECT_GT(lalr.lvActions->topLevelItemCount(), 0);
  EXPECT_GT(lalr.lvPriorStates->topLevelItemCount(), 0) << "prior states are rebuilt from the actions";

  // A smaller table: the old number shows state 0; none at all: the no-states title.
  LRConstruction::Clear();
  // Both the construction data and the loaded tables have to go before the browser finds no
  // states.
  ParserBase::GrammarTables().LALRTables().Clear();
  lalr.DisplayData(5);
  // With no states at all, the current number still falls back to 0 and does not stay at 5.
  EXPECT_EQ(lalr.CurrentState(), 0);
  EXPECT_EQ(U8(lalr.lblCurrentState->text()), "There are currently no LALR states");
  EXPECT_EQ(lalr.lvActions->topLevelItemCount(), 0);
  EXPECT_FALSE(lalr.cmdGo->isEnabled());
}

}  // namespace
