#pragma once
// One state of the LALR(1) automaton: its configuration set, its parse
// actions, the states that lead into it, a note on a conflict met in it and
// the construction's bookkeeping flags. LRStateList holds the states in
// state-number order: state n is at index n and is the engine's LALR state n.
//
// The action table is a shared object: after the build step the engine's
// LALR table n is the very table of state n. A state rebuilt from a compiled
// table file has actions but no configurations.

#include <cstdint>
#include <memory>
#include <string>

#include "compiler/LRConfigSet.h"
#include "engine/LRAction.h"
#include "engine/Lists.h"
#include "engine/NumberSet.h"

enum LRNoteType : std::int32_t {
  LRNoteTypeNone = 0,
  LRNoteTypeShiftReduceFixed = 1,  // resolved in favour of the shift
  LRNoteTypeConflict = 2,          // a reduce-reduce conflict remains
};

// How two actions on one symbol meet.
enum LRConflict : std::int32_t {
  LRConflictShiftShift = 1,
  LRConflictShiftReduce = 2,
  LRConflictReduceReduce = 3,
  LRConflictAcceptReduce = 4,
  LRConflictNone = 5,
};

class LRState {
 public:
  std::u16string Note;
  std::int32_t NoteType = LRNoteTypeNone;
  NumberSet PriorStates;  // states with a Shift or Goto into this one
  bool Modified = false;  // its lookaheads must be propagated again
  bool Expanded = false;  // its successors exist

  // Adds the action unless the symbol's first action has the same code and
  // value. Returns the conflict code with that first action (5 when there is
  // none); a conflicting action is still appended after the earlier ones.
  std::int32_t ActionAdd(const SymbolPtr& theSymbol, std::int32_t theAction, std::int32_t theValue);
  // The code ActionAdd would report; changes nothing.
  std::int32_t ConflictForAction(const Symbol& theSymbol, std::int32_t theAction, std::int32_t theValue) const;
  // Some action has an equal symbol (name ignoring case, kind), code and value.
  bool ActionExists(const Symbol& theSymbol, std::int32_t theAction, std::int32_t theValue) const;

  // The configuration set, created empty on first read.
  LRConfigSet& ConfigSet();
  const LRConfigSetPtr& ConfigSetPtr();
  void SetConfigSet(LRConfigSetPtr configSet) { configSet_ = std::move(configSet); }
  void AddConfig(LRConfigurationPtr prod) { ConfigSet().Add(std::move(prod)); }
  std::int32_t Conflict() const { return conflict_; }
  LRConfigurationPtr Config(std::int32_t index) const;
  std::int32_t ConfigCount() const { return configSet_ ? configSet_->Count() : 0; }

  // The action table, created empty on first read.
  const LRActionTablePtr& ActionTable();
  void SetActionTable(LRActionTablePtr table) { actionTable_ = std::move(table); }
  const LRAction* ActionEntry(std::int32_t index) const;
  std::int32_t ActionCount() const { return actionTable_ ? actionTable_->Count() : 0; }

  // For the construction, which finds the first action by symbol index itself.
  void SetConflict(std::int32_t code) { conflict_ = code; }

 private:
  // Position of the first action whose symbol IsEqual theSymbol, or -1.
  std::int32_t FirstActionFor(const Symbol& theSymbol) const;

  LRConfigSetPtr configSet_;
  LRActionTablePtr actionTable_;
  std::int32_t conflict_ = LRConflictNone;
};

using LRStatePtr = std::shared_ptr<LRState>;

class LRStateList : public RefList<LRState> {};
