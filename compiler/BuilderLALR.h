#pragma once
// The LALR build step of the Builder module, and the rebuilding of the LR
// states from the engine's action tables after a compiled table file was
// loaded. After either, state n of LRConstruction::LRStateTable() and the
// engine's LALR table n are one and the same LRActionTable object.

namespace Builder {

// Builds the LR states, computes their prior states, logs the time taken and,
// unless the build log holds errors, fills the engine's LALR tables from the
// states (initial LALR state 0) and logs the result and the action totals.
void ComputeLALR();
// Replaces the LR states by one state per engine action table, sharing the
// table; such states hold no configurations.
void LoadLRStatesFromTables();
// Recomputes every state's PriorStates from the Shift and Goto actions; a
// target outside the state list (a damaged table file) is skipped.
void ComputePriorStates();
// Logs how many Shift, Reduce, Goto and Accept actions the engine's tables hold.
void ReportActionTotals();

}  // namespace Builder
