// Case and mapping closures of large edge sets, as the DFA construction runs
// them on a case-insensitive grammar whose terminals use the predefined set
// of all valid characters; and the case folding behind every name compare.

#include <benchmark/benchmark.h>

#include "engine/CharacterDisplay.h"
#include "engine/FAState.h"
#include "engine/Text.h"
#include "engine/Unicode.h"

namespace {

// 1..0xD7FF and 0xDC00..0xFFEF: every code but NUL, the surrogates and the
// specials, 64,495 codes.
NumberSet AllValid() { return ParserBase::NumberSetFromTwoRanges(0x0001, 0xD7FF, 0xDC00, 0xFFEF); }

void SetUpTables() {
  Unicode::Reset();
  Unicode::Setup();
}

void BM_CaseClosureAllValid(benchmark::State& state) {
  SetUpTables();
  const NumberSet all = AllValid();
  for (auto _ : state) {
    FAEdge edge{all, 0, 1};
    edge.CaseClosure();
    benchmark::DoNotOptimize(edge.Characters.Count());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * all.Count());
}
BENCHMARK(BM_CaseClosureAllValid)->Unit(benchmark::kMillisecond);

void BM_MappingClosureAllValid(benchmark::State& state) {
  SetUpTables();
  const NumberSet all = AllValid();
  for (auto _ : state) {
    FAEdge edge{all, 0, 1};
    edge.MappingClosure(u"Windows-1252");
    benchmark::DoNotOptimize(edge.Characters.Count());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * all.Count());
}
BENCHMARK(BM_MappingClosureAllValid)->Unit(benchmark::kMillisecond);

// A typical NFA of a case-insensitive grammar: many edges of one letter.
void BM_CaseClosureSmallEdges(benchmark::State& state) {
  SetUpTables();
  FAState nfaState;
  for (std::int32_t i = 0; i < 1000; ++i) nfaState.AddEdge(NumberSet{u'a' + i % 26}, i, 0);
  for (auto _ : state) {
    FAState copy = nfaState;
    copy.CaseClosure();
    benchmark::DoNotOptimize(copy.EdgeCount());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_CaseClosureSmallEdges)->Unit(benchmark::kMicrosecond);

void BM_SetupTables(benchmark::State& state) {
  for (auto _ : state) SetUpTables();
}
BENCHMARK(BM_SetupTables)->Unit(benchmark::kMicrosecond);

void BM_EqualNoCase(benchmark::State& state) {
  const std::u16string a = u"Character Mapping \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac";
  const std::u16string b = u"CHARACTER MAPPING \u0395\u039b\u039b\u0397\u039d\u0399\u039a\u03ac";
  for (auto _ : state) benchmark::DoNotOptimize(Text::EqualNoCase(a, b));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(a.size()));
}
BENCHMARK(BM_EqualNoCase);

}  // namespace
