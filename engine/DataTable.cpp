#include "engine/DataTable.h"

#include <algorithm>

void DataTable::Clear() {
  entries_.clear();
  entries_.shrink_to_fit();
}

std::int32_t DataTable::MemberIndex(std::int32_t key) const {
  if (entries_.empty() || key < entries_.front().Key || key > entries_.back().Key) return -1;
  std::int32_t low = 0;
  std::int32_t high = Count() - 1;
  while (low <= high) {
    const std::int32_t mid = low + (high - low) / 2;
    const std::int32_t probe = entries_[static_cast<std::size_t>(mid)].Key;
    if (probe == key) return mid;
    if (probe < key) low = mid + 1;
    else high = mid - 1;
  }
  return -1;
}

const DataTableEntry* DataTable::MemberByIndex(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

const DataTableEntry* DataTable::Member(std::int32_t key) const { return MemberByIndex(MemberIndex(key)); }

void DataTable::Add(std::int32_t key, ObjectPtr data) {
  if (entries_.empty() || entries_.back().Key < key) {
    entries_.push_back(DataTableEntry{key, std::move(data)});
    return;
  }
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const DataTableEntry& entry, std::int32_t k) { return entry.Key < k; });
  if (at != entries_.end() && at->Key == key) return;
  entries_.insert(at, DataTableEntry{key, std::move(data)});
}
