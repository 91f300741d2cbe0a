/*
 * Checks the Report log container and the two shared logs that Builder hands out. Most tests build
 * a local Report, fill it through AddMember or Add, and read it back through Member and the
 * counting methods. The boot log and reset tests work on Builder::BootLog and Builder::BuildLog,
 * whose state outlives a single test, so the fixture resets them before and after. Together the
 * tests pin how a log treats null entries, indexes outside its range, a lock, and IDs that are not
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/Report.h"

namespace {

// Both hooks matter: SetUp clears entries or a lock left behind by earlier code in the same
// process, and TearDown keeps this test's own from reaching later ones.
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { Builder::ResetLogs(); }
  void TearDown() override { Builder::ResetLogs(); }
};

// Joins the entries as class:section:title, while AddMember takes the section first.
// AddMember(u"Setup", u"Unicode", u"Started") therefore reads Unicode:Setup:Started.
std::u16string Dump(const Report& log) {
  std::u16string out;
  for (const auto& item : log.Items()) {
    if (!out.empty()) out += u"|";
    out += TextOf(item->ClassID) + u":" + TextOf(item->SectionID) + u":" + item->Title;
  }
  return out;
}

TEST_F(ReportTest, AddMemberKeepsAllSixFieldsInOrder) {
  Report log;
  log.AddMember(ReportSectionGrammar, ReportClassError, u"Lexical Error", u"Bad char", u"12", u"see x");
  log.AddMember(ReportSectionLALRStates, ReportClassWarning, u"Shift-Reduce Conflict");
  ASSERT_EQ(log.Count(), 2);
  auto first = log.Member(0);
  ASSERT_NE(first, nullptr);
  // IDs are compared as a Value holding a 32-bit number: the Grammar section is 1 and the Error
  // class is 3.
  EXPECT_EQ(first->SectionID, Value(std::int32_t{1}));
  EXPECT_EQ(first->ClassID, Value(std::int32_t{3}));
  EXPECT_EQ(first->Title, u"Lexical Error");
  EXPECT_EQ(first->Description, u"Bad char");
  EXPECT_EQ(first->TargetIndex, u"12");
  EXPECT_EQ(first->About, u"see x");
  EXPECT_EQ(log.Member(1)->Title, u"Shift-Reduce Conflict");
  EXPECT_TRUE(log.Member(1)->Description.empty());
}

TEST_F(ReportTest, AddAppendsTheSameObject) {
  Report log;
  auto item = std::make_shared<ReportItem>(Value(std::int32_t{0}), Value(std::int32_t{1}), u"Done", u"", u"", u"");
  log.Add(item);
  EXPECT_EQ(log.Member(0), item);
  // The log shares the caller's object, so an edit through the caller's pointer shows in the log
  // too.
  item->Title = u"Changed";
  EXPECT_EQ(log.Member(0)->Title, u"Changed");
  log.Add(nullptr);  // a log never holds an empty reference
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(ReportTest, MemberOutOfRangeReadsEmptyAndWritesNothing) {
  Report log;
  log.AddMember(ReportSectionSystem, ReportClassSuccess, u"a");
  log.AddMember(ReportSectionSystem, ReportClassSuccess, u"b");
  // Valid indexes are 0 and 1 here. The loop takes the nearest miss on either side and both
  // extremes of the type.
  for (std::int32_t index : {-1, 2, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(log.Member(index), nullptr);
    log.SetMember(index, std::make_shared<ReportItem>());
    EXPECT_EQ(log.Count(), 2);
  }
  auto replacement = std::make_shared<ReportItem>();
  replacement->Title = u"c";
  log.SetMember(1, replacement);
  EXPECT_EQ(log.Member(1), replacement);
  log.SetMember(0, nullptr);
  EXPECT_EQ(log.Member(0)->Title, u"a");
}

TEST_F(ReportTest, LockedLogDropsAdditionsButClearStillEmptiesIt) {
  Report log;
  EXPECT_FALSE(log.Locked());
  log.AddMember(ReportSectionSystem, ReportClassSuccess, u"kept");
  log.SetLocked(true);
  log.AddMember(ReportSectionSystem, ReportClassError, u"dropped");
  log.Add(std::make_shared<ReportItem>());
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(log.ClassCount(ReportClassError), 0);
  log.Clear();
  EXPECT_EQ(log.Count(), 0);
  // Clear empties the log but does not lift the lock; additions stay blocked until
  // SetLocked(false).
  EXPECT_TRUE(log.Locked());
  log.SetLocked(false);
  log.AddMember(ReportSectionSystem, ReportClassError, u"after unlock");
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(ReportTest, ClearLeavesHeldEntriesAlive) {
  Report log;
  log.AddMember(ReportSectionGrammar, ReportClassWarning, u"row");
  // This shared pointer keeps the entry alive once the log has dropped its own reference.
  ReportItemPtr row = log.Member(0);
  log.Clear();
  EXPECT_EQ(log.Member(0), nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Title, u"row");
}

TEST_F(ReportTest, CountsCompareNumbersOnly) {
  Report log;
  // SectionIDCount gives the number of matches minus one, so -1 means none, while ClassCount gives
  // the plain number. After e1 and w1 below, Grammar has two entries and yields 1.
  EXPECT_EQ(log.SectionIDCount(ReportSectionGrammar), -1);
  EXPECT_EQ(log.ClassCount(ReportClassError), 0);
  log.AddMember(u"Setup", u"Grammar", u"Started");
  log.AddMember(u"1", u"3", u"texts that look like numbers");
  log.AddMember(true, true, u"a Boolean is no number");
  log.AddMember(Value(), Value(), u"empty");
  EXPECT_EQ(log.ClassCount(ReportClassError), 0);
  EXPECT_EQ(log.ClassCount(ReportClassSuccess), 0);
  EXPECT_EQ(log.SectionIDCount(ReportSectionGrammar), -1);
  // System is section 0, so this would show an empty Value being taken for the number zero.
  EXPECT_EQ(log.SectionIDCount(ReportSectionSystem), -1);
  log.AddMember(ReportSectionGrammar, ReportClassError, u"e1");
  EXPECT_EQ(log.SectionIDCount(ReportSectionGrammar), 0);
  log.AddMember(ReportSectionGrammar, ReportClassWarning, u"w1");
  log.AddMember(ReportSectionDFAStates, ReportClassError, u"e2");
  EXPECT_EQ(log.SectionIDCount(ReportSectionGrammar), 1);
  EXPECT_EQ(log.SectionIDCount(ReportSectionDFAStates), 0);
  EXPECT_EQ(log.ClassCount(ReportClassError), 2);
  EXPECT_EQ(log.ClassCount(ReportClassWarning), 1);
  EXPECT_EQ(log.ClassCount(ReportClassComplete), 0);
}

TEST_F(ReportTest, DisplayNames) {
  // Classes have names for 1 to 5 and sections for 0 to 4. Numbers outside give an empty text, so
  // 0 names a section but no class.
  struct Case {
    std::int32_t value;
    const char16_t* className;
    const char16_t* sectionName;
  } cases[] = {
      {-1, u"", u""},
      {0, u"", u"System"},
      {1, u"Success", u"Grammar"},
      {2, u"Warning", u"Input"},
      {3, u"Error", u"DFA States"},
      {4, u"Details", u"LALR States"},
      {5, u"Complete", u""},
      {6, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Builder::ReportClassName(c.value), c.className);
    EXPECT_EQ(Builder::ReportSectionName(c.value), c.sectionName);
  }
}

// Regression: the count was 16-bit, so the 32768th entry overflowed.
TEST_F(ReportTest, HoldsMoreEntriesThanA16BitCount) {
  Report log;
  // 40000 lies well past 32767, the largest signed 16-bit number.
  const std::int32_t n = 40000;
  for (std::int32_t i = 0; i < n; ++i) log.AddMember(ReportSectionLALRStates, ReportClassDetails, u"s");
  EXPECT_EQ(log.Count(), n);
  EXPECT_EQ(log.ClassCount(ReportClassDetails), n);
  EXPECT_EQ(log.SectionIDCount(ReportSectionLALRStates), n - 1);
  EXPECT_NE(log.Member(n - 1), nullptr);
}

TEST_F(ReportTest, BootLogRecordsSetupsThenFreezesWhenLocked) {
  Report& boot = Builder::BootLog();
  for (const char16_t* module : {u"LRConstruction", u"Unicode", u"Grammar", u"BuilderUI"}) {
    boot.AddMember(u"Setup", module, u"Started");
    boot.AddMember(u"Setup", module, u"Completed");
  }
  boot.SetLocked(true);
  boot.AddMember(u"Setup", u"Late", u"Started");
  EXPECT_EQ(Dump(boot),
            u"LRConstruction:Setup:Started|LRConstruction:Setup:Completed|"
            u"Unicode:Setup:Started|Unicode:Setup:Completed|"
            u"Grammar:Setup:Started|Grammar:Setup:Completed|"
            u"BuilderUI:Setup:Started|BuilderUI:Setup:Completed");
  EXPECT_EQ(&Builder::BootLog(), &boot);
  // The two logs are separate objects, so filling the boot log leaves the build log empty.
  EXPECT_EQ(Builder::BuildLog().Count(), 0);
}

TEST_F(ReportTest, ResetLogsRestoresFreshUnlockedLogs) {
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, u"e");
  Builder::BootLog().AddMember(u"Setup", u"Unicode", u"Started");
  Builder::BootLog().SetLocked(true);
  // The reset has to undo the lock as well as the entries; a boot log left locked would silently
  // drop later additions.
  Builder::ResetLogs();
  EXPECT_EQ(Builder::BuildLog().Count(), 0);
  EXPECT_EQ(Builder::BootLog().Count(), 0);
  EXPECT_FALSE(Builder::BootLog().Locked());
  EXPECT_NE(&Builder::BuildLog(), &Builder::BootLog());
}

}  // namespace
