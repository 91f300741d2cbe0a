#pragma once
// FAConstruction: builds the tokenizer's DFA from the terminals' regular
// expressions into the tables of ParserBase::GrammarTables(). The NFA it
// builds on lives only while BuildDFA runs.
//
// Only the build step (Builder::ComputeDFA), the reset of a document and the
// start-up call in here; the passes of the construction are declared in
// FAConstruction_internal.h.

namespace FAConstruction {

// Start-up: nothing to prepare.
void Setup();
// Empties the engine's DFA table and the NFA table.
void ClearTables();
// The whole construction: NFA, closures, subset construction, character-set
// table, accept resolution and the checks. Everything it finds goes to the
// build log.
void BuildDFA();

}  // namespace FAConstruction
