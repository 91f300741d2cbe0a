/*
 * Keeps the entries in one vector sorted by key, so that a key is found by binary search. Add
 * maintains the order on which MemberIndex depends, and the other lookups build on MemberIndex.
 */
#include "engine/DataTable.h"

#include <algorithm>

namespace {

bool KeyBelow(const DataTableEntry& entry, std::int32_t key) { return entry.Key < key; }

}  // namespace

void DataTable::Clear() {
  entries_.clear();
  entries_.shrink_to_fit();
}

std::int32_t DataTable::MemberIndex(std::int32_t key) const {
  // The empty test must come first, since front and back need an entry.
  if (entries_.empty() || key < entries_.front().Key || key > entries_.back().Key) return -1;
  // key is at most the last key, so the search stops on an entry.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key, KeyBelow);
  return at->Key == key ? static_cast<std::int32_t>(at - entries_.begin()) : -1;
}

const DataTableEntry* DataTable::MemberByIndex(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

// A missing key becomes index -1, which MemberByIndex answers with nullptr.
const DataTableEntry* DataTable::Member(std::int32_t key) const { return MemberByIndex(MemberIndex(key)); }

void DataTable::Add(std::int32_t key, ObjectPtr data) {
  if (entries_.empty() || entries_.back().Key < key) {
    entries_.push_back(DataTableEntry{key, std::move(data)});
    return;
  }
  // Finds the first key not below the new one: with 2, 5, 9 the key 7 goes in before 9.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key, KeyBelow);
  if (at != entries_.end() && at->Key == key) return;
  entries_.insert(at, DataTableEntry{key, std::move(data)});
}
