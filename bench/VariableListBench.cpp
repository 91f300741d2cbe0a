/*
 * Measures how fast VariableList::InsertVars fills in a large template; the variables and the text
 * are built once, before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/VariableList.h"

namespace {

// A template of about 100,000 characters: text with a section every few words.
void BM_InsertVarsTemplate(benchmark::State& state) {
  VariableList list;
  list.SetSectionStart(u"%");
  list.SetSectionEnd(u"%");
  list.SetSubSectionSep(u",");
  // Defines VarA to VarT; i = 10 gives VarK and i = 19 gives VarT, the two names the template
  // uses.
  for (int i = 0; i < 20; ++i)
    list.Add(u"Var" + std::u16string(1, static_cast<char16_t>(u'A' + i)), std::u16string(u"value"));
  std::u16string source;
  while (source.size() < 100000) source += u"some text %VarK,12,R% and more %VarT% words ";
  for (auto _ : state) benchmark::DoNotOptimize(list.InsertVars(source));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size() * 2));
}
BENCHMARK(BM_InsertVarsTemplate);

}  // namespace
