/*
 * Checks the construction of the DFA step by step: the NFA built from a definition, the DFA
 * derived from it, the character set table and the entries of the build log. The tests define a
 * grammar with the helpers of DFATest and then either run Builder::ComputeDFA or call single steps
 * of FAConstruction by hand. Results are compared mostly as text dumps, so state numbers and edge
 * order are part of what is fixed. Model, tables and log are shared static state, which the
 * fixture prepares before a test and empties after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "DFATestSupport.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/FAConstruction.h"
#include "compiler/FAConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

using namespace DFATest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

VORNParser& Engine() { return ParserBase::GrammarTables(); }

// The NFA as one line per state: "n: [set]->t ~>t accept symbol/priority",
// "~" marking a lambda edge.
std::vector<std::string> DumpNFA() {
  std::vector<std::string> out;
  const FAStateList& nfa = FAConstruction::State().NFAStateTable;
  for (std::int32_t i = 0; i < nfa.Count(); ++i) {
    const FAState* s = nfa.Get(i);
    std::string line = std::to_string(i) + ":";
    for (const FAEdge& e : s->Edges) {
      // An edge without characters is a lambda edge, which is why an empty character set needs
      // separate treatment when the NFA is built.
      if (e.Characters.Empty()) {
        line += " ~>" + std::to_string(e.Target);
      } else {
        // Shows how many characters the edge holds, not which ones: "4: 52->3" is an edge on the
        // 52 letters A to Z and a to z.
        line += " " + std::to_string(e.Characters.Count()) + "->" + std::to_string(e.Target);
      }
    }
    for (const FAAccept& a : s->AcceptList) {
      line += " accept " + std::to_string(a.SymbolIndex) + "/" + std::to_string(a.Priority);
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> DFASection() { return LogLines({ReportSectionDFAStates}); }

// The NFA states that a DFA state stands for, which shows why two states that look alike are kept
// apart.
std::string NFASets(std::int32_t dfaState) {
  return Text::ToUtf8(Engine().DFATable().Get(dfaState)->NFAStates.Text(u","));
}

class FAConstructionTest : public ::testing::Test {
 protected:
  // Starts with the default parameters: case sensitive, no mapping, no automatic whitespace. Tests
  // that need others, or several grammars, call StartGrammar again, which replaces this one.
  void SetUp() override { StartGrammar(Parameters{}); }
  void TearDown() override {
    FAConstruction::Reset();
    FAConstruction::ClearTables();
    Builder::Clear();
  }
  Hooks::ScopedHooks hooks_;
};

TEST_F(FAConstructionTest, IdentifierExampleGivesTheStatedNFAAndDFA) {
  Terminal(u"Identifier", Def({Named(u"Letter"), Named(u"AlphaNumeric", u"*")}));
  FinishGrammar();
  const std::int32_t id = SymbolIndexOf(u"Identifier");
  // The dumps below and several other tests write the index 2 as a number, so a change in how
  // symbols are sorted breaks them here first.
  ASSERT_EQ(id, 2);

  // ResetNFA leaves the root as state 0; the terminal then adds its start 1 and end 2 before the
  // states of its items.
  FAConstruction::ResetNFA();
  FAConstruction::AddTerminalAutomata(id, *Engine().SymbolTableEntry(id)->Definition());
  // Letter is the pair 4 -> 3 and AlphaNumeric the pair 6 -> 5. The "*" adds two lambda edges: 6
  // to 5 skips the set and 5 back to 6 repeats it. The accept sits on 5, the end of the last item,
  // not on state 2.
  EXPECT_THAT(DumpNFA(), ElementsAre("0: ~>1", "1: ~>4", "2:", "3: ~>6", "4: 52->3", "5: ~>6 ~>2 accept 2/10001",
                                     "6: 62->5 ~>5"));

  Builder::ComputeDFA();
  EXPECT_THAT(DumpDFA(), ElementsAre("0: 0[65..90,97..122]->1",
                                     "1: 1[48..57,65..90,97..122]->2 accept Identifier/10001",
                                     "2: 1[48..57,65..90,97..122]->2 accept Identifier/10001"));
  // States 1 and 2 have equal edges and accepts but stand for different NFA states, since 3 is
  // entered through the first letter alone. They stay separate: the table is not minimized.
  EXPECT_EQ(NFASets(0), "0,1,4");
  EXPECT_EQ(NFASets(1), "2,3,5,6");
  EXPECT_EQ(NFASets(2), "2,5,6");
  // Three edges but two entries, as states 1 and 2 share the second set.
  ASSERT_EQ(Engine().CharacterSetTable().Count(), 2);
  EXPECT_EQ(*Engine().CharacterSetTable().Member(0), *Builder::SetCharacters(u"Letter"));
  EXPECT_EQ(*Engine().CharacterSetTable().Member(1), *Builder::SetCharacters(u"AlphaNumeric"));
  const auto log = DFASection();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "Details|The initial Nondeterministic Finite Automata has 7 states||");
  EXPECT_EQ(log[1], "Success|The DFA State Table was successfully created|The table contains a total of 3 states|");
  EXPECT_EQ(log[2], "Details|DFA computation took: 0 Hours 0 Minutes 0 Seconds||");
  EXPECT_TRUE(FAConstruction::State().NFAStateTable.Count() == 0) << "the NFA is discarded";
}

TEST_F(FAConstructionTest, StatesAreNumberedBeforeTheirSuccessors) {
  struct Case {
    bool autoWhitespace;
    // With automatic whitespace an extra state comes in as number 1, and the states of a and b
    // move up by one.
    std::vector<std::string> dfa;
  } cases[] = {
      {false, {"0: 0[97]->1", "1: 1[98]->2 2[99]->3", "2: accept a/0", "3: accept b/0"}},
      {true,
       {"0: 0[9..13,32,160]->1 1[97]->2", "1: 0[9..13,32,160]->1 accept Whitespace/0", "2: 2[98]->3 3[99]->4",
        "3: accept a/0", "4: accept b/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoWhitespace);
    Parameters p;
    p.autoWhitespace = c.autoWhitespace;
    StartGrammar(p);
    Terminal(u"a", Def({Lit(u"ab")}));
    Terminal(u"b", Def({Lit(u"ac")}));
    FinishGrammar();
    Builder::ComputeDFA();
    EXPECT_THAT(DumpDFA(), ElementsAreArray(c.dfa));
  }
}

TEST_F(FAConstructionTest, NFASizeCountsRootTerminalsGroupsAndLiteralCharacters) {
  // root 1; terminal 2; literal 'abc' 1 + 3; group 2; {Digit} 2; literal '' 1
  Terminal(u"T", Def({Lit(u"abc"), Group(Alt({Seq({Named(u"Digit")}), Seq({Lit(u"")})}), u"?")}));
  FinishGrammar();
  Builder::ComputeDFA();
  // The sum is 1 + 2 + 4 + 2 + 2 + 1 = 12. The "?" on the group adds no state.
  EXPECT_EQ(DFASection().front(), "Details|The initial Nondeterministic Finite Automata has 12 states||");
}

TEST_F(FAConstructionTest, SetNameItemMakesItsEndFirstAndCharactersItemItsStartFirst) {
  Terminal(u"T", Def({Named(u"Digit"), Chars(NumberSet{120})}));
  FinishGrammar();
  FAConstruction::ResetNFA();
  FAConstruction::AddTerminalAutomata(2, *Engine().SymbolTableEntry(2)->Definition());
  // The digit item is entered at 4 and left at 3, the character item entered at 5 and left at 6.
  // State numbers thus show the order of creation, and the edge from 3 to 5 joins the two items.
  EXPECT_THAT(DumpNFA(), ElementsAre("0: ~>1", "1: ~>4", "2:", "3: ~>5", "4: 10->3", "5: 1->6",
                                     "6: ~>2 accept 2/0"));
}

TEST_F(FAConstructionTest, KleeneAfterALiteralRepeatsItsLastCharacter) {
  struct Case {
    std::u16string kleene;
    std::vector<std::u16string> accepted, rejected;
  } cases[] = {
      {u"*", {u"a", u"ab", u"abbb"}, {u"", u"abab", u"b"}},
      {u"+", {u"ab", u"abb"}, {u"a", u"abab"}},
      {u"?", {u"a", u"ab"}, {u"abb"}},
      {u"", {u"ab"}, {u"a", u"abb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.kleene));
    StartGrammar(Parameters{});
    Terminal(u"T", Def({Lit(u"ab", c.kleene)}));
    FinishGrammar();
    Builder::ComputeDFA();
    const std::int32_t t = SymbolIndexOf(u"T");
    for (const auto& text : c.accepted) {
      EXPECT_THAT(Tokenize(text), ElementsAre(Lexeme{t, static_cast<std::int32_t>(text.size())})) << Text::ToUtf8(text);
    }
    for (const auto& text : c.rejected) {
      const auto tokens = Tokenize(text);
      // Rejected means that the text is not one whole T. Parts of it may still be T tokens: "abab"
      // with "*" gives two of them, and the empty text gives no token at all.
      EXPECT_FALSE(tokens.size() == 1 && tokens[0].symbol == t) << Text::ToUtf8(text);
    }
  }
}

TEST_F(FAConstructionTest, KeywordWinsOverIdentifierWithoutConflict) {
  Terminal(u"Identifier", Def({Named(u"Letter"), Named(u"AlphaNumeric", u"*")}));
  Terminal(u"if", Def({Lit(u"if")}));
  FinishGrammar();
  Builder::ComputeDFA();
  const std::int32_t id = SymbolIndexOf(u"Identifier"), kw = SymbolIndexOf(u"if");
  EXPECT_THAT(Tokenize(u"if"), ElementsAre(Lexeme{kw, 2}));
  EXPECT_THAT(Tokenize(u"ifx"), ElementsAre(Lexeme{id, 3}));
  EXPECT_THAT(Tokenize(u"i"), ElementsAre(Lexeme{id, 1}));
  const auto log = DFASection();
  EXPECT_EQ(log[1].substr(0, 8), "Success|");

  // Before the resolution the state after "if" accepts both.
  FAConstruction::ResetNFA();
  // From here the steps are run by hand to look at the table before ResolveAccepts. It is emptied
  // first, so that the new states are numbered from 0 again.
  Engine().DFATable().Clear();
  for (std::int32_t s : {id, kw}) FAConstruction::AddTerminalAutomata(s, *Engine().SymbolTableEntry(s)->Definition());
  FAStateList& nfa = FAConstruction::State().NFAStateTable;
  for (std::int32_t i = 0; i < nfa.Count(); ++i) {
    // A closure starts with the state itself and is then extended in place. All of them are filled
    // before BuildDFAState runs, which is handed just the root.
    nfa.Get(i)->NFAClosure = NumberSet{i};
    FAConstruction::LambdaClosure(nfa.Get(i)->NFAClosure);
  }
  FAConstruction::BuildDFAState(NumberSet{0});
  const auto before = DumpDFA();
  // Both symbols are accepted after "if": the keyword with priority 0 and Identifier with 10001.
  // ResolveAccepts keeps the lower number, so only the keyword remains below.
  const std::string afterIf = "4: 0[48..57,65..90,97..122]->2 accept Identifier/10001 accept if/0";
  EXPECT_THAT(before, ::testing::Contains(afterIf));
  FAConstruction::ResolveAccepts();
  const auto after = DumpDFA();
  EXPECT_THAT(after, ::testing::Contains("4: 0[48..57,65..90,97..122]->2 accept if/0"));
}

TEST_F(FAConstructionTest, ChecksReportInTheirOrderAndStopAtTheFirstKind) {
  struct Case {
    const char* name;
    std::function<void()> define;
    std::vector<std::string> log;  // the DFA section without the NFA size and the duration
  } cases[] = {
      {"two equal literals",
       [] {
         Terminal(u"A", Def({Lit(u"x")}));
         Terminal(u"B", Def({Lit(u"x")}));
       },
       {"Error|DFA State 1: Cannot distinguish between: A B |The conflict is caused when two or more terminal "
        "definitions can accept the same text.|1"}},
      {"zero length beats everything",
       [] {
         // A and B conflict here as in the case before, yet the expected log names D alone: the
         // zero-length check comes first and ends the checking.
         Terminal(u"A", Def({Lit(u"x")}));
         Terminal(u"B", Def({Lit(u"x")}));
         Terminal(u"D", Def({Named(u"Digit", u"*")}));
       },
       {"Error|The terminal 'D' can be zero length|The definition of this terminal allows it to contain no "
        "characters.|"}},
      {"unaccepted loser of an explicit priority",
       [] {
         // Different priorities settle the conflict in favour of B, as 3 is lower than 5. That
         // leaves A without a state that accepts it, which is an error of its own.
         Terminal(u"A", Def({Lit(u"x")}, 5));
         Terminal(u"B", Def({Lit(u"x")}, 3));
       },
       {"Error|Unaccepted terminal: A|The terminal A cannot be accepted by the DFA. This is mostly like a side "
        "effect of using the 'terminal priorities'.|"}},
      {"one symbol's two alternatives collapse",
       [] { Terminal(u"A", Alt({Seq({Lit(u"x")}), Seq({Chars(NumberSet{120})})})); },
       {"Success|The DFA State Table was successfully created|The table contains a total of 2 states|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGrammar(Parameters{});
    c.define();
    FinishGrammar();
    Builder::ComputeDFA();
    auto log = DFASection();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front().substr(0, 46), "Details|The initial Nondeterministic Finite Au");
    EXPECT_EQ(log.back().substr(0, 30), "Details|DFA computation took: ");
    // Drops the first and last entry, whose beginnings are checked above. The size assertion keeps
    // this range valid.
    EXPECT_THAT(std::vector<std::string>(log.begin() + 1, log.end() - 1), ElementsAreArray(c.log));
  }
}

TEST_F(FAConstructionTest, OnlyVirtualTerminalsBuildNoDFA) {
  Builder::AddVirtualTerminal(u"Indent");
  FinishGrammar();
  auto kept = std::make_shared<FAState>();
  // A marker state: if ComputeDFA emptied or rebuilt the table before noticing that there is
  // nothing to build, the marker would be gone.
  Engine().DFATable().Add(kept);
  Builder::ComputeDFA();
  EXPECT_THAT(DFASection(), ElementsAre("Error|There are no terminals in the grammar||",
                                        "Details|DFA computation took: 0 Hours 0 Minutes 0 Seconds||"));
  ASSERT_EQ(Engine().DFATable().Count(), 1) << "the DFA table is left as it was";
  EXPECT_EQ(Engine().DFATable().Member(0), kept);
  // The phase has not moved on to BuildPhaseDFAStates, where a complete run ends.
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseNFAClosures);
}

TEST_F(FAConstructionTest, ComputeDFADoesNothingAfterAnEarlierError) {
  Terminal(u"A", Def({Lit(u"x")}));
  FinishGrammar();
  // Puts an error into the log by hand, as a failed earlier step would. ComputeDFA must then add
  // nothing, not even the entry for the duration.
  Builder::BuildLog().AddMember(std::int32_t{ReportSectionGrammar}, std::int32_t{ReportClassError}, u"earlier");
  const std::int32_t before = Builder::BuildLog().Count();
  Builder::ComputeDFA();
  EXPECT_EQ(Builder::BuildLog().Count(), before);
  EXPECT_EQ(Engine().DFATable().Count(), 0);
}

TEST_F(FAConstructionTest, StepSetsInitialStateProgressAndYields) {
  // Static, so that the hook can count without a capture. It outlives the test body, hence the
  // explicit reset for repeated runs.
  static int yields = 0;
  yields = 0;
  Hooks::SetYieldHook([] { ++yields; });
  Terminal(u"A", Def({Lit(u"xy")}));
  Terminal(u"B", Def({Lit(u"xz")}));
  FinishGrammar();
  // A value that differs from the expected 0, to show that ComputeDFA sets the initial state
  // itself.
  Engine().SetInitialDFAState(7);
  Builder::ComputeDFA();
  EXPECT_EQ(Engine().InitialDFAState(), 0);
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseDFAStates);
  // Four states: the root, the one after x, and one accepting state each for A and B.
  EXPECT_EQ(Builder::ProgressCounter(), Engine().DFATable().Count());
  // root: 2 targets, one shared character; after x: 2 targets, each alone
  EXPECT_EQ(Builder::ProgressAnalyzed(), 2 + 1 + 2 + 1 + 1);
  EXPECT_EQ(Builder::ProgressText(), u"B");
  EXPECT_GT(yields, 0);
}

TEST_F(FAConstructionTest, EqualEdgeSetsShareOneTableEntryInOrderOfFirstUse) {
  Terminal(u"X", Def({Lit(u"ab")}));
  Terminal(u"Y", Def({Lit(u"cb")}));
  Terminal(u"Z", Def({Named(u"Digit", u"+")}));
  FinishGrammar();
  Builder::ComputeDFA();
  // The root's sets take indexes 0 to 2 before {98} gets 3, although state 2 is numbered before
  // state 3. States 1 and 3 share set 3, and states 0 and 5 share set 2, so six edges need four
  // entries.
  EXPECT_THAT(DumpDFA(), ElementsAre("0: 0[97]->1 1[99]->3 2[48..57]->5", "1: 3[98]->2", "2: accept X/0",
                                     "3: 3[98]->4", "4: accept Y/0", "5: 2[48..57]->5 accept Z/10001"));
  EXPECT_EQ(Engine().CharacterSetTable().Count(), 4);
}

TEST_F(FAConstructionTest, CaseClosureWidensEdgesOnlyWhenNotCaseSensitive) {
  for (bool caseSensitive : {true, false}) {
    SCOPED_TRACE(caseSensitive);
    Parameters p;
    p.caseSensitive = caseSensitive;
    StartGrammar(p);
    Terminal(u"A", Def({Lit(u"a")}));
    FinishGrammar();
    Builder::ComputeDFA();
    // The first line is the root, whose one edge leads on 'a'. Code 65 is 'A', which joins it when
    // case does not matter.
    EXPECT_EQ(DumpDFA().front(), caseSensitive ? "0: 0[97]->1" : "0: 0[65,97]->1");
  }
}

TEST_F(FAConstructionTest, MappingClosureFollowsTheCharacterMappingParameter) {
  struct Case {
    const char16_t* mapping;
    bool mapped;
  } cases[] = {{u"Unicode", false}, {u"unicode", false}, {u"ANSI", true},
               {u"ansi", true},     {u"Windows-1252", true}, {u"WINDOWS-1252", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.mapping));
    Parameters p;
    p.mapping = c.mapping;
    StartGrammar(p);
    Terminal(u"Euro", Def({Named(u"Euro Sign")}));
    FinishGrammar();
    Builder::ComputeDFA();
    // The euro sign is code 8364, and Windows-1252 has it at 128. With mapping on, either code
    // leads to the same state.
    EXPECT_EQ(DumpDFA().front(), c.mapped ? "0: 0[128,8364]->1" : "0: 0[8364]->1");
  }
}

// Regression: an empty set became a lambda edge, so 'a' {Empty} 'b' accepted "ab".
TEST_F(FAConstructionTest, EmptySetMatchesNothingAndIsReported) {
  UserSet(u"Empty", NumberSet{});
  Terminal(u"T", Def({Lit(u"a"), Named(u"Empty"), Lit(u"b")}));
  Terminal(u"R", Def({Chars(NumberSet{}), Lit(u"c")}));
  // Zero repetitions of an empty set are still a match, so unlike T and R this terminal can be
  // recognized, by "z" alone.
  Terminal(u"Ok", Def({Named(u"Empty", u"*"), Lit(u"z")}));
  FinishGrammar();
  Builder::ComputeDFA();
  // After 'a' the definition of T cannot go on, so the walk ends without an accept. 'a' becomes an
  // error, and so does 'b', which starts no terminal.
  EXPECT_THAT(Tokenize(u"ab"), ElementsAre(Lexeme{-1, 1}, Lexeme{-1, 1}));
  EXPECT_THAT(Tokenize(u"c"), ElementsAre(Lexeme{-1, 1}));
  EXPECT_THAT(Tokenize(u"z"), ElementsAre(Lexeme{SymbolIndexOf(u"Ok"), 1}));
  const auto grammar = LogLines({ReportSectionGrammar});
  EXPECT_NE(std::find(grammar.begin(), grammar.end(),
                      "Warning|Empty character set in the definition of T|The character set {Empty} contains no "
                      "characters, so it cannot match any text.|"),
            grammar.end());
  EXPECT_NE(std::find(grammar.begin(), grammar.end(),
                      "Warning|Empty character set in the definition of R|A character set of this definition "
                      "contains no characters, so it cannot match any text.|"),
            grammar.end());
  // Searched rather than compared by position, because the log may hold further entries, such as
  // one for R.
  const auto dfa = DFASection();
  EXPECT_NE(std::find(dfa.begin(), dfa.end(),
                      "Error|Unaccepted terminal: T|The terminal T cannot be accepted by the DFA. This is mostly "
                      "like a side effect of using the 'terminal priorities'.|"),
            dfa.end());
}

TEST_F(FAConstructionTest, UnknownSetIsAnErrorAndBuildsAnUnconnectedPair) {
  Terminal(u"T", Def({Named(u"Nope"), Lit(u"x")}));
  FinishGrammar();
  FAConstruction::ResetNFA();
  FAConstruction::AddTerminalAutomata(2, *Engine().SymbolTableEntry(2)->Definition());
  // 3 and 4 are the pair of the unknown set: nothing enters 3 or leaves it but the sequence edge.
  EXPECT_THAT(DumpNFA(), ElementsAre("0: ~>1", "1: ~>3", "2:", "3:", "4: ~>5", "5: 1->6", "6: ~>2 accept 2/0"));
  EXPECT_THAT(LogLines({ReportSectionGrammar}).back(), "Error|Unknown user-defined set: {Nope}||");
}

// Data that the reader never makes: an error each, and the item is a pair of
// fresh states that leads nowhere, so the rest of the definition is not
// reached through it and nothing hangs off the root.
TEST_F(FAConstructionTest, ItemsOfAnUnknownKindAreErrorsAndMatchNothing) {
  // An object that is neither an expression nor a set item, so the type of Data matches nothing
  // the construction handles.
  struct Foreign : Object {};
  auto foreign = std::make_shared<RegExpItem>();
  foreign->Data = std::make_shared<Foreign>();
  auto oddSet = std::make_shared<SetItem>();
  oddSet->ItemType = static_cast<SetItemType>(7);
  oddSet->Text = u"y";
  auto odd = std::make_shared<RegExpItem>();
  odd->Data = oddSet;
  // Data stays null here. The "*" checks that an operator does not make a bad item skippable: the
  // expected NFA is the same as for the other two cases, without a lambda edge from 3 to 4.
  auto nothing = std::make_shared<RegExpItem>();
  nothing->Kleene = u"*";
  struct Case {
    std::shared_ptr<RegExpItem> item;
    std::string title;
  } cases[] = {
      {foreign, "Error|Invalid type in CreateAutomataItem(): "},
      {nothing, "Error|Invalid type in CreateAutomataItem(): "},
      {odd, "Error|Invalid internal token at CreateAutomataItem(): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    StartGrammar(Parameters{});
    Terminal(u"T", Def({c.item, Lit(u"x")}));
    Terminal(u"U", Def({Lit(u"u")}));
    FinishGrammar();
    FAConstruction::ResetNFA();
    FAConstruction::AddTerminalAutomata(SymbolIndexOf(u"T"), *Engine().SymbolTableEntry(SymbolIndexOf(u"T"))->Definition());
    // start 1, end 2, the bad pair 3 and 4, then 'x' as 5 -> 6.
    EXPECT_THAT(DumpNFA(), ElementsAre("0: ~>1", "1: ~>3", "2:", "3:", "4: ~>5", "5: 1->6",
                                       ::testing::StartsWith("6: ~>2 accept 2/")));
    const auto grammar = LogLines({ReportSectionGrammar});
    ASSERT_FALSE(grammar.empty());
    EXPECT_EQ(grammar.back().rfind(c.title, 0), 0u) << grammar.back();

    // The step above has logged an error, and ComputeDFA does nothing while one is present. The
    // log is cleared so that the full run takes place and reports the error afresh.
    Builder::BuildLog().Clear();
    Builder::ComputeDFA();
    EXPECT_TRUE(Builder::HasErrors());
    // The 'x' of T lies behind the bad pair and cannot be reached from the root, so it is an
    // error, while U works as usual.
    EXPECT_THAT(Tokenize(u"xu"), ElementsAre(Lexeme{-1, 1}, Lexeme{SymbolIndexOf(u"U"), 1}));
  }
}

TEST_F(FAConstructionTest, DeeplyNestedGroupsBuildWithoutRecursion) {
  struct Case {
    int depth;
    // A group adds two states. Depth 2000 needs 1 + 2 + 2 + 4000 = 4005, well within 32767, while
    // depth 200000 needs over 400000.
    bool fits;
  } cases[] = {{2000, true}, {200000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    StartGrammar(Parameters{});
    auto exp = Def({Lit(u"a")});
    // Wraps the previous expression once more per round. The "+" on odd rounds is what lets "aa"
    // be a single T.
    for (int i = 0; i < c.depth; ++i) exp = Def({Group(exp, i % 2 ? u"+" : u"")});
    Terminal(u"T", exp);
    FinishGrammar();
    Builder::ComputeDFA();
    if (c.fits) {
      EXPECT_THAT(Tokenize(u"aa"), ElementsAre(Lexeme{SymbolIndexOf(u"T"), 2}));
      EXPECT_EQ(DFASection()[1].substr(0, 8), "Success|");
    } else {
      EXPECT_EQ(DFASection()[0].rfind("Error|The Nondeterministic Finite Automata would exceed the limit", 0), 0u);
    }
  }
}

TEST_F(FAConstructionTest, NFALimitIsAnErrorAndLeavesNoTables) {
  // A literal takes one state per character and one more, so 40000 characters exceed the limit.
  // The log expected below has no entry with the NFA size, as the check strikes before that is
  // reported.
  Terminal(u"Long", Def({Lit(std::u16string(40000, u'x'))}));
  FinishGrammar();
  Builder::ComputeDFA();
  EXPECT_THAT(DFASection(),
              ElementsAre("Error|The Nondeterministic Finite Automata would exceed the limit of 32767 states|A "
                          "compiled grammar table holds at most 32767 entries of each kind.|",
                          "Details|DFA computation took: 0 Hours 0 Minutes 0 Seconds||"));
  EXPECT_EQ(Engine().DFATable().Count(), 0);
  EXPECT_EQ(Engine().CharacterSetTable().Count(), 0);
  EXPECT_EQ(FAConstruction::State().NFAStateTable.Count(), 0);
}

TEST_F(FAConstructionTest, DFALimitIsAnErrorAndLeavesNoTables) {
  // (a|b)* a (a|b)^15: the DFA must remember the last 16 characters.
  auto ab = [] { return Group(Alt({Seq({Lit(u"a")}), Seq({Lit(u"b")})})); };
  auto def = Def({Group(Alt({Seq({Lit(u"a")}), Seq({Lit(u"b")})}), u"*"), Lit(u"a")});
  // Extends the single sequence of the definition. The NFA stays small; the DFA has to know for
  // each of the last 16 characters whether it was an 'a', which takes 2^16 = 65536 states.
  for (int i = 0; i < 15; ++i) def->Member(0)->Add(ab());
  Terminal(u"T", def);
  FinishGrammar();
  Builder::ComputeDFA();
  const auto log = DFASection();
  // The size of the NFA is logged first, because that limit is not the one exceeded.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1],
            "Error|The DFA State Table would exceed the limit of 32767 states|A compiled grammar table holds at "
            "most 32767 entries of each kind.|");
  EXPECT_EQ(Engine().DFATable().Count(), 0);
  EXPECT_EQ(Engine().CharacterSetTable().Count(), 0);
}

TEST_F(FAConstructionTest, CharacterSetTableLimitIsAnError) {
  NumberSetList& table = Engine().CharacterSetTable();
  // Fills the table with the sets {1} to {32767}, so the set {n} lies at index n - 1 and {5} is
  // found at 4.
  for (std::int32_t i = 0; i < 32767; ++i) EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{i + 1}), i);
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{5}), 4) << "an existing set is still found";
  // A new set on a full table: the call returns -1, logs the error and leaves the table as it is.
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{1, 2}), -1);
  EXPECT_EQ(table.Count(), 32767);
  EXPECT_THAT(DFASection(), ElementsAre("Error|The character set table would exceed the limit of 32767 sets|A "
                                        "compiled grammar table holds at most 32767 entries of each kind.|"));
}

TEST_F(FAConstructionTest, AddCharacterSetToTableFindsTheFirstEqualSet) {
  NumberSetList& table = Engine().CharacterSetTable();
  table.Add(NumberSet{1});
  table.Add(NumberSet{2, 3});
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{2, 3}), 1);
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{4}), 2);
  // The table is changed directly here, so positions remembered from earlier calls are out of
  // date. {2, 3} used to be at 1, where {9} is now; it has to be added again and gets 2.
  table.Clear();  // behind the index's back
  table.Add(NumberSet{4});
  table.Add(NumberSet{9});
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{9}), 1);
  EXPECT_EQ(Builder::AddCharacterSetToTable(NumberSet{2, 3}), 2);
}

TEST_F(FAConstructionTest, LambdaClosureReachesThroughLambdaEdgesOnly) {
  FAConstruction::ResetNFA();
  // Together with the root from ResetNFA this makes states 0 to 5.
  for (int i = 0; i < 5; ++i) FAConstruction::NewNFAState();
  FAStateList& nfa = FAConstruction::State().NFAStateTable;
  nfa.Get(0)->AddEdge(NumberSet(), 2, 0);
  nfa.Get(2)->AddEdge(NumberSet(), 4, 0);
  nfa.Get(4)->AddEdge(NumberSet(), 2, 0);  // a cycle
  // The one edge with a character. State 3 must therefore be missing from the closure of 0,
  // although 2 is in it.
  nfa.Get(2)->AddEdge(NumberSet{97}, 3, 0);
  nfa.Get(1)->AddEdge(NumberSet(), 5, 0);
  struct Case {
    NumberSet from;
    const char16_t* closure;
  } cases[] = {{NumberSet{0}, u"0,2,4"}, {NumberSet{3}, u"3"}, {NumberSet{1, 4}, u"1,2,4,5"}, {NumberSet{}, u""}};
  for (const Case& c : cases) {
    // LambdaClosure extends its argument in place, so it works on a copy of the case's set.
    NumberSet s = c.from;
    FAConstruction::LambdaClosure(s);
    EXPECT_EQ(s.Text(u","), c.closure);
  }
}

}  // namespace
