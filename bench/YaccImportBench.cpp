// The YACC import of a large generated Bison file: reading it with the YACC
// meta-grammar tables (bin/bison.dat beside the benchmark), rewriting its
// precedence and writing the grammar text.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "yacc/YACCtoVORN.h"

namespace {

// n nonterminals, each an operator chain over four declared operators, with
// actions, comments and strings in the code blocks.
std::string SampleFile(int n) {
  std::string text = "%{\n#include <stdio.h>\n%}\n%union { int n; }\n%token <n> NUM\n";
  text += "%left '+' '-'\n%left '*' '/'\n%right '^'\n%%\n";
  for (int i = 0; i < n; ++i) {
    const std::string e = "e" + std::to_string(i);
    const std::string next = i + 1 < n ? "e" + std::to_string(i + 1) : "NUM";
    text += e + " : " + e + " '+' " + e + " { $$ = $1 + $3; /* } */ }\n";
    text += "  | " + e + " '-' " + e + " { printf(\"%d}\\n\", $$); }\n";
    text += "  | " + e + " '*' " + e + "\n  | " + e + " '^' " + e + " { $$ = pow($1, $3); }\n";
    text += "  | '(' " + e + " ')'\n  | " + next + "\n  ;\n";
  }
  return text + "%%\nint main(void) { return yyparse(); }\n";
}

void YaccImport(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "vorn-bench-import.y";
  {
    std::ofstream out(file, std::ios::binary);
    out << SampleFile(static_cast<int>(state.range(0)));
  }
  YACCtoVORN::Reset();
  if (!YACCtoVORN::Setup()) {
    state.SkipWithError("bison.dat is not beside the benchmark");
    return;
  }
  const std::u16string name = Text::FromUtf8(file.string());
  for (auto _ : state) {
    TextStream out;
    if (!YACCtoVORN::ImportFile(name, out, 0, true, true)) state.SkipWithError("the import failed");
    benchmark::DoNotOptimize(out.Text());
  }
  state.counters["lines"] = static_cast<double>(7 * state.range(0));
  std::filesystem::remove(file);
  YACCtoVORN::Reset();
}
BENCHMARK(YaccImport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
