// The grammar reader: loading the meta-language tables, and reading grammar
// texts into the model (the analysis without the LALR and DFA steps).

#include <benchmark/benchmark.h>

#include <string>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Unicode.h"

namespace {

std::u16string ReadFile(const char* relative) {
  std::u16string text;
  ReadTextFileLines(Text::FromUtf8(std::string(VORN_SOURCE_DIR "/") + relative), text);
  return text;
}

bool Ready() {
  static const bool ready = [] {
    Unicode::Setup();
    Builder::DefineParameters();
    return Grammar::Setup();  // the vp.dat beside the benchmarks
  }();
  return ready;
}

void BM_LoadMetaTables(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("vp.dat cannot be loaded");
  for (auto _ : state) benchmark::DoNotOptimize(Grammar::Setup());
}
BENCHMARK(BM_LoadMetaTables)->Unit(benchmark::kMillisecond);

void ReadText(benchmark::State& state, const std::u16string& text) {
  if (!Ready()) return state.SkipWithError("vp.dat cannot be loaded");
  if (text.empty()) return state.SkipWithError("no grammar text");
  for (auto _ : state) {
    Builder::Clear();
    Grammar::DoParse(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}

void BM_ReadMetaGrammar(benchmark::State& state) { ReadText(state, ReadFile("compiler/meta/vp.grm")); }
BENCHMARK(BM_ReadMetaGrammar)->Unit(benchmark::kMillisecond);

void BM_ReadCSubset(benchmark::State& state) { ReadText(state, ReadFile("tests/grammars/csubset.grm")); }
BENCHMARK(BM_ReadCSubset)->Unit(benchmark::kMillisecond);

// A grammar of the given number of nonterminals, each with four alternatives
// over terminals and nonterminals, and one terminal definition per ten.
void BM_ReadLargeGrammar(benchmark::State& state) {
  std::u16string text = u"\"Start Symbol\" = <N0>\r\n";
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (std::int32_t i = 0; i < n; ++i) {
    const std::u16string k = Text::FromInt(i);
    const std::u16string next = Text::FromInt((i + 1) % n);
    text += u"<N" + k + u"> ::= <N" + next + u"> 'op" + k + u"' t" + k + u"\r\n       | '(' <N" + k +
            u"> ')'\r\n       | t" + k + u" <N" + next + u">\r\n       |\r\n";
    if (i % 10 == 0) text += u"t" + k + u" = {Letter}+ '" + k + u"' | [abc]{Digit}*\r\n";
  }
  ReadText(state, text);
}
BENCHMARK(BM_ReadLargeGrammar)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
