#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Text, Utf8RoundTripAndBadInput) {
  const std::u16string s = u"a\u00e9\u20ac\U0001F600";
  EXPECT_EQ(Text::FromUtf8(Text::ToUtf8(s)), s);
  EXPECT_EQ(Text::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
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
  const std::vector<std::u16string> expected = {u"-", u"(", u")", u"*", u"::=", u"?", u"|", u"+", u"=", u"0x", u"Name"};
  EXPECT_EQ(names, expected);
}

TEST(Text, CollationIsCaseBlindAndPrefixFirst) {
  EXPECT_EQ(Text::CompareNames(u"Expr", u"expr"), 0);
  EXPECT_LT(Text::CompareNames(u"Exp", u"expr"), 0);
  EXPECT_LT(Text::CompareNames(u"a", u"B"), 0);
  EXPECT_LT(Text::CompareNames(u"\t", u"'"), 0);        // control codes first
  EXPECT_LT(Text::CompareNames(u">", u"0"), 0);         // punctuation before digits
  EXPECT_LT(Text::CompareNames(u"z", u"\u0100"), 0);   // letters before other characters
  EXPECT_GT(Text::CompareNames(u"a b", u"a-b"), 0);     // dash sorts before blank
}

}  // namespace
