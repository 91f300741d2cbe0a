#pragma once
// VORNParser: the parser engine and the container of one compiled grammar's
// tables (symbols, rules, character sets, DFA states, LALR action tables and
// six parameters). The builder and the table-file reader fill the live tables
// through the accessors below; the engine never changes them while parsing.
//
// Positions: a symbol's TableIndex is its position in SymbolTable(), a rule's
// its position in RuleTable(); DFA edge SetIndex values are positions in
// CharacterSetTable(); Shift and Goto values are positions in LALRTables().

#include <cstdint>
#include <memory>
#include <string>

#include "engine/FAState.h"
#include "engine/LRAction.h"
#include "engine/Rule.h"
#include "engine/Symbol.h"

class VORNParser {
 public:
  VORNParser();
  ~VORNParser();
  VORNParser(const VORNParser&) = delete;
  VORNParser& operator=(const VORNParser&) = delete;

  // Parameters by name, upper-cased and compared with NAME, VERSION, AUTHOR,
  // ABOUT, START SYMBOL and CASE SENSITIVE; "" for any other name.
  std::u16string Parameter(std::u16string_view name) const;
  void SetParameter(std::u16string_view name, std::u16string value);

  std::int32_t SymbolTableCount() const { return symbols_.Count(); }
  std::int32_t RuleTableCount() const { return rules_.Count(); }
  SymbolPtr SymbolTableEntry(std::int32_t position) const { return symbols_.Member(position); }
  RulePtr RuleTableEntry(std::int32_t position) const { return rules_.Member(position); }

  // The first symbol of that kind in table order, or nullptr.
  SymbolPtr SymbolByKind(std::int32_t kind) const;

  // The live tables.
  SymbolList& SymbolTable() { return symbols_; }
  const SymbolList& SymbolTable() const { return symbols_; }
  RuleList& RuleTable() { return rules_; }
  const RuleList& RuleTable() const { return rules_; }
  NumberSetList& CharacterSetTable() { return charSets_; }
  const NumberSetList& CharacterSetTable() const { return charSets_; }
  FAStateList& DFATable() { return dfa_; }
  const FAStateList& DFATable() const { return dfa_; }
  LRActionTableList& LALRTables() { return lalr_; }
  const LRActionTableList& LALRTables() const { return lalr_; }

  std::int32_t InitialDFAState() const { return initialDFAState_; }
  std::int32_t InitialLALRState() const { return initialLALRState_; }
  void SetInitialDFAState(std::int32_t state) { initialDFAState_ = state; }
  void SetInitialLALRState(std::int32_t state) { initialLALRState_ = state; }
  std::int32_t StartSymbolIndex() const { return startSymbolIndex_; }
  void SetStartSymbolIndex(std::int32_t position) { startSymbolIndex_ = position; }

 private:
  SymbolList symbols_;
  RuleList rules_;
  NumberSetList charSets_;
  FAStateList dfa_;
  LRActionTableList lalr_;
  std::int32_t initialDFAState_ = 0;
  std::int32_t initialLALRState_ = 0;
  std::int32_t startSymbolIndex_ = -1;
  std::u16string name_, version_, author_, about_, startSymbol_, caseSensitive_;
};

namespace ParserBase {
// The engine holding the tables of the grammar being built or loaded.
VORNParser& GrammarTables();
}  // namespace ParserBase
