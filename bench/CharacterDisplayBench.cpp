/*
 * Times how ParserBase turns character sets and text into display text. The set benchmarks build
 * BigSet before their loop, so that the timed part is the conversion alone, and DoNotOptimize
 * keeps the unused results alive. Where items are reported, they are set members or characters,
 * which makes the rates comparable between benchmarks.
 */
#include <benchmark/benchmark.h>

#include "engine/CharacterDisplay.h"

namespace {

// About 65,000 members: the whole Basic Multilingual Plane less a gap.
NumberSet BigSet() { return ParserBase::NumberSetFromTwoRanges(0, 32000, 33000, 65535); }

// Runs twice, with width -1 and width 50. BigSet holds 32,001 + 32,536 = 64,537 members, so the
// 65536 passed here is above its size, while the 1024 in BM_CharSetTextSummary is far below it.
void BM_CharSetTextWholeSet(benchmark::State& state) {
  const NumberSet set = BigSet();
  const auto width = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ParserBase::CharSetText(set, true, 65536, u"", width));
  state.SetItemsProcessed(state.iterations() * set.Count());
}
BENCHMARK(BM_CharSetTextWholeSet)->Arg(-1)->Arg(50);

void BM_CharSetTextSummary(benchmark::State& state) {
  const NumberSet set = BigSet();
  for (auto _ : state) benchmark::DoNotOptimize(ParserBase::CharSetText(set, true, 1024, u"", -1));
}
BENCHMARK(BM_CharSetTextSummary);

void BM_NumberRangesText(benchmark::State& state) {
  const NumberSet set = BigSet();
  for (auto _ : state) benchmark::DoNotOptimize(ParserBase::NumberRangesText(set, u"-", u","));
  state.SetItemsProcessed(state.iterations() * set.Count());
}
BENCHMARK(BM_NumberRangesText);

void BM_NumberListText(benchmark::State& state) {
  const NumberSet set = BigSet();
  for (auto _ : state) benchmark::DoNotOptimize(ParserBase::NumberListText(set, u", "));
  state.SetItemsProcessed(state.iterations() * set.Count());
}
BENCHMARK(BM_NumberListText);

void BM_PrintableText(benchmark::State& state) {
  std::u16string text;
  // The counter must be wider than char16_t: a 16-bit one would wrap from 0xFFFF to 0 and the loop
  // would not end. The text gets all 65,536 code units, control characters and lone surrogates
  // included.
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) text += static_cast<char16_t>(c);
  for (auto _ : state) benchmark::DoNotOptimize(ParserBase::PrintableText(text, false));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PrintableText);

}  // namespace
