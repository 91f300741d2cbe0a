// LRLookaheadSet against std::set as the plain reference, with copies that
// share blocks and unions that repeat, and its reading as a NumberSet.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "compiler/LRLookaheadSet.h"

namespace {

std::set<int> Members(const LRLookaheadSet& s) { return std::set<int>(s.Items().begin(), s.Items().end()); }

void ExpectSame(const LRLookaheadSet& s, const std::set<int>& ref) {
  EXPECT_EQ(Members(s), ref);
  EXPECT_EQ(s.Count(), static_cast<int>(ref.size()));
  EXPECT_EQ(s.Empty(), ref.empty());
  std::vector<std::int32_t> ascending(ref.begin(), ref.end());
  EXPECT_EQ(s.ToNumberSet(), NumberSet::FromSorted(ascending));
  EXPECT_TRUE(s == NumberSet::FromSorted(ascending));
}

// Random sets over 0..199 (four words), many of them copies of each other,
// changed by Add and UnionWith in random order: every set must keep its own
// members whatever its copies do, and every answer must match the reference.
TEST(LRLookaheadSetTest, MatchesAReferenceUnderSharingAndRepeatedUnions) {
  std::mt19937 random(11);
  constexpr int kSets = 12;
  std::vector<LRLookaheadSet> sets(kSets);
  std::vector<std::set<int>> refs(kSets);
  for (int step = 0; step < 4000; ++step) {
    const int a = static_cast<int>(random() % kSets);
    const int b = static_cast<int>(random() % kSets);
    switch (random() % 5) {
      case 0: {
        const int m = static_cast<int>(random() % 200);
        sets[a].Add(m);
        refs[a].insert(m);
        break;
      }
      case 1:
        sets[a] = sets[b];  // shares b's block
        refs[a] = refs[b];
        break;
      case 2: {
        std::set<int> grown = refs[a];
        grown.insert(refs[b].begin(), refs[b].end());
        EXPECT_EQ(sets[a].UnionWith(sets[b]), grown.size() != refs[a].size());
        refs[a] = grown;
        break;
      }
      case 3: {
        // The same union on two copies of one set: the second may take the
        // remembered result; both must be right and stay independent.
        const int c = (a + 1) % kSets;
        sets[c] = sets[a];
        refs[c] = refs[a];
        std::set<int> grown = refs[a];
        grown.insert(refs[b].begin(), refs[b].end());
        sets[a].UnionWith(sets[b]);
        sets[c].UnionWith(sets[b]);
        refs[a] = refs[c] = grown;
        sets[c].Add(199);
        refs[c].insert(199);
        break;
      }
      default:
        if (random() % 8 == 0) {
          sets[a].Clear();
          refs[a].clear();
        }
        break;
    }
    SCOPED_TRACE(step);
    ExpectSame(sets[a], refs[a]);
    ExpectSame(sets[b], refs[b]);
    const bool subset = std::includes(refs[b].begin(), refs[b].end(), refs[a].begin(), refs[a].end());
    EXPECT_EQ(sets[a].IsProperSubsetOf(sets[b]), subset);
    EXPECT_EQ(sets[a].IsEqualSet(sets[b]), refs[a] == refs[b]);
    const int probe = static_cast<int>(random() % 260);
    EXPECT_EQ(sets[a].HasMember(probe), refs[a].count(probe) == 1);
    if (HasFailure()) return;
  }
  for (int i = 0; i < kSets; ++i) ExpectSame(sets[i], refs[i]);
}

// A set made from a NumberSet reads back as that NumberSet; negative numbers
// are no symbol index and are left out; growing a set to a new highest member
// keeps equal sets equal.
TEST(LRLookaheadSetTest, ReadsAsTheNumberSetItWasMadeOf) {
  const NumberSet numbers{0, 5, 63, 64, 130};
  const LRLookaheadSet s = numbers;
  EXPECT_EQ(s.ToNumberSet(), numbers);
  EXPECT_EQ(static_cast<NumberSet>(s).Text(u","), u"0,5,63,64,130");
  EXPECT_EQ(s.Text(u" "), u"0 5 63 64 130");
  LRLookaheadSet withNegative{-3, 2};
  EXPECT_EQ(withNegative, (NumberSet{2}));
  LRLookaheadSet grown{1};
  grown.UnionWith(LRLookaheadSet{300});
  grown.UnionWith(LRLookaheadSet{1});
  EXPECT_EQ(grown, (LRLookaheadSet{1, 300}));
  EXPECT_FALSE(grown == (LRLookaheadSet{1}));
  EXPECT_TRUE(LRLookaheadSet().IsProperSubsetOf(LRLookaheadSet()));
  EXPECT_FALSE(LRLookaheadSet().UnionWith(LRLookaheadSet()));
}

// Copies of one set, each merged with another set in turn: a remembered
// union may only be taken for the very same two sets.
TEST(LRLookaheadSetTest, RepeatedUnionsOfCopiesTakeOnlyTheirOwnResult) {
  const LRLookaheadSet base{1, 2};
  const LRLookaheadSet b1{3}, b2{4};
  LRLookaheadSet x = base, y = base, z = base;
  EXPECT_TRUE(x.UnionWith(b1));
  EXPECT_TRUE(y.UnionWith(b2));
  EXPECT_TRUE(z.UnionWith(b1));
  EXPECT_EQ(x, (NumberSet{1, 2, 3}));
  EXPECT_EQ(y, (NumberSet{1, 2, 4}));
  EXPECT_EQ(z, (NumberSet{1, 2, 3}));
  z.Add(9);  // z shares x's block now; x must not change
  EXPECT_EQ(x, (NumberSet{1, 2, 3}));
  EXPECT_EQ(z, (NumberSet{1, 2, 3, 9}));
  EXPECT_EQ(base, (NumberSet{1, 2}));
}

}  // namespace
