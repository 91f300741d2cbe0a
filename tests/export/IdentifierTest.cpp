/*
 * Runs tables of sample texts through the helpers that turn symbol names into identifiers, name
 * punctuation characters, case words, trim blanks and test identifier text. Each loop puts the
 * input in a SCOPED_TRACE and uses EXPECT macros, so a failing row is named and the rows after it
 * still run. Texts are UTF-16 and are mostly compared as UTF-8, which prints readably. The tests
 * need no built grammar and do not depend on one another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "export/Tools.h"

namespace {

std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }

struct IdentifierCase {
  std::u16string name;
  // 0 keeps the case, 1 gives upper case, 2 lower case, and 3 a capital after blanks only. Casing
  // comes after the blanks are replaced, so Add Exp in mode 3 with _ gives Add_exp.
  std::int32_t mode;
  // Stands in for each inner blank, one for one, once the ends are trimmed: " a  b " with _ gives
  // a__b.
  std::u16string space;
  // Removes dashes instead of writing Minus, except for a leading one: a--b gives ab, but -x gives
  // Minusx.
  bool dropDashes;
  std::u16string expected;
};

TEST(SymbolToIdentifier, ConvertsNamesInEveryCaseMode) {
  const IdentifierCase cases[] = {
      {u"", 0, u"_", false, u""},
      {u"", 3, u"_", true, u""},
      {u"   ", 1, u"_", false, u""},
      {u"  ", 3, u"x", true, u""},
      {u"Digit-Seq", 0, u"", false, u"DigitMinusSeq"},
      {u"Digit-Seq", 0, u"", true, u"DigitSeq"},
      {u"-x", 0, u"", true, u"Minusx"},
      {u"<=", 0, u"", false, u"LtEq"},
      {u"::=", 0, u"", false, u"ColonColonEq"},
      {u"+", 0, u"", false, u"Plus"},
      {u"+", 1, u"", false, u"PLUS"},
      {u"Add Exp", 0, u"_", false, u"Add_Exp"},
      {u"Add Exp", 2, u"_", false, u"add_exp"},
      {u"Add Exp", 3, u"_", false, u"Add_exp"},
      {u"Add Exp", 0, u"", false, u"AddExp"},
      {u"Add Exp", 3, u"", false, u"Addexp"},
      {u" a  b ", 0, u"_", false, u"a__b"},
      {u"_start", 0, u"", false, u"_start"},
      {u"x_y", 0, u"", false, u"x_y"},
      {u"1st", 0, u"", false, u"1st"},
      {u"caf\u00e9", 1, u"", false, u"CAF\u00c9"},
      {u"\u00c9t\u00c9", 2, u"", false, u"\u00e9t\u00e9"},
      {u"a\tb", 0, u"_", false, u"a\tb"},
      {u"Semi Colon", 1, u"", false, u"SEMICOLON"},
      {u"Expression List", 2, u"_", false, u"expression_list"},
      // A replacement and the character names are cased with the rest.
      {u"a b", 1, u"or", false, u"AORB"},
      {u"a+b", 2, u"", false, u"aplusb"},
      {u"if then", 3, u" ", false, u"If Then"},
      // Tabs are no blanks: they are neither trimmed nor replaced.
      {u"\tx ", 0, u"_", false, u"\tx"},
      {u"a--b", 0, u"", false, u"aMinusMinusb"},
      {u"a--b", 0, u"", true, u"ab"},
      {u"{Space}", 0, u"", false, u"LBraceSpaceRBrace"},
      // A mode out of range leaves the case alone.
      {u"Mixed Case", 7, u"", false, u"MixedCase"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.name) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(U8(Tools::SymbolToIdentifier(c.name, c.mode, c.space, c.dropDashes)), U8(c.expected));
  }
}

TEST(SymbolToIdentifier, NamesEveryPunctuationCharacter) {
  // Each character as an inner character of a name, so the first-character
  // rule and the blank rule stay out of the way.
  const std::u16string punctuation = u"!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";
  // Matched to the characters above by position, so a new character needs its name at the same
  // place.
  const char16_t* names[] = {u"Exclam", u"Quote",    u"Num",       u"Dollar",   u"Percent", u"Amp",    u"Apost",
                             u"LParan", u"RParan",   u"Times",     u"Plus",     u"Comma",   u"Minus",  u"Dot",
                             u"Div",    u"Colon",    u"Semi",      u"Lt",       u"Eq",      u"Gt",     u"Question",
                             u"At",     u"LBracket", u"Backslash", u"RBracket", u"Caret",   u"Accent", u"LBrace",
                             u"Pipe",   u"RBrace",   u"Tilde"};
  // An ASSERT, because the loop indexes names by positions in punctuation and would read past a
  // shorter list.
  ASSERT_EQ(punctuation.size(), std::size(names));
  for (std::size_t i = 0; i < punctuation.size(); ++i) {
    const std::u16string ch(1, punctuation[i]);
    SCOPED_TRACE(U8(ch));
    EXPECT_EQ(U8(Tools::CharacterName(ch)), U8(names[i]));
    EXPECT_EQ(U8(Tools::SymbolToIdentifier(u"a" + ch, 0, u"", false)), U8(u"a" + std::u16string(names[i])));
    // The character alone, so the first-character rule applies. A blank could not be tested this
    // way, since trimming would leave nothing.
    EXPECT_EQ(U8(Tools::SymbolToIdentifier(ch, 0, u"", false)), U8(names[i]));
  }
}

// Just a text of one character is looked up: | gives Pipe, while || comes back unchanged. The
// underscore has a name here, although SymbolToIdentifier keeps it as it is in x_y.
TEST(CharacterName, LeavesOtherTextsUnchanged) {
  const struct {
    std::u16string text, expected;
  } cases[] = {
      {u"ab", u"ab"}, {u"x", u"x"},          {u"|", u"Pipe"},     {u"", u""},       {u" ", u"Space"},
      {u"_", u"UScore"}, {u"7", u"7"},       {u"\u00e9", u"\u00e9"}, {u"\t", u"\t"}, {u"||", u"||"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(U8(Tools::CharacterName(c.text)), U8(c.expected));
  }
}

// An underscore or digit starts no new word: add_EXP gives Add_exp, and in 2z the digit holds the
// word's first place, so z stays small.
TEST(ProperCase, StartsWordsOnlyAtBlanks) {
  const struct {
    std::u16string text, expected;
  } cases[] = {
      {u"if  then", u"If  Then"},
      {u"HELLO WORLD", u"Hello World"},
      {u"add_EXP", u"Add_exp"},
      {u"x1y 2z", u"X1y 2z"},
      {u" lead", u" Lead"},
      {u"", u""},
      {u"\u00e9T\u00c9", u"\u00c9t\u00e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    const auto got = Tools::ProperCase(c.text);
    EXPECT_EQ(U8(got), U8(c.expected));
    EXPECT_EQ(got.size(), c.text.size());
  }
}

// Trimming stops at the first character that is not a space, so a tab protects the spaces behind
// it.
TEST(TrimSpaces, RemovesOnlySpacesAtBothEnds) {
  const struct {
    std::u16string text, expected;
  } cases[] = {
      {u"  a b  ", u"a b"}, {u"x", u"x"},        {u"   ", u""},
      {u"", u""},           {u"\ta\t", u"\ta\t"}, {u" \t a \t ", u"\t a \t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(Tools::TrimSpaces(c.text), c.expected);
  }
}

TEST(IsIdentifierText, AcceptsOnlyAsciiLettersDigitsAndUnderscore) {
  const struct {
    // The row with an inner null gives its length, 3, because a plain literal would end at the
    // null and test just the letter a.
    std::u16string text;
    bool expected;
  } cases[] = {
      {u"", true},     {u"abc_9", true},      {u"_", true},   {u"ABCxyz0189", true},
      {u"a b", false}, {u"a-b", false},       {u"caf\u00e9", false},
      {u"a\tb", false}, {u"@", false},        {u"`", false},  {u"{", false},
      {u"[", false},   {u"/", false},         {u":", false},  {std::u16string(u"a\0b", 3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(Tools::IsIdentifierText(c.text), c.expected);
  }
  // Every code below 128 against the plain definition.
  for (char16_t ch = 0; ch < 128; ++ch) {
    const bool expected = (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') ||
                          ch == u'_';
    // Printed as a number, so that a control character can be read in the failure message.
    EXPECT_EQ(Tools::IsIdentifierText(std::u16string(1, ch)), expected) << int(ch);
  }
}

}  // namespace
