#pragma once
// A production: a head nonterminal and a body of symbols. TableIndex is the
// rule's position in the rule table, -1 until numbered. The body list always
// exists; an empty body is an empty rule.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Symbol.h"

class Rule {
 public:
  std::int32_t SymbolCount() const { return body_.Count(); }
  const SymbolPtr& RuleNonterminal() const { return head_; }
  // The body symbol at index, or nullptr out of range.
  SymbolPtr Symbols(std::int32_t index) const { return body_.Member(index); }
  const SymbolList& Body() const { return body_; }
  std::int32_t TableIndex() const { return tableIndex_; }
  // NameText + " ::= " + DefinitionText.
  std::u16string Text() const;

  // The body is exactly one nonterminal (the engine trims such reductions).
  bool ContainsOneNonterminal() const;
  // The Text of each body symbol, separated by single blanks.
  std::u16string DefinitionText() const;
  // Same body length, equal heads and pairwise equal body symbols.
  bool IsEqual(const Rule& other) const;
  std::u16string NameText() const;
  void SetRuleNonterminal(SymbolPtr head) { head_ = std::move(head); }
  void SetSymbols(SymbolList body) { body_ = std::move(body); }
  void AddSymbol(SymbolPtr symbol) { body_.Add(std::move(symbol)); }
  void SetTableIndex(std::int32_t index) { tableIndex_ = index; }

 private:
  SymbolPtr head_;
  SymbolList body_;
  std::int32_t tableIndex_ = -1;
};

using RulePtr = std::shared_ptr<Rule>;

class RuleList : public RefList<Rule> {};
