#pragma once
// The lookahead set of an LR configuration: symbol-table indexes, one bit per
// index, ascending. A value type with the reading side of NumberSet (and a
// conversion to it), so code written for a NumberSet of lookaheads reads it
// unchanged.
//
// The bits live in one block that copies share until one of them changes
// (see note [shared lookaheads] in LRLookaheadSet.cpp): the closure items of
// one head, and a successor's kernel item and its source, hold one block, and
// a copy costs no allocation. An empty set holds no block. Blocks are counted
// with atomic counts, so sets may be copied and read on several threads; one
// set is changed by one thread at a time, as any value.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/NumberSet.h"

class LRLookaheadSet {
 public:
  LRLookaheadSet() = default;
  // Implicit: a NumberSet of symbol indexes stands for a lookahead set.
  LRLookaheadSet(const NumberSet& members);  // NOLINT(google-explicit-constructor)
  LRLookaheadSet(std::initializer_list<std::int32_t> members);
  LRLookaheadSet(const LRLookaheadSet& other) noexcept;
  LRLookaheadSet(LRLookaheadSet&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  LRLookaheadSet& operator=(const LRLookaheadSet& other) noexcept;
  LRLookaheadSet& operator=(LRLookaheadSet&& other) noexcept;
  ~LRLookaheadSet() { Release(block_); }

  // True when at least one member was added; unchanged otherwise.
  bool UnionWith(const LRLookaheadSet& setB);
  LRLookaheadSet Union(const LRLookaheadSet& setB) const;
  // Negative numbers are ignored: they are no symbol index.
  void Add(std::int32_t number);
  void Clear() { *this = LRLookaheadSet(); }

  std::int32_t Count() const;
  bool Empty() const { return block_ == nullptr; }
  bool HasMember(std::int32_t number) const;
  bool IsEqualSet(const LRLookaheadSet& setB) const;
  // A subset test: also True for equal sets and for an empty set.
  bool IsProperSubsetOf(const LRLookaheadSet& setB) const;
  std::u16string Text(std::u16string_view delimiter) const { return ToNumberSet().Text(delimiter); }

  NumberSet ToNumberSet() const;
  operator NumberSet() const { return ToNumberSet(); }  // NOLINT(google-explicit-constructor)

  bool operator==(const LRLookaheadSet& other) const { return IsEqualSet(other); }
  bool operator==(const NumberSet& other) const;

  // The members, ascending. Iterators of two ranges of one unchanged set
  // compare as one range's.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::int32_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::int32_t*;
    using reference = std::int32_t;

    Iterator() = default;
    Iterator(const std::uint64_t* words, std::int32_t wordCount, std::int32_t bit)
        : words_(words), end_(wordCount * 64), bit_(bit) {
      Settle();
    }
    std::int32_t operator*() const { return bit_; }
    Iterator& operator++() {
      ++bit_;
      Settle();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return bit_ == other.bit_; }

   private:
    // Moves to the first member at or after bit_, or to the end.
    void Settle();
    const std::uint64_t* words_ = nullptr;
    std::int32_t end_ = 0;
    std::int32_t bit_ = 0;
  };
  struct Members {
    Iterator first, last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
  };
  Members Items() const;

 private:
  struct Block;
  static Block* NewBlock(std::int32_t wordCount);
  static void Retain(Block* b) noexcept;
  static void Release(Block* b) noexcept;
  // The block with room for wordCount words, held by this set alone.
  std::uint64_t* Writable(std::int32_t wordCount);

  Block* block_ = nullptr;
};
