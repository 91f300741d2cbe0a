// bison.dat, the YACC meta-grammar tables that the build compiles from
// yacc/meta/bison.grm, and the set-up that refuses tables the reader cannot
// rely on.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "tests/yacc/YaccTestSupport.h"

namespace {

using yacc_support::BisonTables;

// Checks the compiled YACC tables and the set-up that accepts or refuses them. The reader picks
// rules by number and their children by position, so one test pins the text of those rules, and
// another compiles an altered meta-grammar with grmc to see Setup reject it. Refusals are observed
// through the internal error hook and through an import tried afterwards. RuleText gives both
// sides a readable form of a rule.
std::string RuleText(const Rule& rule) {
  std::string out = "<" + Text::ToUtf8(rule.RuleNonterminal()->Name()) + "> ::=";
  // Only the head gets angle brackets; body symbols are joined by blanks, so "Decl Symbols Decl
  // Item" is two symbols. The blank comes before each name, so an empty rule such as 37 ends right
  // after the ::=.
  for (std::int32_t i = 0; i < rule.SymbolCount(); ++i) out += " " + Text::ToUtf8(rule.Symbols(i)->Name());
  return out;
}

TEST(YaccMetaTables, NumberTheRulesTheReaderActsOn) {
  VORNParser tables;
  ASSERT_TRUE(tables.LoadCompiledGrammar(BisonTables()));
  EXPECT_EQ(tables.Parameter(u"Version"), u"1.2");
  // An empty answer means that the check found nothing to object to.
  EXPECT_EQ(YACCtoVORN::CheckYaccTables(tables), u"");
  // The rules whose children the reader takes by position.
  const struct {
    // The index in the rule table. A rule added to the meta-grammar ahead of others moves their
    // numbers, so the grammar, the reader and this list have to change together.
    int rule;
    const char* text;
  } cases[] = {
      {5, "<Decl> ::= %start Identifier"},
      {13, "<Prec Decl> ::= Token Keyword Tag Opt Decl Symbols"},
      {14, "<Prec Decl> ::= %left Tag Opt Decl Symbols"},
      {15, "<Prec Decl> ::= %right Tag Opt Decl Symbols"},
      {16, "<Prec Decl> ::= Nonassoc Keyword Tag Opt Decl Symbols"},
      {19, "<Decl Symbols> ::= Decl Symbols Decl Item"},
      {20, "<Decl Symbols> ::= Decl Symbol"},
      {21, "<Decl Symbol> ::= Identifier"},
      {22, "<Decl Symbol> ::= Literal"},
      {23, "<Decl Item> ::= Decl Symbol"},
      {31, "<Rule Def> ::= Rule Head : Alternatives Rule End"},
      {32, "<Alternatives> ::= Alternatives | Alternative"},
      {33, "<Alternatives> ::= Alternative"},
      {34, "<Alternative> ::= Body Prec Opt"},
      {35, "<Alternative> ::= Empty Opt"},
      {36, "<Prec Opt> ::= %prec Decl Symbol"},
      {37, "<Prec Opt> ::="},
      {38, "<Body> ::= Body Body Symbol"},
      {39, "<Body> ::= Body Symbol"},
      {40, "<Body Symbol> ::= Identifier"},
      {41, "<Body Symbol> ::= Literal"},
      {42, "<Body Symbol> ::= error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // Stops before a number beyond the table is used as an index.
    ASSERT_LT(c.rule, tables.RuleTableCount());
    EXPECT_EQ(RuleText(*tables.RuleTableEntry(c.rule)), c.text);
  }
  // The block comments are the code blocks: %{ %} and braces.
  std::vector<std::string> comments;
  for (std::int32_t i = 0; i < tables.SymbolTableCount(); ++i) {
    const SymbolPtr s = tables.SymbolTableEntry(i);
    if (s->Kind() == SymbolKindCommentStart || s->Kind() == SymbolKindCommentEnd) comments.push_back(Text::ToUtf8(s->Name()));
  }
  // Sorted so that the order of the symbol table does not matter; the comparison still demands
  // exactly one start and one end.
  std::sort(comments.begin(), comments.end());
  EXPECT_EQ(comments, (std::vector<std::string>{"Comment End", "Comment Start"}));
}

// Runs grmc on a grammar text; the table file it writes.
std::u16string CompileMetaGrammar(const TempFolder& folder, const std::string& grammar) {
  PutBytes(folder.File("meta.grm"), grammar);
  // The paths stand in single quotes so that the shell keeps a path with blanks in one piece.
  const std::string command = std::string("'" VORN_BIN_DIR "/grmc' '") + folder.File("meta.grm").string() + "' '" +
                              folder.File("meta.dat").string() + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code has to be taken out of it. EXPECT is used
  // because an ASSERT cannot stand in a function that returns a value.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << grammar;
  return folder.Name("meta.dat");
}

std::string MetaGrammarText() {
  // Opened as binary so that the bytes reach the compiler as they are in the file.
  std::ifstream in(VORN_SOURCE_DIR "/yacc/meta/bison.grm", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  // Only the first occurrence is replaced. A text that is not found fails the test; otherwise the
  // unaltered grammar would be compiled and the refusal test would mislead.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(YaccMetaTables, SetupRefusesTablesTheReaderCannotUse) {
  TempFolder folder;
  // A table file of another grammar: it loads, but its version 3.3 is not the one expected.
  const std::u16string vp = Text::FromUtf8(VORN_BIN_DIR "/vp.dat");
  // Two alternatives swapped: the same count, another shape at rule 21.
  const std::u16string swapped = CompileMetaGrammar(
      folder, Replaced(MetaGrammarText(), "<Decl Symbol> ::= Identifier\n               |  Literal",
                       "<Decl Symbol> ::= Literal\n               |  Identifier"));
  const struct {
    std::u16string file;
    std::string message;
  } cases[] = {
      {folder.Name("missing.dat"), "bison.dat is the wrong version: "},
      {vp, "bison.dat is the wrong version: 3.3"},
      {swapped,
       "bison.dat is invalid: rule 21 is <Decl Symbol> ::= Literal instead of <Decl Symbol> ::= Identifier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Hooks::ScopedHooks hooks;
    std::vector<std::string> reports;
    Hooks::SetInternalErrorHook([&](const std::u16string& module, const std::u16string& procedure, bool critical,
                                    const std::u16string& message) {
      reports.push_back(Text::ToUtf8(module + u"|" + procedure + u"|" + (critical ? u"critical" : u"minor") + u"|" +
                                     message));
    });
    // Empties the module so that no tables from an earlier case or test can stand in for the
    // refused ones.
    YACCtoVORN::Reset();
    EXPECT_FALSE(YACCtoVORN::Setup(c.file));
    // Comparing the whole list also shows that a refusal is reported once and not repeated.
    EXPECT_EQ(reports, std::vector<std::string>{"YACC to VORN|Setup|critical|" + c.message});
    // An import with refused tables ends cleanly and says so.
    PutBytes(folder.File("g.y"), "%%\na: b ;\n");
    TextStream out;
    EXPECT_FALSE(YACCtoVORN::ImportFile(folder.Name("g.y"), out, 0, true, true));
    EXPECT_EQ(YACCtoVORN::ErrorText(), u"Could not open yacc.dat");
    EXPECT_EQ(YACCtoVORN::ErrorCause(), u"The YACC meta-grammar tables (bison.dat) are not loaded.");
    EXPECT_EQ(out.ReadText(100), u"");
  }
  YACCtoVORN::Reset();
}

TEST(YaccMetaTables, TheRealTablesPassTheSetup) {
  Hooks::ScopedHooks hooks;
  int reports = 0;
  // Takes whatever arguments the hook is given and only counts the calls.
  Hooks::SetInternalErrorHook([&](auto&&...) { ++reports; });
  YACCtoVORN::Reset();
  EXPECT_TRUE(YACCtoVORN::Setup(BisonTables()));
  EXPECT_EQ(reports, 0);
  // There is no fixture to do it here, so the test empties the shared module itself.
  YACCtoVORN::Reset();
}

}  // namespace
