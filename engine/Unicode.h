#pragma once
// The case and code-page tables, filled once at start-up by Setup, and the
// lookups that the character closures of the automaton rest on
// (FAEdge::CaseClosure and FAEdge::MappingClosure, defined in Unicode.cpp).
//
// Codes are unsigned 16-bit code units, 0 to 65535. A lookup of a code
// without an entry, or of a value outside that range, gives the value itself;
// so does every lookup before Setup has run.
//
// The case table holds the common case foldings of Unicode 3.2 (see
// UnicodeData.h): CharCodeTable keys each pair by its CharCode,
// LowerCodeTable keys the same objects by LowerCharCode and keeps, for a
// lower code shared by several pairs, the pair added first (the smallest
// CharCode). MappingTable keys the Windows-1252 pairs by code point.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/DataTable.h"
#include "engine/NumberSet.h"
#include "engine/Value.h"

class UnicodeChar : public Object {
 public:
  UnicodeChar() = default;
  UnicodeChar(std::int32_t charCode, std::int32_t lowerCharCode, std::u16string name, std::uint16_t mapping)
      : CharCode(charCode), LowerCharCode(lowerCharCode), Name(std::move(name)), Mapping(mapping) {}

  std::int32_t CharCode = 0;       // case table: the first of the pair; mapping table: the code point
  std::int32_t LowerCharCode = 0;  // case table: the code CharCode folds to
  std::u16string Name;             // case table: "Latin A With Grave"; empty in the mapping table
  std::uint16_t Mapping = 0;       // mapping table: the Windows-1252 byte of CharCode
};

using UnicodeCharPtr = std::shared_ptr<UnicodeChar>;

namespace Unicode {

// Writes "Started" and "Completed" to the start-up log around loading both
// tables. Running it again adds nothing to the tables.
void Setup();
// Empties the three tables; the lookups then give every code itself. This is
// also the fresh state of the module.
void Clear();
void Reset();

// The 696 case pairs in ascending order of CharCode.
void LoadCaseTable();
// The 27 Windows-1252 pairs in ascending order of the byte.
void LoadWindows1252Mapping();
// One UnicodeChar in both case tables; a table that has the key already
// keeps its entry. A pair with a code outside 0..65535 is ignored.
void AddCaseEntry(std::int32_t charCode, std::int32_t lowerCharCode, std::u16string_view name);
// A pair with a code outside 0..65535 is ignored.
void AddMappingEntry(std::int32_t mapping, std::int32_t charCode);

const DataTable& CharCodeTable();
const DataTable& LowerCodeTable();
const DataTable& MappingTable();

// The LowerCharCode of the pair whose CharCode is code.
std::int32_t LowerCaseCode(std::int32_t code);
// The CharCode of the pair that LowerCodeTable keeps under code.
std::int32_t UpperCaseCode(std::int32_t code);
// The Windows-1252 byte of the code point code.
std::int32_t MappedCharCode(std::int32_t code);

// A new set holding every member c of characters and its case partners:
// LowerCaseCode(c), UpperCaseCode(c) and every code that folds to
// LowerCaseCode(c) (see note [case closure] in Unicode.cpp). Yields after
// each member.
NumberSet CaseClosure(const NumberSet& characters);
// A new set holding every member c and, where it differs, MappedCharCode(c).
NumberSet MappingClosure(const NumberSet& characters);

}  // namespace Unicode
