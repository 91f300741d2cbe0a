// The LALR construction against a plain reference written here: the LR(0)
// automaton numbered breadth first, and the canonical LR(1) automaton whose
// states are merged by core, which is the definition of LALR(1) lookaheads.
// The reference shares nothing with the construction but the input tables.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>

#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"
#include "tests/compiler/LALRTestGrammar.h"

namespace {

using namespace lalrtest;

using Core = std::pair<int, int>;  // rule (-1 the start rule), dot position
using Bits = std::vector<bool>;    // lookahead symbol indexes

// Computes LALR(1) tables in the slowest, most literal way and holds LRConstruction to them.
// LoadGrammar fills the global grammar tables, Reference::Load copies them into plain indexes,
// BuildLR0 numbers the states, and BuildLALR then folds the canonical LR(1) states into those, so
// the three must run in that order. CheckAgainstReference drives both sides and compares states,
// lookaheads and action text. The tests feed it a textbook grammar, two larger ones with pinned
// state counts, and 400 random ones. Tables, states and logs are global, so the fixture clears
// them after each test.
struct Reference {
  int symbolCount = 0;
  int endSymbol = 0;
  std::vector<int> kind;
  // Has no entry for the start rule, so head[r] belongs to Body(r), which is body[r + 1]. Loops
  // over head therefore leave the start rule out.
  std::vector<int> head;
  std::vector<std::vector<int>> body;  // body[rule + 1]; body[0] is the start rule
  std::vector<bool> nullable;
  std::vector<Bits> first;

  // LR(0) states in breadth-first order of discovery, their cores sorted.
  std::vector<std::vector<Core>> lr0;
  // Parallel to lr0. The end symbol has no entry, because accepting leads to no state.
  std::vector<std::map<int, int>> lr0Goto;  // symbol -> state
  // LALR lookaheads: for each LR(0) state, core -> union over LR(1) states.
  std::vector<std::map<Core, std::set<int>>> lookaheads;
  std::size_t lr1Count = 0;

  const std::vector<int>& Body(int rule) const { return body[static_cast<std::size_t>(rule + 1)]; }
  bool IsNonterminal(int s) const { return kind[static_cast<std::size_t>(s)] == SymbolKindNonterminal; }

  // Appends to the vectors, so it is called once on a fresh Reference, after the grammar is
  // loaded. Indexes stay those of the engine's tables, which lets later comparisons use them
  // directly.
  void Load() {
    const VORNParser& t = ParserBase::GrammarTables();
    symbolCount = t.SymbolTableCount();
    for (int i = 0; i < symbolCount; ++i) {
      kind.push_back(t.SymbolTableEntry(i)->Kind());
      if (kind.back() == SymbolKindEnd) endSymbol = i;
    }
    // The end symbol is part of the start rule's body. An item with the dot before it is what
    // Actions turns into Accept.
    body.push_back({t.StartSymbolIndex(), endSymbol});
    for (int r = 0; r < t.RuleTableCount(); ++r) {
      head.push_back(t.RuleTableEntry(r)->RuleNonterminal()->TableIndex());
      std::vector<int> b;
      for (int i = 0; i < t.RuleTableEntry(r)->SymbolCount(); ++i) b.push_back(t.RuleTableEntry(r)->Symbols(i)->TableIndex());
      body.push_back(b);
    }
    // Nullable and First by plain repetition until nothing changes.
    nullable.assign(static_cast<std::size_t>(symbolCount), false);
    first.assign(static_cast<std::size_t>(symbolCount), Bits(static_cast<std::size_t>(symbolCount) + 1));
    for (int i = 0; i < symbolCount; ++i) {
      if (!IsNonterminal(i)) first[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = true;
    }
    // Bits are only ever set, so the passes must end. A rule such as <A> ::= <B> x may need a
    // second pass if <B> gains symbols after <A> was visited.
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t r = 0; r < head.size(); ++r) {
        bool allNullable = true;
        for (int x : Body(static_cast<int>(r))) {
          for (int k = 0; k < symbolCount; ++k) {
            if (first[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)] &&
                !first[static_cast<std::size_t>(head[r])][static_cast<std::size_t>(k)]) {
              first[static_cast<std::size_t>(head[r])][static_cast<std::size_t>(k)] = true;
              changed = true;
            }
          }
          // A symbol that cannot vanish hides what follows it from First. With <A> ::= <B> x and
          // <B> nullable, <A> receives First of <B> and also x; otherwise x is left out. An empty
          // body skips this loop, so its head becomes nullable at once.
          if (!nullable[static_cast<std::size_t>(x)]) {
            allNullable = false;
            break;
          }
        }
        if (allNullable && !nullable[static_cast<std::size_t>(head[r])]) {
          nullable[static_cast<std::size_t>(head[r])] = true;
          changed = true;
        }
      }
    }
  }

  // First of body[from..] followed by `then`; `then` is used only when the
  // rest is nullable.
  std::set<int> FirstOf(const std::vector<int>& b, std::size_t from, const std::set<int>& then) const {
    // When from equals b.size() the loop does not run and the result is just `then`. For <S> ::=
    // <L> '=' <R> with from 1 the result is { = }, and `then` is not used.
    std::set<int> out;
    for (std::size_t i = from; i < b.size(); ++i) {
      for (int k = 0; k < symbolCount; ++k) {
        if (first[static_cast<std::size_t>(b[i])][static_cast<std::size_t>(k)]) out.insert(k);
      }
      if (!nullable[static_cast<std::size_t>(b[i])]) return out;
    }
    out.insert(then.begin(), then.end());
    return out;
  }

  // Returns -1 for a complete item. Symbol indexes start at 0, so callers can test the sign.
  int Next(const Core& c) const {
    const auto& b = Body(c.first);
    return c.second < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(c.second)] : -1;
  }

  // The set rejects items already present, which ends the loop for left-recursive rules. It also
  // returns the items sorted, so equal states give equal vectors and can serve as map keys.
  std::vector<Core> Closure0(std::set<Core> items) const {
    std::deque<Core> work(items.begin(), items.end());
    while (!work.empty()) {
      const Core c = work.front();
      work.pop_front();
      const int x = Next(c);
      if (x < 0 || !IsNonterminal(x)) continue;
      for (std::size_t r = 0; r < head.size(); ++r) {
        if (head[r] == x && items.insert({static_cast<int>(r), 0}).second) work.push_back({static_cast<int>(r), 0});
      }
    }
    return {items.begin(), items.end()};
  }

  void BuildLR0() {
    std::map<std::vector<Core>, int> index;
    lr0.push_back(Closure0({{-1, 0}}));
    index[lr0[0]] = 0;
    // lr0 grows while it is walked, hence the index instead of iterators. The loop over lr0[i]
    // finishes before push_back can move the vector's storage.
    for (std::size_t i = 0; i < lr0.size(); ++i) {
      lr0Goto.emplace_back();
      // An ordered map on purpose: targets are discovered in ascending symbol index, and that
      // order fixes the state numbers compared later.
      std::map<int, std::set<Core>> kernels;
      for (const Core& c : lr0[i]) {
        const int x = Next(c);
        if (x >= 0 && x != endSymbol) kernels[x].insert({c.first, c.second + 1});
      }
      for (const auto& [x, kernel] : kernels) {
        std::vector<Core> target = Closure0(kernel);
        // The candidate number is lr0.size() before the push, exactly the place a new state will
        // take. For a known state emplace changes nothing and returns the existing number.
        auto [it, added] = index.emplace(target, static_cast<int>(lr0.size()));
        if (added) lr0.push_back(target);
        lr0Goto[i][x] = it->second;
      }
    }
  }

  using LR1State = std::map<Core, std::set<int>>;

  LR1State Closure1(LR1State items) const {
    std::deque<Core> work;
    for (const auto& [c, la] : items) work.push_back(c);
    while (!work.empty()) {
      const Core c = work.front();
      work.pop_front();
      const int x = Next(c);
      if (x < 0 || !IsNonterminal(x)) continue;
      // The lookaheads are read when the item is taken from the queue, not when it was added, so
      // they include what has arrived meanwhile. For the start item the rest of the body is the
      // end symbol, so the start symbol's rules get { EOF }.
      const std::set<int> la = FirstOf(Body(c.first), static_cast<std::size_t>(c.second) + 1, items[c]);
      for (std::size_t r = 0; r < head.size(); ++r) {
        if (head[r] != x) continue;
        const Core item{static_cast<int>(r), 0};
        // Size alone would miss a new item with no lookaheads. That happens when the rest of the
        // body holds a nonterminal that is not nullable and has an empty First, such as <B> with
        // the single rule <B> ::= <B>. The item must still be queued, or its own closure would be
        // lost and the core would not match any LR(0) state.
        const bool added = items.find(item) == items.end();
        std::set<int>& into = items[item];
        const std::size_t before = into.size();
        into.insert(la.begin(), la.end());
        // An item whose lookaheads grew is queued again so that the growth reaches the items
        // derived from it.
        if (added || into.size() != before) work.push_back(item);
      }
    }
    return items;
  }

  // Canonical LR(1), each state then merged into the LR(0) state of its core.
  void BuildLALR() {
    // Both the LR(0) vectors and the keys of an LR1State are in sorted Core order, so a core can
    // be looked up as it stands. The at() below throws if the two automata disagree.
    std::map<std::vector<Core>, int> lr0Index;
    for (std::size_t i = 0; i < lr0.size(); ++i) lr0Index[lr0[i]] = static_cast<int>(i);
    lookaheads.assign(lr0.size(), {});
    // The key includes the lookaheads, so states with one core but different lookaheads remain
    // separate here and meet only in lookaheads.
    std::map<LR1State, int> index;
    // The start item has an empty lookahead set because EOF already stands in its body.
    std::vector<LR1State> states{Closure1({{{-1, 0}, {}}})};
    index[states[0]] = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
      std::vector<Core> core;
      for (const auto& [c, la] : states[i]) core.push_back(c);
      auto& merged = lookaheads[static_cast<std::size_t>(lr0Index.at(core))];
      for (const auto& [c, la] : states[i]) merged[c].insert(la.begin(), la.end());
      std::map<int, LR1State> kernels;
      for (const auto& [c, la] : states[i]) {
        const int x = Next(c);
        // Moving the dot leaves an item's lookaheads unchanged.
        if (x >= 0 && x != endSymbol) kernels[x][{c.first, c.second + 1}].insert(la.begin(), la.end());
      }
      for (auto& [x, kernel] : kernels) {
        LR1State target = Closure1(std::move(kernel));
        // emplace copies target as the key, so it is still intact to be moved into states when it
        // proves new.
        if (index.emplace(target, static_cast<int>(states.size())).second) states.push_back(std::move(target));
      }
    }
    lr1Count = states.size();
  }

  // The actions of LR(0) state i as the construction orders them: Accept,
  // then Shift and Goto by symbol index, then the Reduce actions of the
  // complete items (dot furthest right first, then rule index) by lookahead,
  // a Shift winning over a Reduce and a second Reduce appended.
  std::string Actions(int i, const VORNParser& t) const {
    struct A {
      int symbol, code, value;
    };
    std::vector<A> actions;
    for (const Core& c : lr0[static_cast<std::size_t>(i)]) {
      if (Next(c) == endSymbol) actions.push_back({endSymbol, LRActionAccept, 0});
    }
    // The table lists terminals before nonterminals, so walking the map by symbol index puts the
    // Shifts ahead of the Gotos.
    for (const auto& [x, target] : lr0Goto[static_cast<std::size_t>(i)]) {
      actions.push_back({x, IsNonterminal(x) ? LRActionGoto : LRActionShift, target});
    }
    std::vector<Core> complete;
    for (const Core& c : lr0[static_cast<std::size_t>(i)]) {
      if (Next(c) < 0) complete.push_back(c);
    }
    // An item with dot 3 of rule 5 comes before one with dot 1 of rule 2, and completed empty
    // rules, with dot 0, come last. The start rule is not among them, since no state is built past
    // its end symbol.
    std::sort(complete.begin(), complete.end(), [](const Core& a, const Core& b) {
      return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (const Core& c : complete) {
      for (int k : lookaheads[static_cast<std::size_t>(i)].at(c)) {
        // Points into actions, so it may be used only until the push_back below, which can move
        // the elements.
        const A* present = nullptr;
        for (const A& a : actions) {
          if (a.symbol == k) {
            present = &a;
            break;
          }
        }
        // Only a Shift suppresses the Reduce. An Accept on EOF does not: with <S> ::= <S> in the
        // grammar, the state after <S> lists both the Accept and the Reduce for EOF.
        if (present && present->code == LRActionShift) continue;
        if (present && present->code == LRActionReduce && present->value == c.first) continue;
        actions.push_back({k, LRActionReduce, c.first});
      }
    }
    // Must follow the format of DumpActions to the letter, because the two strings are compared as
    // a whole.
    std::string out = std::to_string(i) + ":";
    for (const A& a : actions) {
      const Symbol& s = *t.SymbolTableEntry(a.symbol);
      out += " " + U8(s.Kind() == SymbolKindNonterminal ? s.Text() : s.Name()) + " " +
             U8(LRAction::ActionNameShort(a.code)) + (a.code == LRActionAccept ? "" : std::to_string(a.value));
    }
    return out;
  }
};

// Builds the tables, then checks state count, numbering, every action and
// every configuration's lookaheads against the reference.
void CheckAgainstReference(std::size_t* lr1Count = nullptr) {
  // Clearing the logs makes the warning and error counts read by the tests belong to this grammar
  // alone.
  Builder::ResetLogs();
  LRConstruction::Reset();
  Reference ref;
  ref.Load();
  ref.BuildLR0();
  ref.BuildLALR();
  // Stored before the first ASSERT, which would leave the function early.
  if (lr1Count) *lr1Count = ref.lr1Count;
  LRConstruction::BuildLALR();
  const LRStateList& states = LRConstruction::LRStateTable();
  // Fatal, because a differing count would let the loop index past the end of the reference's
  // vectors.
  ASSERT_EQ(states.Count(), static_cast<std::int32_t>(ref.lr0.size()));
  const VORNParser& tables = ParserBase::GrammarTables();
  for (std::int32_t i = 0; i < states.Count(); ++i) {
    SCOPED_TRACE("state " + std::to_string(i));
    LRState& s = *states.Get(i);
    std::vector<Core> core;
    // Kept in the construction's own order, since core[c] must name configuration c when
    // lookaheads are compared. The sorted copy is for the comparison with the reference, so order
    // within a state is not checked.
    for (std::int32_t c = 0; c < s.ConfigCount(); ++c) core.push_back({s.Config(c)->RuleIndex(), s.Config(c)->Position});
    std::vector<Core> sorted = core;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, ref.lr0[static_cast<std::size_t>(i)]);
    for (std::int32_t c = 0; c < s.ConfigCount(); ++c) {
      const LRConfiguration& config = *s.Config(c);
      std::set<int> ours(config.LookaheadSet.Items().begin(), config.LookaheadSet.Items().end());
      ASSERT_EQ(ours, ref.lookaheads[static_cast<std::size_t>(i)].at(core[static_cast<std::size_t>(c)]))
          << U8(config.Text(u"^"));
    }
    ASSERT_EQ(DumpActions(i), ref.Actions(i, tables));
  }
}

class LALRReferenceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LRConstruction::Reset();
    Builder::ResetLogs();
    // With no rules, just EOF and Error stay in the symbol table and the start index becomes -1.
    LoadGrammar({});
  }
};

// The grammar that LR(0) lookaheads by Follow sets (SLR) cannot handle; its
// figures are the well-known ones: 10 LR(0) item sets, 14 canonical LR(1)
// states, and R ::= L ^ with lookahead = and EOF once merged.
TEST_F(LALRReferenceTest, AssignmentGrammarOfTheTextbooks) {
  LoadGrammar({"<S> ::= <L> '=' <R>", "<S> ::= <R>", "<L> ::= '*' <R>", "<L> ::= id", "<R> ::= <L>"});
  std::size_t lr1 = 0;
  CheckAgainstReference(&lr1);
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 10);
  // This count comes from the reference alone, so it checks the reference itself against the known
  // figure.
  EXPECT_EQ(lr1, 14u);
  // Symbols: EOF 0, Error 1, * 2, = 3, id 4, L 5, R 6, S 7. State 0 goes to
  // *, id, L, R, S as states 1 to 5; state 1 (after *) reaches L as state 6.
  EXPECT_EQ(DumpConfigs(3), "<S> ::= <L> ^ '=' <R> [EOF]\n<R> ::= <L> ^ [EOF]");
  // Rule 4 is <R> ::= <L>. Its Reduce appears on EOF only, although = can follow <R> elsewhere, so
  // the Shift on = to state 8 meets no conflict.
  EXPECT_EQ(DumpActions(3), "3: = s8 EOF r4");
  // Two canonical states share this core: one reached through a * on the left of =, with
  // lookaheads = and EOF, and one from the right side, with EOF alone. Merging gives their union.
  EXPECT_EQ(DumpConfigs(6), "<R> ::= <L> ^ [EOF =]");
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 0);
}

std::vector<std::string> ExpressionGrammar() {
  // Fourteen precedence levels: assignment (right), conditional, eight left
  // binary levels, power (right), prefix, postfix, primary.
  std::vector<std::string> g = {
      "<Expr> ::= <Assign>",
      "<Assign> ::= <Cond> '=' <Assign>", "<Assign> ::= <Cond> '+=' <Assign>", "<Assign> ::= <Cond>",
      "<Cond> ::= <Or> '?' <Expr> ':' <Cond>", "<Cond> ::= <Or>",
  };
  // Operators such as '<' and '<=' stay terminals once their quotes are dropped, because
  // IsNonterminalToken asks for more than two characters with brackets at both ends.
  const std::vector<std::pair<std::string, std::vector<std::string>>> levels = {
      {"Or", {"||"}},      {"And", {"&&"}},         {"BitOr", {"|"}},          {"BitXor", {"xor"}},
      {"BitAnd", {"&"}},   {"Eq", {"==", "!="}},    {"Rel", {"<", ">", "<=", ">="}},
      {"Shift", {"<<", ">>"}}, {"Add", {"+", "-"}}, {"Mul", {"*", "/", "%"}},
  };
  // Each level recurses on its left and takes the next level as its right operand: Add gives <Add>
  // ::= <Add> '+' <Mul>, the same for '-', then <Add> ::= <Mul>. The last level, Mul, hands over
  // to <Pow>.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string self = "<" + levels[i].first + ">";
    const std::string next = i + 1 < levels.size() ? "<" + levels[i + 1].first + ">" : "<Pow>";
    for (const auto& op : levels[i].second) g.push_back(self + " ::= " + self + " '" + op + "' " + next);
    g.push_back(self + " ::= " + next);
  }
  const std::vector<std::string> rest = {
      "<Pow> ::= <Unary> '**' <Pow>", "<Pow> ::= <Unary>",
      "<Unary> ::= '-' <Unary>", "<Unary> ::= '!' <Unary>", "<Unary> ::= '~' <Unary>", "<Unary> ::= '++' <Unary>",
      "<Unary> ::= <Postfix>",
      "<Postfix> ::= <Postfix> '[' <Expr> ']'", "<Postfix> ::= <Postfix> '(' <Args> ')'",
      "<Postfix> ::= <Postfix> '.' id", "<Postfix> ::= <Postfix> '++'", "<Postfix> ::= <Primary>",
      "<Args> ::= <ArgList>", "<Args> ::=", "<ArgList> ::= <ArgList> ',' <Expr>", "<ArgList> ::= <Expr>",
      "<Primary> ::= id", "<Primary> ::= num", "<Primary> ::= '(' <Expr> ')'",
  };
  g.insert(g.end(), rest.begin(), rest.end());
  return g;
}

// Declarations and statements on top of ExpressionGrammar, whose rules are appended and share
// <Primary> with the literals here. The label rule id ':' <Stmt> causes no conflict, because an id
// that begins an expression statement is not directly followed by ':'.
std::vector<std::string> LanguageGrammar() {
  std::vector<std::string> g = {
      "<Program> ::= <DeclList>",
      "<DeclList> ::= <DeclList> <Decl>", "<DeclList> ::= <Decl>",
      "<Decl> ::= <VarDecl>", "<Decl> ::= <FuncDecl>", "<Decl> ::= <TypeDecl>", "<Decl> ::= <ConstDecl>",
      "<VarDecl> ::= var <IdList> ':' <Type> <OptInit> ';'",
      "<OptInit> ::= '=' <Expr>", "<OptInit> ::=",
      "<IdList> ::= <IdList> ',' id", "<IdList> ::= id",
      "<ConstDecl> ::= const id '=' <Expr> ';'",
      "<TypeDecl> ::= type id '=' <Type> ';'", "<TypeDecl> ::= type id '=' record <FieldList> end ';'",
      "<FieldList> ::= <FieldList> <Field>", "<FieldList> ::= <Field>",
      "<Field> ::= id ':' <Type> ';'",
      "<Type> ::= id", "<Type> ::= int", "<Type> ::= bool", "<Type> ::= string",
      "<Type> ::= array '[' <Expr> ']' of <Type>", "<Type> ::= '^' <Type>",
      "<FuncDecl> ::= func id '(' <OptParams> ')' <OptRet> <Block>",
      "<FuncDecl> ::= proc id '(' <OptParams> ')' <Block>",
      "<OptParams> ::= <ParamList>", "<OptParams> ::=",
      "<ParamList> ::= <ParamList> ',' <Param>", "<ParamList> ::= <Param>",
      "<Param> ::= id ':' <Type>", "<Param> ::= var id ':' <Type>",
      "<OptRet> ::= ':' <Type>", "<OptRet> ::=",
      "<Block> ::= '{' <StmtList> '}'",
      "<StmtList> ::= <StmtList> <Stmt>", "<StmtList> ::=",
      "<Stmt> ::= <VarDecl>", "<Stmt> ::= <Block>",
      "<Stmt> ::= if '(' <Expr> ')' <Stmt>", "<Stmt> ::= if '(' <Expr> ')' <Stmt> else <Stmt>",
      "<Stmt> ::= while '(' <Expr> ')' <Stmt>", "<Stmt> ::= do <Stmt> while '(' <Expr> ')' ';'",
      "<Stmt> ::= for '(' <OptExpr> ';' <OptExpr> ';' <OptExpr> ')' <Stmt>",
      "<Stmt> ::= return <OptExpr> ';'", "<Stmt> ::= break ';'", "<Stmt> ::= continue ';'",
      "<Stmt> ::= <Expr> ';'", "<Stmt> ::= ';'", "<Stmt> ::= id ':' <Stmt>",
      "<Stmt> ::= switch '(' <Expr> ')' '{' <CaseList> '}'",
      "<CaseList> ::= <CaseList> <Case>", "<CaseList> ::=",
      "<Case> ::= case <Expr> ':' <StmtList>", "<Case> ::= default ':' <StmtList>",
      "<OptExpr> ::= <Expr>", "<OptExpr> ::=",
      "<Primary> ::= str", "<Primary> ::= true", "<Primary> ::= false", "<Primary> ::= nil",
      "<Primary> ::= new <Type>",
  };
  const auto expr = ExpressionGrammar();
  g.insert(g.end(), expr.begin(), expr.end());
  return g;
}

TEST_F(LALRReferenceTest, ExpressionGrammarWithFourteenLevels) {
  LoadGrammar(ExpressionGrammar());
  // Guards the size of the test: the lists add up to 6 + 28 + 19 = 53 rules.
  ASSERT_GE(ParserBase::GrammarTables().RuleTableCount(), 45);
  CheckAgainstReference();
  // Pinned from the reference LR(0) automaton above.
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 90);
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 0);
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassError), 0);
}

TEST_F(LALRReferenceTest, SmallProgrammingLanguage) {
  LoadGrammar(LanguageGrammar(), "Program");
  ASSERT_GE(ParserBase::GrammarTables().RuleTableCount(), 100);
  // The reference drops a Reduce where a Shift exists, so both sides must attach the else in "if
  // (a) if (b) x; else y;" to the inner if.
  CheckAgainstReference();
  // Pinned from the reference LR(0) automaton above.
  EXPECT_EQ(LRConstruction::LRStateTable().Count(), 235);
  // The dangling else is the one conflict: a warning, resolved by the shift.
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 1);
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassError), 0);
}

// Random small grammars, with empty rules, cycles and unreachable parts.
TEST_F(LALRReferenceTest, RandomGrammars) {
  // The standard fixes the output of mt19937 for a given seed, and plain remainders avoid
  // library-dependent distributions, so a failing round number can be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int nonterminals = 2 + static_cast<int>(random() % 6);
    const int terminals = 1 + static_cast<int>(random() % 5);
    std::vector<std::string> rules;
    for (int n = 0; n < nonterminals; ++n) {
      // At least one rule per nonterminal, so no body can refer to a nonterminal without rules.
      // Lengths run from 0, an empty rule, to 4.
      const int count = 1 + static_cast<int>(random() % 3);
      for (int k = 0; k < count; ++k) {
        std::string text = "<N" + std::to_string(n) + "> ::=";
        const int length = static_cast<int>(random() % 5);
        for (int i = 0; i < length; ++i) {
          if (random() % 2) text += " <N" + std::to_string(random() % nonterminals) + ">";
          else text += " t" + std::to_string(random() % terminals);
        }
        // Identical rules may occur twice. They keep separate rule indexes and so can compete as
        // two Reduces.
        rules.push_back(text);
      }
    }
    LoadGrammar(rules, "N0");
    Reference probe;
    probe.Load();
    bool producesTerminals = false;
    for (int k = 0; k < probe.symbolCount; ++k) {
      producesTerminals = producesTerminals ||
                          probe.first[static_cast<std::size_t>(ParserBase::GrammarTables().StartSymbolIndex())]
                                     [static_cast<std::size_t>(k)];
    }
    // An empty First means the start symbol derives no string that begins with a terminal, for
    // example when <N0> ::= is its one rule. The construction is expected to produce no states
    // then, so there is nothing to compare.
    if (!producesTerminals) {
      // This branch bypasses CheckAgainstReference, so it has to clear the previous round's states
      // itself.
      LRConstruction::Reset();
      LRConstruction::BuildLALR();
      EXPECT_EQ(LRConstruction::LRStateTable().Count(), 0);
      continue;
    }
    CheckAgainstReference();
    // An ASSERT inside CheckAgainstReference leaves just that function, so the loop has to stop
    // itself.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
