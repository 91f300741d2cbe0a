// The sample grammars of tests/grammars: each compiles without errors or
// warnings, goes through a table file, and parses its sample inputs to the
// outcome their names announce (accept-, syntax-, lexical-, comment-).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "tests/engine/TempFolder.h"

namespace {

using reader_fixture::ReaderTest;

const std::filesystem::path kGrammars = std::filesystem::path(VORN_SOURCE_DIR) / "tests" / "grammars";

// With the error code a folder that cannot be opened gives an empty list instead of an exception,
// and the minimum counts in the test turn that into a failure. The extension includes its dot.
std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const std::string& extension) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the order of the runs and their traces
  // stable.
  std::sort(out.begin(), out.end());
  return out;
}

std::u16string U16(const std::filesystem::path& path) { return Text::FromUtf8(path.string()); }

// How a parse of the whole input ends.
std::string Outcome(VORNParser& parser) {
  // The cap turns a parser that never finishes into the answer "no end" instead of a hanging test.
  for (int step = 0; step < 1000000; ++step) {
    switch (parser.Parse()) {
      case vpMsgAccept:
        return "accept";
      case vpMsgLexicalError:
        return "lexical";
      case vpMsgSyntaxError:
        return "syntax";
      case vpMsgCommentError:
        return "comment";
      case vpMsgNotLoadedError:
      case vpMsgInternalError:
        return "internal";
      // Other messages report progress only, so parsing goes on.
      default:
        break;
    }
  }
  return "no end";
}

// Compiles the grammar and loads its table file into parser.
void CompileAndLoad(const std::filesystem::path& grammar, const TempFolder& folder, VORNParser& parser) {
  // Failures are reported through the ASSERT macros, which need a function returning void. The
  // loaded tables come back through parser.
  ASSERT_TRUE(ReaderTest::Build(reader_fixture::ReadTextFile(U16(grammar)))) << ReaderTest::LogText();
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 0) << ReaderTest::LogText();
  // outline.grm becomes outline.cgt in the temporary folder, so each grammar gets a table file of
  // its own.
  const std::u16string tables = folder.Name(grammar.stem().string() + ".cgt");
  ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(tables));
  ASSERT_TRUE(parser.LoadCompiledGrammar(tables)) << Text::ToUtf8(parser.TableFileError());
}

using SampleGrammarsTest = ReaderTest;

// The kind is compared as well as the name, so a nonterminal with the same name is passed over.
// Null when there is no such terminal.
SymbolPtr Terminal(const VORNParser& parser, std::u16string_view name) {
  for (const SymbolPtr& symbol : parser.SymbolTable()) {
    if (symbol->Kind() == SymbolKindTerminal && symbol->Name() == name) return symbol;
  }
  return nullptr;
}

TEST_F(SampleGrammarsTest, EveryGrammarCompilesAndParsesItsSamples) {
  const auto grammars = Files(kGrammars, ".grm");
  // Without a minimum, an empty or misplaced folder would pass with nothing tested.
  ASSERT_GE(grammars.size(), 6u);
  TempFolder folder;
  for (const auto& grammar : grammars) {
    SCOPED_TRACE(grammar.filename().string());
    VORNParser parser;
    CompileAndLoad(grammar, folder, parser);
    // The samples lie in a folder named after the grammar: those of outline.grm are in outline.
    const auto inputs = Files(kGrammars / grammar.stem(), ".txt");
    EXPECT_GE(inputs.size(), 3u);
    for (const auto& input : inputs) {
      SCOPED_TRACE(input.filename().string());
      const std::string name = input.filename().string();
      // The part before the first hyphen is the expected outcome, so a name starting with
      // "syntax-" must end in "syntax".
      const std::string expected = name.substr(0, name.find('-'));
      // One parser serves all samples of a grammar, so opening a file must also start afresh after
      // an input that ended in an error.
      ASSERT_TRUE(parser.OpenFile(U16(input)));
      EXPECT_EQ(Outcome(parser), expected);
    }
  }
}

// The outline grammar's blocks need the virtual terminals, which the
// tokenizer never makes: a caller that follows the indentation pushes them.
TEST_F(SampleGrammarsTest, VirtualTerminalsPushedByTheCallerParse) {
  TempFolder folder;
  VORNParser parser;
  CompileAndLoad(kGrammars / "outline.grm", folder, parser);
  const SymbolPtr indent = Terminal(parser, u"Indent");
  const SymbolPtr dedent = Terminal(parser, u"Dedent");
  ASSERT_TRUE(indent && dedent);

  ASSERT_TRUE(parser.OpenTextString(u"fruit: sweet\r\n  apples\r\n  pears\r\n    green\r\nbread\r\n"));
  // The start columns of the open blocks, innermost last. Column 1 stays at the bottom, because no
  // token starts to the left of it.
  std::vector<std::int32_t> columns{1};
  std::int32_t lastLine = 0;
  std::string outcome;
  for (int step = 0; step < 10000 && outcome.empty(); ++step) {
    const ParseMessage message = parser.Parse();
    if (message == vpMsgAccept) outcome = "accept";
    if (message == vpMsgSyntaxError || message == vpMsgLexicalError) outcome = "error";
    if (message != vpMsgTokenRead) continue;
    const TokenPtr token = parser.CurrentToken();
    const bool end = token->Kind() == SymbolKindEnd;
    if (!end && (token->Name() == u"NewLine" || token->LineNumber() == lastLine)) continue;
    lastLine = token->LineNumber();
    const std::int32_t column = end ? 1 : token->ColumnNumber();
    if (column > columns.back()) {
      columns.push_back(column);
      // Pushed before Parse is called again, so that the Indent can be taken ahead of the token
      // that revealed it. Here "apples" at column 3 and "green" at column 5 each open a block.
      parser.PushInputToken(std::make_shared<Token>(indent, std::u16string_view()));
    }
    // One line can close several blocks, and each needs its own Dedent: "bread" at column 1 pops 5
    // and then 3.
    while (column < columns.back()) {
      columns.pop_back();
      parser.PushInputToken(std::make_shared<Token>(dedent, std::u16string_view()));
    }
  }
  // A parse that used up its steps leaves outcome empty and fails here too.
  EXPECT_EQ(outcome, "accept");
}

}  // namespace
