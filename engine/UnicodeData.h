#pragma once
// The fixed character data behind the Unicode module and the text helpers'
// case folding, generated once by tools/gen_unicode_tables.py into
// UnicodeData.cpp.
//
// Case pairs: the common case foldings of Unicode 3.2 up to U+FFFF (less
// MICRO SIGN), ascending by CharCode. No code is both a CharCode and a
// LowerCharCode. Several pairs may share a LowerCharCode.
// Windows-1252 pairs: the 27 code points of the bytes 0x80-0x9F that the code
// page defines, ascending by byte.

#include <cstdint>
#include <span>

namespace UnicodeData {

struct CasePair {
  std::uint16_t CharCode;       // as a rule the upper-case letter
  std::uint16_t LowerCharCode;  // the code CharCode folds to
  bool Capital;                 // CharCode is an upper-case letter (not a variant or a sign)
  const char16_t* Name;         // "Latin A With Grave"
};

struct MappingPair {
  std::uint16_t Byte;
  std::uint16_t CodePoint;
};

std::span<const CasePair> CasePairs();
std::span<const MappingPair> Windows1252Pairs();

}  // namespace UnicodeData
