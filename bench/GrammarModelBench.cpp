/*
 * Times three jobs on the grammar model behind Builder: entering a generated grammar, analysing
 * it, and clearing the model. That model is static, so Fresh puts it back to one starting state
 * before each pass of the first two benchmarks, with the timer paused. The analysis also enters
 * its grammar off the clock, so only CompleteAnalysis is timed.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "compiler/Builder.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace {

// Enters a grammar the way the reader does: n nonterminals with three rules
// of four symbols each, the symbols drawn from the nonterminals and from n
// terminals, every one looked up by name.
void EnterGrammar(std::int32_t n, std::mt19937& random) {
  Builder::GrammarParameters().SetValue(::Value(std::u16string(u"Start Symbol")), u"N0");
  for (std::int32_t head = 0; head < n; ++head) {
    for (int alternative = 0; alternative < 3; ++alternative) {
      auto rule = std::make_shared<Rule>();
      for (int k = 0; k < 4; ++k) {
        const std::int32_t pick = static_cast<std::int32_t>(random() % static_cast<unsigned>(n));
        // Bodies alternate N, t, N, t. A pick stays within 0..n-1, the same range as the heads, so
        // no body names a nonterminal without rules.
        rule->AddSymbol(k % 2 == 0 ? Builder::NewSymbol(u"N" + Text::FromInt(pick), SymbolKindNonterminal)
                                   : Builder::NewSymbol(u"t" + Text::FromInt(pick), SymbolKindTerminal));
      }
      rule->SetRuleNonterminal(Builder::NewSymbol(u"N" + Text::FromInt(head), SymbolKindNonterminal));
      Builder::AddRule(rule);
    }
  }
}

void Fresh() {
  Builder::Reset();
  Builder::ResetLogs();
  Builder::DefineParameters();
  Builder::Clear();
}

void BM_EnterGrammar(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    // Seeded anew in each pass, so all passes enter the same grammar and their times can be
    // compared.
    std::mt19937 random(1);
    state.ResumeTiming();
    EnterGrammar(n, random);
  }
  // An item is one rule: n = 1000 gives 3000 items per pass.
  state.SetItemsProcessed(state.iterations() * n * 3);
}
BENCHMARK(BM_EnterGrammar)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CompleteAnalysis(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    std::mt19937 random(1);
    EnterGrammar(n, random);
    state.ResumeTiming();
    Builder::CompleteAnalysis();
  }
  state.SetItemsProcessed(state.iterations() * n * 3);
}
BENCHMARK(BM_CompleteAnalysis)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ClearWithPredefinedSets(benchmark::State& state) {
  Fresh();
  for (auto _ : state) Builder::Clear();
}
BENCHMARK(BM_ClearWithPredefinedSets)->Unit(benchmark::kMicrosecond);

}  // namespace
