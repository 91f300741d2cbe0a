// grmc: compiles a grammar file into a compiled table file, running the
// three build steps as the program's Continue button does (the analysis, the
// LALR step, the DFA step, each only when the steps before it logged no
// error).
//
//   grmc GRAMMAR.grm OUTPUT.cgt   the tables of a grammar text, read with the
//                                 vp.dat that lies beside grmc
//   grmc --bootstrap OUTPUT       the meta-language tables (vp.dat) built
//                                 without a vp.dat
//
// Every build-log entry goes to standard error as
// "class: title: description (line n)" (parts that are empty are left out;
// entries about DFA or LALR states name the state instead of a line). Exit
// status: 0 when the table file was written, 1 when the build logged errors,
// 2 for bad arguments, a grammar file or vp.dat that cannot be read, or a
// table file that cannot be written.

#include <iostream>
#include <string>
#include <string_view>

#include "compiler/BuildChain.h"
#include "compiler/Builder.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "compiler/MetaGrammarBootstrap.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Unicode.h"
#include "engine/VORNParser.h"

namespace {

constexpr int kWritten = 0;
constexpr int kBuildErrors = 1;
constexpr int kCannotRun = 2;

// One line per entry; line breaks inside a description become blanks.
std::string EntryLine(const ReportItem& entry) {
  std::u16string line = Builder::ReportClassName(IntegerOf(entry.ClassID)) + u": " + entry.Title;
  std::u16string description = entry.Description;
  if (!entry.About.empty()) description += (description.empty() ? u"" : u" ") + entry.About;
  if (!description.empty()) line += u": " + description;
  if (!entry.TargetIndex.empty()) {
    const std::int32_t section = IntegerOf(entry.SectionID);
    const bool state = section == ReportSectionDFAStates || section == ReportSectionLALRStates;
    line += (state ? u" (state " : u" (line ") + entry.TargetIndex + u")";
  }
  std::string out = Text::ToUtf8(line);
  std::string flat;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') continue;
    flat += out[i] == '\r' || out[i] == '\n' ? ' ' : out[i];
  }
  return flat;
}

void PrintLog() {
  for (const ReportItemPtr& entry : Builder::BuildLog().Items()) std::cerr << EntryLine(*entry) << '\n';
}

int SaveTables(std::u16string_view fileName) {
  VORNParser& tables = ParserBase::GrammarTables();
  if (tables.SaveTables(fileName)) return kWritten;
  std::cerr << "grmc: the table file '" << Text::ToUtf8(fileName)
            << "' cannot be written: " << Text::ToUtf8(tables.TableFileError()) << '\n';
  return kCannotRun;
}

int Bootstrap(std::u16string_view output) {
  const bool built = MetaGrammarBootstrap::Build();
  PrintLog();
  return built ? SaveTables(output) : kBuildErrors;
}

int Compile(std::u16string_view grammarFile, std::u16string_view output) {
  std::u16string text;
  if (!ReadTextFileLines(grammarFile, text)) {
    std::cerr << "grmc: the grammar file '" << Text::ToUtf8(grammarFile) << "' cannot be read\n";
    return kCannotRun;
  }
  if (!Grammar::Setup()) {
    std::cerr << "grmc: the meta-language tables '" << Text::ToUtf8(Grammar::MetaTablesFileName())
              << "' cannot be used\n";
    return kCannotRun;
  }
  const bool built = Builder::BuildTables(text);
  PrintLog();
  return built ? SaveTables(output) : kBuildErrors;
}

int Usage() {
  std::cerr << "usage: grmc GRAMMAR.grm OUTPUT.cgt\n"
               "       grmc --bootstrap OUTPUT\n";
  return kCannotRun;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::u16string first = Text::FromUtf8(argv[1]);
  const std::u16string second = Text::FromUtf8(argv[2]);
  if (second.empty()) return Usage();
  // The set-ups of the program's start-up that the build steps need.
  FAConstruction::Setup();
  LRConstruction::Setup();
  Unicode::Setup();
  Builder::DefineParameters();
  if (first == u"--bootstrap") return Bootstrap(second);
  if (first.empty() || first[0] == u'-') return Usage();
  return Compile(first, second);
}
