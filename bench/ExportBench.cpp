// The table exports over the large grammar (about 3,000 rules and 6,000
// LALR states with their configurations): the XML file, the YACC rules, the
// formatted text with every LALR configuration and the web page with its
// syntax tables and LALR states.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "LargeGrammar.h"
#include "engine/Text.h"
#include "export/TextExport.h"
#include "export/Tools.h"
#include "export/WebpageExport.h"
#include "ui/UIStylesheet.h"

namespace {

std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "vorn-export-bench"; }

std::u16string Target(const char* name) {
  std::filesystem::create_directories(Folder());
  return Text::FromUtf8((Folder() / name).string());
}

// The files run to hundreds of megabytes; none is kept.
void RemoveFiles() {
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
}

void BM_ExportXML(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  const std::u16string file = Target("large.xml");
  for (auto _ : state) benchmark::DoNotOptimize(Tools::WriteXMLTables(file));
  RemoveFiles();
}
BENCHMARK(BM_ExportXML)->Unit(benchmark::kMillisecond);

void BM_ExportYACC(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  const std::u16string file = Target("large.y");
  for (auto _ : state) benchmark::DoNotOptimize(Tools::WriteYACCGrammar(file));
  RemoveFiles();
}
BENCHMARK(BM_ExportYACC)->Unit(benchmark::kMillisecond);

void BM_ExportFormattedText(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  const std::u16string file = Target("large.txt");
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TextExport::WriteTextFile(file, TextExport::Options{}, u"", u"VORN Parser Builder", u"1.0", nullptr));
  }
  RemoveFiles();
}
BENCHMARK(BM_ExportFormattedText)->Unit(benchmark::kMillisecond);

void BM_ExportWebpage(benchmark::State& state) {
  largegrammar::BuildLargeGrammarLALROnce();
  BuilderUI::FillUIStylesheet();
  WebpageExport::Options options;
  options.Rules = options.LALR = true;
  const std::u16string file = Target("large.htm");
  for (auto _ : state) {
    benchmark::DoNotOptimize(WebpageExport::ExportTables(file, options, WebPageColorScheme{}, u"", nullptr));
  }
  RemoveFiles();
}
BENCHMARK(BM_ExportWebpage)->Unit(benchmark::kMillisecond);

}  // namespace
