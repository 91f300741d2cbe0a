// Test runs: Parse All's records and tree over a 1 MB input, and the
// multiple-files test over 1,000 small files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/ArithmeticGrammar.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/VORNParser.h"
#include "testing/TestFiles.h"
#include "testing/TestGrammar.h"
#include "tests/engine/GrammarFixture.h"

namespace {

// Statements of assignments over expressions with precedence levels.
void BuildStatements(VORNParser& e) {
  fixture::Grammar g;
  fixture::AddWhitespace(g);
  g.Literal(u"Comment Line", SymbolKindCommentLine, u"//");
  bench_grammar::AddIdAndNum(g);
  for (const char16_t* op : {u"+", u"-", u"*", u"/", u"(", u")", u"=", u";"}) g.Literal(op);
  for (const char16_t* n : {u"Program", u"Stmts", u"Stmt", u"E", u"T", u"F"}) g.Nonterminal(n);
  g.Rule(u"Program", {u"Stmts"});
  // Left recursion lets an LR parser reduce each statement as soon as it ends, so the stack does
  // not grow with the number of statements in the text.
  g.Rule(u"Stmts", {u"Stmts", u"Stmt"});
  g.Rule(u"Stmts", {u"Stmt"});
  g.Rule(u"Stmt", {u"Id", u"=", u"E", u";"});
  bench_grammar::AddArithmetic(g);
  g.BuildInto(e);
}

// Adds whole statements until size is reached, so the result may run slightly past it. The fixed
// seed makes the text repeatable, and a shorter text is a prefix of a longer one.
std::u16string StatementsText(std::size_t size) {
  std::mt19937 rng(11);
  const char16_t* names[] = {u"alpha", u"b", u"count", u"x1", u"total"};
  const char16_t* ops[] = {u" + ", u" - ", u" * ", u" / "};
  std::u16string out;
  while (out.size() < size) {
    out += std::u16string(names[rng() % 5]) + u" = ";
    // Six operands joined by five operators. About one in three is a group such as (42 + b), the
    // others are plain names.
    for (int i = 0; i < 6; ++i) {
      if (i > 0) out += ops[rng() % 4];
      out += rng() % 3 == 0 ? u"(" + Text::FromInt(rng() % 100) + u" + b)" : std::u16string(names[rng() % 5]);
    }
    out += u";\r\n";
  }
  return out;
}

// What Parse All does before it fills the window: every step's records
// appended to the run, until the accept.
void BM_TestParseAll1MB(benchmark::State& state) {
  BuildStatements(ParserBase::GrammarTables());
  const std::u16string text = StatementsText(1u << 20);
  std::int64_t records = 0;
  for (auto _ : state) {
    TestGrammar::OpenTestText(text);
    while (true) {
      const TestParseItemList step = TestGrammar::ParseStep();
      // Records are appended before the end test, so those of the final step are kept too.
      for (std::int32_t i = 0; i < step.Count(); ++i) TestGrammar::AddParseItem(step.Member(i));
      if (TestGrammar::StepEndsRun(step)) break;
    }
    // The loop stops at the end of the run whatever the outcome; the tree is what tells an
    // accepted text from a rejected one.
    if (!TestGrammar::ParseTree()) return state.SkipWithError("the text was not accepted");
    records = TestGrammar::ParseItems().Count();
  }
  state.counters["records"] = static_cast<double>(records);
  // Counts one byte per character, which fits because the generated text is pure ASCII.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  TestGrammar::Reset();
  ParserBase::GrammarTables().Reset();
}
// Three passes are fixed here instead of letting the library choose the number.
BENCHMARK(BM_TestParseAll1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TestFiles1000(benchmark::State& state) {
  BuildStatements(ParserBase::GrammarTables());
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorn-bench-testfiles";
  std::filesystem::create_directories(folder);
  std::vector<TestGrammar::TestFileEntry> entries;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "sample" + std::to_string(i) + ".txt";
    // Sizes cycle through 400 to 1000 characters: i = 10 gives 10 % 7 = 3, so at least 700. The
    // temporary stream closes at the end of the statement, so each file is complete before the
    // test reads it.
    std::ofstream(folder / name, std::ios::binary) << Text::ToUtf8(StatementsText(400 + i % 7 * 100));
    entries.push_back({Text::FromUtf8(name), true});
  }
  const std::u16string path = Text::FromUtf8(folder.string());
  for (auto _ : state) {
    const TestParseFileList results = TestGrammar::TestFiles(path, entries, {});
    // The count is checked first, so Get(999) is reached only when that entry exists. Only the
    // last file's verdict is looked at.
    if (results.Count() != 1000 || !results.Get(999)->Accepted) return state.SkipWithError("a file failed");
  }
  std::filesystem::remove_all(folder);
  TestGrammar::Reset();
  ParserBase::GrammarTables().Reset();
}
BENCHMARK(BM_TestFiles1000)->Unit(benchmark::kMillisecond);

}  // namespace
