/*
 * Runs the three build steps and reads each verdict from the one build log they share, so a
 * warning from the analysis still shows in the outcome of the DFA step.
 */
#include "compiler/BuildChain.h"

#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"

namespace Builder {

BuildOutcome LogOutcome() {
  if (HasErrors()) return BuildOutcomeErrors;
  return HasWarnings() ? BuildOutcomeWarnings : BuildOutcomeClean;
}

BuildOutcome AnalysisStep(std::u16string_view grammarText) {
  AnalyzeGrammar(grammarText);
  return LogOutcome();
}

BuildOutcome LALRStep() {
  ComputeLALR();
  return LogOutcome();
}

BuildOutcome DFAStep() {
  ComputeDFA();
  return LogOutcome();
}

bool BuildTables(std::u16string_view grammarText) {
  // Warnings let the chain go on.
  if (AnalysisStep(grammarText) == BuildOutcomeErrors) return false;
  if (LALRStep() == BuildOutcomeErrors) return false;
  return DFAStep() != BuildOutcomeErrors;
}

}  // namespace Builder
