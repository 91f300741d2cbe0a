#pragma once
// The character display notation of every view, log and export, and the
// number-list texts. Pure functions: no state, nothing reported.
//
// One code shows as: 9 {HT}, 10 {LF}, 11 {VT}, 12 {FF}, 13 {CR}, 32 {Space}
// when blanks are shown by name (else the blank), 33-126 and 161-255 the
// character itself, 160 {NBSP}, 8364 {Euro Sign}, anything else {#code} in
// decimal ({#0}, {#127}, {#55296} for a lone surrogate half). Pieces follow
// each other with no separator.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/NumberSet.h"
#include "engine/Symbol.h"

namespace ParserBase {

// Each UTF-16 code unit in the notation. A text made only of blanks (or
// empty) always shows its blanks by name.
std::u16string PrintableText(std::u16string_view text, bool showSpace);

// The members in ascending order in the notation; a set of just {32} shows
// {Space}. A set of more than limit members gives preset, or when preset is
// empty "The set is too large to view: N characters". With a width of 0 or
// more a blank is put before each piece that takes a run past width, so a
// view can wrap there; a negative width means no wrapping.
std::u16string CharSetText(const NumberSet& set, bool showSpace, std::int32_t limit, std::u16string_view preset,
                           std::int32_t width);

// "first" when first == last, else first + separator + last.
std::u16string RangeText(std::int32_t first, std::int32_t last, std::u16string_view separator);
// The members in decimal, separator between two.
std::u16string NumberListText(const NumberSet& set, std::u16string_view separator);
// Runs of consecutive members as ranges: {1,2,3,5,7,8} with - and , gives 1-3,5,7-8.
std::u16string NumberRangesText(const NumberSet& set, std::u16string_view rangeSeparator,
                                std::u16string_view listSeparator);
// Symbol::Text of each symbol, separator between two (an empty slot adds "").
std::u16string SymbolListText(const SymbolList& list, std::u16string_view separator);
// prefix + Name + suffix for each symbol, separator between two.
std::u16string SymbolListNames(const SymbolList& list, std::u16string_view separator, std::u16string_view prefix,
                               std::u16string_view suffix);

// first..last inclusive; empty when first > last.
NumberSet NumberSetFromRange(std::int32_t first, std::int32_t last);
// The union of first1..last1 and first2..last2.
NumberSet NumberSetFromTwoRanges(std::int32_t first1, std::int32_t last1, std::int32_t first2, std::int32_t last2);

}  // namespace ParserBase
