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
#include <vector>

class SymbolList;

namespace Tools {

// How SymbolToIdentifier cases its result.
enum CaseMode : std::int32_t {
  kCaseUnchanged = 0,
  kCaseUpper = 1,
  kCaseLower = 2,
  kCaseProper = 3,  // ProperCase below
};

// The text without the spaces at both ends (tabs are kept).
std::u16string_view TrimSpaces(std::u16string_view text);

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

// One name per entry, no two alike: entry i keeps natural[i] when acceptable
// takes it and no earlier entry kept it; otherwise it is changed (see note
// [unique names] in Tools.cpp) with separator between name and number.
// Entries that are not wanted get "" and take no name. acceptable must take
// every name of identifier characters without a digit first once separator
// and a number stand after it, or the search for a free name would not end.
std::vector<std::u16string> UniqueNames(const std::vector<std::u16string>& natural, const std::vector<bool>& wanted,
                                        bool (*acceptable)(std::u16string_view), std::u16string_view separator);

// --- Table exports -------------------------------------------------------
// Each reads ParserBase::GrammarTables() and writes its file through a
// TextStream, which puts the file in place only once it is complete: false
// when the file could not be opened or written, and the old file, if any, is
// then left as it was. Nothing is shown; the caller chooses the messages.

// The XML table file: the parameters, symbols, rules, character sets, DFA
// and LALR tables, one element per line.
bool WriteXMLTables(std::u16string_view fileName);

// The rules and token declarations as a YACC/Bison grammar.
bool WriteYACCGrammar(std::u16string_view fileName);

// The YACC identifier of each symbol, by table position ("" for the kinds that
// YACC never sees). Terminals are SymbolToIdentifier upper case without
// blanks, nonterminals lower case with "_" for a blank; see note [yacc names]
// in Tools_YACC.cpp for how a result that Bison would refuse is changed.
std::vector<std::u16string> YACCIdentifiers(const SymbolList& symbols);

}  // namespace Tools
