#pragma once
// The regular expression of a terminal: a RegExp is a list of alternatives,
// each alternative a RegExpSeq (a concatenation of items with an accept
// priority), each item a RegExpItem whose Data is a SetItem (characters, a set
// name or a literal text) or a nested RegExp, with an optional Kleene
// operator ("+", "?", "*" or "" for none).
//
// Lists are 0-based; Member out of range gives nullptr. Trees are shared by
// reference (they travel as token data while the grammar reader builds them
// and end up in Symbol::Definition); after they are built only the priorities
// change, set by Builder::SetTerminalPriorities.
//
// Priority: lower wins; kAutoPriority (-1) asks for one derived from the
// length; a new sequence starts with 0.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Lists.h"
#include "engine/Value.h"

class RegExpSeq;
class RegExpItem;

constexpr std::int32_t kAutoPriority = -1;
// The priority given to a variable-length alternative without one of its own.
constexpr std::int32_t kVariableLengthPriority = 10001;

class RegExp : public Object {
 public:
  RegExp() = default;
  ~RegExp() override;
  RegExp(const RegExp&) = delete;
  RegExp& operator=(const RegExp&) = delete;

  // True when any alternative is variable length.
  bool IsVariableLength() const;
  std::int32_t Count() const { return items_.Count(); }
  std::shared_ptr<RegExpSeq> Member(std::int32_t index) const { return items_.Member(index); }
  void Add(std::shared_ptr<RegExpSeq> seq) { items_.Add(std::move(seq)); }

 private:
  RefList<RegExpSeq> items_;
};

class RegExpSeq : public Object {
 public:
  // True when any item is variable length.
  bool IsVariableLength() const;
  std::int32_t Count() const { return items_.Count(); }
  std::shared_ptr<RegExpItem> Member(std::int32_t index) const { return items_.Member(index); }
  void Add(std::shared_ptr<RegExpItem> item) { items_.Add(std::move(item)); }

  std::int32_t Priority() const { return priority_; }
  void SetPriority(std::int32_t value) { priority_ = value; }

 private:
  friend class RegExp;
  RefList<RegExpItem> items_;
  std::int32_t priority_ = 0;
};

class RegExpItem : public Object {
 public:
  ObjectPtr Data;       // a SetItem or a nested RegExp
  std::u16string Kleene;  // "+", "?", "*" or ""

  // True for "*" and "+", or when Data is a variable-length RegExp. "?" and
  // the length of a literal never count.
  bool IsVariableLength() const;
};
