#pragma once
// Text helpers shared by the whole core. Text is UTF-16 (std::u16string); UTF-8
// appears only at the edges (file names, standard output, tests).
//
// Case: every comparison "without regard to case" in the system goes through
// FoldCase, so names, parameters and variables agree on what is equal. Folding
// never depends on the C locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace Text {

std::string ToUtf8(std::u16string_view text);        // lone surrogates become U+FFFD
std::u16string FromUtf8(std::string_view text);      // bad sequences become U+FFFD

// The code point that starts at text[i] (i in range): a surrogate pair joined,
// with i moved onto its second half; a lone surrogate gives U+FFFD.
std::uint32_t CodePointAt(std::u16string_view text, std::size_t& i);

// The code c folds to under the Unicode case table (see UnicodeData.h), or c
// itself: A and a give a, long s gives s, the Kelvin sign gives k.
char16_t FoldCase(char16_t c);
// The capital of the codes that fold like c, or c itself when no code
// folds like it: a and A give A, long s gives S (see note [case maps] in
// Text.cpp).
char16_t UpperCase(char16_t c);

std::u16string Fold(std::u16string_view text);
std::u16string Upper(std::u16string_view text);
std::u16string Lower(std::u16string_view text);

// Equality without regard to case.
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

// The one collation of names (see note [name collation] in Text.cpp):
// negative, 0 or positive as a sorts before, with or after b.
int CompareNames(std::u16string_view a, std::u16string_view b);
inline bool NameLess(std::u16string_view a, std::u16string_view b) { return CompareNames(a, b) < 0; }

std::u16string FromInt(std::int64_t value);
// The value of a hexadecimal digit (0-9, a-f, A-F), -1 for any other character.
int HexDigitValue(char16_t c);

// Blanks (spaces and tabs) removed at both ends.
std::u16string Trim(std::u16string_view text);

// The decimal number a text starts with, as a number typed into a box is
// read: blanks (spaces and tabs) are skipped anywhere in it, a sign, digits,
// a point and an exponent are taken, and the first other character ends it;
// 0 when there is no number. "." is always the point, whatever the locale.
// A number too large for a double is HUGE_VAL.
double LeadingNumber(std::u16string_view text);

}  // namespace Text
