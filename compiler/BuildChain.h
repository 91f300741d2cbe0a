#pragma once
// The build chain: the grammar analysis, then the LALR step, then the DFA
// step, each only while the build log holds no error. The program's Continue
// button runs one step per click; grmc, the tests and the benchmarks run the
// whole chain at once.

#include <cstdint>
#include <string_view>

namespace Builder {

// What the build log says after a step.
enum BuildOutcome : std::int32_t {
  BuildOutcomeClean = 0,
  BuildOutcomeWarnings = 1,  // warnings, no error
  BuildOutcomeErrors = 2,
};

// The build log's verdict now: errors before warnings.
BuildOutcome LogOutcome();

// One step each; the outcome of the whole log afterwards.
BuildOutcome AnalysisStep(std::u16string_view grammarText);
BuildOutcome LALRStep();
BuildOutcome DFAStep();

// The three steps, each only after steps without errors. True when the
// tables were built without an error.
bool BuildTables(std::u16string_view grammarText);

}  // namespace Builder
