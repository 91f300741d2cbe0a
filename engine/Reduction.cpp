#include "engine/Reduction.h"

#include <typeinfo>
#include <vector>

// note [releasing deep trees]
// A list of a million items parses to a chain of reductions a million deep
// (each reduction holds the token of the list so far). Letting the shared
// pointers release it would recurse once per level and overflow the stack.
// The destructor therefore walks the tree with an explicit work list: a token
// that nobody else holds gives up the tokens of a reduction that nobody else
// holds before it is released, so every reduction dies with no children left
// and the recursion never goes deeper than one level. Subtrees still shared
// with a caller are left alone: they live on and are released later the same way.

namespace {

// The reduction in a token that nothing else holds, when nothing else holds
// the reduction either: releasing the token releases the reduction.
Reduction* SoleReduction(TokenPtr& token) {
  if (!token || token.use_count() != 1) return nullptr;
  auto* held = std::get_if<ObjectPtr>(&token->MutableData());
  if (!held || !*held || held->use_count() != 1) return nullptr;
  // Reduction is final: comparing the type is enough, and cheaper than a cast.
  Object* object = held->get();
  return typeid(*object) == typeid(Reduction) ? static_cast<Reduction*>(object) : nullptr;
}

}  // namespace

// User-provided, so that allocate_shared does not zero the object before constructing it.
Reduction::Reduction() {}

Reduction::~Reduction() {
  if (count_ == 0) return;
  bool deep = false;
  for (std::int32_t i = 0; i < count_ && !deep; ++i) {
    const Reduction* child = SoleReduction(tokens_[i]);
    deep = child && child->count_ > 0;
  }
  if (!deep) {
    ReleaseTokens();  // the children die with no children of their own
    return;
  }
  std::vector<TokenPtr> pending;
  pending.reserve(static_cast<std::size_t>(count_));
  for (std::int32_t i = 0; i < count_; ++i) pending.push_back(std::move(tokens_[i]));
  ReleaseTokens();
  while (!pending.empty()) {
    TokenPtr token = std::move(pending.back());
    pending.pop_back();
    Reduction* child = SoleReduction(token);
    if (!child) continue;
    for (std::int32_t i = 0; i < child->count_; ++i) pending.push_back(std::move(child->tokens_[i]));
    child->ReleaseTokens();
  }
}

void Reduction::ReleaseTokens() {
  if (tokens_ != inline_) {
    delete[] tokens_;
    tokens_ = inline_;
  } else {
    for (std::int32_t i = 0; i < count_; ++i) inline_[i].reset();
  }
  count_ = 0;
}

Value Reduction::Data(std::int32_t position) const {
  if (position < 0 || position >= count_ || !tokens_[position]) return Value();
  return tokens_[position]->Data();
}

void Reduction::SetTokenCount(std::int32_t n) {
  if (count_ > 0) ReleaseTokens();
  if (n <= 0) return;
  if (n > kInline) tokens_ = new TokenPtr[static_cast<std::size_t>(n)];
  count_ = n;
}
