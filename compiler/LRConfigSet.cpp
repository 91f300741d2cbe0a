/*
 * Keeps LR configurations in one sorted vector and relies on that order to search by halving, to
 * merge two sets in a single pass and to compare sets index by index. The configurations are
 * shared objects, so a lookahead or Modified flag changed through one set is seen by every other
 * holder. The lookup below is one process-wide table: it hashes only the kernel of a set, then
 * confirms a candidate by comparing cores. It has to be cleared between constructions, or old
 * state numbers would be found again.
 */
#include "compiler/LRConfigSet.h"

#include <unordered_map>

#include "engine/Hooks.h"

// Releasing a set drops its references without yielding: a yield from a
// destructor could let the message loop look at a table half torn down.
LRConfigSet::~LRConfigSet() = default;

namespace {

// A closure item: a table rule at position 0. The kernel of a set is the run
// of configurations before the first one.
bool IsClosureItem(const LRConfiguration& c) { return c.Position <= 0 && c.RuleIndex() >= 0; }

}  // namespace

bool LRConfigSet::EqualCore(const LRConfigSet& configSetB) const {
  if (Count() != configSetB.Count()) return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]->IsEqualTo(*configSetB.items_[i])) return false;
  }
  return true;
}

// This order is not the configuration order: with equal counts, a first core of rule 2 at position
// 1 comes before rule 5 at position 3, though the larger position leads inside a set.
bool LRConfigSet::IsLessThan(const LRConfigSet& configSetB) const {
  if (Count() != configSetB.Count()) return Count() < configSetB.Count();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const LRConfiguration& a = *items_[i];
    const LRConfiguration& b = *configSetB.items_[i];
    if (a.RuleIndex() != b.RuleIndex()) return a.RuleIndex() < b.RuleIndex();
    if (a.Position != b.Position) return a.Position < b.Position;
  }
  return false;
}

void LRConfigSet::Clear() {
  while (!items_.empty()) {
    // The item is removed before the yield, so whatever runs meanwhile sees a shorter but still
    // sorted set.
    items_.pop_back();
    Hooks::Yield();
  }
  items_.shrink_to_fit();
}

// Everything before lo sorts before the probe, and nothing from hi on does. For one rule at
// positions 3, 1, 0 and a probe at 1, mid 1 sets hi to 1, mid 0 sets lo to 1, and 1 is returned.
// The result is Count() when every item sorts before the probe.
std::int32_t LRConfigSet::LowerBound(const LRConfiguration& probe) const {
  std::int32_t lo = 0, hi = Count();
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (items_[static_cast<std::size_t>(mid)]->IsLessThan(probe)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

std::int32_t LRConfigSet::MemberIndex(const LRConfiguration& configB) const {
  const std::int32_t pos = LowerBound(configB);
  if (pos < Count() && items_[static_cast<std::size_t>(pos)]->IsEqualTo(configB)) return pos;
  return -1;
}

std::int32_t LRConfigSet::InsertPosition(const LRConfiguration& config) const {
  const std::int32_t pos = LowerBound(config);
  if (pos < Count() && items_[static_cast<std::size_t>(pos)]->IsEqualTo(config)) return -1;
  return pos;
}

bool LRConfigSet::Add(LRConfigurationPtr config) {
  if (!config) return false;
  // Successor sets are filled in configuration order, so appending is the
  // common case and needs no search.
  std::int32_t pos = Count();
  // A last configuration with the same core also fails IsLessThan, so a duplicate takes this
  // branch and is merged, not appended.
  if (!items_.empty() && !items_.back()->IsLessThan(*config)) {
    // The last configuration does not sort before config, so pos is in range.
    pos = LowerBound(*config);
    LRConfiguration& present = *items_[static_cast<std::size_t>(pos)];
    if (present.IsEqualTo(*config)) {
      const bool grew = present.LookaheadSet.UnionWith(config->LookaheadSet);
      // Set even when the lookaheads did not grow; only the return value reports growth.
      present.Modified = true;
      present.InheritLookahead = present.InheritLookahead || config->InheritLookahead;
      return grew;
    }
  }
  config->Modified = true;
  items_.insert(items_.begin() + pos, std::move(config));
  return true;
}

// The worst finding wins: one differing core ends the comparison, and one missing lookahead
// outweighs any number of proper subsets. Results of 1 and 3 from two items therefore give 2. Two
// empty sets give 1.
std::int32_t LRConfigSet::CompareTo(const LRConfigSet& configB) const {
  if (Count() != configB.Count()) return 3;
  bool someMissing = false, someProper = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    switch (items_[i]->CompareTo(*configB.items_[i])) {
      case 4: return 3;
      case 3: someMissing = true; break;
      case 1: someProper = true; break;
      default: break;
    }
  }
  if (someMissing) return 2;
  return someProper ? 0 : 1;
}

bool LRConfigSet::UnionWith(const LRConfigSet& setB) {
  // Without this test the swap below would empty setB as well, since both names would mean the
  // same vector.
  if (&setB == this) {
    // Every configuration meets itself: nothing grows.
    for (auto& c : items_) c->Modified = false;
    return false;
  }
  if (setB.items_.empty()) return false;
  std::vector<LRConfigurationPtr> mine;
  mine.swap(items_);
  items_.reserve(mine.size() + setB.items_.size());
  bool changed = false;
  std::size_t i = 0, j = 0;
  while (i < mine.size() || j < setB.items_.size()) {
    // Both exhaustion tests come first, so the later branches can index either side. Merging cores
    // A, C with B, C takes A, then B by reference, then joins the lookaheads of C.
    if (j == setB.items_.size()) {
      items_.push_back(std::move(mine[i++]));
    } else if (i == mine.size()) {
      items_.push_back(setB.items_[j++]);
      changed = true;
    } else if (mine[i]->IsEqualTo(*setB.items_[j])) {
      LRConfiguration& c = *mine[i];
      // Unlike Add, this clears the flag when the lookaheads did not grow.
      c.Modified = c.LookaheadSet.UnionWith(setB.items_[j]->LookaheadSet);
      changed = changed || c.Modified;
      items_.push_back(std::move(mine[i++]));
      ++j;
    } else if (mine[i]->IsLessThan(*setB.items_[j])) {
      items_.push_back(std::move(mine[i++]));
    } else {
      items_.push_back(setB.items_[j++]);
      changed = true;
    }
  }
  return changed;
}

LRConfigurationPtr LRConfigSet::Config(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

// Stopping at the first closure item is enough, because larger positions sort first and the start
// rule, with index -1, sorts before table rules at position 0.
std::int32_t LRConfigSet::KernelCount() const {
  std::int32_t n = 0;
  while (n < Count() && !IsClosureItem(*items_[static_cast<std::size_t>(n)])) ++n;
  return n;
}

namespace LRConfigSetLookup {
namespace {

struct Entry {
  LRConfigSetPtr configSet;
  std::int32_t stateIndex = -1;
};

// The map stores indexes, not pointers, so they stay valid when entries grows. Both containers
// must be emptied together.
struct LookupState {
  std::vector<Entry> entries;
  // Hash of a kernel core to the entries with that hash.
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> byKernel;
};

LookupState& State() {
  static LookupState state;
  return state;
}

// Packs rule and position into one word, so rule 5 at position 2 gives 0x0000000500000002. Going
// through 32 bits keeps a negative position out of the rule's half.
std::uint64_t MixCore(std::uint64_t h, std::int32_t rule, std::int32_t position) {
  const std::uint64_t core = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rule)) << 32) |
                             static_cast<std::uint32_t>(position);
  return h ^ (core + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

std::uint64_t KernelHash(const LRConfigSet& set, std::int32_t kernelCount) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(kernelCount);
  for (std::int32_t i = 0; i < kernelCount; ++i) h = MixCore(h, set.Get(i)->RuleIndex(), set.Get(i)->Position);
  return h;
}

// Must use the same seed and mixing as the overload for sets, or KernelStateIndex would miss
// entries filed by Add.
std::uint64_t KernelHash(const std::vector<LRCore>& kernel) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(kernel.size());
  for (const LRCore& c : kernel) h = MixCore(h, c.rule, c.position);
  return h;
}

bool KernelIs(const LRConfigSet& set, const std::vector<LRCore>& kernel) {
  if (set.Count() < static_cast<std::int32_t>(kernel.size())) return false;
  for (std::size_t i = 0; i < kernel.size(); ++i) {
    const LRConfiguration& c = *set.Get(static_cast<std::int32_t>(i));
    if (c.RuleIndex() != kernel[i].rule || c.Position != kernel[i].position) return false;
  }
  // Nothing of the kernel may follow.
  const LRConfiguration* after = set.Get(static_cast<std::int32_t>(kernel.size()));
  return !after || IsClosureItem(*after);
}

// Different cores can share a hash, so each candidate is checked over its whole core, closure
// items included.
std::int32_t FindEntry(const LRConfigSet& configSet) {
  const LookupState& st = State();
  const auto it = st.byKernel.find(KernelHash(configSet, configSet.KernelCount()));
  if (it == st.byKernel.end()) return -1;
  for (std::int32_t e : it->second) {
    if (st.entries[static_cast<std::size_t>(e)].configSet->EqualCore(configSet)) return e;
  }
  return -1;
}

}  // namespace

void Clear() {
  LookupState& st = State();
  st.entries.clear();
  st.entries.shrink_to_fit();
  st.byKernel.clear();
}

std::int32_t StateIndex(const LRConfigSet& configSet) {
  const std::int32_t e = FindEntry(configSet);
  return e < 0 ? -1 : State().entries[static_cast<std::size_t>(e)].stateIndex;
}

void Add(LRConfigSetPtr configSet, std::int32_t stateIndex) {
  if (!configSet || FindEntry(*configSet) >= 0) return;
  LookupState& st = State();
  const std::uint64_t h = KernelHash(*configSet, configSet->KernelCount());
  // The index is taken before the push, when the size equals the position the new entry will get.
  st.byKernel[h].push_back(static_cast<std::int32_t>(st.entries.size()));
  st.entries.push_back(Entry{std::move(configSet), stateIndex});
}

std::int32_t Count() { return static_cast<std::int32_t>(State().entries.size()); }

// Needs only the kernel, so a state can be found without building the closure of the set.
std::int32_t KernelStateIndex(const std::vector<LRCore>& kernel) {
  const LookupState& st = State();
  const auto it = st.byKernel.find(KernelHash(kernel));
  if (it == st.byKernel.end()) return -1;
  for (std::int32_t e : it->second) {
    const Entry& entry = st.entries[static_cast<std::size_t>(e)];
    if (KernelIs(*entry.configSet, kernel)) return entry.stateIndex;
  }
  return -1;
}

}  // namespace LRConfigSetLookup
