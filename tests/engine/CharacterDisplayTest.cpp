/*
 * Checks how characters, number sets and symbol lists are turned into text for display. A code
 * unit shows as itself, by a name in braces or as its number in braces, and a small decoder in the
 * tests reads these forms back over all 65536 codes. The texts of sets are then compared with the
 * texts of strings, so both must use the same forms. The other tests go through limits, wrapping,
 * ranges and lists with fixed examples.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/CharacterDisplay.h"
#include "engine/Text.h"

namespace {

using ParserBase::CharSetText;
using ParserBase::PrintableText;

const std::map<std::int32_t, std::u16string> kNamedCodes = {
    {9, u"{HT}"},    {10, u"{LF}"},     {11, u"{VT}"},          {12, u"{FF}"},
    {13, u"{CR}"},   {32, u"{Space}"},  {160, u"{NBSP}"},        {8364, u"{Euro Sign}"},
};

// The blank (32) and 160 are left out because they have names, and 127 to 159 show as numbers.
bool ShowsItself(std::int32_t c) { return (c >= 33 && c <= 126) || (c >= 161 && c <= 255); }

// Reads one display form back to its code; -1 when the form is malformed.
std::int32_t DecodeForm(const std::u16string& form) {
  // This must come first, since "{" alone is a character showing itself and not the start of a
  // form.
  if (form.size() == 1) return form[0];
  for (const auto& [code, name] : kNamedCodes)
    if (form == name) return code;
  // The shortest numbered form is "{#0}", with four characters.
  if (form.size() < 4 || form.compare(0, 2, u"{#") != 0 || form.back() != u'}') return -1;
  // "{#0}" is valid and "{#065}" is not, so each code has just one numbered form.
  if (form[2] == u'0' && form.size() > 4) return -1;  // no leading zeros
  std::int32_t value = 0;
  // Runs over the digits only, between "{#" and the closing brace. "{#8230}" builds up 8, 82, 823,
  // 8230.
  for (std::size_t i = 2; i + 1 < form.size(); ++i) {
    if (form[i] < u'0' || form[i] > u'9') return -1;
    value = value * 10 + (form[i] - u'0');
  }
  return value;
}

TEST(CharacterDisplay, EveryCodeUnitHasItsFormAndReadsBack) {
  // The counter is wider than 16 bits, because a char16_t would wrap from 0xFFFF to 0 and never
  // end the loop.
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) {
    const std::u16string form = PrintableText(std::u16string(1, static_cast<char16_t>(c)), true);
    // A malformed form decodes to -1, which equals no code here, so one comparison catches both
    // wrong and unreadable forms.
    if (DecodeForm(form) != c) ADD_FAILURE() << "code " << c << " shows as " << Text::ToUtf8(form);
    const bool named = kNamedCodes.count(c) > 0;
    const bool itself = form.size() == 1;
    const bool numbered = form.compare(0, 2, u"{#") == 0;
    // Exactly one of the three kinds must apply, and a code shows itself only in the ranges of
    // ShowsItself.
    if (itself != ShowsItself(c) || int{named} + int{numbered} + int{itself} != 1)
      ADD_FAILURE() << "code " << c << " has the wrong kind of form " << Text::ToUtf8(form);
  }
}

TEST(CharacterDisplay, SetTextAgreesWithPrintableTextOverAllCodes) {
  const NumberSet all = ParserBase::NumberSetFromRange(0, 0xFFFF);
  std::u16string everything;
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) everything += static_cast<char16_t>(c);
  // The limit equals the number of members, so the set is still shown in full, and the width -1
  // turns wrapping off. The string was filled in ascending order to match the order in which the
  // set is shown.
  EXPECT_EQ(CharSetText(all, true, 65536, u"", -1), PrintableText(everything, true));
  EXPECT_EQ(CharSetText(all, false, 65536, u"", -1), PrintableText(everything, false));
}

TEST(CharacterDisplay, PrintableText) {
  struct Case {
    std::u16string text;
    // When false, blanks stay as they are next to other characters, but a text of nothing but
    // blanks still shows each as {Space}. So " \t" keeps its blank while " " becomes "{Space}".
    bool showSpace;
    const char16_t* expected;
  } cases[] = {
      {u"   ", false, u"{Space}{Space}{Space}"},
      {u" ", false, u"{Space}"},
      {u"", false, u""},
      {u"", true, u""},
      {u"a b", false, u"a b"},
      {u"a b", true, u"a{Space}b"},
      {u" \t", false, u" {HT}"},
      {u"a\tb", false, u"a{HT}b"},
      {u"\r\n", false, u"{CR}{LF}"},
      {u"\v\f", false, u"{VT}{FF}"},
      {u"\u007f\u0080\u00ff", false, u"{#127}{#128}\u00ff"},
      {u"\u00a0\u00a1", false, u"{NBSP}\u00a1"},
      {u"\u20ac\u2026", false, u"{Euro Sign}{#8230}"},
      {u"\uffff", false, u"{#65535}"},
      {std::u16string(1, u'\0') + u"x", false, u"{#0}x"},
      {u"\U0001F600", false, u"{#55357}{#56832}"},  // each half of a pair is one code unit
      {u"{#}", false, u"{#}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.expected));
    EXPECT_EQ(PrintableText(c.text, c.showSpace), c.expected);
  }
}

TEST(CharacterDisplay, CharSetText) {
  struct Case {
    NumberSet set;
    bool showSpace;
    // A set with more members than this is replaced by a message: three members with limit 2 are
    // too many, two are not.
    std::int32_t limit;
    // Takes the place of the standard message when not empty. It has no effect on a set within the
    // limit.
    const char16_t* preset;
    // A blank goes before a piece that would take the run past the width. With width 5, {HT} and A
    // fill 4 + 1 characters, so B starts a new run: "{HT}A BC". A first piece that is too long
    // also gets a blank, as in " {HT}" with width 2. Negative means no wrapping.
    std::int32_t width;
    const char16_t* expected;
  } cases[] = {
      {{32}, false, 1024, u"", -1, u"{Space}"},
      {{32, 65}, false, 1024, u"", -1, u" A"},
      {{32, 65}, true, 1024, u"", -1, u"{Space}A"},
      {{}, true, 1024, u"", -1, u""},
      {{9, 10, 13, 160, 8364}, true, 1024, u"", -1, u"{HT}{LF}{CR}{NBSP}{Euro Sign}"},
      {{-1, 65536}, true, 1024, u"", -1, u"{#-1}{#65536}"},  // members beyond 16 bits still show
      {{65, 66, 67, 68}, true, 1024, u"", 2, u"AB CD"},
      {{9}, true, 1024, u"", 2, u" {HT}"},
      {{9, 65, 66, 67}, true, 1024, u"", 5, u"{HT}A BC"},
      {{65, 66}, true, 1024, u"", 0, u" A B"},
      {{65, 66, 67}, true, 1024, u"", 50, u"ABC"},
      {{65, 66, 67}, true, 2, u"", -1, u"The set is too large to view: 3 characters"},
      {{65, 66, 67}, true, 2, u"(big)", -1, u"(big)"},
      {{65, 66}, true, 2, u"(big)", -1, u"AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.expected));
    EXPECT_EQ(CharSetText(c.set, c.showSpace, c.limit, c.preset, c.width), c.expected);
  }
}

TEST(CharacterDisplay, CharSetTextLimitIsInclusive) {
  // Exactly 1024 members, the same as the limit passed below.
  const NumberSet full = ParserBase::NumberSetFromRange(0x4E00, 0x4E00 + 1023);
  const std::u16string text = CharSetText(full, true, 1024, u"", -1);
  EXPECT_EQ(text.size(), 1024u * 8u);  // {#19968} to {#20991}, eight characters each
  EXPECT_EQ(text.substr(0, 16), u"{#19968}{#19969}");
  // Both ends count, so 1000 to 2024 are 1025 codes, one more than the limit.
  const NumberSet tooMany = ParserBase::NumberSetFromRange(1000, 1000 + 1024);
  EXPECT_EQ(CharSetText(tooMany, true, 1024, u"", -1), u"The set is too large to view: 1025 characters");
  EXPECT_EQ(CharSetText(tooMany, true, 1024, u"Many", 50), u"Many");
}

TEST(CharacterDisplay, WrappedTextBreaksOnlyWhereRunsPassTheWidth) {
  // Every blank in the wrapped text stands where the running length passed the
  // width; removing the blanks gives the unwrapped text back.
  const NumberSet set = ParserBase::NumberSetFromTwoRanges(0, 40, 120, 200);
  const std::u16string plain = CharSetText(set, true, 1024, u"", -1);
  // The blank in the set itself shows as {Space}, so every real blank in this text comes from
  // wrapping.
  const std::u16string wrapped = CharSetText(set, true, 1024, u"", 50);
  std::u16string unwrapped;
  for (char16_t c : wrapped)
    if (c != u' ') unwrapped += c;
  EXPECT_EQ(unwrapped, plain);
  std::size_t start = 0;
  while (start < wrapped.size()) {
    std::size_t blank = wrapped.find(u' ', start);
    // The last run has no blank after it and reaches to the end of the text.
    if (blank == std::u16string::npos) blank = wrapped.size();
    EXPECT_LE(blank - start, 50u + 11u) << "a run longer than the width and one piece";
    start = blank + 1;
  }
  // The texts differ by the inserted blanks only, so this asks for more than five of them. Without
  // it, a text that was never wrapped could come through the first comparison.
  EXPECT_GT(wrapped.size(), plain.size() + 5);
}

TEST(CharacterDisplay, RangeAndListTexts) {
  using ParserBase::NumberListText;
  using ParserBase::NumberRangesText;
  using ParserBase::RangeText;
  // Equal ends give a single number, and ends in falling order are shown as given, not swapped.
  EXPECT_EQ(RangeText(5, 5, u".."), u"5");
  EXPECT_EQ(RangeText(1, 9, u".."), u"1..9");
  EXPECT_EQ(RangeText(9, 1, u"-"), u"9-1");
  EXPECT_EQ(RangeText(INT32_MIN, INT32_MAX, u" to "), u"-2147483648 to 2147483647");

  struct Case {
    NumberSet set;
    const char16_t* list;
    // Neighbours join from two members on, so 7 and 8 become "7-8" while 5 stays alone. The sets
    // that reach INT32_MAX need care in any search for the next neighbour, as adding 1 there would
    // overflow.
    const char16_t* ranges;
  } cases[] = {
      {{}, u"", u""},
      {{5}, u"5", u"5"},
      {{1, 2, 3, 5, 7, 8}, u"1, 2, 3, 5, 7, 8", u"1-3,5,7-8"},
      {{-2, -1, 0, 4}, u"-2, -1, 0, 4", u"-2-0,4"},
      {{0, 2, 4}, u"0, 2, 4", u"0,2,4"},
      {{INT32_MAX - 1, INT32_MAX}, u"2147483646, 2147483647", u"2147483646-2147483647"},
      {{INT32_MIN, INT32_MAX}, u"-2147483648, 2147483647", u"-2147483648,2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.list));
    EXPECT_EQ(NumberListText(c.set, u", "), c.list);
    EXPECT_EQ(NumberRangesText(c.set, u"-", u","), c.ranges);
  }
}

TEST(CharacterDisplay, LargeSetsShowAsFewRanges) {
  NumberSet big = ParserBase::NumberSetFromTwoRanges(0, 32000, 33000, 65535);
  // 0 to 32000 are 32001 codes and 33000 to 65535 are 32536, together 64537.
  EXPECT_EQ(big.Count(), 64537);
  EXPECT_EQ(ParserBase::NumberRangesText(big, u"..", u" "), u"0..32000 33000..65535");
}

TEST(CharacterDisplay, SymbolLists) {
  SymbolList list;
  EXPECT_EQ(ParserBase::SymbolListText(list, u" "), u"");
  EXPECT_EQ(ParserBase::SymbolListNames(list, u", ", u"'", u"'"), u"");
  list.Add(std::make_shared<Symbol>(u"Expr", SymbolKindNonterminal));
  EXPECT_EQ(ParserBase::SymbolListNames(list, u", ", u"'", u"'"), u"'Expr'");
  list.Add(std::make_shared<Symbol>(u"+", SymbolKindTerminal));
  list.Add(std::make_shared<Symbol>(u"EOF", SymbolKindEnd));
  // SymbolListText marks each symbol by its kind: angle brackets for a nonterminal, quotes for a
  // terminal, parentheses for the end symbol.
  EXPECT_EQ(ParserBase::SymbolListText(list, u" "), u"<Expr> '+' (EOF)");
  // SymbolListNames puts the caller's marks around every name, whatever its kind.
  EXPECT_EQ(ParserBase::SymbolListNames(list, u", ", u"'", u"'"), u"'Expr', '+', 'EOF'");
  // An empty slot in a list adds nothing but keeps its separators.
  list.ReDimension(4);
  // The fourth slot has no symbol, so the text ends with a separator. With names the marks still
  // appear, as "[]".
  EXPECT_EQ(ParserBase::SymbolListText(list, u"|"), u"<Expr>|'+'|(EOF)|");
  EXPECT_EQ(ParserBase::SymbolListNames(list, u"|", u"[", u"]"), u"[Expr]|[+]|[EOF]|[]");
}

TEST(CharacterDisplay, NumberSetsFromRanges) {
  using ParserBase::NumberSetFromRange;
  using ParserBase::NumberSetFromTwoRanges;
  EXPECT_EQ(NumberSetFromRange(65, 65), NumberSet({65}));
  // A start above the end gives an empty set, not a reversed range.
  EXPECT_EQ(NumberSetFromRange(66, 65), NumberSet());
  EXPECT_EQ(NumberSetFromRange(1, 4), NumberSet({1, 2, 3, 4}));
  EXPECT_EQ(NumberSetFromTwoRanges(1, 3, 7, 8), NumberSet({1, 2, 3, 7, 8}));
  EXPECT_EQ(NumberSetFromTwoRanges(7, 8, 1, 3), NumberSet({1, 2, 3, 7, 8}));
  // The ranges share 3 to 5, and these members count once.
  EXPECT_EQ(NumberSetFromTwoRanges(1, 5, 3, 7), NumberSet({1, 2, 3, 4, 5, 6, 7}));
  // A reversed range adds nothing and leaves the other one intact.
  EXPECT_EQ(NumberSetFromTwoRanges(5, 1, 3, 4), NumberSet({3, 4}));
  EXPECT_EQ(NumberSetFromTwoRanges(5, 1, 4, 3), NumberSet());
}

}  // namespace
