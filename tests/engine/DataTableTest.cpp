/*
 * Exercises an integer-keyed table of shared objects: adds in mixed order, then reads by key and
 * by position, including keys and positions that are absent. The added objects are mostly numbered
 * tags, so the number read back shows which Add supplied the entry. The randomized test holds the
 * table against a std::map filled by emplace, which likewise keeps the first value given for a
 * key. Positions are ranks in ascending key order, so an insertion moves the entries above it up
 * by one.
 */
#include "engine/DataTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

class Tag : public Object {
 public:
  explicit Tag(int n) : N(n) {}
  int N;
};

ObjectPtr MakeTag(int n) { return std::make_shared<Tag>(n); }

// Gives -1 for a null entry, for null data and for data that is not a Tag. The tests use tags from
// 0 up, so -1 cannot be mistaken for a real one.
int TagOf(const DataTableEntry* entry) {
  if (!entry) return -1;
  const auto tag = std::dynamic_pointer_cast<Tag>(entry->Data);
  return tag ? tag->N : -1;
}

// "key=tag key=tag ..." in table order.
std::string Dump(const DataTable& table) {
  std::string out;
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    const DataTableEntry* e = table.MemberByIndex(i);
    if (!out.empty()) out += ' ';
    out += std::to_string(e->Key) + "=" + std::to_string(TagOf(e));
  }
  return out;
}

TEST(DataTable, AddKeepsKeysAscendingAndTheFirstObjectOfAKey) {
  DataTable table;
  table.Add(20, MakeTag(1));
  table.Add(10, MakeTag(2));   // below every key
  table.Add(30, MakeTag(3));   // above every key
  table.Add(25, MakeTag(4));   // between
  table.Add(20, MakeTag(5));   // present: the first stays
  table.Add(-7, MakeTag(6));
  EXPECT_EQ(Dump(table), "-7=6 10=2 20=1 25=4 30=3");
  EXPECT_EQ(table.Count(), 5);
  EXPECT_EQ(TagOf(table.Member(20)), 1);
  EXPECT_EQ(table.MemberIndex(25), 3);
  EXPECT_TRUE(table.HasMember(-7));
  EXPECT_FALSE(table.HasMember(26));
}

TEST(DataTable, EmptyTableAndOutOfRangeReadsGiveNothing) {
  DataTable table;
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.MemberIndex(0), -1);
  EXPECT_EQ(table.Member(0), nullptr);
  EXPECT_EQ(table.MemberByIndex(0), nullptr);
  table.Add(5, MakeTag(1));
  table.Add(9, MakeTag(2));
  EXPECT_EQ(table.MemberIndex(4), -1);   // below the first key
  EXPECT_EQ(table.MemberIndex(10), -1);  // above the last key
  EXPECT_EQ(table.MemberIndex(7), -1);   // between, absent
  EXPECT_EQ(table.MemberByIndex(-1), nullptr);
  EXPECT_EQ(table.MemberByIndex(2), nullptr);
  EXPECT_EQ(TagOf(table.MemberByIndex(1)), 2);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.MemberIndex(5), -1);
}

// Comparing these keys by subtraction would overflow: INT32_MAX - INT32_MIN does not fit in 32
// bits.
TEST(DataTable, ExtremeKeys) {
  DataTable table;
  table.Add(INT32_MAX, MakeTag(1));
  table.Add(INT32_MIN, MakeTag(2));
  table.Add(0, MakeTag(3));
  EXPECT_EQ(Dump(table), "-2147483648=2 0=3 2147483647=1");
  EXPECT_EQ(table.MemberIndex(INT32_MIN), 0);
  EXPECT_EQ(table.MemberIndex(INT32_MAX), 2);
}

TEST(DataTable, MatchesAFirstWinsMapUnderRandomAdds) {
  std::mt19937 random(4);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    DataTable table;
    std::map<int, int> reference;
    for (int n = 0; n < 200; ++n) {
      // The cast comes before the subtraction so that keys can go negative, from -20 to 99. With
      // 200 adds over 120 possible keys, repeats are certain in each round.
      const int key = static_cast<int>(random() % 120) - 20;
      table.Add(key, MakeTag(n));
      reference.emplace(key, n);
    }
    // Must be an ASSERT: the loop below dereferences MemberByIndex without a null check.
    ASSERT_EQ(table.Count(), static_cast<std::int32_t>(reference.size()));
    std::int32_t index = 0;
    for (const auto& [key, tag] : reference) {
      EXPECT_EQ(table.MemberByIndex(index)->Key, key);
      EXPECT_EQ(TagOf(table.MemberByIndex(index)), tag);
      ++index;
    }
    // Goes five keys past either end of the possible range, so lookups below the first and above
    // the last key are covered too.
    for (int key = -25; key < 105; ++key) {
      const auto it = reference.find(key);
      const std::int32_t expected =
          it == reference.end() ? -1 : static_cast<std::int32_t>(std::distance(reference.begin(), it));
      EXPECT_EQ(table.MemberIndex(key), expected) << key;
    }
  }
}

// Regression: an insertion past position 32,767 used to fail and end the program.
TEST(DataTable, InsertsPastPosition32767) {
  DataTable table;
  for (int i = 0; i < 40000; ++i) table.Add(2 * i, nullptr);
  // The even keys put 70000 at position 35000, so 70001 lands at 35001 and 70002 moves to 35002.
  // The last key, 79998, moves from 39999 to 40000.
  table.Add(2 * 35000 + 1, MakeTag(7));
  ASSERT_EQ(table.Count(), 40001);
  EXPECT_EQ(table.MemberIndex(2 * 35000 + 1), 35001);
  EXPECT_EQ(TagOf(table.MemberByIndex(35001)), 7);
  EXPECT_EQ(table.MemberByIndex(35002)->Key, 2 * 35001);
  EXPECT_EQ(table.MemberIndex(2 * 39999), 40000);
}

}  // namespace
