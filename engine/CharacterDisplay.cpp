/*
 * Turns characters, number sets and symbol lists into text for display. AppendDisplayForm decides
 * the notation of a single code, and PrintableText and CharSetText both append through it, so
 * texts and sets look alike. AppendDecimal writes the numbers for it and for the range and list
 * functions. Results are built in local strings by appending, and nothing is kept between calls.
 */
#include "engine/CharacterDisplay.h"

namespace ParserBase {

namespace {

void AppendDecimal(std::u16string& out, std::int64_t value) {
  // The largest magnitude, 2^63, has 19 digits, so 24 slots are enough; the sign goes straight to
  // out and takes no slot.
  char16_t digits[24];
  std::size_t n = 0;
  const bool negative = value < 0;
  // Work on the magnitude as unsigned so that the most negative value is safe.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // Digits are found lowest first and appended from the back: 305 stores 5, 0, 3 and writes 305.
  // Testing at the end makes 0 give one digit.
  do {
    digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) out += u'-';
  while (n > 0) out += digits[--n];
}

// Set members are 32-bit, so a member outside 0..65535 shows by its number too.
void AppendDisplayForm(std::u16string& out, std::int32_t code, bool showSpace) {
  switch (code) {
    case 9: out += u"{HT}"; return;
    case 10: out += u"{LF}"; return;
    case 11: out += u"{VT}"; return;
    case 12: out += u"{FF}"; return;
    case 13: out += u"{CR}"; return;
    case 32:
      if (showSpace) out += u"{Space}";
      else out += u' ';
      return;
    case 160: out += u"{NBSP}"; return;
    case 8364: out += u"{Euro Sign}"; return;
    default: break;
  }
  // Both ranges lie below 256, so the narrowing cast loses nothing. Codes 127 to 159 fall between
  // them and go on to the numbered form.
  if ((code >= 33 && code <= 126) || (code >= 161 && code <= 255)) {
    out += static_cast<char16_t>(code);
    return;
  }
  out += u"{#";
  AppendDecimal(out, code);
  out += u'}';
}

}  // namespace

std::u16string PrintableText(std::u16string_view text, bool showSpace) {
  // Blanks alone would be invisible in a view, so they override the caller's choice. The search
  // also finds nothing in an empty text, where the flag has no effect.
  if (!showSpace && text.find_first_not_of(u' ') == std::u16string_view::npos) showSpace = true;
  std::u16string out;
  out.reserve(text.size());
  // Units are taken one by one, so a character above 65535 shows as its two halves: U+1F600 gives
  // {#55357}{#56832}.
  for (char16_t c : text) AppendDisplayForm(out, c, showSpace);
  return out;
}

std::u16string CharSetText(const NumberSet& set, bool showSpace, std::int32_t limit, std::u16string_view preset,
                           std::int32_t width) {
  // A set of exactly limit members is still written out. The test comes first so that a huge set
  // costs no formatting.
  if (set.Count() > limit) {
    if (!preset.empty()) return std::u16string(preset);
    std::u16string out = u"The set is too large to view: ";
    AppendDecimal(out, set.Count());
    out += u" characters";
    return out;
  }
  if (set.Count() == 1 && set.Member(0) == 32) showSpace = true;

  std::u16string out;
  // Two units a member is only a starting size; longer pieces such as {NBSP} make the string grow.
  out.reserve(static_cast<std::size_t>(set.Count()) * 2);
  if (width < 0) {
    for (std::int32_t code : set.Items()) AppendDisplayForm(out, code, showSpace);
    return out;
  }
  // A piece that takes the run past width gets a blank before it and is not
  // counted in the new run (so the first piece after a blank is free).
  std::int64_t run = 0;
  std::u16string piece;
  for (std::int32_t code : set.Items()) {
    piece.clear();
    AppendDisplayForm(piece, code, showSpace);
    // With width 3 and the members a to k the result is "abc defg hijk": d takes the run to 4,
    // gets the blank and leaves the run at 0, so e, f and g still fit.
    run += static_cast<std::int64_t>(piece.size());
    if (run > width) {
      out += u' ';
      run = 0;
    }
    out += piece;
  }
  return out;
}

std::u16string RangeText(std::int32_t first, std::int32_t last, std::u16string_view separator) {
  std::u16string out;
  AppendDecimal(out, first);
  if (first != last) {
    out += separator;
    AppendDecimal(out, last);
  }
  return out;
}

std::u16string NumberListText(const NumberSet& set, std::u16string_view separator) {
  std::u16string out;
  bool first = true;
  for (std::int32_t n : set.Items()) {
    if (!first) out += separator;
    first = false;
    AppendDecimal(out, n);
  }
  return out;
}

std::u16string NumberRangesText(const NumberSet& set, std::u16string_view rangeSeparator,
                                std::u16string_view listSeparator) {
  std::u16string out;
  const auto items = set.Items();
  std::size_t i = 0;
  while (i < items.size()) {
    std::size_t j = i;
    // Members are distinct and ascending, so a run continues exactly while
    // the next member is one more (computed in 64 bits: no overflow at the top).
    while (j + 1 < items.size() && static_cast<std::int64_t>(items[j + 1]) == static_cast<std::int64_t>(items[j]) + 1)
      ++j;
    if (i > 0) out += listSeparator;
    // When the run is a single member, i equals j and RangeText leaves the separator out.
    out += RangeText(items[i], items[j], rangeSeparator);
    i = j + 1;
  }
  return out;
}

std::u16string SymbolListText(const SymbolList& list, std::u16string_view separator) {
  std::u16string out;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    if (i > 0) out += separator;
    if (const Symbol* s = list.Get(i)) out += s->Text();
  }
  return out;
}

std::u16string SymbolListNames(const SymbolList& list, std::u16string_view separator, std::u16string_view prefix,
                               std::u16string_view suffix) {
  std::u16string out;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    if (i > 0) out += separator;
    out += prefix;
    // An empty slot still gets its prefix and suffix, so with < and > it shows as <>.
    if (const Symbol* s = list.Get(i)) out += s->Name();
    out += suffix;
  }
  return out;
}

NumberSet NumberSetFromRange(std::int32_t first, std::int32_t last) {
  NumberSet set;
  set.InitializeRange(first, last);
  return set;
}

NumberSet NumberSetFromTwoRanges(std::int32_t first1, std::int32_t last1, std::int32_t first2, std::int32_t last2) {
  NumberSet set = NumberSetFromRange(first1, last1);
  // Overlapping ranges merge: 1..5 and 3..8 give 1..8 with each number once.
  set.UnionWith(NumberSetFromRange(first2, last2));
  return set;
}

}  // namespace ParserBase
