#pragma once
// A table of objects sorted by a 32-bit key, each key at most once, 0-based,
// with a 32-bit count. The object added first under a key stays: adding a
// key that is present changes nothing.
//
// Entries are read through pointers that stay valid until the table changes.

#include <cstdint>
#include <vector>

#include "engine/Value.h"

struct DataTableEntry {
  std::int32_t Key = 0;
  ObjectPtr Data;
};

class DataTable {
 public:
  void Clear();
  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  bool HasMember(std::int32_t key) const { return MemberIndex(key) != -1; }
  // The index of the entry with this key, or -1.
  std::int32_t MemberIndex(std::int32_t key) const;
  // The entry at index, or nullptr out of range.
  const DataTableEntry* MemberByIndex(std::int32_t index) const;
  // The entry with this key, or nullptr.
  const DataTableEntry* Member(std::int32_t key) const;
  // Inserts at the sorted place; a key already present keeps its entry.
  // A key above every key is appended without a search.
  void Add(std::int32_t key, ObjectPtr data);

 private:
  std::vector<DataTableEntry> entries_;
};
