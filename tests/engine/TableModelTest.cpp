/*
 * Checks the small model types behind the grammar and parse tables: how symbols, rules and LR
 * actions print and compare, and how lists and FA states answer for their entries. Every test
 * builds its own objects in memory, so no state passes from one test to the next. Symbols are the
 * common part: rules, lists and action tables are filled with them, and the expected texts of
 * rules and actions are built from the texts of their symbols. Several checks fix what an index
 * outside the range gives, which is a null pointer and not a failure.
 */
#include <gtest/gtest.h>

#include "engine/FAState.h"
#include "engine/LRAction.h"
#include "engine/ParserBase.h"
#include "engine/Rule.h"
#include "engine/Symbol.h"

namespace {

// The index matters only to the LR action test, where ActionIndexForSymbol finds an action by the
// index of its symbol. Elsewhere it stays at -1.
SymbolPtr Sym(const char16_t* name, int kind, int index = -1) {
  return std::make_shared<Symbol>(name, kind, index);
}

// Plain letters stay bare, and so does a dash inside a longer name, but a lone dash, a digit, a
// blank, a plus or an accented letter brings quotes. An apostrophe is doubled without asking for
// quotes itself: it's gives it''s, while a'+ is quoted because of the plus and gives 'a''+'.
TEST(TerminalText, QuotesOnlyWhereNeeded) {
  struct Case {
    const char16_t* name;
    const char16_t* text;
  } cases[] = {
      {u"-", u"'-'"},     {u"--", u"--"},   {u"if", u"if"},       {u"a-b", u"a-b"},
      {u"+", u"'+'"},     {u"x1", u"'x1'"}, {u"a b", u"'a b'"},   {u"it's", u"it''s"},
      {u"", u""},         {u"'", u"''"},    {u"\u00e9", u"'\u00e9'"}, {u"a'+", u"'a''+'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::u16string(c.name).size());
    EXPECT_EQ(ParserBase::TerminalText(c.name), c.text);
  }
}

TEST(Symbol, TextByKind) {
  EXPECT_EQ(Sym(u"Expr", SymbolKindNonterminal)->Text(), u"<Expr>");
  EXPECT_EQ(Sym(u"EOF", SymbolKindEnd)->Text(), u"(EOF)");
  EXPECT_EQ(Sym(u"Whitespace", SymbolKindWhitespace)->Text(), u"(Whitespace)");
  EXPECT_EQ(Sym(u"+", SymbolKindTerminal)->Text(), u"'+'");
  EXPECT_EQ(Sym(u"while", SymbolKindTerminal)->Text(), u"while");
}

TEST(Symbol, EqualityIgnoresCaseButNotKind) {
  EXPECT_TRUE(Sym(u"expr", 0)->IsEqual(*Sym(u"Expr", 0)));
  EXPECT_FALSE(Sym(u"expr", 0)->IsEqual(*Sym(u"expr", 1)));
  SymbolList list;
  list.Add(Sym(u"a", 1));
  list.Add(Sym(u"B", 0));
  list.Add(Sym(u"b", 0));
  // The first match counts: B at 1 and b at 2 are equal but for case, so the answer is 1. With
  // kind 1 neither matches, and a at 0 has another name.
  EXPECT_EQ(list.MemberIndex(*Sym(u"b", 0)), 1);
  EXPECT_EQ(list.MemberIndex(*Sym(u"b", 1)), -1);
  EXPECT_TRUE(Sym(u"x", SymbolKindCommentLine)->UsesDFA());
  EXPECT_FALSE(Sym(u"x", SymbolKindError)->UsesDFA());
}

TEST(Rule, TextAndEquality) {
  Rule r;
  r.SetRuleNonterminal(Sym(u"Stm", 0));
  // A rule without symbols still prints the blank after the ::= sign.
  EXPECT_EQ(r.Text(), u"<Stm> ::= ");
  r.AddSymbol(Sym(u"if", 1));
  r.AddSymbol(Sym(u"Expr", 0));
  EXPECT_EQ(r.Text(), u"<Stm> ::= if <Expr>");
  EXPECT_EQ(r.Symbols(2), nullptr);
  EXPECT_EQ(r.Symbols(-1), nullptr);
  Rule q;
  q.SetRuleNonterminal(Sym(u"stm", 0));
  q.AddSymbol(Sym(u"IF", 1));
  q.AddSymbol(Sym(u"expr", 0));
  EXPECT_TRUE(r.IsEqual(q));
  // The first two symbols still match, so only the differing length can make the rules unequal.
  q.AddSymbol(Sym(u"x", 1));
  EXPECT_FALSE(r.IsEqual(q));
  Rule one;
  one.SetRuleNonterminal(Sym(u"A", 0));
  one.AddSymbol(Sym(u"B", 0));
  EXPECT_TRUE(one.ContainsOneNonterminal());
  Rule term;
  term.SetRuleNonterminal(Sym(u"A", 0));
  term.AddSymbol(Sym(u"b", 1));
  EXPECT_FALSE(term.ContainsOneNonterminal());
  // A rule with neither a nonterminal nor symbols must answer false without reaching for its first
  // symbol.
  EXPECT_FALSE(Rule().ContainsOneNonterminal());
}

TEST(LRAction, TextsAndFirstActionWins) {
  LRActionTable t;
  t.Add(Sym(u"+", 1, 4), LRActionShift, 7);
  t.Add(Sym(u"Expr", 0, 9), LRActionGoto, 12);
  t.Add(Sym(u"+", 1, 4), LRActionReduce, 3);
  t.Add(Sym(u"EOF", 3, 0), LRActionAccept, 0);
  EXPECT_EQ(t.Item(0)->Text(), u"'+' Shift 7");
  EXPECT_EQ(t.Item(1)->Text(), u"<Expr> Goto 12");
  EXPECT_EQ(t.Item(0)->TextShort(), u"s7");
  EXPECT_EQ(t.Item(2)->TextShort(), u"r3");
  EXPECT_EQ(t.Item(1)->TextShort(), u"g12");
  EXPECT_EQ(t.Item(3)->TextShort(), u"a");
  EXPECT_EQ(t.Item(3)->Text(), u"(EOF) Accept");
  // Shift 7 and Reduce 3 both belong to symbol index 4. The table keeps both, as r3 at item 2
  // shows, but the lookup stops at the first, so the order of Add decides a conflict.
  EXPECT_EQ(t.ActionIndexForSymbol(4), 0);
  EXPECT_EQ(t.ActionIndexForSymbol(5), -1);
  EXPECT_EQ(t.Item(4), nullptr);
  EXPECT_EQ(t.Item(-1), nullptr);
  EXPECT_EQ(LRAction::ActionName(9), u"");
  EXPECT_EQ(LRAction::ActionNameShort(LRActionError), u"Error");
}

TEST(FAState, AddEdgeMergesLabelledEdgesToOneTarget) {
  FAState s;
  s.AddEdge(NumberSet{97}, 3, 1);
  // The target is the same state 3, so 98 joins the set of the existing edge. That edge keeps its
  // SetIndex 1, and the 2 given here is dropped.
  s.AddEdge(NumberSet{98}, 3, 2);
  ASSERT_EQ(s.EdgeCount(), 1);
  EXPECT_EQ(s.Edge(0)->Characters, (NumberSet{97, 98}));
  EXPECT_EQ(s.Edge(0)->SetIndex, 1);

  FAState lambdas;
  // An edge with an empty set is a lambda edge, and two of them to one target are not merged.
  lambdas.AddEdge(NumberSet(), 3, 0);
  lambdas.AddEdge(NumberSet(), 3, 0);
  EXPECT_EQ(lambdas.EdgeCount(), 2);

  FAState mixed;
  mixed.AddEdge(NumberSet(), 3, 0);
  // A labelled edge takes over a lambda edge to the same target: the empty set becomes {97}, but
  // SetIndex remains the 0 of the first call and not 5.
  mixed.AddEdge(NumberSet{97}, 3, 5);
  ASSERT_EQ(mixed.EdgeCount(), 1);
  EXPECT_EQ(mixed.Edge(0)->Characters, (NumberSet{97}));
  EXPECT_EQ(mixed.Edge(0)->SetIndex, 0);
  EXPECT_EQ(mixed.Edge(1), nullptr);
}

TEST(FAState, AcceptEntries) {
  FAState s;
  EXPECT_EQ(s.AcceptSymbol(), -1);
  s.AddAcceptSymbol(4, 5);
  s.AddAcceptSymbol(2, 0);
  // An index of -1 means no symbol, so this call adds nothing and the count stays at 2.
  // AcceptSymbol then gives the first entry, 4.
  s.AddAcceptSymbol(-1, 0);
  EXPECT_EQ(s.AcceptList.Count(), 2);
  EXPECT_EQ(s.AcceptSymbol(), 4);
  s.SetAcceptSymbol(-1);
  EXPECT_EQ(s.AcceptList.Count(), 0);
  // Zero is a real symbol index, so it must be stored and not taken for the empty answer -1.
  s.SetAcceptSymbol(0);
  EXPECT_EQ(s.AcceptSymbol(), 0);
}

TEST(Lists, OutOfRangeAndReDimension) {
  SymbolList symbols;
  symbols.ReDimension(3);
  EXPECT_EQ(symbols.Count(), 3);
  EXPECT_EQ(symbols.Member(1), nullptr);
  symbols.SetMember(1, Sym(u"a", 1));
  // Three places have the indexes 0 to 2, so setting member 3 is ignored and does not grow the
  // list.
  symbols.SetMember(3, Sym(u"b", 1));
  EXPECT_EQ(symbols.Member(1)->Name(), u"a");
  EXPECT_EQ(symbols.Member(3), nullptr);
  symbols.ReDimension(2);
  EXPECT_EQ(symbols.Member(1)->Name(), u"a");
  symbols.ReDimension(0);
  EXPECT_EQ(symbols.Count(), 0);
  RuleList rules;
  EXPECT_EQ(rules.Add(std::make_shared<Rule>()), 0);
  EXPECT_EQ(rules.Add(std::make_shared<Rule>()), 1);
  rules.ReDimension(0);
  EXPECT_EQ(rules.Count(), 0);
  NumberSetList sets;
  sets.ReDimension(2);
  // Unlike a symbol list, whose new places are null, a number set list fills its new places with
  // sets.
  EXPECT_NE(sets.Member(1), nullptr);
  EXPECT_EQ(sets.Member(2), nullptr);
  sets.ReDimension(0);
  EXPECT_EQ(sets.Count(), 0);
  FAStateList states;
  states.ReDimension(0);
  LRActionTableList tables;
  tables.ReDimension(0);
  EXPECT_EQ(states.Count() + tables.Count(), 0);
}

}  // namespace
