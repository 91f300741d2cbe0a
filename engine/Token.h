#pragma once
// Token: a symbol of the grammar with its data, its place in the text and the
// LALR state entered when it was pushed on the parse stack.
//
// Data: the text of a token read from the text; the Reduction (or an object a
// caller put in its place) of a token made by a reduction; empty in a new
// token. Line and column count from 1; 0 for tokens made by a reduction and
// for the expected-token entries of a syntax error. A token without a symbol
// has Kind and TableIndex -1 and an empty Name and Text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Symbol.h"
#include "engine/Value.h"

class Token {
 public:
  Token() = default;
  Token(SymbolPtr symbol, Value data) : symbol_(std::move(symbol)), data_(std::move(data)) {}
  // A token whose data is the text.
  Token(const SymbolPtr& symbol, std::u16string_view text)
      : symbol_(symbol), data_(std::in_place_type<std::u16string>, text) {}

  std::int32_t ColumnNumber() const { return column_; }
  void SetColumnNumber(std::int32_t value) { column_ = value; }
  std::int32_t LineNumber() const { return line_; }
  void SetLineNumber(std::int32_t value) { line_ = value; }

  std::int32_t Kind() const { return symbol_ ? symbol_->Kind() : -1; }
  const std::u16string& Name() const;
  std::int32_t TableIndex() const { return symbol_ ? symbol_->TableIndex() : -1; }
  std::u16string Text() const { return symbol_ ? symbol_->Text() : std::u16string(); }

  const SymbolPtr& ParentSymbol() const { return symbol_; }
  void SetParentSymbol(SymbolPtr symbol) { symbol_ = std::move(symbol); }

  // A held object is shared, any other value is a copy.
  const Value& Data() const { return data_; }
  void SetData(Value data) { data_ = std::move(data); }
  Value& MutableData() { return data_; }

  // The LALR state entered when the token was pushed on the parse stack.
  std::int32_t State() const { return state_; }
  void SetState(std::int32_t state) { state_ = state; }

 private:
  friend class VORNParser;  // the parse builds and moves these in place
  SymbolPtr symbol_;
  Value data_;
  std::int32_t line_ = 0;
  std::int32_t column_ = 0;
  std::int32_t state_ = 0;
};

using TokenPtr = std::shared_ptr<Token>;
