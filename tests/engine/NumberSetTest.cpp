/*
 * Checks NumberSet, a set of ints kept in ascending order, with hand-picked cases first and then
 * against std::set on random sets. Make builds the operands through Add, and AsStd copies the
 * contents into a std::set so that they can be compared. That copy hides wrong order and
 * duplicates, so Ascending looks at the stored order separately. The fixed cases also pin down
 * what std::set cannot show: result codes, the capacity after each kind of change, text output and
 * what an index out of range does.
 */
#include "engine/NumberSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

NumberSet Make(std::initializer_list<int> members) {
  NumberSet s;
  for (int m : members) s.Add(m);
  return s;
}

std::set<int> AsStd(const NumberSet& s) {
  std::set<int> out;
  for (auto m : s.Items()) out.insert(m);
  return out;
}

// Strict comparison, so a duplicate fails as well as a wrong order. With no members or one the
// loop does not run and the answer is true.
bool Ascending(const NumberSet& s) {
  for (int i = 1; i < s.Count(); ++i)
    if (s.Member(i - 1) >= s.Member(i)) return false;
  return true;
}

TEST(NumberSet, CompareToCases) {
  struct Case {
    std::initializer_list<int> a, b;
    int expected;
  } cases[] = {
      {{}, {1}, 2},         {{1}, {1}, 0},      {{1, 3}, {1, 2, 3, 4}, 2}, {{1, 5}, {1, 2, 3}, 1},
      {{1, 2}, {1}, 1},     {{}, {}, 0},        {{2, 4}, {1, 3}, 1},       {{1, 2, 3}, {1, 2, 4}, 1},
  };
  for (const auto& c : cases) {
    NumberSet a = Make(c.a), b = Make(c.b);
    SCOPED_TRACE(::testing::Message() << "a=" << a.Count() << " b=" << b.Count());
    // 0 means equal, 2 that a lies within b, and 1 anything else: {2, 4} against {1, 3} gives 1
    // although neither contains the other.
    EXPECT_EQ(a.CompareTo(b), c.expected);
  }
}

TEST(NumberSet, InitializeRangeReplacesOrLeavesUnchanged) {
  NumberSet s;
  s.InitializeRange(65, 65);
  EXPECT_EQ(AsStd(s), (std::set<int>{65}));
  NumberSet t = Make({1});
  t.InitializeRange(66, 65);
  EXPECT_EQ(AsStd(t), (std::set<int>{1}));
  t.InitializeRange(3, 6);
  EXPECT_EQ(AsStd(t), (std::set<int>{3, 4, 5, 6}));
  // A range allocates exactly its size: four members take 4 slots, not the 8 that (4 div 4 + 1) *
  // 4 would give.
  EXPECT_EQ(t.Capacity(), 4);
}

TEST(NumberSet, AddAfterRangeAndUnionKeepsOrder) {
  NumberSet s;
  s.InitializeRange(10, 20);
  s.Add(30);
  s.Add(5);
  s.Add(15);  // present
  s.Add(21);
  EXPECT_TRUE(Ascending(s));
  // 10 to 20 are 11 members; 30, 5 and 21 make 14, and the second 15 adds nothing.
  EXPECT_EQ(s.Count(), 14);
  NumberSet u = Make({2, 4});
  EXPECT_TRUE(u.UnionWith(Make({3})));
  u.Add(1);
  u.Add(5);
  u.Add(3);
  EXPECT_EQ(u.Text(u","), u"1,2,3,4,5");
}

TEST(NumberSet, UnionWithReportsWhetherSomethingWasAdded) {
  NumberSet s = Make({1, 2, 3});
  const int capacity = s.Capacity();
  EXPECT_FALSE(s.UnionWith(Make({1, 3})));
  // Make left 4 slots for 3 members, so a union that adds nothing must not trim the storage to the
  // exact count either.
  EXPECT_EQ(s.Capacity(), capacity);
  EXPECT_FALSE(s.UnionWith(NumberSet()));
  EXPECT_TRUE(s.UnionWith(Make({2, 9})));
  EXPECT_EQ(AsStd(s), (std::set<int>{1, 2, 3, 9}));
  EXPECT_EQ(s.Capacity(), 4);  // exactly the new count
}

TEST(NumberSet, StorageGrowsAndShrinksInStepsOfFour) {
  NumberSet s;
  EXPECT_EQ(s.Capacity(), 0);
  s.Add(1);
  EXPECT_EQ(s.Capacity(), 4);  // (1 div 4 + 1) * 4
  for (int i = 2; i <= 4; ++i) s.Add(i);
  EXPECT_EQ(s.Capacity(), 4);  // four members still fit
  s.Add(5);
  EXPECT_EQ(s.Capacity(), 8);
  for (int i = 6; i <= 9; ++i) s.Add(i);
  EXPECT_EQ(s.Capacity(), 12);
  s.Remove(9);  // 8 members in 12 slots: not more than 4 spare
  EXPECT_EQ(s.Capacity(), 12);
  s.Remove(8);  // 7 members: 5 spare, shrinks to (7 div 4 + 1) * 4
  EXPECT_EQ(s.Capacity(), 8);
  s.Clear();
  EXPECT_EQ(s.Capacity(), 0);
}

TEST(NumberSet, MembersOutOfRangeAndText) {
  NumberSet s = Make({1, 2, 3});
  EXPECT_EQ(s.Member(3), 0);
  EXPECT_EQ(s.Member(-1), 0);
  s.SetMember(5, 99);
  EXPECT_EQ(s.Text(u" "), u"1 2 3");
  EXPECT_EQ(Make({-1, 3}).Text(u", "), u"-1, 3");
  EXPECT_EQ(NumberSet().Text(u", "), u"");
}

TEST(NumberSet, SubsetTestIncludesEqualAndEmpty) {
  EXPECT_TRUE(Make({1}).IsProperSubsetOf(Make({1})));
  EXPECT_TRUE(NumberSet().IsProperSubsetOf(NumberSet()));
  EXPECT_TRUE(Make({2}).IsProperSubsetOf(Make({1, 2, 3})));
  EXPECT_FALSE(Make({2, 5}).IsProperSubsetOf(Make({1, 2, 3})));
}

TEST(NumberSet, AlgebraOfEmptySetsGivesEmptySets) {
  NumberSet a, b;
  EXPECT_EQ(a.Union(b).Count(), 0);
  EXPECT_EQ(a.Intersection(b).Count(), 0);
  EXPECT_EQ(a.Difference(b).Count(), 0);
}

// Every operation against std::set over random sets of a small domain.
TEST(NumberSet, AgreesWithStdSetOnRandomSets) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> value(-8, 24), size(0, 12);
  for (int round = 0; round < 2000; ++round) {
    std::set<int> ra, rb;
    NumberSet a, b;
    for (int n = size(rng); n > 0; --n) {
      int v = value(rng);
      ra.insert(v);
      a.Add(v);
    }
    for (int n = size(rng); n > 0; --n) {
      int v = value(rng);
      rb.insert(v);
      b.Add(v);
    }
    ASSERT_EQ(AsStd(a), ra);
    ASSERT_TRUE(Ascending(a));
    std::set<int> u = ra, in, d;
    u.insert(rb.begin(), rb.end());
    // Splits a's members: those also in b form the intersection, the rest the difference.
    for (int v : ra) (rb.count(v) ? in : d).insert(v);
    EXPECT_EQ(AsStd(a.Union(b)), u);
    EXPECT_EQ(AsStd(a.Intersection(b)), in);
    EXPECT_EQ(AsStd(a.Difference(b)), d);
    for (int v = -9; v <= 25; ++v) ASSERT_EQ(a.HasMember(v), ra.count(v) == 1) << v;
    const bool subset = std::includes(rb.begin(), rb.end(), ra.begin(), ra.end());
    EXPECT_EQ(a.IsProperSubsetOf(b), subset);
    // Equality is asked first because std::includes is also true for equal sets.
    EXPECT_EQ(a.CompareTo(b), ra == rb ? 0 : (subset ? 2 : 1));
    EXPECT_EQ(a.IsEqualSet(b), ra == rb);
    NumberSet c = a;
    EXPECT_EQ(c.UnionWith(b), u.size() > ra.size());
    EXPECT_EQ(AsStd(c), u);
    // The victim is often not in a, so removing an absent value is covered too.
    const int victim = value(rng);
    ra.erase(victim);
    a.Remove(victim);
    ASSERT_EQ(AsStd(a), ra);
    NumberSet copy;
    copy.Copy(b);
    EXPECT_EQ(AsStd(copy), rb);
  }
}

TEST(NumberSet, CopiesAreIndependent) {
  NumberSet a = Make({1, 2});
  NumberSet b = a;
  b.Add(3);
  EXPECT_EQ(a.Count(), 2);
}

}  // namespace
