#pragma once
// Tools: the table exports and the one conversion of symbol names into
// identifiers that the exports, the skeleton program generator and the YACC
// import share.
//
// Identifier characters are exactly the ASCII letters, the ASCII digits and
// "_". Nothing here keeps state, changes the tables or throws.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tools {

// How SymbolToIdentifier cases its result.
enum CaseMode : std::int32_t {
  kCaseUnchanged = 0,
  kCaseUpper = 1,
  kCaseLower = 2,
  kCaseProper = 3,  // ProperCase below
};

// True when every character of text is an identifier character (so also for "").
bool IsIdentifierText(std::u16string_view text);

// The word for a one-character text of printable ASCII punctuation ("|" gives
// "Pipe", "(" gives "LParan"); any other text comes back unchanged.
std::u16string CharacterName(std::u16string_view text);

// Each blank-separated word with its first character upper case and the rest
// lower case; only blanks start words. The result has the text's length.
std::u16string ProperCase(std::u16string_view text);

// The name with outer blanks removed, a first character that is no identifier
// character named, each inner blank replaced by spaceReplacement, each inner
// dash dropped (dropDashes) or named, other characters named when they have a
// name and kept otherwise; then cased by caseMode (any other value leaves the
// case alone). A name of blanks gives "".
std::u16string SymbolToIdentifier(std::u16string_view name, std::int32_t caseMode,
                                  std::u16string_view spaceReplacement, bool dropDashes);

}  // namespace Tools
