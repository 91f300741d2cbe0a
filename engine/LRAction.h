#pragma once
// LALR actions and the action table of one state. Actions keep the order in
// which they were added; the first action found for a symbol wins.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Lists.h"
#include "engine/Symbol.h"

enum LRActionCode : std::int32_t {
  LRActionShift = 1,
  LRActionReduce = 2,
  LRActionGoto = 3,
  LRActionAccept = 4,
  LRActionError = 5,
};

class LRAction {
 public:
  LRAction() = default;
  LRAction(SymbolPtr symbol, std::int32_t action, std::int32_t value)
      : Action(action), Value(value), symbol_(std::move(symbol)) {}

  std::int32_t Action = 0;  // an LRActionCode
  std::int32_t Value = 0;   // Shift/Goto target state, Reduce rule index, 0 otherwise

  // "Shift", "Reduce Rule", "Goto", "Accept", "Error"; "" for other codes.
  std::u16string ActionName() const;
  // "s", "r", "g", "a", "Error"; "" for other codes.
  std::u16string ActionNameShort() const;
  const SymbolPtr& Symbol() const { return symbol_; }
  void SetSymbol(SymbolPtr symbol) { symbol_ = std::move(symbol); }
  std::int32_t SymbolIndex() const { return symbol_ ? symbol_->TableIndex() : -1; }
  std::u16string Text() const;       // '+' Shift 7, <Expr> Goto 12
  std::u16string TextShort() const;  // s7, r3, g12, a

  static std::u16string ActionName(std::int32_t code);
  static std::u16string ActionNameShort(std::int32_t code);

 private:
  SymbolPtr symbol_;
};

class LRActionTable {
 public:
  // Position of the first action on a symbol with that TableIndex, or -1.
  std::int32_t ActionIndexForSymbol(std::int32_t symbolIndex) const;
  void Add(SymbolPtr theSymbol, std::int32_t theAction, std::int32_t theValue);
  void Clear() { actions_.clear(); }
  // Room for n actions in all, so that adding up to n allocates nothing.
  void Reserve(std::int32_t n) {
    if (n > 0) actions_.reserve(static_cast<std::size_t>(n));
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(actions_.size()); }
  // The action at index, or nullptr out of range.
  LRAction* Item(std::int32_t index);
  const LRAction* Item(std::int32_t index) const;

  const std::vector<LRAction>& Actions() const { return actions_; }

 private:
  std::vector<LRAction> actions_;
};

using LRActionTablePtr = std::shared_ptr<LRActionTable>;

class LRActionTableList : public RefList<LRActionTable> {};
