#pragma once
// Reduction: a reduced rule with the tokens of its right side, leftmost first.
// It travels as the Data of the token that stands for the rule's head, so a
// parse tree is a chain of reductions; see note [releasing deep trees] in
// Reduction.cpp for why releasing one never recurses.

#include <cstdint>

#include "engine/Rule.h"
#include "engine/Token.h"
#include "engine/Value.h"

class Reduction final : public Object {
 public:
  Reduction();
  ~Reduction() override;
  Reduction(const Reduction&) = delete;
  Reduction& operator=(const Reduction&) = delete;

  const RulePtr& ParentRule() const { return rule_; }
  void SetParentRule(RulePtr rule) { rule_ = std::move(rule); }
  // Kept for the caller; the engine never uses it.
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  std::int32_t TokenCount() const { return count_; }
  // The token at position, or nullptr out of range.
  TokenPtr Tokens(std::int32_t position) const {
    if (position < 0 || position >= count_) return nullptr;
    return tokens_[position];
  }
  // That token's Data; empty out of range.
  Value Data(std::int32_t position) const;

  // n > 0: n empty positions; else none.
  void SetTokenCount(std::int32_t n);
  // Ignored out of range.
  void SetToken(std::int32_t position, TokenPtr token) {
    if (position < 0 || position >= count_) return;
    tokens_[position] = std::move(token);
  }

 private:
  friend class VORNParser;  // the parse builds and moves these in place
  // Most rules are short: their tokens live inside the reduction, which
  // saves an allocation per reduction in a parse.
  static constexpr std::int32_t kInline = 3;
  void ReleaseTokens();

  RulePtr rule_;
  TokenPtr* tokens_ = inline_;
  std::int32_t count_ = 0;
  std::int32_t tag_ = 0;
  TokenPtr inline_[kInline];
};

using ReductionPtr = std::shared_ptr<Reduction>;
