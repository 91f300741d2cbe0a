#pragma once
// The records in which the grammar reader carries character-set expressions
// and the data of a regular-expression item. Fields only; created empty.
//
// A SetItem is one operand: characters (ItemType Characters, the codes in
// Characters), the name of a character set (SetName, the name in Text) or a
// literal text (LiteralText, the characters in Text). Characters is empty
// (nullptr) for the other two types. A SetExp joins two operands with "+"
// (union) or "-" (difference); the reader evaluates it left to right.
//
// Characters is shared and const: a set, once handed on, is never changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/NumberSet.h"
#include "engine/Value.h"

enum SetItemType : std::int32_t {
  SetItemTypeCharacters = 0,
  SetItemTypeSetName = 1,
  SetItemTypeLiteralText = 2,
};

class SetItem : public Object {
 public:
  std::u16string Text;
  std::shared_ptr<const NumberSet> Characters;
  SetItemType ItemType = SetItemTypeCharacters;
};

class SetExp : public Object {
 public:
  SetExp() = default;
  // A long expression is a chain of SetExp as deep as it is long, so the
  // operands that only this node holds are taken apart here, one level at a
  // time, instead of by a recursion of destructors.
  ~SetExp() override {
    std::vector<ObjectPtr> pending{std::move(LeftOperand), std::move(RightOperand)};
    while (!pending.empty()) {
      ObjectPtr node = std::move(pending.back());
      pending.pop_back();
      if (!node || node.use_count() != 1) continue;
      if (auto* exp = dynamic_cast<SetExp*>(node.get())) {
        pending.push_back(std::move(exp->LeftOperand));
        pending.push_back(std::move(exp->RightOperand));
      }
    }
  }
  SetExp(const SetExp&) = delete;
  SetExp& operator=(const SetExp&) = delete;

  ObjectPtr LeftOperand;   // a SetExp or a SetItem
  std::u16string Operator;  // "+" or "-"
  ObjectPtr RightOperand;  // a SetItem or a SetExp
};
