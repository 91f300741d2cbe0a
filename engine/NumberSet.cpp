/*
 * Implements a set of 32-bit numbers as a vector that is ascending and free of duplicates. The
 * binary searches, the merging algorithms and the equality test all depend on that order. Add and
 * Remove change one member and let ResizeStorage adjust the room, while operations on whole sets
 * build a new vector and hand it to ReplaceExactly. capacity_ records the planned number of slots
 * and is kept apart from the vector's own capacity.
 */
#include "engine/NumberSet.h"

#include <algorithm>

#include "engine/Text.h"

NumberSet::NumberSet(std::initializer_list<std::int32_t> members) {
  // Going through Add sorts the list and drops repeats: {3, 1, 3} becomes 1, 3.
  for (auto m : members) Add(m);
}

NumberSet NumberSet::FromSorted(std::vector<std::int32_t> members) {
  NumberSet s;
  // Nothing is sorted or checked here; the caller must pass distinct members in ascending order.
  s.ReplaceExactly(std::move(members));
  return s;
}

void NumberSet::ReplaceExactly(std::vector<std::int32_t> members) {
  items_ = std::move(members);
  items_.shrink_to_fit();
  capacity_ = static_cast<std::int32_t>(items_.size());
}

// Storage grows when the members no longer fit and shrinks when more than four
// slots would be spare, always to (n div 4 + 1) * 4 slots.
void NumberSet::ResizeStorage(std::int32_t newCount) {
  // Negative when slots are free. With 8 slots, 4 members give -4 and change nothing, 3 give -5
  // and shrink to 4 slots, and 9 grow to 12.
  const std::int64_t spare = static_cast<std::int64_t>(newCount) - capacity_;
  if (spare > 4 || spare < -4 || newCount > capacity_) {
    capacity_ = (newCount / 4 + 1) * 4;
    if (static_cast<std::size_t>(capacity_) < items_.capacity()) {
      // reserve never lowers a capacity, so the surplus has to be released before it.
      items_.shrink_to_fit();
    }
    items_.reserve(static_cast<std::size_t>(capacity_));
  }
}

// Binary search with the midpoint rounded half to even, so probes match the
// classic implementation position for position.
std::int32_t NumberSet::IndexOf(std::int32_t number) const {
  if (items_.empty() || number < items_.front() || number > items_.back()) return -1;
  std::int32_t lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const std::int32_t sum = lo + hi;
    std::int32_t mid = sum / 2;
    // For 0 and 3 the sum 3 gives 1, raised to 2; for 0 and 5 the 2 stays. An odd sum means lo <
    // hi, so the raised midpoint never passes hi.
    if (sum % 2 != 0 && mid % 2 != 0) ++mid;  // x.5 rounds to the even neighbour
    const std::int32_t m = items_[static_cast<std::size_t>(mid)];
    if (m == number) return mid;
    if (m < number) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

// The reverse of IndexOf: -1 means the number is already present, otherwise the result is where it
// belongs.
std::int32_t NumberSet::InsertPosition(std::int32_t number) const {
  if (items_.empty() || number < items_.front()) return 0;
  if (number > items_.back()) return Count();
  std::int32_t lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const std::int32_t sum = lo + hi;
    std::int32_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0) ++mid;
    const std::int32_t m = items_[static_cast<std::size_t>(mid)];
    if (m == number) return -1;
    if (m < number) lo = mid + 1;
    else hi = mid - 1;
  }
  // lo has stopped at the first larger member: 7 in {2, 5, 9} gives 2, the place of the 9.
  return lo;
}

// Gives 0 for equal sets, 2 when this set is smaller and wholly inside setB, and 1 otherwise.
// Against {1, 2, 3}, {1, 2} gives 2 but {1, 4} gives 1.
std::int32_t NumberSet::CompareTo(const NumberSet& setB) const {
  if (Count() == setB.Count()) return items_ == setB.items_ ? 0 : 1;
  if (Count() > setB.Count()) return 1;
  return IsProperSubsetOf(setB) ? 2 : 1;
}

void NumberSet::InitializeRange(std::int32_t startValue, std::int32_t endValue) {
  if (startValue > endValue) return;
  std::vector<std::int32_t> members;
  members.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(endValue) - startValue + 1));
  // A 64-bit counter can step past an endValue of 2147483647 and end the loop; a 32-bit one would
  // overflow there.
  for (std::int64_t v = startValue; v <= endValue; ++v) members.push_back(static_cast<std::int32_t>(v));
  ReplaceExactly(std::move(members));
}

void NumberSet::Remove(std::int32_t number) {
  const std::int32_t index = IndexOf(number);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  ResizeStorage(Count());
}

std::u16string NumberSet::Text(std::u16string_view delimiter) const {
  std::u16string out;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) out += delimiter;
    out += Text::FromInt(items_[i]);
  }
  return out;
}

void NumberSet::Copy(const NumberSet& list) {
  // Without this test a self-copy would clear its own source before reading it.
  if (&list == this) return;
  Clear();
  ResizeStorage(list.Count());
  items_.assign(list.items_.begin(), list.items_.end());
}

void NumberSet::Clear() {
  items_.clear();
  items_.shrink_to_fit();
  capacity_ = 0;
}

// True tells the caller that the set has grown.
bool NumberSet::UnionWith(const NumberSet& setB) {
  if (setB.items_.empty()) return false;
  // Fast path: everything of setB already present leaves the set untouched.
  if (setB.Count() <= Count() && setB.IsProperSubsetOf(*this)) return false;
  std::vector<std::int32_t> merged;
  merged.reserve(items_.size() + setB.items_.size());
  std::set_union(items_.begin(), items_.end(), setB.items_.begin(), setB.items_.end(),
                 std::back_inserter(merged));
  if (merged.size() == items_.size()) return false;
  ReplaceExactly(std::move(merged));
  return true;
}

NumberSet NumberSet::Union(const NumberSet& setB) const {
  std::vector<std::int32_t> merged;
  merged.reserve(items_.size() + setB.items_.size());
  std::set_union(items_.begin(), items_.end(), setB.items_.begin(), setB.items_.end(),
                 std::back_inserter(merged));
  NumberSet result;
  result.ReplaceExactly(std::move(merged));
  return result;
}

NumberSet NumberSet::Intersection(const NumberSet& setB) const {
  std::vector<std::int32_t> out;
  std::set_intersection(items_.begin(), items_.end(), setB.items_.begin(), setB.items_.end(),
                        std::back_inserter(out));
  NumberSet result;
  result.ReplaceExactly(std::move(out));
  return result;
}

NumberSet NumberSet::Difference(const NumberSet& setB) const {
  std::vector<std::int32_t> out;
  // The order of operands matters: {1, 2, 3} without {2, 5} leaves {1, 3}.
  std::set_difference(items_.begin(), items_.end(), setB.items_.begin(), setB.items_.end(),
                      std::back_inserter(out));
  NumberSet result;
  result.ReplaceExactly(std::move(out));
  return result;
}

// Equal sets pass as well, which lets UnionWith skip merging a set with its equal. An empty set is
// inside every set.
bool NumberSet::IsProperSubsetOf(const NumberSet& setB) const {
  if (Count() > setB.Count()) return false;
  return std::includes(setB.items_.begin(), setB.items_.end(), items_.begin(), items_.end());
}

std::int32_t NumberSet::Member(std::int32_t index) const {
  // 0 can also be a real member, so callers that must tell them apart check Count first.
  if (index < 0 || index >= Count()) return 0;
  return items_[static_cast<std::size_t>(index)];
}

void NumberSet::SetMember(std::int32_t index, std::int32_t value) {
  if (index < 0 || index >= Count()) return;
  // Overwrites in place without moving anything, so the caller must keep the members distinct and
  // ascending.
  items_[static_cast<std::size_t>(index)] = value;
}

void NumberSet::Add(std::int32_t number) {
  const std::int32_t pos = InsertPosition(number);
  if (pos < 0) return;
  // pos is an index, not an iterator, so it stays valid if the storage moves here.
  ResizeStorage(Count() + 1);
  items_.insert(items_.begin() + pos, number);
}
