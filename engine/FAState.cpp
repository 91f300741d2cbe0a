/*
 * Maintains the accept entries and edges of one automaton state; both accept setters drop negative
 * symbol indexes.
 */
#include "engine/FAState.h"

std::int32_t FAState::AcceptSymbol() const {
  const FAAccept* first = AcceptList.Member(0);
  return first ? first->SymbolIndex : -1;
}

void FAState::SetAcceptSymbol(std::int32_t symbolIndex) {
  AcceptList.Clear();
  if (symbolIndex >= 0) AcceptList.Add(FAAccept{symbolIndex, 0});
}

void FAState::AddAcceptSymbol(std::int32_t symbolIndex, std::int32_t priority) {
  if (symbolIndex < 0) return;
  AcceptList.Add(FAAccept{symbolIndex, priority});
}

void FAState::AddEdge(const NumberSet& characters, std::int32_t theTarget, std::int32_t setIndex) {
  if (characters.Empty()) {
    // The lambda edge gets set index 0 whatever the caller passed, and a repeated call adds
    // another one to the same target.
    Edges.Add(FAEdge{NumberSet(), 0, theTarget});
    return;
  }
  for (auto& edge : Edges) {
    if (edge.Target == theTarget) {
      edge.Characters.UnionWith(characters);
      return;
    }
  }
  Edges.Add(FAEdge{characters, setIndex, theTarget});
}
