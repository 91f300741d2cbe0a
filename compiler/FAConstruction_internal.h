#pragma once
// The passes of the DFA construction, shared by FAConstruction*.cpp and the
// tests (see note [dfa construction] in FAConstruction.cpp).
//
// NFA state numbers are positions in NFAStateTable; the root is state 0.
// DFA state numbers are positions in the engine's DFA table. A number of -1
// means "no state": a table reached its limit and the step is ending.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/FAConstruction.h"
#include "engine/FAState.h"
#include "engine/NumberSet.h"

class RegExp;
class RegExpSeq;
class RegExpItem;

namespace FAConstruction {

// The states where a fragment is entered and where it ends.
struct NFAFragment {
  std::int32_t Start = 0;
  std::int32_t End = 0;
};

// Finds a set among many by its members: a hash to the numbers of the sets
// that have it. The owner keeps the sets in a table numbered from 0; a hit
// is always checked by comparing members, and Sync catches up with a table
// that grew or shrank behind the index's back.
class SetIndex {
 public:
  void Clear() {
    byHash_.clear();
    indexed_ = 0;
  }
  // setAt(n): the set numbered n, or nullptr.
  template <class SetAt>
  void Sync(std::int32_t count, SetAt&& setAt) {
    if (indexed_ > count) Clear();
    for (; indexed_ < count; ++indexed_) {
      if (const NumberSet* s = setAt(indexed_)) byHash_.emplace(Hash(*s), indexed_);
    }
  }
  // The smallest number of a set equal to set, or -1.
  template <class SetAt>
  std::int32_t Find(const NumberSet& set, SetAt&& setAt) const {
    auto [first, last] = byHash_.equal_range(Hash(set));
    std::int32_t best = -1;
    for (auto it = first; it != last; ++it) {
      const NumberSet* candidate = setAt(it->second);
      if (candidate && candidate->IsEqualSet(set) && (best < 0 || it->second < best)) best = it->second;
    }
    return best;
  }
  // Records the set just appended to the table as number n.
  void Add(const NumberSet& set, std::int32_t n) {
    byHash_.emplace(Hash(set), n);
    if (n == indexed_) ++indexed_;
  }
  static std::uint64_t Hash(const NumberSet& set);

 private:
  std::unordered_multimap<std::uint64_t, std::int32_t> byHash_;
  std::int32_t indexed_ = 0;  // table entries 0 to indexed_ - 1 are indexed
};

struct ModuleState {
  FAStateList NFAStateTable;
  std::int32_t NFARootState = 0;
  std::int32_t DFAInitialState = 0;
  // The symbol whose fragment is being built (for the log entries).
  std::int32_t CurrentSymbol = -1;
  // Set when the NFA, the DFA or the character-set table reached its limit;
  // the limit is logged once and every pass stops.
  bool LimitReached = false;
  SetIndex DFAStatesBySet;      // NFAStates of the engine's DFA states
  SetIndex CharacterSetsBySet;  // the engine's character-set table
  // Scratch marks of LambdaClosure: a state is seen when its mark equals
  // the current generation.
  std::vector<std::uint32_t> ClosureMark;
  std::uint32_t ClosureGeneration = 0;
};

ModuleState& State();
// Back to the fresh state (tests).
void Reset();

void ResetNFA();
// Number of the new state, or -1 when the NFA is full (logged).
std::int32_t NewNFAState();
void AddTerminalAutomata(std::int32_t symbolIndex, const RegExp& definition);
NFAFragment CreateAutomataExp(const RegExp& exp);
NFAFragment CreateAutomataSeq(const RegExpSeq& seq);
NFAFragment CreateAutomataItem(const RegExpItem& item);
// Extends the set by every NFA state reachable through lambda edges.
void LambdaClosure(NumberSet& states);
void ApplyCharacterClosures(bool caseSensitive, std::u16string_view mappingName);

// The DFA state for the set of NFA states (and, depth first, every state
// reachable from it); -1 when the DFA table is full.
std::int32_t BuildDFAState(const NumberSet& nfaStates);
// The first DFA state whose NFAStates equals the candidate's, or -1.
std::int32_t FindDFAState(const FAState& candidate);
std::int32_t AddDFAState(FAStatePtr state);

// Step 10 of BuildDFA: one accept entry per symbol of the best priority.
void ResolveAccepts();
void CheckDFA();
std::u16string AcceptConflictDescription();

// Logs the limit once and marks the step as ending.
void ReportLimit(std::u16string_view table);

}  // namespace FAConstruction
