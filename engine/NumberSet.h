#pragma once
// A set of 32-bit integers kept sorted strictly ascending without duplicates:
// character codes, symbol indexes, NFA and LR state numbers.
//
// A value type: copies are independent, so a set handed to another holder can
// never be changed behind its back. Capacity() reports the storage the set
// reserves, which grows and shrinks in steps of four slots.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class NumberSet {
 public:
  NumberSet() = default;
  NumberSet(std::initializer_list<std::int32_t> members);

  // 0 equal; 2 this set is a proper subset of setB; 1 otherwise.
  std::int32_t CompareTo(const NumberSet& setB) const;
  // Replaces the contents by StartValue..EndValue; no change when Start > End.
  void InitializeRange(std::int32_t startValue, std::int32_t endValue);
  void Remove(std::int32_t number);
  std::u16string Text(std::u16string_view delimiter) const;
  void Copy(const NumberSet& list);
  void Clear();
  // True when at least one member was added; unchanged otherwise.
  bool UnionWith(const NumberSet& setB);
  NumberSet Union(const NumberSet& setB) const;
  NumberSet Intersection(const NumberSet& setB) const;
  NumberSet Difference(const NumberSet& setB) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  bool HasMember(std::int32_t number) const { return IndexOf(number) >= 0; }
  bool IsEqualSet(const NumberSet& list) const { return items_ == list.items_; }
  // A subset test: also True for equal sets and for an empty set.
  bool IsProperSubsetOf(const NumberSet& setB) const;
  // The member at Index, or 0 out of range.
  std::int32_t Member(std::int32_t index) const;
  // Overwrites in place when in range (the caller keeps the order).
  void SetMember(std::int32_t index, std::int32_t value);
  void Add(std::int32_t number);

  std::int32_t Capacity() const { return capacity_; }
  std::span<const std::int32_t> Items() const { return items_; }
  bool Empty() const { return items_.empty(); }

  bool operator==(const NumberSet& other) const { return items_ == other.items_; }

  // Builds a set from members already ascending and distinct (not checked).
  static NumberSet FromSorted(std::vector<std::int32_t> members);

 private:
  void ResizeStorage(std::int32_t newCount);
  std::int32_t IndexOf(std::int32_t number) const;
  std::int32_t InsertPosition(std::int32_t number) const;
  void ReplaceExactly(std::vector<std::int32_t> members);

  std::vector<std::int32_t> items_;
  std::int32_t capacity_ = 0;
};
