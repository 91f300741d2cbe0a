// Test runs: the records each engine message makes, the parse tree that
// replaces the engine's reductions, trimming, and recovery with its limit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Reduction.h"
#include "testing/TestGrammar.h"
#include "tests/testing/TestRunFixture.h"

namespace {

using test_run::Dump;
using test_run::Only;
using test_run::RunAll;
using test_run::TestRunTest;
using test_run::U8;
using ::testing::ElementsAre;

// The tree as "rule[child, child]" with terminals as their text.
std::string TreeText(const TestParseNode* node) {
  // A run that ended without a tree prints as a dash. The function calls itself once per level, so
  // it suits only small trees; the 100000-level tree below is measured with a loop.
  if (!node) return "-";
  std::string out = "(" + std::to_string(node->ReductionNumber) + ")" +
                    (node->ParentRule ? U8(node->ParentRule->Text()) : "?") + "[";
  for (std::int32_t i = 0; i < node->TokenCount(); ++i) {
    if (i > 0) out += ", ";
    const auto token = node->Tokens(i);
    // A child node means the token came from a reduction and is printed as its subtree. Otherwise
    // it is a terminal, shown as quoted text, which stays empty when there is no token.
    if (const auto child = node->Child(i)) {
      out += TreeText(child.get());
    } else {
      out += "'" + (token ? U8(TestGrammar::TokenDisplayText(*token)) : "") + "'";
    }
  }
  return out + "]";
}

TEST_F(TestRunTest, AcceptedRunRecordsEveryMessageAndKeepsTheTree) {
  TestGrammar::OpenTestText(u"a +\r\n bb");
  const auto records = RunAll();
  EXPECT_THAT(records, ElementsAre("Token Read 1:1 'Token type: Id' 'a'",  //
                                   "Shift 'The parser shifted to state 1'", "Token Read 1:3 'Token type: +' '+'",
                                   "Reduce '<T> ::= Id' '(1) ::= a '", "Reduce '<E> ::= <T>' '(2) ::= (1) '",
                                   "Shift 'The parser shifted to state 4'", "Token Read 2:2 'Token type: Id' 'bb' len 2",
                                   "Shift 'The parser shifted to state 1'", "Token Read 2:4 'Token type: EOF' len 0",
                                   "Reduce '<T> ::= Id' '(3) ::= bb '", "Reduce '<E> ::= <E> '+' <T>' '(4) ::= (2) + (3) '",
                                   "Accept '<E> ::= <E> '+' <T>' END"));
  EXPECT_EQ(TestGrammar::ReductionCount(), 4);
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 12);
  EXPECT_EQ(TreeText(TestGrammar::ParseTree().get()),
            "(4)<E> ::= <E> '+' <T>[(2)<E> ::= <T>[(1)<T> ::= Id['a']], '+', (3)<T> ::= Id['bb']]");
}

TEST_F(TestRunTest, StateOfAShiftIsTheStateInItsText) {
  TestGrammar::OpenTestText(u"a + b");
  // The limit of 20 steps turns a run that never ends into a failure instead of a hang.
  for (std::int32_t step = 0; step < 20; ++step) {
    const TestParseItemList records = TestGrammar::ParseStep();
    for (std::int32_t i = 0; i < records.Count(); ++i) {
      const TestParseItem& r = *records.Get(i);
      EXPECT_FALSE(r.LALRState.empty()) << Dump(r);
      if (r.Action == TestParseActionShift) {
        EXPECT_EQ(r.Description, u"The parser shifted to state " + r.LALRState);
      }
    }
    if (TestGrammar::StepEndsRun(records)) return;
  }
  FAIL() << "the run did not end";
}

TEST_F(TestRunTest, TrimmingLeavesOutOneNonterminalRulesAndTheirNumbers) {
  // Without trimming, a + b + c takes 6 reductions: three <T> ::= Id, one <E> ::= <T> and two
  // sums. Trimming leaves out <E> ::= <T>, whose right side is a single nonterminal, and the
  // numbers close up, so the first sum is 3 instead of 4 and takes (1) directly as its operand.
  // <T> ::= Id stays because its single symbol is a terminal.
  const struct {
    bool trim;
    std::int32_t reductions;
    std::string tree;
  } cases[] = {
      {false, 6, "(6)<E> ::= <E> '+' <T>[(4)<E> ::= <E> '+' <T>[(2)<E> ::= <T>[(1)<T> ::= Id['a']], '+', "
                 "(3)<T> ::= Id['b']], '+', (5)<T> ::= Id['c']]"},
      {true, 5, "(5)<E> ::= <E> '+' <T>[(3)<E> ::= <E> '+' <T>[(1)<T> ::= Id['a'], '+', "
                "(2)<T> ::= Id['b']], '+', (4)<T> ::= Id['c']]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trim ? "trimmed" : "not trimmed");
    TestGrammar::SetTrimReductions(c.trim);
    TestGrammar::OpenTestText(u"a + b + c");
    const auto records = RunAll();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), "Accept '<E> ::= <E> '+' <T>' END");
    EXPECT_EQ(TestGrammar::ReductionCount(), c.reductions);
    EXPECT_EQ(TreeText(TestGrammar::ParseTree().get()), c.tree);
    EXPECT_EQ(ParserBase::GrammarTables().TrimReductions(), c.trim);
  }
  // The trimmed text names the deeper reduction in place of the skipped one.
  TestGrammar::SetTrimReductions(true);
  TestGrammar::OpenTestText(u"a + b");
  EXPECT_THAT(Only(RunAll(), {"Reduce"}),
              ElementsAre("Reduce '<T> ::= Id' '(1) ::= a '", "Reduce '<T> ::= Id' '(2) ::= b '",
                          "Reduce '<E> ::= <E> '+' <T>' '(3) ::= (1) + (2) '"));
}

TEST_F(TestRunTest, EveryRunStartsAfresh) {
  TestGrammar::SetRecoveryLimit(1);
  TestGrammar::OpenTestText(u"a $");
  RunAll();
  EXPECT_EQ(TestGrammar::RecoverCount(), 1);
  // Opening a text is enough to drop the records, the tree and both counts of the run before; no
  // step has been made yet.
  TestGrammar::OpenTestText(u"a");
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 0);
  EXPECT_EQ(TestGrammar::ParseTree(), nullptr);
  EXPECT_EQ(TestGrammar::ReductionCount(), 0);
  EXPECT_EQ(TestGrammar::RecoverCount(), 0);
  RunAll();
  ASSERT_NE(TestGrammar::ParseTree(), nullptr);
  TestGrammar::ClearTest();
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 0);
  EXPECT_EQ(TestGrammar::ParseTree(), nullptr);
}

struct RecoveryCase {
  const char* name;
  std::u16string text;
  std::int32_t limit;
  bool singleGrammar;
  std::vector<std::string> errors;  // the error and recovery records, in order
  // Empty when the run ends in an error. The last entry of errors is then also the last record,
  // and no tree may be left.
  std::string last;                 // the last record of the run
  std::int32_t recoveries;
};

// A lexical error is recovered by popping the bad token, a syntax error by pushing an expected
// one, and both draw on one count. In a + + $ + b the + at column 5 gets an Id pushed in front
// (1), the $ at 7 is popped (2) and the + at 9 again finds an Id missing (3). With limit 3 a
// fourth error would end the run.
TEST_F(TestRunTest, RecoveryTable) {
  const std::string popped = "Recovered 'Popped the error token off the input queue. Recover Count = ";
  const std::string pushed = "Recovered 'Pushed one of the expected tokens. Recover Count = ";
  // In the case "a b" the grammar allows just the end of input after a. That is not a token to
  // push, so the run ends at once although the limit is 3, and the count stays 0.
  const RecoveryCase cases[] = {
      {"lexical, limit 0", u"a $ b", 0, false, {"Lexical Error 1:3 'Cannot recognize token' '$' END"}, "", 0},
      {"syntax, limit 0", u"a + + b", 0, false, {"Syntax Error 1:5 'Expecting one of the following tokens: Id' END"},
       "", 0},
      {"lexical, limit 3",
       u"a $ + b",
       3,
       false,
       {"Lexical Error 1:3 'Cannot recognize token' '$'", popped + "1' '$'"},
       "Accept '<E> ::= <E> '+' <T>' END",
       1},
      {"syntax, limit 3: the expected Id is pushed",
       u"a + + b",
       3,
       false,
       {"Syntax Error 1:5 'Expecting one of the following tokens: Id'", pushed + "1' 'Id'"},
       "Accept '<E> ::= <E> '+' <T>' END",
       1},
      {"the fourth error is final",
       u"a $ % & # b",
       3,
       false,
       {"Lexical Error 1:3 'Cannot recognize token' '$'", popped + "1' '$'",
        "Lexical Error 1:5 'Cannot recognize token' '%'", popped + "2' '%'",
        "Lexical Error 1:7 'Cannot recognize token' '&'", popped + "3' '&'",
        "Lexical Error 1:9 'Cannot recognize token' '#' END"},
       "",
       3},
      {"one count for both kinds",
       u"a + + $ + b",
       3,
       false,
       {"Syntax Error 1:5 'Expecting one of the following tokens: Id'", pushed + "1' 'Id'",
        "Lexical Error 1:7 'Cannot recognize token' '$'", popped + "2' '$'",
        "Syntax Error 1:9 'Expecting one of the following tokens: Id'", pushed + "3' 'Id'"},
       "Accept '<E> ::= <E> '+' <T>' END",
       3},
      {"only the end of input expected",
       u"a b",
       3,
       true,
       {"Syntax Error 1:3 'The system could not auto-recover. There are no normal tokens that can be pushed: EOF' END"},
       "",
       0},
      {"the error token keeps a raw line break",
       u"a \x01\r\nb",
       0,
       false,
       {"Lexical Error 1:3 'Cannot recognize token' '\x01' END"},
       "",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tables are shared and the previous case may have left the other grammar in them, so each
    // case builds its own before it opens its text.
    if (c.singleGrammar) ASSERT_EQ(test_run::SingleGrammar().BuildInto(ParserBase::GrammarTables()), 0);
    else ASSERT_EQ(test_run::SumGrammar().BuildInto(ParserBase::GrammarTables()), 0);
    // Errors, recoveries and the last record have to come out the same with and without trimming,
    // which changes reductions only.
    for (bool trim : {false, true}) {
      SCOPED_TRACE(trim ? "trimmed" : "not trimmed");
      TestGrammar::SetTrimReductions(trim);
      TestGrammar::SetRecoveryLimit(c.limit);
      TestGrammar::OpenTestText(c.text);
      const auto records = RunAll();
      EXPECT_EQ(Only(records, {"Lexical", "Syntax", "Recovered"}), c.errors);
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records.back(), c.last.empty() ? c.errors.back() : c.last);
      EXPECT_EQ(TestGrammar::RecoverCount(), c.recoveries);
      EXPECT_EQ(TestGrammar::ParseTree() != nullptr, !c.last.empty());
    }
  }
}

TEST_F(TestRunTest, EachErrorEndsItsStep) {
  TestGrammar::SetRecoveryLimit(2);
  TestGrammar::OpenTestText(u"a $");
  // A token is acted on in the step after the one that reads it: the $ arrives as an Error token
  // in the second step and becomes the lexical error in the third. Recovery ends that step, and
  // the fourth goes on with the end of input at column 4.
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Token Read 1:1 'Token type: Id' 'a'"));
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Shift 'The parser shifted to state 1'",
                                                          "Token Read 1:3 'Token type: Error' '$'"));
  EXPECT_THAT(Dump(TestGrammar::ParseStep()),
              ElementsAre("Lexical Error 1:3 'Cannot recognize token' '$'",
                          "Recovered 'Popped the error token off the input queue. Recover Count = 1' '$'"));
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Token Read 1:4 'Token type: EOF' len 0"));
}

TEST_F(TestRunTest, AcceptAfterRecoveryShowsThePushedTokenWithoutText) {
  TestGrammar::SetRecoveryLimit(1);
  TestGrammar::OpenTestText(u"a + + b");
  RunAll();
  // The pushed Id counts as a full operand, so the input is reduced like a + Id + b, with 6
  // reductions. Its leaf under (3) has no text, as nothing in the input stands for it.
  EXPECT_EQ(TreeText(TestGrammar::ParseTree().get()),
            "(6)<E> ::= <E> '+' <T>[(4)<E> ::= <E> '+' <T>[(2)<E> ::= <T>[(1)<T> ::= Id['a']], '+', "
            "(3)<T> ::= Id['']], '+', (5)<T> ::= Id['b']]");
}

TEST_F(TestRunTest, EmptyInputReadsTheEndOfInputFirst) {
  TestGrammar::OpenTestText(u"");
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Token Read 1:1 'Token type: EOF' len 0"));
  EXPECT_THAT(Dump(TestGrammar::ParseStep()),
              ElementsAre("Syntax Error 1:1 'Expecting one of the following tokens: Id' END"));
}

TEST_F(TestRunTest, CommentsAndTheirErrors) {
  TestGrammar::OpenTestText(u"// note\ta\r\na /* x\r\n");
  // The tab inside the comment is shown as {HT}. The block comment opens at 2:3, but its error is
  // placed at 3:1, where the text ends.
  const auto records = RunAll();
  EXPECT_THAT(Only(records, {"Comment"}),
              ElementsAre("Comment Read 1:1 'Line Comment' '// note{HT}a'",
                          "Comment Error 3:1 'Block Comment Error. Unexpected end of file.' END"));
}

TEST_F(TestRunTest, TablesMissingOrNoTextGiveOneCriticalRecord) {
  // No text opened since the last reset: nothing runs on a reset engine.
  ParserBase::GrammarTables().Reset();
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Critical Error 'Compiled Gramar Table not loaded' END"));
  ParserBase::GrammarTables().LALRTables().Clear();
  TestGrammar::OpenTestText(u"a");
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Critical Error 'Compiled Gramar Table not loaded' END"));
  // Builds the tables again, so that in the last case the DFA table alone is missing.
  ASSERT_EQ(test_run::SumGrammar().BuildInto(ParserBase::GrammarTables()), 0);
  ParserBase::GrammarTables().DFATable().Clear();
  TestGrammar::OpenTestText(u"a");
  EXPECT_THAT(Dump(TestGrammar::ParseStep()), ElementsAre("Critical Error 'Compiled Gramar Table not loaded' END"));
}

// Regression: damaged tables that reduce an empty rule in a circle made one
// step add records until memory ran out.
TEST_F(TestRunTest, ReductionsInACircleEndTheStep) {
  fixture::Grammar g;
  g.Token(u"Id", {fixture::One(fixture::Span('a', 'z'))});
  g.Nonterminal(u"S");
  g.Nonterminal(u"A");
  g.Rule(u"S", {u"A", u"Id"});
  g.Rule(u"A", {});
  VORNParser& engine = ParserBase::GrammarTables();
  ASSERT_EQ(g.BuildInto(engine), 0);
  // After the goto on A, reduce A ::= (empty) again instead of shifting Id.
  const SymbolPtr a = engine.SymbolTableEntry(g.Find(u"A"));
  const SymbolPtr id = engine.SymbolTableEntry(g.Find(u"Id"));
  std::int32_t gotoA = -1;
  // The state to damage is the one the parser enters from the initial state once A is reduced.
  for (const LRAction& action : engine.LALRTables().Member(engine.InitialLALRState())->Actions()) {
    if (action.Symbol() == a) gotoA = action.Value;
  }
  ASSERT_GE(gotoA, 0);
  auto table = std::make_shared<LRActionTable>();
  // Rules count from 0, so 1 is A ::= (empty). It takes nothing off the stack, and the goto on A
  // leads back to the same state, where the waiting Id asks for the same reduction again.
  table->Add(id, LRActionReduce, 1);
  table->Add(a, LRActionGoto, gotoA);
  engine.LALRTables().SetMember(gotoA, table);
  TestGrammar::OpenTestText(u"x");
  TestGrammar::ParseStep();  // the token read
  const TestParseItemList step = TestGrammar::ParseStep();
  ASSERT_GT(step.Count(), 0);
  EXPECT_EQ(Dump(*step.Get(step.Count() - 1)), "Critical Error 'Internal Error' END");
  // How many records come before the critical error is left open; the bound only has to show that
  // the step ends.
  EXPECT_LT(step.Count(), 1000);
}

TEST_F(TestRunTest, DeepTreesAreReleasedWithoutRecursion) {
  constexpr std::int32_t kItems = 100000;
  ASSERT_NO_FATAL_FAILURE(test_run::RunList(kItems));
  EXPECT_EQ(TestGrammar::ReductionCount(), kItems);
  // The last reduction is the root; its tree is kItems deep.
  std::int32_t depth = 0;
  // Each longer list holds its Id at index 0 and the rest of the list at index 1, so following
  // child 1 visits each level once. The pointer ends as null and keeps no node alive.
  for (auto node = TestGrammar::ParseTree(); node; node = node->Child(1)) ++depth;
  EXPECT_EQ(depth, kItems);
  // The engine may hold nodes too, so it is reset first; otherwise ClearTest might not be the call
  // that frees the tree.
  ParserBase::GrammarTables().Reset();
  TestGrammar::ClearTest();  // the last holder: would overflow the stack if it recursed
  EXPECT_EQ(TestGrammar::ParseTree(), nullptr);
}

TEST(TestParseNode, TokenCountGrowsKeepingTokensAndIgnoresZero) {
  TestParseNode node;
  node.SetTokenCount(0);
  EXPECT_EQ(node.TokenCount(), 0);
  node.SetTokenCount(2);
  auto token = std::make_shared<Token>(nullptr, Value(std::u16string(u"x")));
  node.SetTokens(1, token);
  // With a count of 2 the valid indexes are 0 and 1. Writes beyond them are dropped, and reads
  // outside the range give null or an empty value.
  node.SetTokens(2, token);  // out of range: ignored
  node.SetTokenCount(3);
  node.SetTokenCount(-1);
  EXPECT_EQ(node.TokenCount(), 3);
  EXPECT_EQ(node.Tokens(1), token);
  EXPECT_EQ(node.Tokens(3), nullptr);
  EXPECT_EQ(TextOf(node.Data(1)), u"x");
  EXPECT_TRUE(IsEmpty(node.Data(0)));
  EXPECT_TRUE(IsEmpty(node.Data(-1)));
}

TEST(TestParseItem, ActionNamesAndErrors) {
  // The numbers are the stored action values, so their order is fixed. 4 to 7 are the errors; a
  // recovery is not one. Values outside 0 to 9 are named UNDEFINED, which the export prints for
  // them.
  const struct {
    std::int32_t action;
    const char16_t* name;
    bool error;
  } cases[] = {
      {0, u"Reduce", false},        {1, u"Token Read", false},     {2, u"Comment Read", false},
      {3, u"Recovered", false},     {4, u"Lexical Error", true},   {5, u"Syntax Error", true},
      {6, u"Critical Error", true}, {7, u"Comment Error", true},   {8, u"Accept", false},
      {9, u"Shift", false},         {10, u"UNDEFINED", false},     {-1, u"UNDEFINED", false},
  };
  for (const auto& c : cases) {
    TestParseItem item;
    item.Action = c.action;
    EXPECT_EQ(item.ActionName(), c.name) << c.action;
    EXPECT_EQ(item.IsError(), c.error) << c.action;
  }
  TestParseItemList list;
  // Five neighbouring arguments are texts, so a swap would compile. The order is line, column,
  // state, description, value, then the length and whether the run is complete.
  list.AddItem(TestParseActionShift, u"1", u"2", u"3", u"d", u"v", 7, true);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(Dump(*list.Get(0)), "Shift 1:2 'd' 'v' len 7 END");
  EXPECT_EQ(list.Get(0)->LALRState, u"3");
  EXPECT_EQ(list.Member(1), nullptr);
  // A step without records cannot go on; one complete record ends it too.
  EXPECT_TRUE(TestGrammar::StepEndsRun(TestParseItemList()));
  EXPECT_TRUE(TestGrammar::StepEndsRun(list));
  list.Get(0)->ParseComplete = false;
  EXPECT_FALSE(TestGrammar::StepEndsRun(list));
}

TEST(TestGrammarOptions, RecoveryLimitFromTypedText) {
  // The number at the start is read and the rest ignored. Halves go to the even neighbour: 2.5
  // gives 2, 7.5 gives 8. The result is kept within 0 to 10, but a number above 32767 counts as
  // none: 32767 gives 10, 32768 gives 0.
  const struct {
    const char16_t* text;
    std::int32_t limit;
  } cases[] = {
      {u"3", 3},      {u"7.5", 8},   {u"2.5", 2},   {u"0.5", 0},     {u"1.5", 2},   {u"abc", 0},
      {u"", 0},       {u"12", 10},   {u"10", 10},   {u" 4 tries", 4}, {u"-3", 0},    {u"32767", 10},
      {u"32768", 0},  {u"99999999999999999999", 0}, {u"+6", 6},     {u".", 0},     {u"9.", 9},
  };
  for (const auto& c : cases) EXPECT_EQ(TestGrammar::RecoveryLimitFromText(c.text), c.limit) << U8(c.text);
}

TEST(TestGrammarSetup, StartValues) {
  // Other values go in first; otherwise a Setup that did nothing could pass.
  TestGrammar::SetRecoveryLimit(5);
  TestGrammar::SetTrimReductions(true);
  TestGrammar::Setup();
  EXPECT_EQ(TestGrammar::RecoveryLimit(), 0);
  EXPECT_FALSE(TestGrammar::TrimReductions());
  EXPECT_EQ(TestGrammar::ParseTree(), nullptr);
  TestGrammar::SetRecoveryLimit(42);  // stored as passed; the dialog clamps
  EXPECT_EQ(TestGrammar::RecoveryLimit(), 42);
  TestGrammar::Reset();
}

}  // namespace
