/*
 * Checks the text helpers on which names depend: conversion between UTF-8 and UTF-16, case
 * folding, and the collation used for sorting. Folding and collation have to agree, so names that
 * are equal without regard to case also compare as 0. Besides chosen examples, one test walks all
 * 16-bit units and another compares every pair of Latin-1 characters with a reference order kept
 * here.
 */
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Text, Utf8RoundTripAndBadInput) {
  const std::u16string s = u"a\u00e9\u20ac\U0001F600";
  EXPECT_EQ(Text::FromUtf8(Text::ToUtf8(s)), s);
  // A lone surrogate has no UTF-8 form and becomes U+FFFD, whose bytes are EF BF BD.
  EXPECT_EQ(Text::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  // C3 opens a two-byte sequence that never gets its second byte. In the next case 80 continues
  // nothing; each gives one replacement character and the neighbours stay.
  EXPECT_EQ(Text::FromUtf8("\xC3"), u"\uFFFD");
  EXPECT_EQ(Text::FromUtf8("a\x80z"), u"a\uFFFDz");
}

TEST(Text, CaseFoldingIgnoresLocaleAndCoversLatin1) {
  EXPECT_TRUE(Text::EqualNoCase(u"Start Symbol", u"START SYMBOL"));
  EXPECT_TRUE(Text::EqualNoCase(u"\u00c9t\u00e9", u"\u00e9T\u00c9"));
  EXPECT_FALSE(Text::EqualNoCase(u"\u00d7", u"\u00f7"));  // multiply and divide signs are no pair
  EXPECT_FALSE(Text::EqualNoCase(u"ab", u"abc"));
  EXPECT_EQ(Text::Upper(u"case sensitive"), u"CASE SENSITIVE");
}

TEST(Text, CollationOrdersMetaTerminalsBeforeNames) {
  std::vector<std::u16string> names = {u"Name", u"=", u"+", u"|", u"?", u"::=", u"*", u")", u"(", u"-", u"0x"};
  std::sort(names.begin(), names.end(), Text::NameLess);
  // This is not the order of character codes: plus and equals come after all other punctuation,
  // then digits, then letters. The name ::= takes its place by its first character, a colon.
  const std::vector<std::u16string> expected = {u"-", u"(", u")", u"*", u"::=", u"?", u"|", u"+", u"=", u"0x", u"Name"};
  EXPECT_EQ(names, expected);
}

TEST(Text, CollationIsCaseBlindAndPrefixFirst) {
  EXPECT_EQ(Text::CompareNames(u"Expr", u"expr"), 0);
  // Exp is a prefix of expr once case is ignored, so the shorter name comes first.
  EXPECT_LT(Text::CompareNames(u"Exp", u"expr"), 0);
  EXPECT_LT(Text::CompareNames(u"a", u"B"), 0);
  EXPECT_LT(Text::CompareNames(u"\t", u"'"), 0);        // control codes first
  EXPECT_LT(Text::CompareNames(u">", u"0"), 0);         // punctuation before digits
  EXPECT_LT(Text::CompareNames(u"z", u"\u0100"), 0);   // letters before other characters
  EXPECT_GT(Text::CompareNames(u"a b", u"a-b"), 0);     // dash sorts before blank
}

TEST(Text, CaseFoldingFollowsTheUnicodeCaseTable) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool equal;
  };
  const Case cases[] = {
      {u"\u03a9\u039c\u0395\u0393\u0391", u"\u03c9\u03bc\u03b5\u03b3\u03b1", true},  // Greek
      {u"\u0416\u0443\u043a", u"\u0436\u0423\u041a", true},                          // Cyrillic
      {u"\u0178", u"\u00ff", true},                                                  // Y with diaeresis
      {u"\u017f", u"S", true},                                                       // long s
      {u"\u212a", u"k", true},                                                       // Kelvin sign
      {u"\u03c2", u"\u03a3", true},                                                  // final sigma
      {u"\u0345", u"\u0399", true},                                                  // ypogegrammeni
      {u"\uff21", u"\uff41", true},                                                  // fullwidth A
      {u"\u2160", u"\u2170", true},                                                  // Roman numeral one
      {u"\u0130", u"i", false},                                                      // dotted capital I
      {u"\u0131", u"I", false},                                                      // dotless small i
      {u"\u00df", u"SS", false},
      {u"\u00b5", u"\u03bc", false},  // micro sign is not mu here
      {u"\u10a0", u"\u2d00", false},  // Georgian pairs came after Unicode 3.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.a));
    EXPECT_EQ(Text::EqualNoCase(c.a, c.b), c.equal);
    // Collation has to treat as equal exactly the pairs that EqualNoCase does, or a sorted list
    // and a lookup by name would disagree.
    EXPECT_EQ(Text::CompareNames(c.a, c.b) == 0, c.equal);
  }
}

TEST(Text, UpperGivesOneCapitalPerFoldingClass) {
  EXPECT_EQ(Text::Upper(u"\u00ff\u03b9\u0345\u017f\u212a\u03c2\u01c6\u01c5\u2170"),
            u"\u0178\u0399\u0399SK\u03a3\u01c4\u01c4\u2160");
  EXPECT_EQ(Text::Upper(u"\u00df\u00b5\u0131\u0130"), u"\u00df\u00b5\u0131\u0130");  // no single capital
  // The counter is wider than a character: a char16_t would wrap from 0xFFFF to 0 and the loop
  // would never end.
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) {
    const auto ch = static_cast<char16_t>(c);
    const char16_t upper = Text::UpperCase(ch);
    // The capital must stay in the folding class of its character, and every member must lead to
    // the same capital: final sigma and small sigma both give U+03A3.
    ASSERT_EQ(Text::FoldCase(upper), Text::FoldCase(ch)) << c;
    ASSERT_EQ(Text::UpperCase(Text::FoldCase(ch)), upper) << c;
  }
}

// The old ASCII and Latin-1 collation, kept as the reference the wider
// folding must not disturb.
std::uint32_t Latin1Weight(char16_t c) {
  // Capitals are folded first so that both cases get one weight. The multiply sign D7 is left out,
  // as adding 32 would turn it into the divide sign F7.
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 32);
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return c;
  const std::u16string_view punctuation = u"'- !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";
  const auto p = punctuation.find(c);
  if (p != std::u16string_view::npos) return 0x10000 + static_cast<std::uint32_t>(p);
  if (c >= u'0' && c <= u'9') return 0x20000 + c;
  if ((c >= u'a' && c <= u'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0xAA || c == 0xB5 || c == 0xBA)
    return 0x30000 + c;
  return 0x40000 + c;
}

TEST(Text, Latin1NamesSortExactlyAsBefore) {
  for (char16_t a = 0; a < 0x100; ++a) {
    for (char16_t b = 0; b < 0x100; ++b) {
      const std::uint32_t wa = Latin1Weight(a), wb = Latin1Weight(b);
      const int expected = wa == wb ? 0 : (wa < wb ? -1 : 1);
      // The strings are built with a count, so that character 0 is a real one-character name and
      // not an empty text.
      const int got = Text::CompareNames(std::u16string(1, a), std::u16string(1, b));
      // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before comparing.
      ASSERT_EQ((got > 0) - (got < 0), expected) << int(a) << " " << int(b);
    }
  }
}

TEST(Text, CollationCountsCasedLettersOfEveryScriptAsLetters) {
  EXPECT_LT(Text::CompareNames(u"z", u"\u03b1"), 0);        // Latin before Greek
  EXPECT_LT(Text::CompareNames(u"\u03b1", u"\u00a9"), 0);   // a letter before the copyright sign
  // The first letters are equal but for case, so the second decides: beta comes before gamma
  // although one is a capital.
  EXPECT_LT(Text::CompareNames(u"\u0391\u0392", u"\u03b1\u03b3"), 0);
  EXPECT_LT(Text::CompareNames(u"\u0436", u"\u4e00"), 0);   // caseless scripts sort by code after
}

}  // namespace
