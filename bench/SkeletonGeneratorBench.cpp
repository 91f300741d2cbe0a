// The skeleton program generator over large tables: a template of every
// block, and the identifier lists of grammars whose names collide.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/NumberSet.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "templates/ProgramTemplate.h"

namespace {

namespace fs = std::filesystem;

// n symbols (every fourth name repeats an earlier one apart from letter case),
// n rules of three body symbols, n / 4 character sets, n DFA states of four
// edges and n LALR states of eight actions.
void FillTables(VORNParser& t, int n) {
  t.Clear();
  t.DFATable().Clear();
  for (int i = 0; i < n; ++i) {
    std::u16string name = u"Symbol " + Text::FromInt(i % 4 == 3 ? i / 2 : i);
    if (i % 4 == 3) name = Text::Upper(name);
    t.SymbolTable().Add(std::make_shared<Symbol>(name, i % 2 == 0 ? SymbolKindTerminal : SymbolKindNonterminal, i));
  }
  for (int r = 0; r < n; ++r) {
    auto rule = std::make_shared<Rule>();
    rule->SetTableIndex(r);
    rule->SetRuleNonterminal(t.SymbolTable().Member(1 + 2 * ((r / 2) % (n / 2))));
    for (int s = 0; s < 3; ++s) rule->AddSymbol(t.SymbolTable().Member((r + s) % n));
    t.RuleTable().Add(rule);
  }
  for (int c = 0; c < n / 4; ++c) t.CharacterSetTable().Add(NumberSet::FromSorted({c, c + 1, c + 2, c + 40}));
  for (int d = 0; d < n; ++d) {
    auto state = std::make_shared<FAState>();
    for (int e = 0; e < 4; ++e) {
      const int set = (d + e) % (n / 4);
      state->AppendEdge(FAEdge{*t.CharacterSetTable().Member(set), set, (d + e) % n});
    }
    t.DFATable().Add(state);
  }
  for (int l = 0; l < n; ++l) {
    auto table = std::make_shared<LRActionTable>();
    for (int a = 0; a < 8; ++a) table->Add(t.SymbolTable().Member((l + a) % n), 1 + a % 4, a);
    t.LALRTables().Add(table);
  }
}

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / "vorn-skeleton-bench";
  fs::create_directories(folder);
  return folder;
}

std::u16string U16(const fs::path& path) { return Text::FromUtf8(path.string()); }

void RunTemplate(benchmark::State& state, const std::string& text) {
  VORNParser tables;
  FillTables(tables, static_cast<int>(state.range(0)));
  const fs::path folder = Folder();
  std::ofstream(folder / "bench.pgt", std::ios::binary) << text;
  for (auto _ : state) {
    const std::u16string result =
        ProgramTemplate::CreateSkeletonProgram(tables, U16(folder / "bench.pgt"), U16(folder / "bench.out"));
    if (!result.empty()) state.SkipWithError(Text::ToUtf8(result).c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every block with a few variables per line.
void BM_SkeletonEveryBlock(benchmark::State& state) {
  const fs::path fixture = fs::path(VORN_SOURCE_DIR) / "tests/templates/fixtures/all-blocks.pgt";
  std::ifstream in(fixture, std::ios::binary);
  RunTemplate(state, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}
BENCHMARK(BM_SkeletonEveryBlock)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// Only the identifier lists: a SYMBOLS and a RULES block of one line each.
void BM_SkeletonIdentifiers(benchmark::State& state) {
  RunTemplate(state, "##SYMBOLS\r\n%ID%\r\n##END-SYMBOLS\r\n##RULES\r\n%ID%\r\n##END-RULES\r\n");
}
BENCHMARK(BM_SkeletonIdentifiers)->Arg(200)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
