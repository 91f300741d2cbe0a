/*
 * Checks how an LR state collects actions and classifies clashes between them, then the static
 * conflict table and the texts that go with its codes. Actions are added one by one to a bare
 * state, and the returned code, the stored list and the state's overall code are compared. A clash
 * is reported but doesn't stop the action from being stored. The fixture resets the static
 * construction data around each test, and the setup test also clears the shared logs, because its
 * entry count depends on them.
 */
#include <gtest/gtest.h>

#include "compiler/LRConstruction.h"
#include "compiler/LRState.h"
#include "engine/Report.h"
#include "engine/Text.h"

namespace {

SymbolPtr Sym(const char16_t* name, std::int32_t kind, std::int32_t index) {
  return std::make_shared<Symbol>(name, kind, index);
}

// Joins the actions as name:action in stored order, for example "a:s3" for a shift to state 3.
// Duplicates stay visible, which the tests below depend on.
std::string Actions(LRState& s) {
  std::string out;
  for (std::int32_t i = 0; i < s.ActionCount(); ++i) {
    if (!out.empty()) out += " ";
    out += Text::ToUtf8(s.ActionEntry(i)->Symbol()->Name() + u":" + s.ActionEntry(i)->TextShort());
  }
  return out;
}

class LRStateTest : public ::testing::Test {
 protected:
  void SetUp() override { LRConstruction::Reset(); }
  void TearDown() override { LRConstruction::Reset(); }
};

// An action is the same only if symbol, kind and value all match. The repeated shift to 3 is
// dropped and reported as no conflict, while a shift to 4 doesn't count as existing.
TEST_F(LRStateTest, TheSameActionTwiceIsKeptOnce) {
  LRState s;
  auto a = Sym(u"a", SymbolKindTerminal, 2);
  EXPECT_EQ(s.ActionAdd(a, LRActionShift, 3), LRConflictNone);
  EXPECT_EQ(s.ActionAdd(a, LRActionShift, 3), LRConflictNone);
  EXPECT_EQ(Actions(s), "a:s3");
  EXPECT_TRUE(s.ActionExists(*a, LRActionShift, 3));
  EXPECT_FALSE(s.ActionExists(*a, LRActionShift, 4));
  EXPECT_EQ(s.Conflict(), LRConflictNone);
}

// Shift against reduce gives one code in either order. Accept followed by Reduce is reported as no
// conflict, yet both are stored, so LRConflictNone doesn't prove that a symbol has a single
// action.
TEST_F(LRStateTest, ConflictingActionsAreAppendedAndClassified) {
  struct Case {
    std::int32_t first, firstValue, second, secondValue, code;
  } cases[] = {
      {LRActionReduce, 4, LRActionReduce, 7, LRConflictReduceReduce},
      {LRActionShift, 4, LRActionReduce, 7, LRConflictShiftReduce},
      {LRActionReduce, 4, LRActionShift, 7, LRConflictShiftReduce},
      {LRActionShift, 4, LRActionShift, 7, LRConflictShiftShift},
      {LRActionAccept, 0, LRActionReduce, 7, LRConflictNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LRState s;
    auto x = Sym(u"x", SymbolKindTerminal, 2);
    s.ActionAdd(x, c.first, c.firstValue);
    // Asks before adding, so the same code from both calls shows that the query predicts what
    // ActionAdd will return.
    EXPECT_EQ(s.ConflictForAction(*x, c.second, c.secondValue), c.code);
    EXPECT_EQ(s.ActionCount(), 1);  // asking changes nothing
    EXPECT_EQ(s.ActionAdd(x, c.second, c.secondValue), c.code);
    EXPECT_EQ(s.ActionCount(), 2);
    EXPECT_EQ(s.ActionEntry(1)->Action, c.second);
    EXPECT_EQ(s.Conflict(), c.code);
  }
}

TEST_F(LRStateTest, SymbolsMatchByNameIgnoringCaseAndByKind) {
  LRState s;
  EXPECT_EQ(s.ConflictForAction(*Sym(u"if", SymbolKindTerminal, 2), LRActionReduce, 1), LRConflictNone);
  s.ActionAdd(Sym(u"if", SymbolKindTerminal, 2), LRActionShift, 1);
  // A terminal and a nonterminal of the same name are different symbols, so this Goto doesn't
  // clash with the Shift.
  EXPECT_EQ(s.ActionAdd(Sym(u"if", SymbolKindNonterminal, 5), LRActionGoto, 2), LRConflictNone);
  // Only a query, which is why no "IF" appears in the final list.
  EXPECT_EQ(s.ConflictForAction(*Sym(u"IF", SymbolKindTerminal, 2), LRActionReduce, 1), LRConflictShiftReduce);
  // Only the first action of a symbol is looked at.
  auto y = Sym(u"y", SymbolKindTerminal, 3);
  s.ActionAdd(y, LRActionReduce, 1);
  s.ActionAdd(y, LRActionReduce, 2);
  // The state already holds y:r2, but the new action is compared with y:r1, the first one for y.
  // It therefore counts as a conflict and is stored again, giving y:r2 twice.
  EXPECT_EQ(s.ActionAdd(y, LRActionReduce, 2), LRConflictReduceReduce);
  EXPECT_EQ(Actions(s), "if:s1 if:g2 y:r1 y:r2 y:r2");
}

TEST_F(LRStateTest, AStateWithoutConfigurations) {
  LRState s;
  EXPECT_EQ(s.ConfigCount(), 0);
  // Index 0 is already past the end here, and the result is null rather than an error.
  EXPECT_EQ(s.Config(0), nullptr);
  EXPECT_EQ(s.ActionCount(), 0);
  EXPECT_EQ(s.ActionEntry(0), nullptr);
  EXPECT_EQ(s.Note, u"");
  EXPECT_EQ(s.NoteType, LRNoteTypeNone);
  EXPECT_FALSE(s.Modified);
  EXPECT_FALSE(s.Expanded);
  auto table = std::make_shared<LRActionTable>();
  s.SetActionTable(table);
  EXPECT_EQ(s.ActionTable(), table);
}

TEST_F(LRStateTest, SetupFillsTheConflictTableAndLogsToTheStartUpLog) {
  // The boot log is shared, so it is emptied first; otherwise the count of 2 could include entries
  // from elsewhere.
  Builder::ResetLogs();
  LRConstruction::Setup();
  const Report& boot = Builder::BootLog();
  ASSERT_EQ(boot.Count(), 2);
  EXPECT_EQ(boot.Member(0)->ClassID, Value(std::u16string(u"LRConstruction")));
  EXPECT_EQ(boot.Member(0)->SectionID, Value(std::u16string(u"Setup")));
  EXPECT_EQ(boot.Member(0)->Title, u"Started");
  EXPECT_EQ(boot.Member(1)->Title, u"Completed");
  // The order of the two actions doesn't matter: 1 with 2 and 2 with 1 both give 2. A pair without
  // a row gives 5, even one of unknown actions such as 9 with 9.
  struct Case {
    std::int32_t a, b, code;
  } cases[] = {
      {2, 2, 3}, {1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {4, 2, 5}, {4, 1, 5}, {3, 2, 5}, {9, 9, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(LRConstruction::ConflictType(c.a, c.b), c.code) << c.a << "," << c.b;
  // Rows are tried in order: the first match wins.
  LRConstruction::AddConflictType(u"Accept-Reduce", LRActionAccept, LRActionReduce, LRConflictAcceptReduce);
  // The same two actions gave 5 in the cases above, before their row was added. The row names
  // Accept first and is found here with Reduce first.
  EXPECT_EQ(LRConstruction::ConflictType(2, 4), LRConflictAcceptReduce);
  // The Shift-Shift row from Setup() stands earlier, so the 9 given here is never returned for
  // this pair.
  LRConstruction::AddConflictType(u"Again", LRActionShift, LRActionShift, 9);
  EXPECT_EQ(LRConstruction::ConflictType(1, 1), LRConflictShiftShift);
  Builder::ResetLogs();
}

// Texts are compared character for character, so any change of wording has to be made here as
// well. Codes 0 and 6 lie just outside the known range 1 to 5 and fall back to "Unknown", while 5
// has a real description and an empty resolution.
TEST_F(LRStateTest, ConflictTexts) {
  struct Case {
    std::int32_t code;
    const char16_t* name;
    const char16_t* description;
    const char16_t* resolution;
  } cases[] = {
      {1, u"Shift-Shift", u"This NEVER happens", u"This conflict is cannot be automatically resolved"},
      {3, u"Reduce-Reduce",
       u"A Reduce-Reduce error is a caused when a grammar allows two or more rules to be reduced at the same time, "
       u"for the same token. The grammar is ambigious. Please see the documentation for more information.",
       u"This conflict is cannot be automatically resolved"},
      {4, u"Accept-Reduce", u"This NEVER happens", u"This conflict is cannot be automatically resolved"},
      {5, u"None", u"There is no conflict.", u""},
      {0, u"Unknown", u"Unknown", u"This conflict is cannot be automatically resolved"},
      {6, u"Unknown", u"Unknown", u"This conflict is cannot be automatically resolved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LRConstruction::ConflictName(c.code), c.name);
    EXPECT_EQ(LRConstruction::ConflictDescription(c.code), c.description);
    EXPECT_EQ(LRConstruction::ConflictResolution(c.code), c.resolution);
  }
  EXPECT_EQ(LRConstruction::ConflictName(2), u"Shift-Reduce");
  EXPECT_EQ(LRConstruction::ConflictDescription(2),
            u"A Shift-Reduce Conflict is caused when the system cannot determine whether to advance (shift) one rule "
            u"or complete (reduce) another. This means that the *same* text can be parsed into two or more distrinct "
            u"trees at the same time. The grammar is ambigious. Please see the documentation for more information.");
  // Of the codes checked, only 2 has a resolution that names a choice already made, the shift over
  // the reduce.
  EXPECT_EQ(LRConstruction::ConflictResolution(2),
            u"The conflict was resolved by selecting the 'shift' action over the 'reduce'. Be careful, some parts "
            u"grammar may not be accessable. It is recommended that you attempt to remove all conflicts.");
}

TEST_F(LRStateTest, StateListIsZeroBased) {
  LRStateList list;
  auto s = std::make_shared<LRState>();
  // Add returns the index of the new entry, so the first one is 0.
  EXPECT_EQ(list.Add(s), 0);
  EXPECT_EQ(list.Member(0), s);
  EXPECT_EQ(list.Member(1), nullptr);
  EXPECT_EQ(list.Member(-1), nullptr);
  // Growing fills the new places with null. A null from Member() can therefore mean an unfilled
  // place, as at index 2 here, as well as an index out of range.
  list.ReDimension(3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Member(2), nullptr);
  list.ReDimension(0);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
