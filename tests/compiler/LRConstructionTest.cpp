#include <gtest/gtest.h>

#include <map>

#include "compiler/Builder.h"
#include "compiler/LRConstruction.h"
#include "compiler/LRConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"
#include "tests/compiler/LALRTestGrammar.h"

namespace {

using namespace lalrtest;

class LRConstructionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Builder::ResetLogs();
    LRConstruction::Reset();
  }
  void TearDown() override {
    LRConstruction::Reset();
    Builder::ResetLogs();
    LoadGrammar({});
  }
};

// "class:title:description:target:about" of each build-log entry.
std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  for (const auto& item : Builder::BuildLog().Items()) {
    out.push_back(std::to_string(IntegerOf(item->ClassID)) + ":" + U8(item->Title) + ":" + U8(item->Description) +
                  ":" + U8(item->TargetIndex));
  }
  return out;
}

std::int32_t ErrorCount() { return Builder::BuildLog().ClassCount(ReportClassError); }

TEST_F(LRConstructionTest, SingleRuleGrammar) {
  LoadGrammar({"<S> ::= a"});
  LRConstruction::BuildLALR();
  ASSERT_EQ(LRConstruction::LRStateTable().Count(), 3);
  // The Shift comes before the Goto: terminals precede nonterminals.
  EXPECT_EQ(DumpAllActions(), "0: a s1 <S> g2\n1: EOF r0\n2: EOF a");
  EXPECT_EQ(DumpConfigs(0), "<S'> ::= ^ <S> (EOF) []\n<S> ::= ^ a [EOF]");
  EXPECT_EQ(DumpConfigs(1), "<S> ::= a ^ [EOF]");
  EXPECT_EQ(DumpConfigs(2), "<S'> ::= <S> ^ (EOF) []");
  EXPECT_EQ(LogLines(), std::vector<std::string>{"4:The temporary First and Nullable tables were successfully created::"});
  for (const LRStatePtr& s : LRConstruction::LRStateTable()) {
    EXPECT_TRUE(s->Expanded);
    EXPECT_FALSE(s->Modified);
    EXPECT_EQ(s->NoteType, LRNoteTypeNone);
  }
}

TEST_F(LRConstructionTest, ShiftReduceConflictKeepsTheShiftWithAWarning) {
  LoadGrammar({"<E> ::= <E> '+' <E>", "<E> ::= id"});
  LRConstruction::BuildLALR();
  EXPECT_EQ(ErrorCount(), 0);
  // Symbols: EOF 0, Error 1, + 2, id 3, E 4.
  EXPECT_EQ(DumpAllActions(),
            "0: id s1 <E> g2\n"
            "1: EOF r1 + r1\n"
            "2: EOF a + s3\n"
            "3: id s1 <E> g4\n"
            "4: + s3 EOF r0");
  const LRState& s4 = *LRConstruction::LRStateTable().Get(4);
  EXPECT_EQ(s4.NoteType, LRNoteTypeShiftReduceFixed);
  EXPECT_EQ(U8(s4.Note), "WARNING: A SHIFT-REDUCE CONFLICT WAS FIXED: '+'");
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "2:A Shift-Reduce Conflict was fixed:'+' can follow a completed rule and also be shifted.:4");
  EXPECT_EQ(Builder::BuildLog().Member(1)->About, LRConstruction::ConflictResolution(2));
}

TEST_F(LRConstructionTest, ReduceReduceConflictKeepsBothReducesWithAnError) {
  LoadGrammar({"<S> ::= <A>", "<S> ::= <B>", "<A> ::= x", "<B> ::= x"});
  LRConstruction::BuildLALR();
  // Symbols: EOF 0, Error 1, x 2, A 3, B 4, S 5. State 1 is reached by x.
  EXPECT_EQ(DumpActions(1), "1: EOF r2 EOF r3");
  const LRState& s1 = *LRConstruction::LRStateTable().Get(1);
  EXPECT_EQ(s1.NoteType, LRNoteTypeConflict);
  EXPECT_EQ(U8(s1.Note), "CONFLICT: REDUCE-REDUCE: (EOF)");
  EXPECT_EQ(s1.Conflict(), LRConflictReduceReduce);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_EQ(LogLines().back(), "3:Reduce-Reduce Conflict:'EOF' can follow more than one completed rule.:1");
  EXPECT_EQ(Builder::BuildLog().Items().back()->About, LRConstruction::ConflictDescription(3));
}

TEST_F(LRConstructionTest, EmptyStartRuleProducesNoTerminals) {
  LoadGrammar({"<S> ::="});
  LRConstruction::BuildLALR();
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);
  EXPECT_EQ(LogLines().back(), "3:Rule <S> does not produce any terminals.::");
}

TEST_F(LRConstructionTest, MissingStartSymbolLogsOnlyThatAndKeepsTheStates) {
  LoadGrammar({"<S> ::= a"});
  LRConstruction::BuildLALR();
  ASSERT_EQ(LRConstruction::LRStateTable().Count(), 3);
  Builder::ResetLogs();
  ParserBase::GrammarTables().SetStartSymbolIndex(-1);
  LRConstruction::BuildLALR();
  EXPECT_EQ(LogLines(), std::vector<std::string>{"3:Start symbol is invalid or missing::"});
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 3);
}

TEST_F(LRConstructionTest, CyclicStartSymbolGetsAcceptThenReduceWithoutMessage) {
  LoadGrammar({"<S> ::= <A>", "<A> ::= <S>", "<A> ::= x"});
  LRConstruction::BuildLALR();
  // Symbols: EOF 0, Error 1, x 2, A 3, S 4; state 3 follows <S>.
  EXPECT_EQ(DumpAllActions(),
            "0: x s1 <A> g2 <S> g3\n"
            "1: EOF r2\n"
            "2: EOF r0\n"
            "3: EOF a EOF r1");
  EXPECT_EQ(LogLines().size(), 1u);
  EXPECT_EQ(LRConstruction::LRStateTable().Get(3)->NoteType, LRNoteTypeNone);
}

TEST_F(LRConstructionTest, NullableSymbolsLetTheFirstSetsBehindThemThrough) {
  struct Case {
    std::vector<std::string> rules;
    std::string expected;  // lookaheads of <A> ::= ^ a in state 0
  } cases[] = {
      {{"<S> ::= <A> <B> c", "<A> ::= a", "<B> ::= b", "<B> ::="}, "b c"},
      {{"<S> ::= <A> <B>", "<A> ::= a", "<B> ::= b", "<B> ::="}, "EOF b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    LRConstruction::Reset();
    LoadGrammar(c.rules);
    LRConstruction::BuildLALR();
    const LRState& s0 = *LRConstruction::LRStateTable().Get(0);
    bool found = false;
    for (std::int32_t i = 0; i < s0.ConfigCount(); ++i) {
      if (U8(s0.Config(i)->Text(u"^")) == "<A> ::= ^ a") {
        EXPECT_EQ(Names(s0.Config(i)->LookaheadSet), c.expected);
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
}

// Successor sets of one core that differ only in lookaheads become one state.
TEST_F(LRConstructionTest, FindOrAddStateMergesEqualCores) {
  LoadGrammar({"<S> ::= a <S>", "<S> ::= b"});
  LRConstruction::PrepareConstruction();
  auto make = [](NumberSet la) {
    auto t = std::make_shared<LRState>();
    t->AddConfig(std::make_shared<LRConfiguration>(ParserBase::GrammarTables().RuleTableEntry(0), 1, la));
    LRConstruction::CompleteClosure(t->ConfigSet());
    return t;
  };
  EXPECT_EQ(LRConstruction::FindOrAddState(make({0})), 0);
  LRState& s = *LRConstruction::LRStateTable().Get(0);
  EXPECT_TRUE(s.Modified);
  EXPECT_EQ(s.ConfigCount(), 3);  // <S> ::= a ^ <S>, and both rules of <S>
  s.Modified = false;
  EXPECT_EQ(LRConstruction::FindOrAddState(make({0})), 0);
  EXPECT_FALSE(s.Modified);  // nothing new: the state stays unmarked
  EXPECT_EQ(LRConstruction::FindOrAddState(make({3})), 0);
  EXPECT_TRUE(s.Modified);
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 1);
  EXPECT_EQ(DumpConfigs(0), "<S> ::= a ^ <S> [EOF b]\n<S> ::= ^ a <S> [EOF b]\n<S> ::= ^ b [EOF b]");
  LRConstruction::FinishConstruction();
}

// Templates: the lookaheads made inside the closure, and which items also
// take the lookahead of the configuration closed.
TEST_F(LRConstructionTest, PartialClosureOfANonterminal) {
  LoadGrammar({"<S> ::= <E> <Opt>", "<E> ::= <E> '+' <T>", "<E> ::= <T>", "<T> ::= <F> <Opt>", "<T> ::= <T> '*'",
               "<F> ::= id", "<Opt> ::= '?'", "<Opt> ::="});
  LRConstruction::PrepareConstruction();
  auto dump = [](const char* name) {
    const LRConfigSetPtr t = LRConstruction::PartialClosure(*ParserBase::GrammarTables().SymbolTableEntry(SymbolNamed(name)));
    std::string out;
    for (const auto& c : t->Items()) {
      out += U8(c->Text(u"^")) + " [" + Names(c->LookaheadSet) + "]" + (c->InheritLookahead ? " inherit" : "") + "\n";
    }
    return out;
  };
  EXPECT_EQ(dump("S"),
            "<S> ::= ^ <E> <Opt> [] inherit\n"
            "<E> ::= ^ <E> '+' <T> [? +] inherit\n"
            "<E> ::= ^ <T> [? +] inherit\n"
            "<T> ::= ^ <F> <Opt> [* ? +] inherit\n"
            "<T> ::= ^ <T> '*' [* ? +] inherit\n"
            "<F> ::= ^ id [* ? +] inherit\n");
  EXPECT_EQ(dump("T"),
            "<T> ::= ^ <F> <Opt> [*] inherit\n"
            "<T> ::= ^ <T> '*' [*] inherit\n"
            "<F> ::= ^ id [* ?] inherit\n");
  LRConstruction::FinishConstruction();
}

// After the construction, the closed successor of each state on the symbol
// of each Shift and Goto has the core of the state the action leads to and
// brings it no lookahead it lacks: the propagation reached its end. In the
// grammar of assignments the state after id is reached with fewer
// lookaheads from the right side of '=' than from state 0.
TEST_F(LRConstructionTest, GotoStateGivesEachSuccessorWithinItsTarget) {
  LoadGrammar({"<S> ::= <L> '=' <R>", "<S> ::= <R>", "<L> ::= '*' <R>", "<L> ::= id", "<R> ::= <L>"});
  LRConstruction::BuildLALR();
  LRConstruction::PrepareConstruction();  // the closure templates again
  const LRStateList& states = LRConstruction::LRStateTable();
  std::map<std::int32_t, int> codes;
  for (std::int32_t i = 0; i < states.Count(); ++i) {
    LRState& s = *states.Get(i);
    for (std::int32_t a = 0; a < s.ActionCount(); ++a) {
      const LRAction& action = *s.ActionEntry(a);
      if (action.Action != LRActionShift && action.Action != LRActionGoto) continue;
      SCOPED_TRACE(std::to_string(i) + " on " + U8(action.Symbol()->Name()));
      const LRStatePtr g = LRConstruction::GotoState(s, *action.Symbol());
      LRState& target = *states.Get(action.Value);
      EXPECT_TRUE(g->ConfigSet().EqualCore(target.ConfigSet()));
      ++codes[g->ConfigSet().CompareTo(target.ConfigSet())];
    }
  }
  EXPECT_EQ(codes.count(2), 0u);
  EXPECT_GT(codes[0], 0);  // a proper part of the merged lookaheads
  EXPECT_GT(codes[1], 0);
  // No successor on a symbol that no configuration has next.
  EXPECT_EQ(LRConstruction::GotoState(*states.Get(0), *ParserBase::GrammarTables().SymbolTableEntry(0))->ConfigCount(),
            0);
  LRConstruction::FinishConstruction();
}

int yields = 0;
void CountYield() { ++yields; }

TEST_F(LRConstructionTest, ProgressValuesAndYields) {
  Hooks::ScopedHooks hooks;
  Hooks::SetYieldHook(&CountYield);
  yields = 0;
  LoadGrammar({"<E> ::= <E> '+' <E>", "<E> ::= id"});
  LRConstruction::BuildLALR();
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseLALRStates);
  EXPECT_EQ(Builder::ProgressCounter(), 5);
  EXPECT_EQ(Builder::ProgressText(), u"1 of 1");
  EXPECT_GE(Builder::ProgressAnalyzed(), 6);  // one per Shift and Goto at least
  EXPECT_GE(yields, 5);
}

}  // namespace
