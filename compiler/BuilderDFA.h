#pragma once
// The DFA build step of the Builder module (the rest of Builder is in
// Builder.h). The step fills the DFA and character-set tables of
// ParserBase::GrammarTables() and reports to the build log.

#include <cstdint>

#include "engine/NumberSet.h"

namespace Builder {

// Builds the DFA unless the build log already holds an error, then logs how
// long it took.
void ComputeDFA();

// Position of the first set of the engine's character-set table equal to
// characters; appended when there is none. -1 when the table is full
// (logged).
std::int32_t AddCharacterSetToTable(const NumberSet& characters);

}  // namespace Builder
