#pragma once
// The model the YACC import reads a YACC or Bison file into: its symbols,
// its rules (alternatives) and the precedence carried by a %prec clause.
//
// Every class is an Object, so a value of the reader can travel as the data
// of the meta-grammar's reduction tokens. Objects are shared by reference.
// Kind: 0 nonterminal, 1 terminal. Associate: 0 none, 1 non-associative,
// 2 left, 3 right. Precedence of a symbol: the level of its last precedence
// declaration, 0 when never declared; of a rule: -1 for none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Value.h"

struct YaccSymbol;
struct YaccRule;
using YaccSymbolPtr = std::shared_ptr<YaccSymbol>;
using YaccRulePtr = std::shared_ptr<YaccRule>;

// A 0-based list; Member is nullptr out of range.
template <class T>
class YaccList : public Object {
 public:
  void Clear() { items_.clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  std::shared_ptr<T> Member(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
  }
  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  // Ignored out of range.
  void SetMember(std::int32_t index, std::shared_ptr<T> item) {
    if (index < 0 || index >= Count()) return;
    items_[static_cast<std::size_t>(index)] = std::move(item);
  }
  const std::vector<std::shared_ptr<T>>& Items() const { return items_; }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

class YaccSymbolList : public YaccList<YaccSymbol> {};
class YaccRuleList : public YaccList<YaccRule> {};
using YaccSymbolListPtr = std::shared_ptr<YaccSymbolList>;
using YaccRuleListPtr = std::shared_ptr<YaccRuleList>;

struct YaccSymbol : Object {
  std::u16string Name;  // as written in the YACC file: an identifier, or a literal with its quotes
  std::int32_t Kind = 0;
  std::int32_t Associate = 0;
  std::int16_t Precedence = 0;
  YaccRuleList TempRules;  // the alternatives of its definitions, in file order
  // A string alias of a token (%token PLUS "+") is a second name of that
  // token: the alias's own entry points at the token it names.
  YaccSymbolPtr AliasOf;
  // Set by the writer for a terminal it writes with a definition of its
  // own (a control character, a blank): the regular expression.
  std::u16string Definition;
  std::u16string Characters;  // the characters it stands for

  void SetRules(const YaccRuleList& rules) { TempRules = rules; }
  // "<Name>" for a nonterminal, Name for a terminal, "" for any other kind.
  std::u16string Text() const;
};

struct YaccRule : Object {
  YaccSymbolPtr NonTerminal;
  YaccSymbolList Symbols;
  std::int16_t Precedence = -1;
  std::int32_t Associate = 0;
  // The Text of each body symbol, separated by blanks.
  std::u16string Definition() const;
};

struct YaccPrec : Object {
  std::int32_t Value = -1;
};
