#include "engine/Reduction.h"

// note [releasing deep trees]
// A list of a million items parses to a chain of reductions a million deep
// (each reduction holds the token of the list so far). Letting the shared
// pointers release it would recurse once per level and overflow the stack.
// The destructor therefore walks the tree with an explicit work list: a token
// that nobody else holds gives up the tokens of a reduction that nobody else
// holds before it is released, so every reduction dies with no children left
// and the recursion never goes deeper than one level. Subtrees still shared
// with a caller are left alone: they live on and are released later the same way.

Reduction::~Reduction() {
  if (tokens_.empty()) return;
  std::vector<TokenPtr> pending = std::move(tokens_);
  tokens_.clear();
  while (!pending.empty()) {
    TokenPtr token = std::move(pending.back());
    pending.pop_back();
    if (!token || token.use_count() != 1) continue;
    auto* held = std::get_if<ObjectPtr>(&token->MutableData());
    if (!held || !*held || held->use_count() != 1) continue;
    auto* child = dynamic_cast<Reduction*>(held->get());
    if (!child) continue;
    for (auto& grandChild : child->tokens_) pending.push_back(std::move(grandChild));
    child->tokens_.clear();
  }
}

Value Reduction::Data(std::int32_t position) const {
  const TokenPtr token = Tokens(position);
  return token ? token->Data() : Value();
}

void Reduction::SetTokenCount(std::int32_t n) {
  tokens_.clear();
  if (n > 0) tokens_.resize(static_cast<std::size_t>(n));
}
