// The LALR build step on the large grammar of the benchmarks (see
// LargeGrammar.h); the counters tell the size of the result (configurations,
// lookahead entries over all configurations, actions).

#include <benchmark/benchmark.h>

#include "bench/LargeGrammar.h"
#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"

namespace {

void BM_ComputeLALR_LargeGrammar(benchmark::State& state) {
  largegrammar::LoadLargeGrammar();
  LRConstruction::Reset();
  for (auto _ : state) {
    // Emptied in every pass, so that the error and warning counters below describe one build and
    // not the sum of all passes.
    Builder::ResetLogs();
    Builder::ComputeLALR();
    benchmark::DoNotOptimize(LRConstruction::LRStateTable().Count());
  }
  // Summed after the loop, off the clock, from the states the last pass left. A symbol in the
  // lookahead sets of two configurations counts twice.
  std::int64_t configs = 0, lookaheads = 0, actions = 0;
  for (const LRStatePtr& s : LRConstruction::LRStateTable()) {
    configs += s->ConfigCount();
    actions += s->ActionCount();
    for (std::int32_t i = 0; i < s->ConfigCount(); ++i) lookaheads += s->Config(i)->LookaheadSet.Count();
  }
  state.counters["rules"] = ParserBase::GrammarTables().RuleTableCount();
  state.counters["symbols"] = ParserBase::GrammarTables().SymbolTableCount();
  state.counters["states"] = LRConstruction::LRStateTable().Count();
  state.counters["configs"] = static_cast<double>(configs);
  state.counters["lookaheads"] = static_cast<double>(lookaheads);
  state.counters["actions"] = static_cast<double>(actions);
  state.counters["errors"] = Builder::BuildLog().ClassCount(ReportClassError);
  state.counters["warnings"] = Builder::BuildLog().ClassCount(ReportClassWarning);
  // The LR states and grammar tables are static and outlive this function, so they are emptied
  // here to keep the large grammar from reaching whatever runs next. The counters above read them
  // and must come first.
  LRConstruction::Reset();
  ParserBase::GrammarTables().SymbolTable().Clear();
  ParserBase::GrammarTables().RuleTable().Clear();
  ParserBase::GrammarTables().LALRTables().Clear();
}
BENCHMARK(BM_ComputeLALR_LargeGrammar)->Unit(benchmark::kMillisecond);

}  // namespace
