// The windows over the large grammar of the benchmarks, offscreen: the LALR
// browser showing the state with the most actions (its three lists), the
// rule window and the log window filling their lists. Each figure is one
// whole DisplayData, as the user waits for it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTreeWidget>

#include <cstdlib>

#include "bench/LargeGrammar.h"
#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "ui/UIStylesheet.h"
#include "ui/frmLALRStateBrowser.h"
#include "ui/frmLog.h"
#include "ui/frmRules.h"

namespace {

void BM_LALRBrowser_LargestState(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  frmLALRStateBrowser browser;
  browser.resize(800, 600);
  browser.show();
  const std::int32_t largest = largegrammar::LargestLALRState();
  for (auto _ : state) {
    browser.DisplayData(largest);
    QApplication::processEvents();
  }
  state.counters["states"] = LRConstruction::LRStateTable().Count();
  state.counters["actions"] = browser.lvActions->topLevelItemCount();
  state.counters["configs"] = browser.lvConfigs->topLevelItemCount();
}
BENCHMARK(BM_LALRBrowser_LargestState)->Unit(benchmark::kMillisecond);

// Moving from state to state with the Go box, as a user steps through.
void BM_LALRBrowser_StepThroughStates(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  frmLALRStateBrowser browser;
  browser.resize(800, 600);
  browser.show();
  std::int32_t next = 0;
  for (auto _ : state) {
    browser.DisplayData(next);
    QApplication::processEvents();
    next = (next + 97) % LRConstruction::LRStateTable().Count();
  }
}
BENCHMARK(BM_LALRBrowser_StepThroughStates)->Unit(benchmark::kMillisecond);

void BM_RuleWindow_Fill(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  frmRules rules;
  rules.resize(800, 600);
  rules.show();
  for (auto _ : state) {
    rules.DisplayData();
    QApplication::processEvents();
  }
  state.counters["rows"] = rules.lvRules->topLevelItemCount();
}
BENCHMARK(BM_RuleWindow_Fill)->Unit(benchmark::kMillisecond);

// The log the large grammar's build leaves, details shown.
void BM_LogWindow_LargeGrammarLog(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  frmLog window;
  window.resize(800, 600);
  window.show();
  window.chkShowDetails->setChecked(true);
  for (auto _ : state) {
    window.DisplayData();
    QApplication::processEvents();
  }
  state.counters["rows"] = window.lvLog->topLevelItemCount();
}
BENCHMARK(BM_LogWindow_LargeGrammarLog)->Unit(benchmark::kMillisecond);

// The log of a grammar full of problems: 20,000 entries, all shown.
void BM_LogWindow_Fill(benchmark::State& state) {
  Report& log = Builder::BuildLog();
  log.Clear();
  for (std::int32_t i = 0; i < 20000; ++i) {
    log.AddMember(ReportSectionGrammar, i % 3 == 0 ? ReportClassError : ReportClassWarning, u"Unused terminal",
                  u"The terminal is defined but not used.", Text::FromInt(i + 1), u"");
  }
  frmLog window;
  window.resize(800, 600);
  window.show();
  for (auto _ : state) {
    window.DisplayData();
    QApplication::processEvents();
  }
  state.counters["rows"] = window.lvLog->topLevelItemCount();
  log.Clear();
}
BENCHMARK(BM_LogWindow_Fill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  BuilderUI::FillUIStylesheet();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
