#pragma once
// Automaton states, edges and accept entries: NFA states while the DFA is
// built, DFA states in the engine's tables. An edge with an empty character
// set is a lambda edge. Target is the index of the target state in the state
// list that holds the edge's state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Lists.h"
#include "engine/NumberSet.h"

struct FAEdge {
  NumberSet Characters;      // the label; empty marks a lambda edge
  std::int32_t SetIndex = 0;  // position of the label in the character-set table
  std::int32_t Target = 0;

  // Widen the label through the case and code-page tables (see Unicode.h),
  // replacing it by a new set. Windows-1252 is the only mapping, so the
  // mapping's name changes nothing.
  void CaseClosure();
  void MappingClosure(std::u16string_view mappingName = u"Windows-1252");

  bool operator==(const FAEdge&) const = default;
};

struct FAAccept {
  std::int32_t SymbolIndex = 0;
  std::int32_t Priority = 0;  // lower wins

  bool operator==(const FAAccept&) const = default;
};

class FAEdgeList : public ValueList<FAEdge> {};
class FAAcceptList : public ValueList<FAAccept> {};

class FAState {
 public:
  FAEdgeList Edges;          // in the order added
  NumberSet NFAStates;       // DFA state under construction: the NFA states it stands for
  NumberSet NFAClosure;      // NFA state: its lambda closure
  FAAcceptList AcceptList;   // in the order added
  std::int32_t TableIndex = 0;

  // The closures of FAEdge on every edge, in edge order.
  void CaseClosure();
  void MappingClosure(std::u16string_view mappingName = u"Windows-1252");
  // SymbolIndex of the first accept entry, or -1.
  std::int32_t AcceptSymbol() const;
  // Empties the accept list; a value of 0 or more becomes its one entry.
  void SetAcceptSymbol(std::int32_t symbolIndex);
  // Appends an accept entry; a negative symbol index is ignored.
  void AddAcceptSymbol(std::int32_t symbolIndex, std::int32_t priority);
  // An empty set always adds a lambda edge; a labelled set joins the first
  // edge to the same target, or becomes a new edge.
  void AddEdge(const NumberSet& characters, std::int32_t theTarget, std::int32_t setIndex);
  // Appends an edge as given, never merging (the table-file loader).
  void AppendEdge(FAEdge edge) { Edges.Add(std::move(edge)); }
  FAEdge* Edge(std::int32_t index) { return Edges.Member(index); }
  const FAEdge* Edge(std::int32_t index) const { return Edges.Member(index); }
  std::int32_t EdgeCount() const { return Edges.Count(); }
};

using FAStatePtr = std::shared_ptr<FAState>;

class FAStateList : public RefList<FAState> {};

struct FACharacterSet {
  std::u16string Name;
  std::u16string Definition;
  NumberSet Characters;
  bool Visible = false;  // predefined sets stay hidden
};

using FACharacterSetPtr = std::shared_ptr<FACharacterSet>;

class FACharacterSetList : public RefList<FACharacterSet> {};

class NumberSetList : public ValueList<NumberSet> {};
