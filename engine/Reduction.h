#pragma once
// Reduction: a reduced rule with the tokens of its right side, leftmost first.
// It travels as the Data of the token that stands for the rule's head, so a
// parse tree is a chain of reductions; see note [releasing deep trees] in
// Reduction.cpp for why releasing one never recurses.

#include <cstdint>
#include <vector>

#include "engine/Rule.h"
#include "engine/Token.h"
#include "engine/Value.h"

class Reduction : public Object {
 public:
  Reduction() = default;
  ~Reduction() override;
  Reduction(const Reduction&) = delete;
  Reduction& operator=(const Reduction&) = delete;

  const RulePtr& ParentRule() const { return rule_; }
  void SetParentRule(RulePtr rule) { rule_ = std::move(rule); }
  // Kept for the caller; the engine never uses it.
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  std::int32_t TokenCount() const { return static_cast<std::int32_t>(tokens_.size()); }
  // The token at position, or nullptr out of range.
  TokenPtr Tokens(std::int32_t position) const {
    if (position < 0 || position >= TokenCount()) return nullptr;
    return tokens_[static_cast<std::size_t>(position)];
  }
  // That token's Data; empty out of range.
  Value Data(std::int32_t position) const;

  // n > 0: n empty positions; else none.
  void SetTokenCount(std::int32_t n);
  // Ignored out of range.
  void SetToken(std::int32_t position, TokenPtr token) {
    if (position < 0 || position >= TokenCount()) return;
    tokens_[static_cast<std::size_t>(position)] = std::move(token);
  }

 private:
  RulePtr rule_;
  std::vector<TokenPtr> tokens_;
  std::int32_t tag_ = 0;
};

using ReductionPtr = std::shared_ptr<Reduction>;
