// The grmc tool, run as the build and the user run it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/CGTReader.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "tests/engine/TempFolder.h"

namespace {

// Runs the built grmc binary through the shell and judges it from outside: by exit status, printed
// text and the file it leaves. Grmc starts the process and returns a GrmcRun, Quoted prepares
// paths for it, and the tests work in a TempFolder. The tests expect status 0 for written tables,
// with or without warnings, 1 for a faulty grammar, and 2 for bad arguments or files that cannot
// be opened.
struct GrmcRun {
  int status = -1;
  std::string output;  // standard error (and output)
};

// Runs grmc with the arguments (each quoted) and collects what it prints.
GrmcRun Grmc(const std::string& arguments) {
  GrmcRun run;
  const std::string command = std::string("'" VORN_BIN_DIR "/grmc' ") + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // Without a pipe the run keeps status -1 and empty output, which matches none of the statuses
  // the tests expect.
  if (!pipe) return run;
  char buffer[4096];
  // Reading to end of file before pclose keeps grmc from blocking on a full pipe. The count n is
  // needed because fread does not terminate the buffer.
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  // The wait status packs exit code and signal together, so a grmc killed by a signal yields -1
  // instead of a misleading code.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(Grmc, CompilesAGrammarIntoATableFile) {
  TempFolder folder;
  const GrmcRun run = Grmc(Quoted(std::filesystem::path(VORN_SOURCE_DIR) / "tests/grammars/calculator.grm") + " " +
                       Quoted(folder.File("calculator.cgt")));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Success: The grammar was successfully analyzed\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Details: The grammar contains a total of "), std::string::npos) << run.output;
  VORNParser parser;
  ASSERT_TRUE(parser.LoadCompiledGrammar(folder.Name("calculator.cgt")));
  EXPECT_EQ(parser.Parameter(u"Name"), u"Calculator");
}

TEST(Grmc, ABrokenGrammarPrintsItsErrorsAndWritesNothing) {
  TempFolder folder;
  PutBytes(folder.File("broken.grm"), "\"Start Symbol\" = <S>\r\n<S> ::= a )\r\n");
  const GrmcRun run = Grmc(Quoted(folder.File("broken.grm")) + " " + Quoted(folder.File("broken.cgt")));
  EXPECT_EQ(run.status, 1) << run.output;
  // rfind with position 0 matches only at the very start, so no other output may come before this
  // error.
  EXPECT_EQ(run.output.rfind("Error: Syntax Error: Read: ) Expecting: |, New Line, Nonterminal, , Terminal (line 2)\n", 0),
            0u)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(folder.File("broken.cgt")));
}

// Warnings do not stop the build: the conflict keeps the shift.
TEST(Grmc, WarningsOfEveryStepArePrintedAndTheTablesWritten) {
  TempFolder folder;
  PutBytes(folder.File("ambiguous.grm"),
           "\"Start Symbol\" = <E>\r\n<E> ::= <E> '+' <E> | x\r\n");
  const GrmcRun run = Grmc(Quoted(folder.File("ambiguous.grm")) + " " + Quoted(folder.File("ambiguous.cgt")));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder.File("ambiguous.cgt")));
  EXPECT_NE(run.output.find("Warning: The rule <E> is both left and right recursive.: This rule is defined using the form "
                           "<A> ::= <A> .. <A>. This will eventually lead to a shift-reduce error.\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("(state "), std::string::npos) << run.output;
}

TEST(Grmc, MissingFilesAndBadArguments) {
  TempFolder folder;
  EXPECT_EQ(Grmc(Quoted(folder.File("none.grm")) + " " + Quoted(folder.File("out.cgt"))).status, 2);
  EXPECT_EQ(Grmc("").status, 2);
  EXPECT_EQ(Grmc("only-one.grm").status, 2);
  EXPECT_EQ(Grmc("a.grm b.cgt c").status, 2);
  // Two arguments pass a mere count check, so this covers the unknown option itself.
  EXPECT_EQ(Grmc("--other x.cgt").status, 2);
  PutBytes(folder.File("ok.grm"), "\"Start Symbol\" = <S>\r\n<S> ::= a\r\n");
  // The grammar is valid here, leaving the missing output folder as the cause of status 2.
  EXPECT_EQ(Grmc(Quoted(folder.File("ok.grm")) + " " + Quoted(folder.File("no-folder/out.cgt"))).status, 2);
}

TEST(Grmc, TheBootstrapWritesTheMetaLanguageTables) {
  TempFolder folder;
  const GrmcRun run = Grmc("--bootstrap " + Quoted(folder.File("vp.dat")));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Warning"), std::string::npos) << run.output;
  // A byte comparison, so the bootstrap must give identical output on every run.
  EXPECT_EQ(GetBytes(folder.File("vp.dat")), GetBytes(VORN_BIN_DIR "/vp.dat"));
}

}  // namespace
