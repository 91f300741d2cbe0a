// The rows of the table windows and state browsers, over tables that the real
// build steps made from small grammars, and over hand-made tables where a
// build cannot make the case (a damaged or oversized table).
// A row dumps as "[Style:icon] cell | cell", the icon left out when none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/BuilderLALR.h"
#include "engine/CharacterDisplay.h"
#include "tests/compiler/ReaderFixture.h"
#include "ui/ViewRows.h"

namespace {

using reader_fixture::ReaderTest;
using namespace ViewRowBuilder;

std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }

// None falls to the default and gives an empty text. An icon added later needs its own case here,
// or its rows dump as "[Style:]" and the icon cannot be told.
const char* IconName(ViewIcon icon) {
  switch (icon) {
    case ViewIcon::Success:
      return "success";
    case ViewIcon::Error:
      return "error";
    case ViewIcon::Warning:
      return "warning";
    case ViewIcon::Info:
      return "info";
    case ViewIcon::Conflict:
      return "conflict";
    default:
      return "";
  }
}

// The bracket is written when a style or an icon is set, so an icon without a style gives
// "[:icon]". A row with neither and no cells, such as the one below a conflict note, gives an
// empty text.
std::string RowText(const ViewRow& row) {
  std::string out;
  if (!row.Style.empty() || row.Icon != ViewIcon::None) {
    out = "[" + U8(row.Style) + (row.Icon != ViewIcon::None ? std::string(":") + IconName(row.Icon) : "") + "] ";
  }
  // Cells are not trimmed: a cell that holds one blank shows as three blanks between two bars.
  for (std::size_t i = 0; i < row.Cells.size(); ++i) out += (i ? " | " : "") + U8(row.Cells[i]);
  return out;
}

std::vector<std::string> Texts(const ViewRows& rows) {
  std::vector<std::string> out;
  for (const ViewRow& row : rows) out.push_back(RowText(row));
  return out;
}

// Takes the target third, as it is what the jump cases vary, while ReportItem takes it fifth,
// after title and description. Mixing up the two orders would still compile, since these are all
// texts.
ReportItem Entry(std::int32_t section, std::int32_t classID, std::u16string target,
                 std::u16string title = u"t", std::u16string description = u"", std::u16string about = u"") {
  return ReportItem(::Value(section), ::Value(classID), std::move(title), std::move(description), std::move(target),
                    std::move(about));
}

// --- Build log ------------------------------------------------------------------

TEST(ViewRowsLogTest, RowsFollowTheLogAndHideDetailsUnlessAsked) {
  Report log;
  log.AddMember(ReportSectionGrammar, ReportClassSuccess, u"Grammar read", u"", u"", u"");
  log.AddMember(ReportSectionGrammar, ReportClassWarning, u"Unused terminal", u"d", u"12", u"a");
  log.AddMember(ReportSectionSystem, ReportClassDetails, u"Symbols", u"9");
  log.AddMember(ReportSectionLALRStates, ReportClassError, u"Reduce-Reduce Conflict", u"", u"4");
  log.AddMember(ReportSectionDFAStates, ReportClassComplete, u"DFA States", u"", u"");
  // 9 is not one of the named classes: the entry is still listed, but without style or icon and
  // with a blank class cell.
  log.AddMember(ReportSectionInput, 9, u"Odd", u"", u"");

  // An empty target, or a class without a name, shows as a single blank and not as an empty cell.
  // The order is that of the log.
  const std::vector<std::string> withoutDetails = {
      "[LogSuccess:success] Grammar | Success |   | Grammar read",
      "[LogWarning:warning] Grammar | Warning | 12 | Unused terminal",
      "[LogError:error] LALR States | Error | 4 | Reduce-Reduce Conflict",
      "[LogSuccess:success] DFA States | Complete |   | DFA States",
      "Input |   |   | Odd",
  };
  EXPECT_EQ(Texts(LogRows(log, false)), withoutDetails);
  const ViewRows all = LogRows(log, true);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(RowText(all[2]), "[LogInfo:info] System | Details |   | Symbols");
  // Each row carries its very entry.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Row and entry indexes agree here because nothing is hidden. In the filtered list they would
    // differ from the third row on.
    EXPECT_EQ(all[i].Tag, ViewTag::LogEntry);
    EXPECT_EQ(all[i].Item, log.Member(static_cast<std::int32_t>(i)));
  }
}

TEST(ViewRowsLogTest, ALogOfDetailsAloneShowsNothingUntilAsked) {
  Report log;
  log.AddMember(ReportSectionSystem, ReportClassDetails, u"a");
  log.AddMember(ReportSectionSystem, ReportClassDetails, u"b");
  EXPECT_TRUE(LogRows(log, false).empty());
  EXPECT_EQ(LogRows(log, true).size(), 2u);
}

TEST(ViewRowsLogTest, Description) {
  struct Case {
    const char16_t *description, *about;
    const char* expected;
  } cases[] = {
      {u"", u"", "Title"},
      {u"x", u"", "Title\r\nx"},
      {u"", u"y", "Title\r\ny"},
      {u" x ", u" y ", "Title\r\nx   y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The title stands on its own line, and no line break follows it when both other texts are
    // empty. Outer blanks are dropped, but three remain between the two parts: " x " and " y "
    // give "x   y".
    EXPECT_EQ(U8(LogDescription(Entry(ReportSectionGrammar, ReportClassError, u"", u"Title", c.description, c.about))),
              c.expected);
  }
}

TEST(ViewRowsLogTest, DoubleClickTargets) {
  struct Case {
    std::int32_t section;
    const char16_t* target;
    LogJump expected;
  } cases[] = {
      {ReportSectionGrammar, u"12", {LogJump::GrammarLine, 12}},
      {ReportSectionGrammar, u" 12 ", {LogJump::GrammarLine, 12}},
      {ReportSectionGrammar, u"", {}},
      {ReportSectionGrammar, u"0", {}},
      {ReportSectionGrammar, u"-3", {}},
      {ReportSectionGrammar, u"12a", {}},
      {ReportSectionDFAStates, u"5", {LogJump::DFAState, 5}},
      {ReportSectionDFAStates, u"", {}},
      {ReportSectionLALRStates, u"0", {LogJump::LALRState, 0}},
      {ReportSectionLALRStates, u"7", {LogJump::LALRState, 7}},
      {ReportSectionLALRStates, u"state 7", {}},
      {ReportSectionLALRStates, u"2.5", {}},
      {ReportSectionLALRStates, u"99999999999", {}},
      {ReportSectionSystem, u"3", {}},
      {ReportSectionInput, u"3", {}},
      {9, u"3", {}},
  };
  // Grammar lines count from 1, so "0" leads nowhere, while LALR state 0 is a valid target. Apart
  // from outer blanks the whole text must be a number that fits 32 bits, so "12a", "2.5" and
  // 99999999999 are refused. The System and Input sections have no place to jump to, whatever the
  // target. An empty {} stands for no jump.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.section) + " " + U8(c.target));
    EXPECT_EQ(LogTarget(Entry(c.section, ReportClassError, c.target)), c.expected);
  }
  // Start-up entries carry texts as their section: they lead nowhere.
  EXPECT_EQ(LogTarget(ReportItem(::Value(std::u16string(u"Setup")), ::Value(std::u16string(u"Grammar")), u"Started",
                                 u"", u"5", u"")),
            LogJump{});
}

// --- Tables of built grammars ---------------------------------------------------

class ViewRowsBuildTest : public ReaderTest {
 protected:
  // Leaves its results in the shared tables that the tests then read through ParserBase, Builder
  // and LRConstruction. The ASSERT ends just this helper, not the calling test, which goes on
  // after a failed build. Pass false for a grammar that is meant to have conflicts.
  static void BuildText(const std::u16string& text, bool expectClean = true) {
    const bool clean = Build(text);
    if (expectClean) {
      ASSERT_TRUE(clean) << LogText();
    }
  }
  static void BuildSample(const std::string& name) {
    BuildText(reader_fixture::ReadTextFile(reader_fixture::SourceFile("tests/grammars/" + name)));
  }
  // The LR state whose actions include this text, or -1.
  static std::int32_t StateWithConfig(const std::u16string& configText) {
    // Finds a state by the text of one of its configurations, marker included, so the tests need
    // not know how the build numbers the states. The first state that shows the text wins.
    const LRStateList& states = LRConstruction::LRStateTable();
    for (std::int32_t s = 0; s < states.Count(); ++s) {
      for (const ViewRow& row : LALRConfigRows(states, s, kConfigMarker)) {
        // The row below a conflict note has no cells, so Cells[0] must not be read before this
        // check.
        if (!row.Cells.empty() && row.Cells[0] == configText) return s;
      }
    }
    return -1;
  }
};

// Rules are numbered in source order: 0 to 2 for <S>, with 2 the empty one, and 3 for <E>. As <S>
// stands inside rule 1, both ',' and ')' can follow it, which the lookahead test relies on.
constexpr char16_t kSmall[] =
    u"\"Start Symbol\" = <S>\r\n"
    u"<S> ::= print <E>\r\n"
    u"      | '(' <S> ',' <S> ')'\r\n"
    u"      |\r\n"
    u"<E> ::= id\r\n";

TEST_F(ViewRowsBuildTest, RuleAndSymbolRows) {
  BuildText(kSmall);
  const VORNParser& t = ParserBase::GrammarTables();
  EXPECT_EQ(Texts(RuleRows(t)), (std::vector<std::string>{
                                    "0 | <S> | ::= | print <E>",
                                    "1 | <S> | ::= | '(' <S> ',' <S> ')'",
                                    "2 | <S> | ::= |  ",
                                    "3 | <E> | ::= | id",
                                }));
  // The numbers are positions in the whole symbol table: the terminals start at 3 after the three
  // unlisted symbols, and the nonterminals go on at 8. Within a kind the order is that of the
  // names.
  const std::vector<std::string> terminals = Texts(SymbolRows(t, SymbolKindTerminal));
  const std::vector<std::string> nonterminals = Texts(SymbolRows(t, SymbolKindNonterminal));
  // EOF, Error and Whitespace are not listed; every terminal and nonterminal is.
  EXPECT_EQ(terminals, (std::vector<std::string>{"3 | (", "4 | )", "5 | ,", "6 | id", "7 | print"}));
  EXPECT_EQ(nonterminals, (std::vector<std::string>{"8 | <E>", "9 | <S>"}));
  for (const ViewRow& row : SymbolRows(t, SymbolKindTerminal)) {
    EXPECT_EQ(row.Tag, ViewTag::Symbol);
    // Value holds the same table index as the first cell, as a number.
    EXPECT_EQ(U8(row.Cells[0]), std::to_string(row.Value));
  }
}

TEST_F(ViewRowsBuildTest, UsageNamesEachRuleOnceAndIgnoresTheHead) {
  BuildText(kSmall);
  const VORNParser& t = ParserBase::GrammarTables();
  // <S> stands twice in rule 1 but gives one row. It is also the head of rules 0 and 2, which are
  // not listed because they do not use it on the right side. EOF is in no rule.
  struct Case {
    const char16_t* name;
    std::int32_t kind;
    std::vector<std::string> rules;
  } cases[] = {
      {u",", SymbolKindTerminal, {"1 | <S> | ::= | '(' <S> ',' <S> ')'"}},
      {u"S", SymbolKindNonterminal, {"1 | <S> | ::= | '(' <S> ',' <S> ')'"}},
      {u"E", SymbolKindNonterminal, {"0 | <S> | ::= | print <E>"}},
      {u"EOF", SymbolKindEnd, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.name));
    const std::int32_t index = Builder::FindSymbol(c.name, c.kind);
    // An index outside the table gives no rows either, as 999 shows below, so without this check
    // the EOF case could pass for a symbol that was not found.
    ASSERT_GE(index, 0);
    EXPECT_EQ(Texts(UsageRuleRows(t, index)), c.rules);
  }
  EXPECT_EQ(U8(UsageCaption(t, Builder::FindSymbol(u"S", SymbolKindNonterminal))), "Rules that use: <S>");
  EXPECT_EQ(U8(UsageCaption(t, 999)), "Rules that use: ");
  EXPECT_TRUE(UsageRuleRows(t, 999).empty());
}

TEST_F(ViewRowsBuildTest, SetAndParameterRowsOfASample) {
  BuildSample("calculator.grm");
  // Blanks and control characters are written as names in braces. The characters come in code
  // order, which puts "_" (95) between "Z" (90) and "a" (97).
  EXPECT_EQ(Texts(CharacterSetRows(Builder::CharacterSets())),
            (std::vector<std::string>{
                "Blank | {HT}{VT}{FF}{Space}{NBSP}",
                "Id Tail | 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz",
            }));
  EXPECT_EQ(Texts(ParameterRows(Builder::GrammarParameters())),
            (std::vector<std::string>{
                "Name | Calculator",
                "Version | 1.0",
                "Author | VORN Parser Builder",
                "About | Arithmetic over numbers and variables.",
                "Start Symbol | Program",
                "Auto Whitespace | True",
                "Character Mapping | Windows-1252",
                "Case Sensitive | False",
            }));
}

TEST(ViewRowsTablesTest, SetRowsSkipHiddenAndNamelessSetsAndSummariseLargeOnes) {
  FACharacterSetList sets;
  auto add = [&](std::u16string name, NumberSet chars, bool visible) {
    auto set = std::make_shared<FACharacterSet>();
    set->Name = std::move(name);
    set->Characters = std::move(chars);
    set->Visible = visible;
    sets.Add(set);
  };
  add(u"Hidden", NumberSet{65}, false);
  add(u"", NumberSet{65}, true);
  add(u"Space", NumberSet{32}, true);
  // The range includes both ends, so this set has 1024 characters, the largest size shown here in
  // full; the next has 1025 and gets the summary. 0x4E00 is 19968, the number in the first entry.
  add(u"Exact", ParserBase::NumberSetFromRange(0x4E00, 0x4E00 + 1023), true);
  add(u"Big", ParserBase::NumberSetFromRange(0x4E00, 0x4E00 + 1024), true);
  add(u"Empty", NumberSet{}, true);
  // The list now has seven slots, the last without a set behind it. That slot, the hidden set and
  // the nameless one are skipped, which leaves four rows.
  sets.ReDimension(sets.Count() + 1);  // an empty slot
  const std::vector<std::string> rows = Texts(CharacterSetRows(sets));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "Space | {Space}");
  // Searching backwards from position 0 can match just at the start, so this is a prefix test; the
  // full row would hold 1024 entries.
  EXPECT_EQ(rows[1].rfind("Exact | {#19968}{#19969}", 0), 0u) << rows[1];
  EXPECT_EQ(rows[2], "Big | The set is too large to view: 1025 characters");
  EXPECT_EQ(rows[3], "Empty |  ");
}

TEST(ViewRowsTablesTest, ParameterRowsListOnlyValues) {
  VariableList parameters;
  parameters.Add(u"Name", std::u16string(u"X"));
  // A parameter without a value and one with an empty text are both left out, while a number is
  // listed as text.
  parameters.Add(u"Version");
  parameters.Add(u"Author", std::u16string());
  parameters.Add(u"Count", std::int32_t{3});
  EXPECT_EQ(Texts(ParameterRows(parameters)), (std::vector<std::string>{"Name | X", "Count | 3"}));
  EXPECT_TRUE(ParameterRows(VariableList()).empty());
}

// --- DFA states -------------------------------------------------------------------

TEST(ViewRowsTablesTest, DFARowsPutTheMultipleAcceptRowFirstAndAcceptsLast) {
  VORNParser t;
  // The accept symbols added below refer to these by position: 1 is "if" and 2 is "Id".
  t.SymbolTable().Add(std::make_shared<Symbol>(u"EOF", SymbolKindEnd, 0));
  t.SymbolTable().Add(std::make_shared<Symbol>(u"if", SymbolKindTerminal, 1));
  t.SymbolTable().Add(std::make_shared<Symbol>(u"Id", SymbolKindTerminal, 2));
  auto state = std::make_shared<FAState>();
  // The last number is the target state, so the rows read "Goto 1" and then "Goto 0", in the order
  // the edges were added and not sorted.
  state->AppendEdge({NumberSet{32, 97, 98, 99}, 0, 1});
  state->AppendEdge({NumberSet{10}, 0, 0});
  state->AddAcceptSymbol(1, 0);
  state->AddAcceptSymbol(2, 0);
  t.DFATable().Add(state);
  // A state without edges or accepts: it exists and is counted, yet has no rows, just like an
  // index outside the table.
  t.DFATable().Add(std::make_shared<FAState>());
  auto single = std::make_shared<FAState>();
  single->AddAcceptSymbol(2, 0);
  // Position -1 names no symbol. It gives no row and does not count as a second accept, so state 2
  // shows a plain accept without the conflict row.
  single->AddAcceptSymbol(-1, 0);
  t.DFATable().Add(single);

  const ViewRows rows = DFAStateRows(t, 0);
  EXPECT_EQ(Texts(rows), (std::vector<std::string>{
                             "[Conflict:conflict] ERROR: State accepts multiple tokens",
                             "Goto 1 | {Space}abc",
                             "Goto 0 | {LF}",
                             "[Accept] Accept if",
                             "[Accept] Accept Id",
                         }));
  // The conflict row takes index 0, so the first edge is at 1. Edge rows carry their target in
  // Value; accept rows have no tag and lead nowhere.
  EXPECT_EQ(rows[1].Tag, ViewTag::Edge);
  EXPECT_EQ(rows[1].Value, 1);
  EXPECT_EQ(rows[3].Tag, ViewTag::None);
  EXPECT_TRUE(DFAStateRows(t, 1).empty());
  EXPECT_EQ(Texts(DFAStateRows(t, 2)), std::vector<std::string>{"[Accept] Accept Id"});
  EXPECT_TRUE(DFAStateRows(t, 3).empty());
  EXPECT_TRUE(DFAStateRows(t, -1).empty());
  EXPECT_EQ(DFAStateCount(t), 3);
}

TEST_F(ViewRowsBuildTest, DFARowsOfABuiltGrammarFollowEveryEdge) {
  BuildSample("calculator.grm");
  const VORNParser& t = ParserBase::GrammarTables();
  ASSERT_GT(DFAStateCount(t), 5);
  std::int32_t accepts = 0;
  for (std::int32_t s = 0; s < DFAStateCount(t); ++s) {
    const ViewRows rows = DFAStateRows(t, s);
    const FAState& state = *t.DFATable().Get(s);
    // Holds as long as no state accepts several tokens. The conflict row would add one to the size
    // and move the edge rows, so that rows[e] would no longer be edge e.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(state.EdgeCount() + state.AcceptList.Count()));
    for (std::int32_t e = 0; e < state.EdgeCount(); ++e) {
      EXPECT_EQ(rows[e].Value, state.Edge(e)->Target);
      EXPECT_LT(rows[e].Value, DFAStateCount(t));
    }
    accepts += state.AcceptList.Count();
  }
  EXPECT_GT(accepts, 0);
  // The initial state leads on to the digits of a Number.
  bool digits = false;
  // Looks for a cell that begins with all ten digits. The leading bar keeps digits further inside
  // a set from matching.
  for (const std::string& row : Texts(DFAStateRows(t, t.InitialDFAState()))) digits |= row.find("| 0123456789") != std::string::npos;
  EXPECT_TRUE(digits);
}

// --- LALR states ------------------------------------------------------------------

TEST_F(ViewRowsBuildTest, ConfigurationsCarryTheMarkerAndLookaheads) {
  BuildText(kSmall);
  const LRStateList& states = LRConstruction::LRStateTable();
  const std::int32_t start = StateWithConfig(u"<S> ::= \u00B7 print <E>");
  EXPECT_EQ(start, 0);
  const std::int32_t end = StateWithConfig(u"<S> ::= print <E> \u00B7");
  // Rules out both the start state and the -1 that stands for not found, before the value is used
  // as an index.
  ASSERT_GT(end, 0);
  const ViewRows rows = LALRConfigRows(states, end, kConfigMarker);
  ASSERT_EQ(rows.size(), 1u);
  // <S> can be followed by the end of input, by ',' after the first nested <S> and by ')' after
  // the second. These are the lookaheads for reducing rule 0, listed in symbol table order with
  // two blanks between them.
  EXPECT_EQ(RowText(rows[0]), "[Production] <S> ::= print <E> \u00B7 | EOF  )  ,");
  // The empty rule at the start of state 0.
  bool empty = false;
  // For an empty rule the marker is all that stands on the right side.
  for (const std::string& row : Texts(LALRConfigRows(states, 0, kConfigMarker))) empty |= row.find("<S> ::= \u00B7 |") != std::string::npos;
  EXPECT_TRUE(empty);
  // No shift or goto leads into the start state, so it has no prior states.
  EXPECT_TRUE(LALRPriorStateRows(states, 0).empty());
  // Count() is one past the last state, and such an index gives no rows.
  EXPECT_TRUE(LALRConfigRows(states, states.Count(), kConfigMarker).empty());
}

TEST_F(ViewRowsBuildTest, ActionRowsAreStyledAndShiftsLeadOn) {
  BuildText(kSmall);
  const LRStateList& states = LRConstruction::LRStateTable();
  std::vector<std::string> styles;
  for (std::int32_t s = 0; s < states.Count(); ++s) {
    const ViewRows rows = LALRActionRows(states, s);
    // One row for each action. A state with a conflict note would have two more rows in front, and
    // row i would no longer be action i.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(states.Get(s)->ActionCount())) << "no note in a clean build";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const LRAction& action = *states.Get(s)->ActionEntry(static_cast<std::int32_t>(i));
      EXPECT_EQ(rows[i].Tag, ViewTag::Action);
      EXPECT_EQ(rows[i].Code, action.Action);
      EXPECT_EQ(rows[i].Value, action.Value);
      EXPECT_EQ(rows[i].Cells, std::vector<std::u16string>{action.Text()});
      // Whatever is not a shift, reduce or goto is expected to be an accept.
      const char* expected = action.Action == LRActionShift    ? "Shift"
                             : action.Action == LRActionReduce ? "Reduce"
                             : action.Action == LRActionGoto   ? "Goto"
                                                               : "Accept";
      EXPECT_EQ(U8(rows[i].Style), expected);
      // Every shift and goto target lists this state among its prior states.
      if (action.Action == LRActionShift || action.Action == LRActionGoto) {
        // Checks two row builders against each other: what leads from s to a target in the action
        // rows must lead back to s in the prior rows of that target. Value is followed just for
        // shift and goto, where it is a state.
        bool listed = false;
        for (const ViewRow& prior : LALRPriorStateRows(states, action.Value)) {
          listed |= prior.Value == s && U8(prior.Cells[0]) == "State " + std::to_string(s);
        }
        EXPECT_TRUE(listed) << s << " -> " << action.Value;
      }
    }
  }
}

TEST_F(ViewRowsBuildTest, ConflictStatesShowTheirNoteFirst) {
  // In the first grammar, after <E> '+' <E> another '+' can be shifted or the sum reduced, which
  // is noted as a warning. In the second, id can be reduced to <A> or to <B> before the end of
  // input, which is noted as a conflict.
  struct Case {
    const char16_t* grammar;
    const char* style;
    ViewIcon icon;
  } cases[] = {
      {u"\"Start Symbol\" = <E>\r\n<E> ::= <E> '+' <E> | id\r\n", "Warning", ViewIcon::Warning},
      {u"\"Start Symbol\" = <S>\r\n<S> ::= <A> | <B>\r\n<A> ::= id\r\n<B> ::= id\r\n", "Conflict", ViewIcon::Conflict},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Fresh();
    // With false the outcome of the build is not checked; the search for a note below shows
    // whether the conflict arose.
    BuildText(c.grammar, false);
    const LRStateList& states = LRConstruction::LRStateTable();
    std::int32_t noted = -1;
    // Stops at the first state with a note, so the test does not depend on how the states are
    // numbered.
    for (std::int32_t s = 0; s < states.Count() && noted < 0; ++s) {
      if (!states.Get(s)->Note.empty()) noted = s;
    }
    ASSERT_GE(noted, 0);
    const LRState& state = *states.Get(noted);
    // Both views start alike: the note in a row of its own, then a row without cells or style,
    // then the real rows. Hence at least three rows, and nothing to follow on the note itself.
    for (const ViewRows& rows : {LALRActionRows(states, noted), LALRConfigRows(states, noted, kConfigMarker)}) {
      ASSERT_GE(rows.size(), 3u);
      EXPECT_EQ(U8(rows[0].Style), c.style);
      EXPECT_EQ(rows[0].Icon, c.icon);
      EXPECT_EQ(rows[0].Cells, std::vector<std::u16string>{state.Note});
      EXPECT_EQ(rows[0].Tag, ViewTag::None);
      EXPECT_TRUE(rows[1].Cells.empty());
      EXPECT_TRUE(rows[1].Style.empty());
    }
    // The two extra rows are the note and the empty row. Code that maps a row back to an action in
    // such a state has to allow for them.
    EXPECT_EQ(LALRActionRows(states, noted).size(), static_cast<std::size_t>(state.ActionCount() + 2));
  }
}

TEST_F(ViewRowsBuildTest, StatesRebuiltFromTablesHaveNoConfigurations) {
  BuildText(kSmall);
  const std::int32_t count = ParserBase::GrammarTables().LALRTables().Count();
  // Replaces the LR states with ones made from the action tables. Those hold actions but no
  // configurations, so each state then shows three rows of explanation in place of configurations.
  Builder::LoadLRStatesFromTables();
  const LRStateList& states = LRConstruction::LRStateTable();
  ASSERT_EQ(states.Count(), count);
  for (std::int32_t s = 0; s < count; ++s) {
    EXPECT_EQ(Texts(LALRConfigRows(states, s, kConfigMarker)),
              (std::vector<std::string>{"[Production] There are no configurations to display.",
                                        "[Production] This information is not saved to the ",
                                        "[Production] Compiled Grammar Table file."}));
  }
  // The actions are in the tables, so these rows survive the reload.
  EXPECT_FALSE(LALRActionRows(states, 0).empty());
}

TEST(ViewRowsTablesTest, LALRCountFallsBackToTheEngineTables) {
  VORNParser t;
  LRStateList states;
  EXPECT_EQ(LALRStateCount(states, t), 0);
  t.LALRTables().Add(std::make_shared<LRActionTable>());
  t.LALRTables().Add(std::make_shared<LRActionTable>());
  // With no LR states the engine's tables give the count. As soon as the LR list has one state it
  // alone decides, so the count drops from 2 to 1 below.
  EXPECT_EQ(LALRStateCount(states, t), 2);
  states.Add(std::make_shared<LRState>());
  EXPECT_EQ(LALRStateCount(states, t), 1);
  // Rows come from the LR states only: a state the LR table lacks has none.
  EXPECT_TRUE(LALRActionRows(states, 1).empty());
  EXPECT_TRUE(LALRPriorStateRows(states, 1).empty());
}

}  // namespace
