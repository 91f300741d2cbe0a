// The templates that ship beside the program: each scans as valid with a
// full header, and the C++ skeleton for the engine, generated for a sample
// grammar, compiles against the core and parses that grammar's samples.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "templates/ProgramTemplate.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The templates are taken from the build's output folder, as they ship, and the grammars from the
// source tree. The VORN_ macros come from the build and must be string literals, since
// VORN_BIN_DIR is also joined to "/grmc" by the preprocessor's rules for adjacent literals.
const fs::path kTemplates = fs::path(VORN_BIN_DIR) / "Templates";
const fs::path kGrammars = fs::path(VORN_SOURCE_DIR) / "tests" / "grammars";

std::u16string U16(const fs::path& path) { return Text::FromUtf8(path.string()); }

std::vector<fs::path> Files(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code, a folder that does not exist gives an empty list instead of an exception.
  // Callers therefore have to check the size, or their loops would pass without testing a file.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes each run take the files in the
  // same one.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  // Inside single quotes a POSIX shell has no escape, so an apostrophe ends the quotes, stands
  // escaped by itself and opens them again: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Outcome {
  // Stays -1 when the pipe could not be opened or the shell did not exit normally, so it cannot be
  // mistaken for an exit code, which runs from 0 to 255.
  int status = -1;
  std::string output;  // standard output and error together
};

Outcome Shell(const std::string& command) {
  Outcome result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  // The output is read to its end before pclose, which then waits for the command and hands over
  // its status. Closing the pipe earlier could break off a command that is still writing.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::size_t CountOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  // The search goes on one character after each find, so overlapping finds count too: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(ShippedTemplates, EveryTemplateScansWithAFullHeader) {
  const auto templates = Files(kTemplates, ".pgt");
  ASSERT_FALSE(templates.empty()) << "the build puts the templates in " << kTemplates;
  for (const auto& file : templates) {
    SCOPED_TRACE(file.filename().string());
    VariableList header = ProgramTemplate::ScanTemplate(U16(file));
    EXPECT_EQ(Text::ToUtf8(header.ValueByName(u"Error")), "");
    for (const char16_t* name : {u"TEMPLATE-NAME", u"LANGUAGE", u"ENGINE-NAME", u"AUTHOR", u"FILE-EXTENSION", u"NOTES"}) {
      // An absent entry and an empty one both read as "", so this catches a header line that is
      // missing as well as one without a value.
      EXPECT_NE(header.ValueByName(name), u"") << Text::ToUtf8(name);
    }
  }
}

TEST(ShippedTemplates, CppSkeletonCompilesAgainstTheEngineAndParsesTheSamples) {
  TempFolder folder;
  const fs::path tablesFile = folder.File("calculator.cgt");
  // The steps build on each other: grmc turns the grammar into tables, the tables fill the
  // template, the compiler builds the result, and that program reads the same tables file at run
  // time. Each step is asserted, with the tool's output as the message where a tool was run.
  const Outcome compiled = Shell(Quoted(VORN_BIN_DIR "/grmc") + " " + Quoted((kGrammars / "calculator.grm").string()) +
                               " " + Quoted(tablesFile.string()));
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  VORNParser tables;
  ASSERT_TRUE(tables.LoadCompiledGrammar(U16(tablesFile)));

  const fs::path source = folder.File("calculator.cpp");
  ASSERT_EQ(Text::ToUtf8(ProgramTemplate::CreateSkeletonProgram(tables, U16(kTemplates / "cpp-vorn-engine.pgt"),
                                                                U16(source))),
            "");
  const std::string program = GetBytes(source);
  // The skeleton has one case label for each rule, so a rule left out or written twice changes the
  // count.
  EXPECT_EQ(CountOf(program, "    case Rules::Rule_"), static_cast<std::size_t>(tables.RuleTableCount()));
  EXPECT_NE(program.find("// calculator.cpp: a skeleton program for the grammar \"Calculator\""), std::string::npos);

  const fs::path binary = folder.File("calculator");
  // The flags are left unquoted so that the shell splits them into separate arguments, while paths
  // are quoted. The library follows the source because a linker that takes its inputs in order
  // looks there for names already asked for.
  const Outcome built = Shell(std::string(VORN_CXX_COMPILER) + " " + VORN_SKELETON_FLAGS + " -I " +
                            Quoted(VORN_SOURCE_DIR) + " " + Quoted(source.string()) + " " +
                            Quoted(VORN_CORE_LIBRARY) + " -o " + Quoted(binary.string()));
  ASSERT_EQ(built.status, 0) << built.output;

  const auto inputs = Files(kGrammars / "calculator", ".txt");
  ASSERT_GE(inputs.size(), 3u);
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    const std::string name = input.filename().string();
    const Outcome run = Shell(Quoted(binary.string()) + " " + Quoted(tablesFile.string()) + " " + Quoted(input.string()));
    // The file name states the expected result. An accept- file must exit with 0 and print exactly
    // one line; for others the word before the first hyphen is the kind of error, so
    // lexical-dollar.txt must exit with 1 and print ": lexical error".
    if (name.starts_with("accept-")) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.output, "Accepted\n");
    } else {
      EXPECT_EQ(run.status, 1);
      const std::string kind = name.substr(0, name.find('-'));
      EXPECT_NE(run.output.find(": " + kind + " error"), std::string::npos) << run.output;
    }
  }
  const Outcome doubled =
      Shell(Quoted(binary.string()) + " " + Quoted(tablesFile.string()) + " " +
          Quoted((kGrammars / "calculator" / "syntax-double-equals.txt").string()));
  // Only the start is compared, so the list of expected symbols may change without failing the
  // test, while line, column and the symbol read may not.
  EXPECT_TRUE(doubled.output.starts_with("Line 1, column 5: syntax error: read '=', expected ")) << doubled.output;
  const Outcome lexical = Shell(Quoted(binary.string()) + " " + Quoted(tablesFile.string()) + " " +
                              Quoted((kGrammars / "calculator" / "lexical-dollar.txt").string()));
  EXPECT_EQ(lexical.output, "Line 1, column 7: lexical error: cannot recognise '$'\n");
  // No none.cgt was made in the folder. Tables that cannot be loaded exit with 2, which keeps them
  // apart from the 1 of a rejected input.
  const Outcome noTables = Shell(Quoted(binary.string()) + " " + Quoted(folder.File("none.cgt").string()) + " x");
  EXPECT_EQ(noTables.status, 2);
}

}  // namespace
