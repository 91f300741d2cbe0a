/*
 * Looks up and records a state's parse actions, and creates its configuration set and action table
 * on demand. Adding an action and asking for its conflict both compare with the symbol's first
 * action, found by linear scan, so insertion order decides the outcome. The const readers create
 * nothing: without a table or set they answer -1, false, null or no conflict.
 */
#include "compiler/LRState.h"

#include "compiler/LRConstruction.h"

std::int32_t LRState::FirstActionFor(const Symbol& theSymbol) const {
  if (!actionTable_) return -1;
  const auto& actions = actionTable_->Actions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i].Symbol() && actions[i].Symbol()->IsEqual(theSymbol)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t LRState::ConflictForAction(const Symbol& theSymbol, std::int32_t theAction,
                                        std::int32_t theValue) const {
  const std::int32_t first = FirstActionFor(theSymbol);
  if (first < 0) return LRConflictNone;
  // A position of 0 or more implies the table exists, since FirstActionFor gives -1 without one.
  const LRAction& a = *actionTable_->Item(first);
  if (a.Action == theAction && a.Value == theValue) return LRConflictNone;
  return LRConstruction::ConflictType(a.Action, theAction);
}

std::int32_t LRState::ActionAdd(const SymbolPtr& theSymbol, std::int32_t theAction, std::int32_t theValue) {
  if (!theSymbol) return LRConflictNone;
  const std::int32_t first = FirstActionFor(*theSymbol);
  if (first < 0) {
    ActionTable()->Add(theSymbol, theAction, theValue);
    return LRConflictNone;
  }
  const LRAction& a = *actionTable_->Item(first);
  if (a.Action == theAction && a.Value == theValue) return LRConflictNone;
  // Worked out before the append, because a refers into the table that Add changes.
  const std::int32_t code = LRConstruction::ConflictType(a.Action, theAction);
  actionTable_->Add(theSymbol, theAction, theValue);
  // Keeps the latest conflict only; a later add that meets none leaves it standing.
  conflict_ = code;
  return code;
}

bool LRState::ActionExists(const Symbol& theSymbol, std::int32_t theAction, std::int32_t theValue) const {
  if (!actionTable_) return false;
  // Scans past the symbol's first action, so conflicting actions appended later are found too.
  for (const LRAction& a : actionTable_->Actions()) {
    if (a.Symbol() && a.Symbol()->IsEqual(theSymbol) && a.Action == theAction && a.Value == theValue) return true;
  }
  return false;
}

LRConfigSet& LRState::ConfigSet() { return *ConfigSetPtr(); }

const LRConfigSetPtr& LRState::ConfigSetPtr() {
  if (!configSet_) configSet_ = std::make_shared<LRConfigSet>();
  return configSet_;
}

LRConfigurationPtr LRState::Config(std::int32_t index) const {
  return configSet_ ? configSet_->Config(index) : nullptr;
}

const LRActionTablePtr& LRState::ActionTable() {
  if (!actionTable_) actionTable_ = std::make_shared<LRActionTable>();
  return actionTable_;
}

const LRAction* LRState::ActionEntry(std::int32_t index) const {
  return actionTable_ ? actionTable_->Item(index) : nullptr;
}
