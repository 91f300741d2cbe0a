#pragma once
// The two list shapes of the table model. Lists are 0-based; reading out of
// range gives an empty reference (nullptr), writing out of range is ignored.
//
// RefList holds shared objects (symbols, rules, states, action tables): the
// same object may stand in several lists and changes to it are seen by all.
// ValueList holds plain values (number sets, edges, accept entries) owned by
// the list; Member hands out a pointer that stays valid until the list grows.

#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class RefList {
 public:
  using Ptr = std::shared_ptr<T>;

  void Clear() {
    items_.clear();
    items_.shrink_to_fit();
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  Ptr Member(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
  }
  // The element without a reference count change; nullptr out of range.
  T* Get(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
  }
  void SetMember(std::int32_t index, Ptr item) {
    if (index < 0 || index >= Count()) return;
    items_[static_cast<std::size_t>(index)] = std::move(item);
  }
  // Appends and returns the new element's index.
  std::int32_t Add(Ptr item) {
    items_.push_back(std::move(item));
    return Count() - 1;
  }
  // The count becomes newCount; new slots hold empty references.
  void ReDimension(std::int32_t newCount) {
    if (newCount <= 0) {
      Clear();
      return;
    }
    items_.resize(static_cast<std::size_t>(newCount));
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<Ptr>& Items() const { return items_; }
  std::vector<Ptr>& Items() { return items_; }

 private:
  std::vector<Ptr> items_;
};

template <class T>
class ValueList {
 public:
  void Clear() {
    items_.clear();
    items_.shrink_to_fit();
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  T* Member(std::int32_t index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &items_[static_cast<std::size_t>(index)];
  }
  const T* Member(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &items_[static_cast<std::size_t>(index)];
  }
  void SetMember(std::int32_t index, T item) {
    if (index < 0 || index >= Count()) return;
    items_[static_cast<std::size_t>(index)] = std::move(item);
  }
  void Add(T item) { items_.push_back(std::move(item)); }
  // The count becomes newCount; new slots hold default values.
  void ReDimension(std::int32_t newCount) {
    if (newCount <= 0) {
      Clear();
      return;
    }
    items_.resize(static_cast<std::size_t>(newCount));
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }
  std::vector<T>& Items() { return items_; }

  bool operator==(const ValueList& other) const { return items_ == other.items_; }

 private:
  std::vector<T> items_;
};
