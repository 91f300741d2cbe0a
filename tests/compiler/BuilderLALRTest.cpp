/*
 * Runs the Builder's LALR step on small grammars and checks three results against each other: the
 * build log, the states in LRConstruction and the action tables in the engine. The tests load or
 * hand-build the engine's rules and tables, call the step, then read those places. All of this
 * state is global, so the fixture clears it around each test. The last fixture goes further: it
 * defines a grammar through the model API, builds the LALR and DFA tables and lets the engine
 * parse text with them.
 */
#include <gtest/gtest.h>

#include "DFATestSupport.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"
#include "compiler/FAConstruction.h"
#include "compiler/FAConstruction_internal.h"
#include "compiler/LRConstruction.h"
#include "engine/Reduction.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"
#include "tests/compiler/LALRTestGrammar.h"

namespace {

using namespace lalrtest;

// The same engine object supplies the grammar to the build steps, receives their tables and parses
// with them.
VORNParser& Engine() { return ParserBase::GrammarTables(); }

// "class:title:description" of each build-log entry.
std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  for (const auto& item : Builder::BuildLog().Items()) {
    // An entry without a description ends in a bare colon, hence the closing ":" in many expected
    // strings.
    out.push_back(std::to_string(IntegerOf(item->ClassID)) + ":" + U8(item->Title) + ":" + U8(item->Description));
  }
  return out;
}

// Clears the shared logs, states and tables, so that no test sees what another left behind.
class BuilderLALRTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Builder::ResetLogs();
    LRConstruction::Reset();
  }
  void TearDown() override {
    LRConstruction::Reset();
    // The LALR tests alone do not need this; EndToEndTest inherits the teardown and also runs the
    // DFA step.
    FAConstruction::Reset();
    FAConstruction::ClearTables();
    Builder::Reset();
    Builder::ResetLogs();
    Engine().Clear();
  }
};

TEST_F(BuilderLALRTest, SingleRuleGrammarFillsTheEngineTables) {
  LoadGrammar({"<S> ::= a"});
  Engine().SetInitialLALRState(5);  // as a table file may have left it
  Builder::ComputeLALR();
  // State 0 holds the shift of a and the goto of <S>; the other two states hold the reduce and the
  // accept, which gives one of each in the totals. The time line matches only while the step takes
  // less than a second.
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            "4:The temporary First and Nullable tables were successfully created:",
                            "4:LALR computation took: 0 Hours 0 Minutes 0 Seconds:",
                            "1:The LALR Table was succesfully created:The table contains a total of 3 states",
                            "4:Total actions: 1 Shifts, 1 Reduces, 1 Gotos, 1 Accepts.:",
                        }));
  for (const auto& item : Builder::BuildLog().Items()) EXPECT_EQ(item->SectionID, Value(std::int32_t{4}));
  ASSERT_EQ(Engine().LALRTables().Count(), 3);
  EXPECT_EQ(Engine().InitialLALRState(), 0);
  for (std::int32_t n = 0; n < 3; ++n) {
    EXPECT_EQ(Engine().LALRTables().Member(n), LRConstruction::LRStateTable().Get(n)->ActionTable());
  }
  // One object: an action added to the state shows in the engine.
  LRConstruction::LRStateTable().Get(1)->ActionAdd(Engine().SymbolTableEntry(2), LRActionShift, 1);
  EXPECT_EQ(Engine().LALRTables().Get(1)->Count(), 2);
  // ComputeLALR has already filled the prior states. Nothing leads to the start state, and states
  // 1 and 2 are both entered from it.
  EXPECT_EQ(LRConstruction::LRStateTable().Get(0)->PriorStates.Text(u","), u"");
  EXPECT_EQ(LRConstruction::LRStateTable().Get(1)->PriorStates.Text(u","), u"0");
  EXPECT_EQ(LRConstruction::LRStateTable().Get(2)->PriorStates.Text(u","), u"0");
}

TEST_F(BuilderLALRTest, ReduceReduceConflictLeavesTheEngineTablesEmpty) {
  // After x both <A> and <B> are complete and the end of input can follow either, so no single
  // reduce can be chosen.
  LoadGrammar({"<S> ::= <A>", "<S> ::= <B>", "<A> ::= x", "<B> ::= x"});
  Builder::ComputeLALR();
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  // The time is the last entry: after a conflict of this kind neither the success message nor the
  // action totals are logged.
  EXPECT_EQ(lines.back(), "4:LALR computation took: 0 Hours 0 Minutes 0 Seconds:");
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassError), 1);
  EXPECT_EQ(Engine().LALRTables().Count(), 0);
  // The states stay available although the engine gets none of them.
  EXPECT_GT(LRConstruction::LRStateTable().Count(), 0);
}

TEST_F(BuilderLALRTest, ShiftReduceWarningStillFillsTheTables) {
  // After <E> '+' <E> a further '+' could be shifted or could follow a reduce. The shift is kept,
  // so that state reduces on the end of input only.
  LoadGrammar({"<E> ::= <E> '+' <E>", "<E> ::= id"});
  Builder::ComputeLALR();
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 1);
  EXPECT_EQ(Engine().LALRTables().Count(), 5);
  // State 1, the completed id, reduces on '+' and on the end of input; state 4, the completed sum,
  // reduces once: 3 in all.
  EXPECT_EQ(LogLines().back(), "4:Total actions: 4 Shifts, 3 Reduces, 2 Gotos, 1 Accepts.:");
}

TEST_F(BuilderLALRTest, StatesRebuiltFromLoadedTablesShareThemAndHaveNoConfigurations) {
  LoadGrammar({"<E> ::= <E> '+' <E>", "<E> ::= id"});
  Builder::ComputeLALR();
  // Drops the states only; the engine keeps its action tables, from which the states are rebuilt
  // below.
  LRConstruction::Clear();
  Engine().LALRTables().Add(nullptr);  // an empty entry gets a table of its own
  Builder::LoadLRStatesFromTables();
  Builder::ComputePriorStates();
  const LRStateList& states = LRConstruction::LRStateTable();
  // Five states of the grammar and one for the empty entry.
  ASSERT_EQ(states.Count(), 6);
  for (std::int32_t n = 0; n < states.Count(); ++n) {
    SCOPED_TRACE(n);
    LRState& s = *states.Get(n);
    EXPECT_EQ(s.ConfigCount(), 0);
    EXPECT_EQ(s.Config(0), nullptr);
    EXPECT_EQ(s.NoteType, LRNoteTypeNone);
    EXPECT_EQ(s.Conflict(), LRConflictNone);
    EXPECT_EQ(s.ActionTable(), Engine().LALRTables().Member(n));
  }
  EXPECT_EQ(states.Get(0)->PriorStates.Text(u","), u"");
  // id leads to state 1 from the start and from after '+' (state 3). '+' leads to state 3 from
  // state 2 and, through the shift kept in the conflict, from state 4.
  EXPECT_EQ(states.Get(1)->PriorStates.Text(u","), u"0,3");
  EXPECT_EQ(states.Get(3)->PriorStates.Text(u","), u"2,4");
}

// A damaged table file may name states that do not exist.
TEST_F(BuilderLALRTest, PriorStatesSkipTargetsOutsideTheStateList) {
  Engine().Clear();
  auto symbol = std::make_shared<Symbol>(u"a", SymbolKindTerminal, 0);
  for (std::int32_t n = 0; n < 2; ++n) Engine().LALRTables().Add(std::make_shared<LRActionTable>());
  // With two states only 0 and 1 are valid targets, so 7 and -3 must be passed over. State 1 is
  // entered from state 0 and, by its own goto, from itself, which gives "0,1".
  Engine().LALRTables().Get(0)->Add(symbol, LRActionShift, 1);
  Engine().LALRTables().Get(0)->Add(symbol, LRActionShift, 7);
  Engine().LALRTables().Get(0)->Add(symbol, LRActionGoto, -3);
  Engine().LALRTables().Get(1)->Add(symbol, LRActionReduce, 9);  // a rule value, not a state
  Engine().LALRTables().Get(1)->Add(symbol, LRActionGoto, 1);
  Builder::LoadLRStatesFromTables();
  Builder::ComputePriorStates();
  EXPECT_EQ(LRConstruction::LRStateTable().Get(0)->PriorStates.Text(u","), u"");
  EXPECT_EQ(LRConstruction::LRStateTable().Get(1)->PriorStates.Text(u","), u"0,1");
  Builder::ReportActionTotals();
  // The totals count actions by kind, whatever their target, so the skipped shift and goto are
  // included.
  EXPECT_EQ(LogLines().back(), "4:Total actions: 2 Shifts, 1 Reduces, 2 Gotos, 0 Accepts.:");
}

TEST_F(BuilderLALRTest, ActionTotalsOfEmptyTablesAreZero) {
  Engine().Clear();
  Builder::ReportActionTotals();
  EXPECT_EQ(LogLines(), std::vector<std::string>{"4:Total actions: 0 Shifts, 0 Reduces, 0 Gotos, 0 Accepts.:"});
}

// Each rule <S> ::= aN b b ... b has states of its own at every position.
TEST_F(BuilderLALRTest, MoreStatesThanATableFileHoldsEndTheStepWithAnError) {
  std::vector<std::string> rules;
  std::string tail;
  for (int i = 0; i < 99; ++i) tail += " b";
  // Each body has 100 symbols, so the rules need 332 * 100 = 33200 states beyond the start state.
  // The different first terminals keep the rules from sharing any.
  for (int i = 0; i < 332; ++i) rules.push_back("<S> ::= a" + std::to_string(i) + tail);
  LoadGrammar(rules);
  Builder::ComputeLALR();
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "3:Too many LALR states:The grammar needs more than 32767 LALR states; a table file holds at "
                      "most 32767.");
  // Unlike after a reduce-reduce conflict, the states built so far are dropped too.
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);
  EXPECT_EQ(Engine().LALRTables().Count(), 0);
}

TEST_F(BuilderLALRTest, MoreRulesThanATableFileHoldsEndTheStepWithAnError) {
  LoadGrammar({"<S> ::= a"});
  // Copies of rule 0 bring the table to 32768 rules, one above the limit. Each copy needs its own
  // table index, because wrongly numbered tables are refused with another error.
  for (std::int32_t r = 1; r <= 32767; ++r) {
    auto rule = std::make_shared<Rule>(*Engine().RuleTableEntry(0));
    rule->SetTableIndex(r);
    Engine().RuleTable().Add(rule);
  }
  Builder::ComputeLALR();
  // The rule count is checked before anything else is logged, so the error is the first entry.
  EXPECT_EQ(LogLines().front(), "3:Too many rules:The grammar has 32768 rules; a table file holds at most 32767.");
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);
  EXPECT_EQ(Engine().LALRTables().Count(), 0);
}

// 32767 rules of <S> and the start configuration make one configuration too
// many for state 0.
TEST_F(BuilderLALRTest, MoreConfigurationsThanAStateHoldsEndTheStepWithAnError) {
  LoadGrammar({"<S> ::= a"});
  // Stops one copy earlier than the test above: 32767 rules pass the rule limit, and only the
  // extra start configuration exceeds the limit of the state.
  for (std::int32_t r = 1; r < 32767; ++r) {
    auto rule = std::make_shared<Rule>(*Engine().RuleTableEntry(0));
    rule->SetTableIndex(r);
    Engine().RuleTable().Add(rule);
  }
  Builder::ComputeLALR();
  EXPECT_EQ(LogLines().at(1), "3:Too many configurations:LALR state 0 needs 32768 configurations; a state holds at "
                              "most 32767.");
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);
  EXPECT_EQ(Engine().LALRTables().Count(), 0);
}

TEST_F(BuilderLALRTest, TablesThatAreNotNumberedAreRefused) {
  LoadGrammar({"<S> ::= <A> b", "<A> ::= a"});
  // Two rules now claim index 0.
  Engine().RuleTableEntry(1)->SetTableIndex(0);
  Builder::ComputeLALR();
  EXPECT_EQ(Builder::BuildLog().Member(0)->Title, u"Invalid grammar tables");
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);

  // Without this, Member(0) would still be the error of the first case and the last check would
  // prove nothing.
  Builder::ResetLogs();
  LoadGrammar({"<S> ::= <A> b", "<A> ::= a"});
  // The symbol is used by a rule but was never added to the symbol table.
  Engine().RuleTableEntry(0)->AddSymbol(std::make_shared<Symbol>(u"stray", SymbolKindTerminal, 40));
  Builder::ComputeLALR();
  EXPECT_EQ(Builder::BuildLog().Member(0)->Title, u"Invalid grammar tables");
}

// The whole road through the model API: analysis, LALR and DFA steps, then
// the engine parses with the tables built.
class EndToEndTest : public BuilderLALRTest {
 protected:
  // Builds the tables anew for each test. The order is fixed: the terminals and rules must exist
  // before the analysis, and the analysis must succeed before the table steps. A failed ASSERT
  // here keeps the test body from running.
  void SetUp() override {
    BuilderLALRTest::SetUp();
    DFATest::StartGrammar(DFATest::Parameters{true, u"Unicode", true});
    DFATest::Terminal(u"Number", DFATest::Def({DFATest::Named(u"Digit", u"+")}));
    DFATest::Terminal(u"Identifier",
                      DFATest::Def({DFATest::Named(u"Letter"), DFATest::Named(u"AlphaNumeric", u"*")}));
    Rule(u"S", {u"<Expr>"});
    // Left recursion makes + and - group to the left, and the levels Expr, Term and Factor make *
    // bind tighter.
    Rule(u"Expr", {u"<Expr>", u"+", u"<Term>"});
    Rule(u"Expr", {u"<Expr>", u"-", u"<Term>"});
    Rule(u"Expr", {u"<Term>"});
    Rule(u"Term", {u"<Term>", u"*", u"<Factor>"});
    Rule(u"Term", {u"<Factor>"});
    Rule(u"Factor", {u"Number"});
    Rule(u"Factor", {u"Identifier"});
    Rule(u"Factor", {u"(", u"<Expr>", u")"});
    Builder::CompleteAnalysis();
    ASSERT_FALSE(Builder::HasErrors());
    Builder::ComputeLALR();
    Builder::ComputeDFA();
    ASSERT_FALSE(Builder::HasErrors());
    ASSERT_GT(Engine().LALRTables().Count(), 0);
  }

  static void Rule(std::u16string_view head, std::initializer_list<std::u16string_view> body) {
    // The helper's own name hides the class inside this fixture, so the class needs the leading
    // ::.
    auto rule = std::make_shared<::Rule>();
    for (std::u16string_view s : body) {
      // A name in angle brackets is a nonterminal and loses them: "<Expr>" becomes "Expr". The
      // length test leaves a lone "<" or "<>" a terminal. The head is passed without brackets.
      if (s.size() > 2 && s.front() == u'<') {
        rule->AddSymbol(Builder::NewSymbol(s.substr(1, s.size() - 2), SymbolKindNonterminal));
      } else {
        rule->AddSymbol(Builder::NewSymbol(s, SymbolKindTerminal));
      }
    }
    rule->SetRuleNonterminal(Builder::NewSymbol(head, SymbolKindNonterminal));
    Builder::AddRule(rule);
  }

  // The parse tree as nested heads and token texts: Expr(Term(...) + ...).
  static std::string Tree(const Reduction& r) {
    std::string out = U8(r.ParentRule()->RuleNonterminal()->Name()) + "(";
    for (std::int32_t i = 0; i < r.TokenCount(); ++i) {
      if (i > 0) out += " ";
      const Value data = r.Data(i);
      // A token's data is either the reduction of a nonterminal, which is descended into, or the
      // text of a terminal, for which ObjectAs gives null.
      if (auto child = ObjectAs<Reduction>(data)) out += Tree(*child);
      else out += U8(TextOf(data));
    }
    return out + ")";
  }
};

TEST_F(EndToEndTest, EngineParsesWithTheTablesBuilt) {
  Engine().SetTrimReductions(true);
  ASSERT_TRUE(Engine().OpenTextString(u"a + 2 * (b - 3)"));
  ParseMessage m;
  int steps = 0;
  // Ends on each final message, so that the assertion below can show which one came; the step
  // count stops a parse that never ends.
  while ((m = Engine().Parse()) != vpMsgAccept && m != vpMsgSyntaxError && m != vpMsgLexicalError &&
         m != vpMsgInternalError && m != vpMsgNotLoadedError && ++steps < 1000) {
  }
  ASSERT_EQ(m, vpMsgAccept);
  auto root = ObjectAs<Reduction>(Engine().CurrentReduction());
  ASSERT_NE(root, nullptr);
  // Trimming leaves out rules that only pass on one nonterminal, so a stands as Factor directly
  // under Expr, without a Term between, and the root is Expr instead of S.
  EXPECT_EQ(Tree(*root), "Expr(Factor(a) + Term(Factor(2) * Factor(( Expr(Factor(b) - Factor(3)) ))))");
}

TEST_F(EndToEndTest, SyntaxErrorListsTheTokensTheStateExpects) {
  ASSERT_TRUE(Engine().OpenTextString(u"a + * 2"));
  ParseMessage m;
  int steps = 0;
  while ((m = Engine().Parse()) != vpMsgAccept && m != vpMsgSyntaxError && ++steps < 1000) {
  }
  ASSERT_EQ(m, vpMsgSyntaxError);
  // A symbol token's text here is its quoted grammar name, not the bare character.
  EXPECT_EQ(U8(Engine().CurrentToken()->Text()), "'*'");
  std::string expected;
  // After a syntax error the engine's token list holds what the state would accept. After '+' a
  // <Term> must begin, so the operators are missing.
  for (std::int32_t i = 0; i < Engine().TokenCount(); ++i) expected += U8(Engine().Tokens(i)->Text()) + " ";
  EXPECT_EQ(expected, "'(' Identifier Number ");
}

}  // namespace
