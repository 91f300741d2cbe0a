#pragma once
// The LALR(1) construction: builds the states of the analysed grammar in
// ParserBase::GrammarTables() into LRStateTable(), with their configurations,
// Shift, Goto, Accept and Reduce actions and a note on each state where a
// conflict was met; conflicts go to the build log.
//
// State n is the engine's LALR state n; state 0 is the initial state. States
// are numbered breadth first from it, the successors of one state in
// symbol-table order. A shift-reduce conflict keeps the Shift (a warning), a
// reduce-reduce conflict keeps both Reduce actions, the earlier first (an
// error). The table keeps its states until the next construction, Clear, or a
// load of a compiled table file.

#include <cstdint>
#include <string>

#include "compiler/LRState.h"

namespace LRConstruction {

// Start-up: fills the conflict table and writes "Started" and "Completed" to
// the start-up log.
void Setup();
// Empties LRStateTable().
void Clear();
// Restores the fresh module state (tests).
void Reset();

// The whole construction; results in LRStateTable() and the build log.
void BuildLALR();

LRStateList& LRStateTable();

// Texts of a conflict code (LRConflict); unknown codes have their own texts.
std::u16string ConflictName(std::int32_t code);
std::u16string ConflictDescription(std::int32_t code);
std::u16string ConflictResolution(std::int32_t code);

// The conflict code of the first conflict-table row that pairs the two action
// codes, in either order; 5 (None) when no row does.
std::int32_t ConflictType(std::int32_t actionA, std::int32_t actionB);
void AddConflictType(std::u16string name, std::int32_t actionA, std::int32_t actionB, std::int32_t code);

}  // namespace LRConstruction
