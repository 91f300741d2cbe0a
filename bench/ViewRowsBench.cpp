// The rows the table windows and the LALR browser show, on the large grammar
// of the benchmarks after its LALR step: the state with the most actions (all
// three of its lists), the whole rule table, and the build log with every
// entry.

#include <benchmark/benchmark.h>

#include "bench/LargeGrammar.h"
#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "ui/ViewRows.h"

namespace {

void BM_ViewRows_LargestLALRState(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  const LRStateList& states = LRConstruction::LRStateTable();
  const std::int32_t largest = largegrammar::LargestLALRState();
  std::size_t rows = 0;
  for (auto _ : state) {
    const ViewRows actions = ViewRowBuilder::LALRActionRows(states, largest);
    const ViewRows configs = ViewRowBuilder::LALRConfigRows(states, largest, ViewRowBuilder::kConfigMarker);
    const ViewRows priors = ViewRowBuilder::LALRPriorStateRows(states, largest);
    rows = actions.size() + configs.size() + priors.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["states"] = states.Count();
  state.counters["actions"] = states.Get(largest)->ActionCount();
  state.counters["configs"] = states.Get(largest)->ConfigCount();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ViewRows_LargestLALRState)->Unit(benchmark::kMillisecond);

void BM_ViewRows_RuleTable(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = ViewRowBuilder::RuleRows(ParserBase::GrammarTables()).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ViewRows_RuleTable)->Unit(benchmark::kMillisecond);

void BM_ViewRows_BuildLog(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = ViewRowBuilder::LogRows(Builder::BuildLog(), true).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ViewRows_BuildLog)->Unit(benchmark::kMillisecond);

// A log of many problems, as a grammar full of unused and undefined symbols
// leaves it.
void BM_ViewRows_LongLog(benchmark::State& state) {
  Report log;
  for (std::int32_t i = 0; i < 20000; ++i) {
    log.AddMember(ReportSectionGrammar, i % 3 == 0 ? ReportClassError : ReportClassWarning, u"Unused terminal",
                  u"The terminal is defined but not used.", Text::FromInt(i + 1), u"");
  }
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = ViewRowBuilder::LogRows(log, true).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ViewRows_LongLog)->Unit(benchmark::kMillisecond);

}  // namespace
