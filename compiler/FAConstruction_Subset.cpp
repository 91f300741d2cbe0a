// The subset construction: DFA states from sets of NFA states, depth first.
//
// note [subset order]
// Each DFA state is numbered when it is first reached, before any of its
// successors, so the numbering is the pre-order of a depth-first walk. For a
// new state the NFA edges (non-lambda, by ascending source state, then edge
// order) are split into the characters that lead to one target alone, taken
// target by target in ascending NFA number, and the characters shared by two
// or more targets, taken one by one in ascending code order, each leading to
// the set of its targets. Successors are built in that order.
//
// The walk keeps an explicit stack instead of recursing, so a long literal
// cannot exhaust the call stack. An edge of a state is added as soon as the
// successor's number is known rather than when the successor's subtree is
// finished; nothing in that subtree touches the parent's edges, so the
// edges, their order and the numbering are the same either way.
//
// Shared characters with the same target set are grouped: the second and
// later characters would only find the state the first one built and merge
// into the same edge, so one successor per group, placed at its first
// character, gives the same states and edges with far fewer set unions.

#include <algorithm>
#include <vector>

#include "compiler/Builder.h"
#include "compiler/FAConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Limits.h"
#include "engine/VORNParser.h"

namespace FAConstruction {

namespace {

struct Successor {
  NumberSet Targets;     // NFA states the successor is built from
  NumberSet Characters;  // the label of the edge to it
  std::int32_t Analyses = 1;  // edge-target analyses it stands for (progress)
};

struct Frame {
  std::int32_t State = 0;
  std::vector<Successor> Successors;
  std::size_t Next = 0;
};

// Per-character bookkeeping of one split. Codes 0 to 65535 use flat arrays;
// anything else (never produced by the reader) falls back to a map.
class CharacterSlots {
 public:
  struct Slot {
    std::int32_t FirstTarget = -1;
    std::int32_t Shared = -1;  // position among the shared characters, -2 before it is known
  };

  Slot& At(std::int32_t code) {
    if (code >= 0 && code < kFlat) {
      if (flat_.empty()) flat_.resize(kFlat);
      return flat_[static_cast<std::size_t>(code)];
    }
    return other_[code];
  }
  void Touch(std::int32_t code) { touched_.push_back(code); }
  const std::vector<std::int32_t>& Touched() const { return touched_; }
  void Reset() {
    for (std::int32_t code : touched_) At(code) = Slot{};
    touched_.clear();
    other_.clear();
  }

 private:
  static constexpr std::int32_t kFlat = 65536;
  std::vector<Slot> flat_;
  std::unordered_map<std::int32_t, Slot> other_;
  std::vector<std::int32_t> touched_;
};

struct Edge {
  std::int32_t Target;
  const NumberSet* Characters;
};

NumberSet UnionOfClosures(const NumberSet& members) {
  const FAStateList& nfa = State().NFAStateTable;
  if (members.Count() == 1) {
    const FAState* only = nfa.Get(members.Member(0));
    return only ? only->NFAClosure : NumberSet();
  }
  std::vector<std::int32_t> all;
  for (std::int32_t m : members.Items()) {
    if (const FAState* s = nfa.Get(m)) all.insert(all.end(), s->NFAClosure.Items().begin(), s->NFAClosure.Items().end());
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return NumberSet::FromSorted(std::move(all));
}

// The successors of a DFA state standing for nfaStates, in the order in which
// they are built (see note [subset order]).
std::vector<Successor> Split(const NumberSet& nfaStates, CharacterSlots& slots) {
  const FAStateList& nfa = State().NFAStateTable;
  std::vector<Edge> edges;
  std::vector<std::int32_t> targets;
  for (std::int32_t s : nfaStates.Items()) {
    const FAState* state = nfa.Get(s);
    if (!state) continue;
    for (const FAEdge& e : state->Edges) {
      if (e.Characters.Empty()) continue;
      edges.push_back(Edge{e.Target, &e.Characters});
      targets.push_back(e.Target);
    }
  }
  std::vector<Successor> out;
  if (edges.empty()) return out;
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  Builder::ProgressAnalyzed() += static_cast<std::int32_t>(targets.size());

  for (const Edge& e : edges) {
    for (std::int32_t c : e.Characters->Items()) {
      CharacterSlots::Slot& slot = slots.At(c);
      if (slot.FirstTarget < 0) {
        slot.FirstTarget = e.Target;
        slots.Touch(c);
      } else if (slot.FirstTarget != e.Target) {
        slot.Shared = -2;
      }
    }
  }

  // Characters that lead to one target alone, target by target.
  std::vector<std::size_t> byTarget(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) byTarget[i] = i;
  std::stable_sort(byTarget.begin(), byTarget.end(),
                   [&](std::size_t a, std::size_t b) { return edges[a].Target < edges[b].Target; });
  for (std::size_t i = 0; i < byTarget.size();) {
    const std::int32_t t = edges[byTarget[i]].Target;
    std::vector<std::int32_t> alone;
    std::size_t runs = 0;
    for (; i < byTarget.size() && edges[byTarget[i]].Target == t; ++i, ++runs) {
      for (std::int32_t c : edges[byTarget[i]].Characters->Items()) {
        if (slots.At(c).Shared == -1) alone.push_back(c);
      }
    }
    if (alone.empty()) continue;
    if (runs > 1) {
      std::sort(alone.begin(), alone.end());
      alone.erase(std::unique(alone.begin(), alone.end()), alone.end());
    }
    out.push_back(Successor{NumberSet{t}, NumberSet::FromSorted(std::move(alone)), 1});
  }

  // Characters shared by two or more targets, by code, grouped by target set.
  std::vector<std::int32_t> shared;
  for (std::int32_t c : slots.Touched()) {
    if (slots.At(c).Shared == -2) shared.push_back(c);
  }
  if (!shared.empty()) {
    std::sort(shared.begin(), shared.end());
    for (std::size_t k = 0; k < shared.size(); ++k) slots.At(shared[k]).Shared = static_cast<std::int32_t>(k);
    std::vector<std::vector<std::int32_t>> targetsOf(shared.size());
    for (const Edge& e : edges) {
      for (std::int32_t c : e.Characters->Items()) {
        const std::int32_t k = slots.At(c).Shared;
        if (k >= 0) targetsOf[static_cast<std::size_t>(k)].push_back(e.Target);
      }
    }
    SetIndex groups;
    std::vector<std::size_t> groupSuccessor;  // group number -> position in out
    std::vector<std::vector<std::int32_t>> groupCharacters;
    for (std::size_t k = 0; k < shared.size(); ++k) {
      auto& u = targetsOf[k];
      std::sort(u.begin(), u.end());
      u.erase(std::unique(u.begin(), u.end()), u.end());
      NumberSet targetSet = NumberSet::FromSorted(std::move(u));
      const std::int32_t g = groups.Find(targetSet, [&](std::int32_t n) { return &out[groupSuccessor[static_cast<std::size_t>(n)]].Targets; });
      if (g >= 0) {
        groupCharacters[static_cast<std::size_t>(g)].push_back(shared[k]);
        ++out[groupSuccessor[static_cast<std::size_t>(g)]].Analyses;
        continue;
      }
      groups.Add(targetSet, static_cast<std::int32_t>(groupSuccessor.size()));
      groupSuccessor.push_back(out.size());
      groupCharacters.push_back({shared[k]});
      out.push_back(Successor{std::move(targetSet), NumberSet(), 1});
    }
    for (std::size_t g = 0; g < groupSuccessor.size(); ++g) {
      out[groupSuccessor[g]].Characters = NumberSet::FromSorted(std::move(groupCharacters[g]));
    }
  }
  slots.Reset();
  return out;
}

const NumberSet* DFAStateSet(std::int32_t n) {
  const FAState* s = ParserBase::GrammarTables().DFATable().Get(n);
  return s ? &s->NFAStates : nullptr;
}

}  // namespace

std::int32_t FindDFAState(const FAState& candidate) {
  SetIndex& index = State().DFAStatesBySet;
  index.Sync(ParserBase::GrammarTables().DFATable().Count(), DFAStateSet);
  return index.Find(candidate.NFAStates, DFAStateSet);
}

std::int32_t AddDFAState(FAStatePtr state) {
  SetIndex& index = State().DFAStatesBySet;
  FAStateList& dfa = ParserBase::GrammarTables().DFATable();
  index.Sync(dfa.Count(), DFAStateSet);
  FAState* raw = state.get();
  const std::int32_t number = dfa.Add(std::move(state));
  raw->TableIndex = number;
  index.Add(raw->NFAStates, number);
  return number;
}

std::int32_t BuildDFAState(const NumberSet& nfaStates) {
  FAStateList& dfa = ParserBase::GrammarTables().DFATable();
  const FAStateList& nfa = State().NFAStateTable;
  CharacterSlots slots;
  std::vector<Frame> stack;

  // The state for a set of NFA states: found, or made and pushed for its
  // successors. -1 when the table is full.
  auto reach = [&](const NumberSet& members) -> std::int32_t {
    Hooks::Yield();
    auto candidate = std::make_shared<FAState>();
    candidate->NFAStates = UnionOfClosures(members);
    const std::int32_t found = FindDFAState(*candidate);
    if (found >= 0) return found;
    if (dfa.Count() >= kMaxDFAStates) {
      ReportLimit(u"The DFA State Table would exceed the limit of 32767 states");
      return -1;
    }
    Builder::ProgressCounter() += 1;
    FAState* made = candidate.get();
    const std::int32_t number = AddDFAState(std::move(candidate));
    for (std::int32_t s : made->NFAStates.Items()) {
      if (const FAState* n = nfa.Get(s)) {
        for (const FAAccept& a : n->AcceptList) made->AcceptList.Add(a);
      }
    }
    stack.push_back(Frame{number, Split(made->NFAStates, slots), 0});
    return number;
  };

  const std::int32_t first = reach(nfaStates);
  while (!stack.empty() && !State().LimitReached) {
    Frame& top = stack.back();
    if (top.Next == top.Successors.size()) {
      stack.pop_back();
      continue;
    }
    const std::int32_t from = top.State;
    Successor next = std::move(top.Successors[top.Next++]);
    Builder::ProgressAnalyzed() += next.Analyses;
    const std::int32_t to = reach(next.Targets);  // may grow the stack
    if (to < 0) break;
    dfa.Get(from)->AddEdge(next.Characters, to, 0);
  }
  return State().LimitReached ? -1 : first;
}

}  // namespace FAConstruction
