#pragma once
// A grammar symbol and the symbol list. TableIndex is the symbol's position in
// the symbol table once the grammar analysis has numbered it or a table file
// has been loaded; -1 before that.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Lists.h"

class RegExp;  // a terminal's definition, owned by the grammar compiler

enum SymbolKind : std::int32_t {
  SymbolKindNonterminal = 0,
  SymbolKindTerminal = 1,
  SymbolKindWhitespace = 2,
  SymbolKindEnd = 3,
  SymbolKindCommentStart = 4,
  SymbolKindCommentEnd = 5,
  SymbolKindCommentLine = 6,
  SymbolKindError = 7,
};

class Symbol {
 public:
  Symbol() = default;
  Symbol(std::u16string name, std::int32_t kind, std::int32_t tableIndex = -1)
      : name_(std::move(name)), kind_(kind), tableIndex_(tableIndex) {}

  const std::u16string& Name() const { return name_; }
  std::int32_t Kind() const { return kind_; }
  std::int32_t TableIndex() const { return tableIndex_; }
  // <Name> for a nonterminal, the terminal text for a terminal, (Name) else.
  std::u16string Text() const;

  bool IsVirtual() const { return virtual_; }
  void SetIsVirtual(bool value) { virtual_ = value; }
  // Same name without regard to case and same kind.
  bool IsEqual(const Symbol& other) const;
  // The kinds the tokenizer recognises.
  bool UsesDFA() const;
  void SetKind(std::int32_t kind) { kind_ = kind; }
  void SetTableIndex(std::int32_t index) { tableIndex_ = index; }
  void SetName(std::u16string name) { name_ = std::move(name); }
  void SetDefinition(std::shared_ptr<RegExp> definition) { definition_ = std::move(definition); }
  const std::shared_ptr<RegExp>& Definition() const { return definition_; }

 private:
  std::u16string name_;
  std::int32_t kind_ = SymbolKindNonterminal;
  std::int32_t tableIndex_ = -1;
  bool virtual_ = false;
  std::shared_ptr<RegExp> definition_;
};

using SymbolPtr = std::shared_ptr<Symbol>;

class SymbolList : public RefList<Symbol> {
 public:
  // Position of the first member IsEqual to theSymbol, or -1.
  std::int32_t MemberIndex(const Symbol& theSymbol) const;
};
