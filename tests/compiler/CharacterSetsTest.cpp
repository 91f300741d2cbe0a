/*
 * Tests the Builder's list of named character sets: what the predefined sets contain, how names
 * are looked up and classified, and how sets are added up to the list's limit. The fixture defines
 * the predefined sets before each test, so they take indexes 0 to 61 and the first added set gets
 * 62. Several checks rely on those positions. The list and the build log are global, and the
 * fixture empties them before and after. The last tests cover the regular expression made for a
 * single set and the reset itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "compiler/Builder.h"
#include "engine/Text.h"

namespace {

class CharacterSets : public ::testing::Test {
 protected:
  // The resets come first so that the predefined sets start at index 0 and the log holds only what
  // the test itself causes.
  void SetUp() override {
    Builder::Reset();
    Builder::ResetLogs();
    Builder::DefinePredefinedSets();
  }
  void TearDown() override {
    Builder::Reset();
    Builder::ResetLogs();
  }

  // SetCharacters gives null for an unknown name. The helper then records a failure and returns an
  // empty set, static so that the reference outlives the call.
  static const NumberSet& Set(const char16_t* name) {
    const NumberSet* s = Builder::SetCharacters(name);
    EXPECT_NE(s, nullptr) << Text::ToUtf8(name);
    static const NumberSet none;
    return s ? *s : none;
  }
};

// Both ends belong to the set: Range(48, 57) has ten members.
NumberSet Range(std::int32_t first, std::int32_t last) {
  NumberSet s;
  s.InitializeRange(first, last);
  return s;
}

TEST_F(CharacterSets, PredefinedOrderAndVisibility) {
  const char16_t* names[] = {u"HT",
                             u"LF",
                             u"VT",
                             u"FF",
                             u"CR",
                             u"Space",
                             u"NBSP",
                             u"Euro Sign",
                             u"Whitespace",
                             u"Letter",
                             u"Digit",
                             u"Number",
                             u"AlphaNumeric",
                             u"Printable",
                             u"Letter Extended",
                             u"Printable Extended",
                             u"ANSI Mapped",
                             u"ANSI Printable",
                             u"Latin Extended",
                             u"Greek",
                             u"Cyrillic",
                             u"Cyrillic Supplementary",
                             u"Armenian",
                             u"Hebrew",
                             u"Arabic",
                             u"Syriac",
                             u"Thaana",
                             u"Devanagari",
                             u"Bengali",
                             u"Gurmukhi",
                             u"Gujarati",
                             u"Oriya",
                             u"Tamil",
                             u"Telugu",
                             u"Kannada",
                             u"Malayalam",
                             u"Sinhala",
                             u"Thai",
                             u"Lao",
                             u"Tibetan",
                             u"Myanmar",
                             u"Georgian",
                             u"Hangul Jamo",
                             u"Ethiopic",
                             u"Cherokee",
                             u"Ogham",
                             u"Runic",
                             u"Tagalog",
                             u"Hanunoo",
                             u"Buhid",
                             u"Tagbanwa",
                             u"Khmer",
                             u"Mongolian",
                             u"Latin Extended Additional",
                             u"Greek Extended",
                             u"Hiragana",
                             u"Katakana",
                             u"Bopomofo",
                             u"Kanbun",
                             u"Bopomofo Extended",
                             u"All Valid",
                             u"Control Codes"};
  const FACharacterSetList& sets = Builder::CharacterSets();
  ASSERT_EQ(sets.Count(), 62);
  for (std::int32_t i = 0; i < 62; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sets.Get(i)->Name, names[i]);
    EXPECT_FALSE(sets.Get(i)->Visible);
    EXPECT_EQ(sets.Get(i)->Definition, u"");
    // Finding each name at its own index also shows that no earlier set answers to the same name.
    EXPECT_EQ(Builder::FindCharacterSet(names[i]), i);
    // Every predefined range lies below 32768 except the two that reach the
    // top of the code space.
    if (i != 60) {
      // The last item is taken as the largest. Index 60 is "All Valid", which ends at 65519.
      EXPECT_LT(sets.Get(i)->Characters.Items().back(), 32768);
    }
  }
}

TEST_F(CharacterSets, PredefinedMembers) {
  struct Case {
    const char16_t* name;
    std::int32_t count;
    std::int32_t first, last;
  } cases[] = {
      {u"HT", 1, 9, 9},
      {u"Euro Sign", 1, 8364, 8364},
      {u"Whitespace", 7, 9, 160},
      {u"Letter", 52, 65, 122},
      {u"AlphaNumeric", 62, 48, 122},
      {u"Printable", 96, 32, 160},
      {u"Letter Extended", 62, 192, 255},
      {u"Printable Extended", 95, 161, 255},
      {u"ANSI Mapped", 27, 338, 8482},
      {u"ANSI Printable", 191, 32, 255},
      {u"Latin Extended", 432, 256, 687},
      {u"Thaana", 64, 1920, 1983},
      {u"Cherokee", 96, 5024, 5119},
      {u"Mongolian", 176, 6144, 6319},
      {u"Bopomofo Extended", 32, 12704, 12735},
      {u"All Valid", 64495, 1, 65519},
      {u"Control Codes", 64, 1, 159},
  };
  // The count together with both ends reveals gaps. Letter spans 65 to 122, which is 58 codes, but
  // has 52 members because the six between Z and a are left out.
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.name));
    const NumberSet& s = Set(c.name);
    EXPECT_EQ(s.Count(), c.count);
    EXPECT_EQ(s.Items().front(), c.first);
    EXPECT_EQ(s.Items().back(), c.last);
  }
  EXPECT_EQ(Set(u"Whitespace"), (NumberSet{9, 10, 11, 12, 13, 32, 160}));
  // 192 to 255 are 64 codes; without 215 and 247 the 62 of the table remain.
  EXPECT_FALSE(Set(u"Letter Extended").HasMember(215));
  EXPECT_FALSE(Set(u"Letter Extended").HasMember(247));
  EXPECT_EQ(Set(u"ANSI Printable"), Range(32, 126).Union(Range(160, 255)));
  // The two sets share nothing: ANSI Printable ends at 255 and ANSI Mapped begins at 338.
  EXPECT_EQ(Set(u"ANSI Printable").Intersection(Set(u"ANSI Mapped")).Count(), 0);
  // 55295 codes up to 0xD7FF and 9200 from 0xDC00 on make the 64495 of the table.
  EXPECT_EQ(Set(u"All Valid"), Range(1, 0xD7FF).Union(Range(0xDC00, 0xFFEF)));
  EXPECT_EQ(Set(u"Control Codes"), Range(1, 31).Union(Range(127, 159)));
}

TEST_F(CharacterSets, LookupIgnoresCaseAndBlanks) {
  // Index 9 is the place of "Letter" in the predefined order. Case and the blanks around a name do
  // not count, and a name that is not found gives -1.
  EXPECT_EQ(Builder::FindCharacterSet(u"letter"), 9);
  EXPECT_EQ(Builder::FindCharacterSet(u" Letter "), 9);
  EXPECT_EQ(Builder::FindCharacterSet(u"Undefined"), -1);
  EXPECT_EQ(Builder::FindCharacterSet(u""), -1);
  const NumberSet* digit = Builder::SetCharacters(u"Digit");
  const NumberSet* number = Builder::SetCharacters(u"number");
  ASSERT_NE(digit, nullptr);
  ASSERT_NE(number, nullptr);
  // Compares the pointers: the two sets are separate objects although their characters are equal.
  EXPECT_NE(digit, number);
  EXPECT_EQ(*digit, Range(48, 57));
  EXPECT_EQ(*number, Range(48, 57));
  // A character code is not an entry of the list, so it has no stored set, even though it is a
  // valid set reference in the test below.
  EXPECT_EQ(Builder::SetCharacters(u"#65"), nullptr);
  EXPECT_EQ(Builder::SetCharacters(u"&41"), nullptr);
  EXPECT_EQ(Builder::SetCharacters(u"Undefined"), nullptr);
  EXPECT_EQ(Builder::SetCharacters(u""), nullptr);
  EXPECT_EQ(Builder::SetCharacters(u"  "), nullptr);
}

// The first character decides. A leading # or & makes a code, valid without any lookup, even "#"
// alone. Other text that is not empty counts as a set name and is valid only if the list has it.
// Thus " #65", with its blank, is an unknown name, while " Letter" is found because the lookup
// trims.
TEST_F(CharacterSets, NameClassification) {
  struct Case {
    const char16_t* text;
    bool code, named, valid;
  } cases[] = {
      {u"#65", true, false, true},   {u"&41", true, false, true},     {u"#", true, false, true},
      {u"Letter", false, true, true}, {u" Letter", false, true, true}, {u"Nope", false, true, false},
      {u"", false, false, false},     {u" #65", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Builder::IsCharCodeName(c.text), c.code);
    EXPECT_EQ(Builder::IsNamedSetName(c.text), c.named);
    EXPECT_EQ(Builder::IsValidSetReference(c.text), c.valid);
  }
}

TEST_F(CharacterSets, UserSetsAreVisibleAndTrimmed) {
  Builder::AddUserSet(u" Digits ", NumberSet{48, 49});
  // A reference to the live list, so the set added at the end of the test shows through it as
  // well.
  const FACharacterSetList& sets = Builder::CharacterSets();
  ASSERT_EQ(sets.Count(), 63);
  EXPECT_EQ(sets.Get(62)->Name, u"Digits");
  EXPECT_TRUE(sets.Get(62)->Visible);
  EXPECT_EQ(sets.Get(62)->Definition, u"");
  EXPECT_EQ(Builder::FindCharacterSet(u"Digits"), 62);
  // Braces are not stripped as blanks are; the caller has to pass the bare name.
  EXPECT_EQ(Builder::FindCharacterSet(u"{Digits}"), -1);
  ASSERT_NE(Builder::SetCharacters(u"digits "), nullptr);
  EXPECT_EQ(*Builder::SetCharacters(u"digits "), (NumberSet{48, 49}));
  // The result is the index of the new set, and the last argument becomes its Visible flag.
  EXPECT_EQ(Builder::AddCharacterSet(u"Hidden", NumberSet{1}, false), 63);
  EXPECT_FALSE(sets.Get(63)->Visible);
}

TEST_F(CharacterSets, FullListLogsTheLimitOnce) {
  while (Builder::CharacterSets().Count() < 32767) Builder::AddUserSet(u"S", NumberSet{});
  // The loop adds the same name again and again, so duplicates are accepted. A list of exactly
  // 32767 sets is still within the limit; only a refused addition sets the flag.
  EXPECT_FALSE(Builder::TableLimitReached());
  EXPECT_EQ(Builder::AddCharacterSet(u"One more", NumberSet{1}, true), -1);
  Builder::AddUserSet(u"And another", NumberSet{2});
  EXPECT_EQ(Builder::CharacterSets().Count(), 32767);
  EXPECT_TRUE(Builder::TableLimitReached());
  // Two additions were refused but only the first was logged.
  ASSERT_EQ(Builder::BuildLog().Count(), 1);
  const auto entry = Builder::BuildLog().Member(0);
  EXPECT_EQ(entry->Title, u"The character set list would exceed the limit of 32767 sets");
  EXPECT_EQ(IntegerOf(entry->ClassID), ReportClassError);
  EXPECT_EQ(IntegerOf(entry->SectionID), ReportSectionGrammar);
}

TEST_F(CharacterSets, SingleItemRegExp) {
  // The set name is wrapped in three levels: an expression with one sequence, which has one item,
  // whose Data is the SetItem. The repeat sign sits on the item, not on the set.
  const auto exp = Builder::NewSingleItemRegExp(u"Whitespace", SetItemTypeSetName, u"+");
  ASSERT_EQ(exp->Count(), 1);
  const auto seq = exp->Member(0);
  EXPECT_EQ(seq->Priority(), 0);
  ASSERT_EQ(seq->Count(), 1);
  const auto item = seq->Member(0);
  EXPECT_EQ(item->Kleene, u"+");
  const auto set = ObjectAs<SetItem>(item->Data);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Text, u"Whitespace");
  EXPECT_EQ(set->ItemType, SetItemTypeSetName);
  // Only the name is stored here; the characters are not looked up yet.
  EXPECT_EQ(set->Characters, nullptr);
  EXPECT_TRUE(exp->IsVariableLength());
}

TEST_F(CharacterSets, ResetEmptiesTheState) {
  // These accessors return references, so the test can put in values that differ from the start
  // values and Reset has to change each of them.
  Builder::BuildPhase() = BuildPhaseDFAStates;
  Builder::ProgressText() = u"x";
  Builder::ProgressCounter() = 3;
  Builder::ProgressAnalyzed() = 4;
  Builder::Reset();
  // The predefined sets go too, so DefinePredefinedSets must run again after a reset before names
  // can be found.
  EXPECT_EQ(Builder::CharacterSets().Count(), 0);
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseNone);
  EXPECT_EQ(Builder::ProgressText(), u"");
  EXPECT_EQ(Builder::ProgressCounter(), 0);
  EXPECT_EQ(Builder::ProgressAnalyzed(), 0);
}

}  // namespace
