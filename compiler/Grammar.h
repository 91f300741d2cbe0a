#pragma once
// The grammar reader: reads grammar text with the meta-language tables
// (vp.dat, loaded into MetaParser() by Setup) and enters what it reads into
// the Builder model. Problems go to the build log, section Grammar.
//
// The reader depends on the numbering of vp.dat: terminals 6 to 21 and rules
// 11 to 54 (see note [meta numbering] in Grammar.cpp and compiler/meta/vp.grm).
// Each reduction of the meta-grammar is replaced by the value that stands for
// it (ProcessReduction): a GrmTextItem or GrmTextItemList, a SetItem or
// SetExp, a RegExpItem, RegExpSeq or RegExp, or one of the symbol and rule
// values below, or an empty reference. Every value taken out of a reduction is
// type-checked; a mismatch (only possible with foreign tables) ends the
// reading with an internal error, never a crash.
//
// Lines: entries about a definition carry the line of the definition's first
// token; entries about one token carry that token's line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "compiler/GrmTextItem.h"
#include "compiler/RegExp.h"
#include "compiler/SetItem.h"
#include "engine/Lists.h"
#include "engine/NumberSet.h"
#include "engine/Reduction.h"
#include "engine/Rule.h"
#include "engine/Symbol.h"
#include "engine/Value.h"

class VORNParser;

// A 0-based list of text items; Member out of range gives nullptr, SetMember
// out of range does nothing.
class GrmTextItemList : public Object {
 public:
  void Clear() { items_.Clear(); }
  std::int32_t Count() const { return items_.Count(); }
  std::shared_ptr<GrmTextItem> Member(std::int32_t index) const { return items_.Member(index); }
  void SetMember(std::int32_t index, std::shared_ptr<GrmTextItem> item) { items_.SetMember(index, std::move(item)); }
  void Add(std::shared_ptr<GrmTextItem> item) { items_.Add(std::move(item)); }

  // Where the first item was read (0 when not known): a terminal definition
  // reports its problems at the line of its name.
  std::int32_t Line = 0;

 private:
  RefList<GrmTextItem> items_;
};

namespace Grammar {

// Reduction values for the symbols and rules of a rule definition (the table
// model's classes are not Objects, so they travel in these holders).
class SymbolValue : public Object {
 public:
  SymbolPtr Symbol;
};
class SymbolListValue : public Object {
 public:
  SymbolList Symbols;
};
class RuleListValue : public Object {
 public:
  RuleList Rules;
};

// Table indexes of the meta-grammar's terminals that the reader knows.
enum MetaSymbol : std::int32_t {
  MetaSymbolFirstShown = 6,
  MetaSymbolRejected = 18,  // rejected wherever it is read
  MetaSymbolLastShown = 21,
  MetaSymbolFirstNonterminal = 22,
};
// The rules 11 to 54 are the ones the reader acts on.
constexpr std::int32_t kFirstMetaRule = 11;
constexpr std::int32_t kLastMetaRule = 54;

struct GrammarState {
  std::unique_ptr<VORNParser> MetaParser;  // created on first use
};

GrammarState& State();
// The fresh state of program start: an engine without tables.
void Reset();
// The engine holding the meta-language tables.
VORNParser& MetaParser();

// "vp.dat" in the program folder.
std::u16string MetaTablesFileName();
// Loads the meta-language tables from MetaTablesFileName(), checks their
// version and shape, and logs Started and Completed to the start-up log. A
// failure is reported as critical through the internal-error hook; the result
// is False then.
bool Setup();
// The same with the tables taken from fileName.
bool Setup(std::u16string_view fileName);
// "" when tables hold what the reader relies on (version aside): the names
// of terminals 6 to 21 and the heads and body lengths of rules 11 to 54; else
// a text naming the first mismatch.
std::u16string CheckMetaTables(const VORNParser& tables);

// Reads the grammar text into the model (the caller has cleared it), logging
// problems to the build log. The first lexical or syntax error ends the
// reading; what was read before stays.
void DoParse(std::u16string_view grammarText);
// The value that stands for theReduction, entering definitions into the
// model. line is the line to report when no token of the reduction tells a
// better one. False, with value empty, when a position holds a value of the
// wrong type.
bool ProcessReduction(const Reduction& theReduction, std::int32_t line, ObjectPtr& value);

// The name shown for a terminal in the list of expected tokens: the names of
// terminals 6 to 17 and 19 to 21, "" for every other index.
std::u16string TokenDisplayName(std::int32_t index);

// Drops the delimiters of a token written between double quotes, braces,
// brackets or angle brackets, then RemoveQuotes.
std::u16string StripDelimiters(std::u16string_view text);
// Drops the single quotes of quoted sections: 'if' gives if, a'b'c gives abc,
// '' gives ', and a quote left open drops what it holds.
std::u16string RemoveQuotes(std::u16string_view text);
// The items' texts after StripDelimiters, joined by single blanks.
std::u16string JoinTextItems(const GrmTextItemList& items);
// Warns about a set literal that looks like a range ([A-Z], [0-9]).
void CheckSetLiteral(std::u16string_view literal, std::int32_t line);
// The set item written between braces: a range (a..b), one code (#n, &h) or
// a set name. Errors are logged with line.
std::shared_ptr<SetItem> ParseSetName(std::u16string_view text, std::int32_t line);
// 1 to 0xD7FF and 0xDC00 to 0xFFEF.
bool IsValidCharCode(std::int32_t code);
// Not blank, and only ASCII letters, digits, "_", "-" and blanks.
bool IsValidSetName(std::u16string_view text);
// The characters of a set expression (a SetItem or SetExp) evaluated left
// to right; an undefined set name is logged and counts as empty.
NumberSet EvaluateSetExp(const ObjectPtr& node);

std::shared_ptr<GrmTextItem> NewTextItem(std::u16string text);
std::shared_ptr<RegExpItem> NewRegExpItem(ObjectPtr data, std::u16string kleene);
// A set item of type Characters holding characters.
std::shared_ptr<SetItem> NewSetItem(SetItemType itemType, NumberSet characters);
// A set item of type SetName or LiteralText holding text.
std::shared_ptr<SetItem> NewSetItem(SetItemType itemType, std::u16string text);

}  // namespace Grammar
