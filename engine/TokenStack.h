#pragma once
// A growable stack of tokens; position 0 is the bottom. Reading out of range
// (or from an empty stack) gives nullptr; writing out of range is ignored.

#include <cstdint>
#include <vector>

#include "engine/Token.h"

class TokenStack {
 public:
  void Clear() { items_.clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  TokenPtr Member(std::int32_t position) const {
    if (position < 0 || position >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(position)];
  }
  void SetMember(std::int32_t position, TokenPtr token) {
    if (position < 0 || position >= Count()) return;
    items_[static_cast<std::size_t>(position)] = std::move(token);
  }
  void Push(TokenPtr token) { items_.push_back(std::move(token)); }
  TokenPtr Pop() {
    if (items_.empty()) return nullptr;
    TokenPtr top = std::move(items_.back());
    items_.pop_back();
    return top;
  }
  // The top token without removing it; nullptr when empty.
  const TokenPtr& Top() const {
    static const TokenPtr kNone;
    return items_.empty() ? kNone : items_.back();
  }
  Token* TopPtr() const { return items_.empty() ? nullptr : items_.back().get(); }
  // The token at position without a reference count change; nullptr out of range.
  Token* Get(std::int32_t position) const {
    if (position < 0 || position >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(position)].get();
  }
  // n > 0: n positions, keeping the tokens below n (new ones empty); else empty.
  void Resize(std::int32_t n) {
    if (n <= 0) items_.clear();
    else items_.resize(static_cast<std::size_t>(n));
  }

 private:
  friend class VORNParser;  // the parse builds and moves these in place
  std::vector<TokenPtr> items_;
};
