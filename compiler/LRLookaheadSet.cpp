// note [shared lookaheads]
// An LALR construction holds hundreds of thousands of configurations whose
// lookahead sets are mostly copies of a few: every closure item of one head
// in a state gets the same set, a successor's kernel item starts with its
// source's, and merging one set into the items of one head gives one result
// for all of them. So the bits live in a counted block that copies share,
// and a change copies the block first unless this set holds it alone. Blocks
// never change while shared, which makes the last union worth remembering:
// when the next union meets the same two blocks (the next item of the same
// head), it takes the remembered result instead of making an equal block.
// The memory then follows the distinct sets, not the configurations.
//
// A block holds words up to the highest member only; an empty set holds no
// block, so two equal sets have equal word counts and compare word by word.

#include "compiler/LRLookaheadSet.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <new>

struct LRLookaheadSet::Block {
  std::atomic<std::uint32_t> refs{1};
  std::int32_t capacity = 0;   // words allocated
  std::int32_t wordCount = 0;  // words up to the highest member
  std::int32_t count = 0;      // members
  std::uint64_t* Words() { return reinterpret_cast<std::uint64_t*>(this + 1); }
  const std::uint64_t* Words() const { return reinterpret_cast<const std::uint64_t*>(this + 1); }
};

namespace {

// The last union that made a new block, and the blocks it was made of. It
// holds a reference to each, so none of them can change or be reused while
// it is remembered.
struct UnionMemo {
  LRLookaheadSet a, b, result;
};

UnionMemo& Memo() {
  thread_local UnionMemo memo;
  return memo;
}

}  // namespace

LRLookaheadSet::Block* LRLookaheadSet::NewBlock(std::int32_t wordCount) {
  static_assert(sizeof(Block) % alignof(std::uint64_t) == 0);
  void* p = ::operator new(sizeof(Block) + static_cast<std::size_t>(wordCount) * sizeof(std::uint64_t));
  Block* b = new (p) Block();
  b->capacity = wordCount;
  std::fill_n(b->Words(), wordCount, 0);
  return b;
}

void LRLookaheadSet::Retain(Block* b) noexcept {
  if (b) b->refs.fetch_add(1, std::memory_order_relaxed);
}

void LRLookaheadSet::Release(Block* b) noexcept {
  if (b && b->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    b->~Block();
    ::operator delete(b);
  }
}

LRLookaheadSet::LRLookaheadSet(const NumberSet& members) {
  for (std::int32_t m : members.Items()) Add(m);
}

LRLookaheadSet::LRLookaheadSet(std::initializer_list<std::int32_t> members) {
  for (std::int32_t m : members) Add(m);
}

LRLookaheadSet::LRLookaheadSet(const LRLookaheadSet& other) noexcept : block_(other.block_) { Retain(block_); }

LRLookaheadSet& LRLookaheadSet::operator=(const LRLookaheadSet& other) noexcept {
  Retain(other.block_);
  Release(block_);
  block_ = other.block_;
  return *this;
}

LRLookaheadSet& LRLookaheadSet::operator=(LRLookaheadSet&& other) noexcept {
  if (this != &other) {
    Release(block_);
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

std::uint64_t* LRLookaheadSet::Writable(std::int32_t wordCount) {
  if (block_ && block_->refs.load(std::memory_order_acquire) == 1 && block_->capacity >= wordCount) {
    block_->wordCount = std::max(block_->wordCount, wordCount);
    return block_->Words();
  }
  const std::int32_t present = block_ ? block_->wordCount : 0;
  Block* fresh = NewBlock(std::max(present, wordCount));
  if (block_) {
    std::copy_n(block_->Words(), present, fresh->Words());
    fresh->count = block_->count;
  }
  fresh->wordCount = std::max(present, wordCount);
  Release(block_);
  block_ = fresh;
  return fresh->Words();
}

void LRLookaheadSet::Add(std::int32_t number) {
  if (number < 0 || HasMember(number)) return;
  std::uint64_t* words = Writable(number / 64 + 1);
  words[number / 64] |= std::uint64_t{1} << (number % 64);
  ++block_->count;
}

bool LRLookaheadSet::UnionWith(const LRLookaheadSet& setB) {
  const Block* b = setB.block_;
  if (!b || b == block_) return false;
  if (!block_) {
    *this = setB;
    return true;
  }
  const std::int32_t mine = block_->wordCount;
  const std::uint64_t* wa = block_->Words();
  const std::uint64_t* wb = b->Words();
  bool grows = b->wordCount > mine;
  for (std::int32_t i = 0; !grows && i < b->wordCount; ++i) grows = (wb[i] & ~wa[i]) != 0;
  if (!grows) return false;
  UnionMemo& memo = Memo();
  if (memo.a.block_ == block_ && memo.b.block_ == b) {
    *this = memo.result;
    return true;
  }
  const bool alone = block_->refs.load(std::memory_order_acquire) == 1 && block_->capacity >= b->wordCount;
  LRLookaheadSet before;
  if (!alone) before = *this;  // kept for the memo; Writable then copies
  std::uint64_t* w = Writable(b->wordCount);
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < block_->wordCount; ++i) {
    if (i < b->wordCount) w[i] |= wb[i];
    count += std::popcount(w[i]);
  }
  block_->count = count;
  if (!alone) {
    memo.a = std::move(before);
    memo.b = setB;
    memo.result = *this;
  }
  return true;
}

LRLookaheadSet LRLookaheadSet::Union(const LRLookaheadSet& setB) const {
  LRLookaheadSet r = *this;
  r.UnionWith(setB);
  return r;
}

std::int32_t LRLookaheadSet::Count() const { return block_ ? block_->count : 0; }

bool LRLookaheadSet::HasMember(std::int32_t number) const {
  if (!block_ || number < 0 || number / 64 >= block_->wordCount) return false;
  return (block_->Words()[number / 64] >> (number % 64)) & 1u;
}

bool LRLookaheadSet::IsEqualSet(const LRLookaheadSet& setB) const {
  if (block_ == setB.block_) return true;
  if (!block_ || !setB.block_) return false;
  if (block_->wordCount != setB.block_->wordCount || block_->count != setB.block_->count) return false;
  return std::equal(block_->Words(), block_->Words() + block_->wordCount, setB.block_->Words());
}

bool LRLookaheadSet::IsProperSubsetOf(const LRLookaheadSet& setB) const {
  if (!block_ || block_ == setB.block_) return true;
  if (!setB.block_ || block_->wordCount > setB.block_->wordCount || block_->count > setB.block_->count) return false;
  const std::uint64_t* wa = block_->Words();
  const std::uint64_t* wb = setB.block_->Words();
  for (std::int32_t i = 0; i < block_->wordCount; ++i) {
    if (wa[i] & ~wb[i]) return false;
  }
  return true;
}

NumberSet LRLookaheadSet::ToNumberSet() const {
  std::vector<std::int32_t> members;
  members.reserve(static_cast<std::size_t>(Count()));
  for (std::int32_t m : Items()) members.push_back(m);
  return NumberSet::FromSorted(std::move(members));
}

bool LRLookaheadSet::operator==(const NumberSet& other) const {
  if (Count() != other.Count()) return false;
  std::int32_t i = 0;
  for (std::int32_t m : Items()) {
    if (other.Member(i++) != m) return false;
  }
  return true;
}

void LRLookaheadSet::Iterator::Settle() {
  while (bit_ < end_) {
    const std::uint64_t rest = words_[bit_ / 64] >> (bit_ % 64);
    if (rest) {
      bit_ += std::countr_zero(rest);
      return;
    }
    bit_ = (bit_ / 64 + 1) * 64;
  }
  bit_ = end_;
}

LRLookaheadSet::Members LRLookaheadSet::Items() const {
  if (!block_) return Members{};
  return Members{Iterator(block_->Words(), block_->wordCount, 0),
                 Iterator(block_->Words(), block_->wordCount, block_->wordCount * 64)};
}
