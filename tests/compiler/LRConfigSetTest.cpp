/*
 * Pins down how LR configurations are ordered, compared and merged, alone and inside the sorted
 * sets that hold them. The core, meaning rule number and dot position, decides order and identity,
 * while lookaheads only travel with it; the single configuration is tested first because the sets
 * sort and merge by that core. Most set tests build their input through the same small helpers and
 * read the result back as a string of cores. The last tests use a global yield hook and a static
 * lookup from cores to state numbers, so they put the shared counter or table into a known state
 * before relying on it.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "compiler/LRConfigSet.h"
#include "engine/Hooks.h"

namespace {

SymbolPtr Sym(const char16_t* name, std::int32_t kind, std::int32_t index = -1) {
  return std::make_shared<Symbol>(name, kind, index);
}

// Rule n: <A> ::= a b c (three symbols), numbered n.
RulePtr MakeRule(std::int32_t index, std::int32_t length = 3) {
  auto rule = std::make_shared<Rule>();
  rule->SetRuleNonterminal(Sym(u"A", SymbolKindNonterminal, 10));
  const char16_t* names[] = {u"a", u"b", u"c", u"d"};
  // The symbol index equals its place in the rule: a is 0, b is 1, c is 2. The names wrap after
  // four, so a length of 5 would end in a second "a" with index 4.
  for (std::int32_t i = 0; i < length; ++i) rule->AddSymbol(Sym(names[i % 4], SymbolKindTerminal, i));
  rule->SetTableIndex(index);
  return rule;
}

// Builds a new Rule on each call, so two configurations with the same number never share a rule
// pointer. Tests that expect them to be equal therefore prove that comparison goes by number and
// position. With the default three symbols, positions run from 0 to 3, and 3 is a completed rule.
LRConfigurationPtr Config(std::int32_t rule, std::int32_t position, NumberSet lookaheads = {}) {
  return std::make_shared<LRConfiguration>(MakeRule(rule), position, std::move(lookaheads));
}

// Lists the cores in set order as rule.position, so rule 1 with the dot at 2 reads "1.2".
// Lookaheads are left out and have to be checked separately.
std::string Cores(const LRConfigSet& set) {
  std::string out;
  for (const auto& c : set.Items()) {
    if (!out.empty()) out += " ";
    out += std::to_string(c->RuleIndex()) + "." + std::to_string(c->Position);
  }
  return out;
}

TEST(LRConfiguration, CoreIgnoresLookaheads) {
  auto a = Config(3, 1, {5});
  auto b = Config(3, 1, {6, 7});
  EXPECT_TRUE(a->IsEqualTo(*b));
  EXPECT_TRUE(a->HasEqualCore(*b));
  EXPECT_FALSE(a->IsLessThan(*b));
  EXPECT_FALSE(a->IsGreaterThan(*b));
  // The dot furthest right first, then the smaller rule.
  EXPECT_TRUE(Config(9, 2)->IsLessThan(*Config(1, 1)));
  EXPECT_TRUE(Config(1, 1)->IsLessThan(*Config(2, 1)));
  EXPECT_TRUE(Config(2, 1)->IsGreaterThan(*Config(1, 1)));
  // The start rule (-1) sorts before every table rule at position 0.
  auto start = std::make_shared<LRConfiguration>(std::make_shared<Rule>(), 0);
  EXPECT_TRUE(start->IsLessThan(*Config(0, 0)));
}

// The code is read from the left side: 1 for a proper subset, 2 for equal lookaheads, 3 for a
// member the right side lacks, 4 for another core. The core is decided first, since rule 4 against
// rule 3 gives 4 although both hold {1}.
TEST(LRConfiguration, CompareToCodes) {
  struct Case {
    std::int32_t rule, position;
    NumberSet mine, theirs;
    std::int32_t code;
  } cases[] = {
      {4, 1, {1}, {1}, 4},        // other core
      {3, 1, {1, 2}, {1, 2}, 2},  // equal lookaheads
      {3, 1, {}, {}, 2},
      {3, 1, {1}, {1, 2}, 1},     // a proper subset
      {3, 1, {}, {2}, 1},
      {3, 1, {1, 3}, {1, 2}, 3},  // a member the other lacks
      {3, 1, {1, 2}, {1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Config(c.rule, c.position, c.mine)->CompareTo(*Config(3, 1, c.theirs)), c.code);
  }
}

TEST(LRConfiguration, SymbolsAroundTheDot) {
  auto c = Config(0, 1);  // <A> ::= a ^ b c
  EXPECT_FALSE(c->IsComplete());
  EXPECT_EQ(c->SymbolCount(), 3);
  // Counts the symbols behind the next one: 3 symbols - position 1 - 1 = 1. For the completed rule
  // below the same sum is 3 - 3 - 1 = -1, so callers can't take the count to be zero or more.
  EXPECT_EQ(c->LookaheadCount(), 1);
  EXPECT_EQ(c->NextSymbol()->Name(), u"b");
  // Offset 0 is the symbol after NextSymbol(), not NextSymbol() itself.
  EXPECT_EQ(c->Lookahead(0)->Name(), u"c");
  EXPECT_EQ(c->Lookahead(1), nullptr);
  auto done = Config(0, 3);
  EXPECT_TRUE(done->IsComplete());
  EXPECT_EQ(done->LookaheadCount(), -1);
  EXPECT_EQ(done->NextSymbol(), nullptr);
  EXPECT_EQ(done->Lookahead(0), nullptr);
}

TEST(LRConfiguration, TextPutsTheMarkerAtTheDot) {
  auto stm = std::make_shared<Rule>();
  stm->SetRuleNonterminal(Sym(u"Stm", SymbolKindNonterminal));
  for (auto s : {Sym(u"if", SymbolKindTerminal), Sym(u"Exp", SymbolKindNonterminal), Sym(u"then", SymbolKindTerminal),
                 Sym(u"Stm", SymbolKindNonterminal)}) {
    stm->AddSymbol(s);
  }
  EXPECT_EQ(LRConfiguration(stm, 2).Text(u"^"), u"<Stm> ::= if <Exp> ^ then <Stm>");
  EXPECT_EQ(LRConfiguration(stm, 0).Text(u"^"), u"<Stm> ::= ^ if <Exp> then <Stm>");
  // Position 4 equals the symbol count, so no symbol is left to stand behind the marker and it
  // closes the text. The empty rule below meets the same case at position 0.
  EXPECT_EQ(LRConfiguration(stm, 4).Text(u"^"), u"<Stm> ::= if <Exp> then <Stm> ^");
  auto empty = std::make_shared<Rule>();
  empty->SetRuleNonterminal(Sym(u"A", SymbolKindNonterminal));
  EXPECT_EQ(LRConfiguration(empty, 0).Text(u"^"), u"<A> ::= ^");
}

TEST(LRConfigSet, AddKeepsOrderAndMergesEqualCores) {
  LRConfigSet set;
  EXPECT_TRUE(set.Add(Config(2, 0, {1})));
  EXPECT_TRUE(set.Add(Config(1, 2)));
  EXPECT_TRUE(set.Add(Config(0, 0)));
  EXPECT_TRUE(set.Add(Config(5, 2)));
  // Dot position 2 comes first with rules 1 and 5, then position 0 with rules 0 and 2. The
  // configuration added first, 2.0, has thus moved to index 3, which the following lines rely on.
  EXPECT_EQ(Cores(set), "1.2 5.2 0.0 2.0");
  // Adding had set the flag, so it is cleared here to show that the next Add sets it again.
  set.Get(3)->Modified = false;
  // Lookaheads all present: false, but the present configuration is marked.
  EXPECT_FALSE(set.Add(Config(2, 0, {1})));
  EXPECT_TRUE(set.Get(3)->Modified);
  auto inheriting = Config(2, 0, {4});
  inheriting->InheritLookahead = true;
  // Returns true because lookahead 4 is new, although no configuration is added. The inherit flag
  // is merged into the stored configuration along with the lookahead.
  EXPECT_TRUE(set.Add(inheriting));
  EXPECT_EQ(set.Count(), 4);
  EXPECT_EQ(set.Get(3)->LookaheadSet, (NumberSet{1, 4}));
  EXPECT_TRUE(set.Get(3)->InheritLookahead);
  // The set stores the objects it is given.
  auto mine = Config(3, 1);
  set.Add(mine);
  EXPECT_EQ(set.Config(set.MemberIndex(*mine)), mine);
  EXPECT_TRUE(mine->Modified);
  EXPECT_EQ(set.Config(-1), nullptr);
  EXPECT_EQ(set.Config(set.Count()), nullptr);
}

// MemberIndex and InsertPosition against a plain ordered set of cores.
TEST(LRConfigSet, SearchesAgreeWithAnOrderedReference) {
  // Pairs are (rule, position), and the order is the one the set keeps: larger position first,
  // then smaller rule.
  auto before = [](std::pair<int, int> a, std::pair<int, int> b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  };
  // The fixed seed makes a failing round repeatable. Only 6 * 4 = 24 cores exist, so 40 steps must
  // repeat some and both the found and the missing case occur in each round.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    LRConfigSet set;
    std::set<std::pair<int, int>, decltype(before)> reference(before);
    for (int step = 0; step < 40; ++step) {
      const int rule = static_cast<int>(random() % 6), position = static_cast<int>(random() % 4);
      const LRConfiguration probe(MakeRule(rule), position);
      const auto it = reference.find({rule, position});
      const int expectedIndex = it == reference.end() ? -1 : static_cast<int>(std::distance(reference.begin(), it));
      // A core already present has no insert position and gives -1. Otherwise the answer is the
      // number of cores sorting before it: with 1.2 and 0.0 present, 5.2 belongs at 1.
      const int expectedInsert =
          it != reference.end()
              ? -1
              : static_cast<int>(std::distance(reference.begin(), reference.lower_bound({rule, position})));
      ASSERT_EQ(set.MemberIndex(probe), expectedIndex);
      ASSERT_EQ(set.InsertPosition(probe), expectedInsert);
      ASSERT_EQ(set.Add(Config(rule, position)), it == reference.end());
      // The reference grows last, because the expected values describe the set as it was before
      // Add.
      reference.insert({rule, position});
    }
  }
}

TEST(LRConfigSet, UnionWithMergesSortedAndTakesReferences) {
  LRConfigSet empty;
  LRConfigSet set;
  set.Add(Config(1, 1, {2}));
  set.Get(0)->Modified = true;
  // An empty argument leaves the flags alone, unlike a union that meets an equal core without
  // growing it, which clears the flag.
  EXPECT_FALSE(set.UnionWith(empty));
  EXPECT_TRUE(set.Get(0)->Modified);

  LRConfigSet target;
  EXPECT_TRUE(target.UnionWith(set));
  // Compares pointers: the target holds the same object as the source, so a change made through
  // one set shows in the other.
  EXPECT_EQ(target.Config(0), set.Config(0));

  LRConfigSet b;
  b.Add(Config(1, 1, {2}));  // nothing new
  b.Add(Config(0, 0, {9}));  // a new core
  LRConfigSet a;
  a.Add(Config(1, 1, {2}));
  a.Add(Config(2, 0, {3}));
  a.Get(0)->Modified = true;
  // True only because of the new core 0.0; the equal core 1.1 brings nothing.
  EXPECT_TRUE(a.UnionWith(b));
  EXPECT_EQ(Cores(a), "1.1 0.0 2.0");
  EXPECT_FALSE(a.Get(0)->Modified);  // met an equal core and did not grow
  EXPECT_EQ(a.Config(1), b.Config(1));

  LRConfigSet c;
  c.Add(Config(2, 0, {4}));
  // Core 2.0 now sits at index 2, since 0.0 was inserted before it. Its lookaheads grow from {3}
  // to {3, 4}; repeating the union adds nothing and clears the flag again.
  EXPECT_TRUE(a.UnionWith(c));
  EXPECT_TRUE(a.Get(2)->Modified);
  EXPECT_EQ(a.Get(2)->LookaheadSet, (NumberSet{3, 4}));
  EXPECT_FALSE(a.UnionWith(c));
  EXPECT_FALSE(a.Get(2)->Modified);
}

// These codes differ from those of a single configuration: 1 for equal lookaheads throughout, 0
// when the left side only lacks some, 2 when it has one the right side lacks, 3 for other sizes or
// cores. One extra member is enough for 2, as {1, 2} against {1} shows, even though {5} lies
// within {5, 6}.
TEST(LRConfigSet, CompareToCodes) {
  auto make = [](std::initializer_list<std::pair<std::int32_t, NumberSet>> items) {
    auto s = std::make_shared<LRConfigSet>();
    for (const auto& [rule, la] : items) s->Add(Config(rule, 1, la));
    return s;
  };
  struct Case {
    std::shared_ptr<LRConfigSet> a, b;
    std::int32_t code;
  } cases[] = {
      {make({{1, {1}}}), make({{1, {1}}, {2, {1}}}), 3},  // sizes differ
      {make({}), make({}), 1},
      {make({{1, {1}}}), make({{2, {1}}}), 3},             // cores differ
      {make({{1, {1}}, {2, {5}}}), make({{1, {1}}, {2, {4}}}), 2},
      {make({{1, {1, 2}}, {2, {5}}}), make({{1, {1}}, {2, {5, 6}}}), 2},
      {make({{1, {1}}, {2, {}}}), make({{1, {1}}, {2, {4}}}), 0},
      {make({{1, {1}}, {2, {4}}}), make({{1, {1}}, {2, {4}}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.a->CompareTo(*c.b), c.code);
  }
}

TEST(LRConfigSet, SetOrderCountsFirstThenCores) {
  LRConfigSet one, two, other;
  one.Add(Config(5, 1));
  two.Add(Config(1, 1));
  two.Add(Config(2, 1));
  other.Add(Config(5, 2));
  // The count outranks the cores: one configuration is less than two, although 5.1 sorts after 1.1
  // and 2.1.
  EXPECT_TRUE(one.IsLessThan(two));
  EXPECT_TRUE(two.IsGreaterThan(one));
  // This is the reverse of the order inside a set, where 5.2 would stand before 5.1.
  EXPECT_TRUE(one.IsLessThan(other));  // same rule: the smaller position
  LRConfigSet same;
  same.Add(Config(5, 1, {3}));
  EXPECT_FALSE(one.IsLessThan(same));
  EXPECT_FALSE(one.IsGreaterThan(same));
  EXPECT_TRUE(one.EqualCore(same));
  EXPECT_TRUE(one.IsEqualTo(same));
}

// The hook is a plain function that can't capture a local, so the count lives at namespace scope
// and must be zeroed before each use.
int yields = 0;
void CountYield() { ++yields; }

TEST(LRConfigSet, ClearYieldsAfterEachConfiguration) {
  Hooks::ScopedHooks hooks;
  Hooks::SetYieldHook(&CountYield);
  yields = 0;
  LRConfigSet set;
  // The counter was zeroed before these calls, so the total of 5 covers the Adds as well as
  // Clear().
  for (int r = 0; r < 5; ++r) set.Add(Config(r, 1));
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(yields, 5);
}

TEST(LRConfigSetLookup, FindsStatesByCore) {
  // The table is static and would keep entries from earlier use, so the test empties it before and
  // after.
  LRConfigSetLookup::Clear();
  LRConfigSet probe;
  probe.Add(Config(1, 1));
  EXPECT_EQ(LRConfigSetLookup::StateIndex(probe), -1);
  auto a = std::make_shared<LRConfigSet>();
  a->Add(Config(1, 1, {3}));
  a->Add(Config(2, 0));
  LRConfigSetLookup::Add(a, 4);
  auto same = std::make_shared<LRConfigSet>();
  same->Add(Config(1, 1, {7}));
  same->Add(Config(2, 0));
  LRConfigSetLookup::Add(same, 9);  // equal core: the first state stays
  EXPECT_EQ(LRConfigSetLookup::Count(), 1);
  EXPECT_EQ(LRConfigSetLookup::StateIndex(*same), 4);
  EXPECT_EQ(LRConfigSetLookup::StateIndex(probe), -1);  // the kernel alone is another core
  // The kernel alone is enough here: the stored set also holds 2.0, whose dot is at the start, and
  // is still found. StateIndex above needs the whole core.
  EXPECT_EQ(LRConfigSetLookup::KernelStateIndex({{1, 1}}), 4);
  EXPECT_EQ(LRConfigSetLookup::KernelStateIndex({{1, 2}}), -1);
  EXPECT_EQ(LRConfigSetLookup::KernelStateIndex({{1, 1}, {3, 1}}), -1);
  LRConfigSetLookup::Clear();
  EXPECT_EQ(LRConfigSetLookup::StateIndex(*a), -1);
  EXPECT_EQ(LRConfigSetLookup::Count(), 0);
}

}  // namespace
