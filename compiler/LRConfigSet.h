#pragma once
// A sorted set of LR configurations (the contents of one LR state, of one
// closure template or of one successor set under construction), and the
// lookup from the core of a state's set to the state's number.
//
// A set is kept ascending in configuration order (LRConfiguration::IsLessThan:
// the dot furthest right first, then the smaller rule index) and never holds
// two configurations of one core. It stores the configuration objects it is
// given, not copies. Counts are 32-bit in memory; the construction refuses a
// set beyond the 16-bit limit of the table file.

#include <cstdint>
#include <memory>
#include <vector>

#include "compiler/LRConfiguration.h"

// The core of a configuration.
struct LRCore {
  std::int32_t rule = -1;
  std::int32_t position = 0;
};

class LRConfigSet {
 public:
  LRConfigSet() = default;
  ~LRConfigSet();
  LRConfigSet(const LRConfigSet&) = delete;
  LRConfigSet& operator=(const LRConfigSet&) = delete;

  // Equal counts and equal cores index by index.
  bool EqualCore(const LRConfigSet& configSetB) const;
  bool IsEqualTo(const LRConfigSet& configSetB) const { return EqualCore(configSetB); }
  // Configuration-set order: fewer configurations first; at equal counts the
  // first differing core decides (smaller rule index, then smaller position).
  bool IsLessThan(const LRConfigSet& configSetB) const;
  bool IsGreaterThan(const LRConfigSet& configSetB) const { return configSetB.IsLessThan(*this); }
  // Releases every configuration, the last first, yielding after each.
  void Clear();
  // Inserts config itself, or merges its lookaheads into the present
  // configuration of the same core (which is then marked Modified). True when
  // something was added or a lookahead set grew.
  bool Add(LRConfigurationPtr config);
  // 3 counts or cores differ; 2 some lookahead of this set is missing in
  // configB; 0 every lookahead set contained, at least one properly; 1 all
  // lookahead sets equal. The construction merges a set exactly on 2.
  std::int32_t CompareTo(const LRConfigSet& configB) const;
  // Index of the configuration with configB's core, or -1.
  std::int32_t MemberIndex(const LRConfiguration& configB) const;
  // Sorted merge of setB into this set (setB's new configurations are taken
  // by reference). True when anything changed.
  bool UnionWith(const LRConfigSet& setB);
  // The configuration at index, or nullptr out of range.
  LRConfigurationPtr Config(std::int32_t index) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

  // Index at which a configuration of config's core would go; -1 when present.
  std::int32_t InsertPosition(const LRConfiguration& config) const;

  // The configuration at index without a reference count change.
  LRConfiguration* Get(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
  }
  const std::vector<LRConfigurationPtr>& Items() const { return items_; }
  // Number of leading configurations that are not closure items: those with
  // the dot past the start, and the start configuration. In a state's set
  // they are its kernel, and the rest of the set follows from them.
  std::int32_t KernelCount() const;
  // Appends without a search; the caller keeps the order and the cores unique.
  void AppendSorted(LRConfigurationPtr config) { items_.push_back(std::move(config)); }

 private:
  // lower_bound in configuration order.
  std::int32_t LowerBound(const LRConfiguration& probe) const;

  std::vector<LRConfigurationPtr> items_;
};

using LRConfigSetPtr = std::shared_ptr<LRConfigSet>;

// The core of each state's configuration set to the state's number. Emptied at
// the start and at the end of every construction. Lookahead merges change no
// core, so the entries stay valid while the construction runs. Entries are
// found by a hash of the kernel and compared by their whole core.
namespace LRConfigSetLookup {

void Clear();
// The state index of the entry whose set has configSet's core, or -1.
std::int32_t StateIndex(const LRConfigSet& configSet);
// Adds the pair; nothing when an entry of equal core exists.
void Add(LRConfigSetPtr configSet, std::int32_t stateIndex);
std::int32_t Count();

// The state whose kernel has exactly these cores (in configuration order),
// or -1.
std::int32_t KernelStateIndex(const std::vector<LRCore>& kernel);

}  // namespace LRConfigSetLookup
