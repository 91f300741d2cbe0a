// The writer of the YACC import: precedence levels, names and the two
// layouts, compared line by line; and every fixture's grammar builds.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/LRConstruction.h"
#include "tests/compiler/ReaderFixture.h"
#include "tests/yacc/YaccTestSupport.h"

namespace {

using yacc_support::Fixture;
using yacc_support::YaccTest;

// Checks the grammar text that the import writes. Most tests import a fixture or a short YACC
// text, cut the start line, the terminals or the rules out of the result and compare them as one
// string with "/" between lines; some compare the whole text with a stored file. The build tests
// go further and compile the written grammar, and for fixtures without precedence they compare the
// number of LALR states with Bison's. Lines does the splitting for the helpers that cut out a
// section.
std::vector<std::string> Lines(const std::u16string& text) {
  std::vector<std::string> out;
  std::string all = Text::ToUtf8(text);
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t end = all.find("\r\n", at);
    // A last line without CRLF is kept, while a text that ends in CRLF gives no extra empty line.
    if (end == std::string::npos) {
      out.push_back(all.substr(at));
      break;
    }
    out.push_back(all.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// The lines after the Rules heading, joined by "/".
std::string RulesSection(const std::u16string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::string out;
  bool on = false, first = true;
  for (const std::string& line : lines) {
    // Tested before the heading is looked for, so the heading line itself stays out of the result.
    if (on) {
      // A flag is needed here because the first line after the heading is empty: out would still
      // be empty at the second line and the "/" would be lost. The lines "" and "<e>" give "/<e>",
      // and an empty line between two rules shows as "//".
      out += (first ? "" : "/") + line;
      first = false;
    }
    if (line == "! ======================================= Rules") on = true;
  }
  return out;
}

// The lines that define or list terminals: after the header (7 lines), two
// empty lines, the fixed comment (37 lines) and one empty line.
std::string TerminalSection(const std::u16string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::string out;
  // 7 + 2 + 37 + 1 = 47 lines come first, so index 47 is the first terminal line; the number has
  // to follow any change to the header or the fixed comment. Reading stops at the next empty line,
  // and a grammar without such lines gives "".
  for (std::size_t i = 47; i < lines.size() && !lines[i].empty(); ++i) out += (out.empty() ? "" : "/") + lines[i];
  return out;
}

std::string StartLine(const std::u16string& text) {
  const std::vector<std::string> lines = Lines(text);
  // The start symbol is the seventh line of the header. A failed import has no lines and gives ""
  // instead of an index out of range.
  return lines.size() > 6 ? lines[6] : "";
}

TEST_F(YaccTest, WritesTheCalculatorAsLevels) {
  const std::u16string text = Import(Fixture("calc.y"), 0, true, true);
  ASSERT_NE(text, u"") << Text::ToUtf8(YACCtoVORN::ErrorText());
  EXPECT_EQ(StartLine(text), "\"Start Symbol\" = <expr>");
  EXPECT_EQ(TerminalSection(text), "! NUM = ");
  // The weakest operators stand at the outermost level. Left associativity keeps the left operand
  // at its own level and moves the right one down, as in <expr> '+' <expr 2>. Each level but the
  // last ends with a plain step to the next, and the last holds the alternatives without an
  // operator.
  EXPECT_EQ(RulesSection(text),
            "/<expr>/        ::= <expr> '+' <expr 2> /         |  <expr> '-' <expr 2> /         |  <expr 2> /"
            "/<expr 2>/        ::= <expr 2> '*' <expr 3> /         |  <expr 3> /"
            "/<expr 3>/        ::= '(' <expr> ')' /         |  NUM ");
}

std::string ReadFile(const std::string& name) {
  // Binary, because the stored files are compared with the written text byte by byte, line ends
  // included.
  std::ifstream in(std::string(VORN_SOURCE_DIR "/tests/yacc/fixtures/") + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(YaccTest, WritesBothLayoutsAndBothRenamings) {
  const struct {
    const char* fixture;
    // Style 0 puts the head on a line of its own with the alternatives below it; style 1 starts
    // the first alternative beside the head.
    int style;
    // The first flag turns underscores into blanks, so expr_list becomes <expr list>. The second
    // splits a name where the case changes, so stmtList becomes <stmt List>.
    bool underscores, cases;
    const char* expected;
  } cases[] = {
      {"bison.y", 0, true, true, "bison.uniform.grm"},
      {"bison.y", 1, false, false, "bison.name-width.grm"},
      {"names.y", 0, true, false, "names.underscores.grm"},
      {"names.y", 1, false, true, "names.case.grm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::u16string text = Import(Fixture(c.fixture), c.style, c.underscores, c.cases);
    EXPECT_EQ(Text::ToUtf8(text), ReadFile(c.expected));
  }
}

TEST_F(YaccTest, RewritesPrecedenceIntoLevels) {
  const struct {
    // Levels are numbered by use and not by declaration. With seven declared and only the third
    // and the seventh used by x, '+' goes to <x>, '*' to <x_2> and 'n' to <x_3>.
    const char* what;
    // Which self-references stay at their level depends on the operator. With %right, "e: e '^' e"
    // becomes <e 2> '^' <e>, so only the last one stays; %left keeps the first. A prefix operator
    // under %left, or a %prec clause, keeps none, as in '-' <e 2>.
    const char* yacc;
    // The number of levels is not bounded by the number of symbols: four %left lines put A at
    // level 4 in a file that has only A, e and 'x', and its alternative must still be written.
    int style;
    // The first flag also decides how a level is named: <e 2> with it and <e_2> without. If the
    // file already has e_2, the level takes the next free number, e_3.
    bool underscores, cases;
    const char* rules;
  } cases[] = {
      {"a nonterminal without recursive operators keeps its rules", "%left '+'\n%%\ne: t '+' t | t ;\nt: 'x' ;\n", 0,
       true, true, "/<e>/        ::= <t> '+' <t> /         |  <t> //<t>/        ::= 'x' "},
      {"levels are named in the order used, whatever their numbers",
       "%left 'a'\n%left 'b'\n%left '+'\n%left 'c'\n%left 'd'\n%left 'e'\n%left '*'\n%%\n"
       "x: x '*' x | x '+' x | 'n' ;\n",
       0, false, false,
       "/<x>/        ::= <x> '+' <x_2> /         |  <x_2> //<x_2>/        ::= <x_2> '*' <x_3> /         |  <x_3> /"
       "/<x_3>/        ::= 'n' "},
      {"a left-associative prefix operator moves every self-reference down", "%left '-'\n%%\ne: '-' e | 'n' ;\n", 0,
       true, true, "/<e>/        ::= '-' <e 2> /         |  <e 2> //<e 2>/        ::= 'n' "},
      {"right associativity keeps the last self-reference", "%right '^'\n%%\ne: e '^' e | 'n' ;\n", 0, true, true,
       "/<e>/        ::= <e 2> '^' <e> /         |  <e 2> //<e 2>/        ::= 'n' "},
      {"a precedence clause moves every self-reference down",
       "%left '-'\n%left NEG\n%%\ne: e '-' e | '-' e %prec NEG | 'n' ;\n", 0, true, true,
       "/<e>/        ::= <e> '-' <e 2> /         |  <e 2> //<e 2>/        ::= '-' <e 3> /         |  <e 3> /"
       "/<e 3>/        ::= 'n' "},
      {"more levels than symbols: no alternative is lost", "%left A\n%left A\n%left A\n%left A\n%%\ne: e A e | 'x' ;\n",
       0, false, false, "/<e>/        ::= <e> A <e_2> /         |  <e_2> //<e_2>/        ::= 'x' "},
      {"a level never takes a name the file has", "%left '+'\n%%\ne: e '+' e | e_2 ;\ne_2: 'x' ;\n", 0, false, false,
       "/<e>/        ::= <e> '+' <e_3> /         |  <e_3> //<e_3>/        ::= <e_2> //<e_2>/        ::= 'x' "},
      {"empty alternatives in both layouts", "%%\ns: | 'a' ;\n", 0, true, true,
       "/<s>/        ::= /         |  'a' "},
      {"empty alternatives in both layouts", "%%\ns: | 'a' ;\n", 1, true, true, "/<s>        ::= /            |  'a' "},
      {"a long head is not padded", "%%\nlong_name: 'a' | 'b' ;\n", 1, false, false,
       "/<long_name> ::= 'a' /             |  'b' "},
      {"a head declared as a token writes no rules", "%token T\n%%\ns: T ;\nT: 'x' ;\n", 0, true, true,
       "/<s>/        ::= T "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::u16string text = ImportText(c.yacc, c.style, c.underscores, c.cases);
    // A failed import gives an empty section, which matches no row, and the error text is then
    // printed with the mismatch.
    EXPECT_EQ(RulesSection(text), c.rules) << Text::ToUtf8(YACCtoVORN::ErrorText());
  }
}

TEST_F(YaccTest, WritesNamesTheGrammarReadsBackAsTheSameSymbols) {
  const struct {
    const char* what;
    const char* yacc;
    // Names must differ by more than case. With the tokens if and IF and the literal "if" in one
    // file, the literal keeps its spelling and the tokens become if_2 and IF_3.
    bool underscores, cases;
    // Without a %start declaration the first head is written as the start symbol, and under its
    // final name: expr becomes <expr_2> because Expr is also in the file.
    const char* start;
    // A token whose text the YACC file does not give is listed as a comment, such as "! END = ".
    // Control characters get definitions by code, and those used in the rules are taken out of the
    // blank characters, so that LF, Space and HT do not also count as whitespace. CR is declared
    // but not used, so its line stays a comment and nothing is taken out for it.
    const char* terminals;
    // A quote inside a literal is doubled, so '\'' is written ''''. A string alias is replaced by
    // its token, which is why END appears twice in the third case.
    const char* rules;
  } cases[] = {
      {"names equal without regard to case are kept apart", "%token if IF\n%%\nexpr: Expr if | IF ;\nExpr: \"if\" ;\n",
       false, false, "\"Start Symbol\" = <expr_2>", "! if_2 = /! IF_3 = ",
       "/<expr_2>/        ::= <Expr> if_2 /         |  IF_3 //<Expr>/        ::= 'if' "},
      {"renamed names that meet are kept apart", "%%\nstmt_list: stmtList ;\nstmtList: 'a' ;\n", true, true,
       "\"Start Symbol\" = <stmt list 2>", "",
       "/<stmt list 2>/        ::= <stmt List> //<stmt List>/        ::= 'a' "},
      {"literals in the meta-language's quotes; blanks and control characters defined",
       "%token END 0 \"end of file\"\n%token unused '\\r'\n%%\ns: '\\n' ' ' '\\'' '\"' \"+=\" '\\t' END \"end of file\" '\\x7f' ;\n", true,
       true, "\"Start Symbol\" = <s>",
       "! END = /! unused = /! CR = {&0D}/LF = {&0A}/Space = {&20}/HT = {&09}/Char127 = {&7F}/"
       "{Blank Chars} = {Whitespace} - {&09} - {&0A} - {&20}/Whitespace = {Blank Chars}+",
       "/<s>/        ::= LF Space '''' '\"' '+=' HT END END Char127 "},
      {"a literal spelling a special name gets a name of its own", "%token Whitespace\n%%\ns: \"whitespace\" Whitespace ;\n",
       true, true, "\"Start Symbol\" = <s>", "! Whitespace_3 = /whitespace_2 = 'whitespace'",
       "/<s>/        ::= whitespace_2 Whitespace_3 "},
      {"a start declaration is written after renaming", "%start expr_list\n%%\na: 'x' ;\nexpr_list: a ;\n", true,
       true, "\"Start Symbol\" = <expr list>", "", "/<a>/        ::= 'x' //<expr list>/        ::= <a> "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::u16string text = ImportText(c.yacc, 0, c.underscores, c.cases);
    EXPECT_EQ(StartLine(text), c.start) << Text::ToUtf8(YACCtoVORN::ErrorText());
    EXPECT_EQ(TerminalSection(text), c.terminals);
    EXPECT_EQ(RulesSection(text), c.rules);
  }
}

// The fixtures' grammars built with the project's own compiler.
class YaccBuildTest : public reader_fixture::ReaderTest {
 protected:
  void SetUp() override {
    reader_fixture::ReaderTest::SetUp();
    YACCtoVORN::Reset();
    ASSERT_TRUE(YACCtoVORN::Setup(yacc_support::BisonTables()));
  }
  void TearDown() override {
    // The reverse order of SetUp, so the import is emptied before the reader fixture goes.
    YACCtoVORN::Reset();
    reader_fixture::ReaderTest::TearDown();
  }
};

// The number of LALR states Bison finds for the file; -1 when it cannot run.
int BisonStates(const std::u16string& file, const TempFolder& folder) {
  const std::string report = folder.File("bison.output").string();
  // Only the state report is wanted, so the generated parser goes to /dev/null.
  const std::string command = "bison -o /dev/null --report=state --report-file='" + report + "' '" +
                              Text::ToUtf8(file) + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // Covers a bison that is not installed as well, since the shell then exits with a code other
  // than 0.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  std::ifstream in(report);
  std::string line;
  int states = 0;
  while (std::getline(in, line)) {
    // Matches at the start of a line only, where the report puts the heading of each state.
    if (line.rfind("State ", 0) == 0) ++states;
  }
  return states;
}

TEST_F(YaccBuildTest, EveryFixtureBuildsAndMatchesBisonWithoutPrecedence) {
  const struct {
    const char* fixture;
    // Marks the fixtures that rely on precedence. The import rewrites theirs into extra
    // nonterminals, while Bison keeps the grammar and settles conflicts by precedence, so the
    // state counts cannot be compared.
    bool precedence;
  } cases[] = {
      {"calc.y", true}, {"bison.y", true}, {"oldyacc.y", true}, {"names.y", false},
      {"list.y", false}, {"nosemi.y", false}, {"blocks.y", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    for (int style = 0; style <= 1; ++style) {
      TextStream out;
      // Style 0 is imported with both renamings and style 1 with neither, so two runs cover both
      // settings of all three options.
      ASSERT_TRUE(YACCtoVORN::ImportFile(Fixture(c.fixture), out, style, style == 0, style == 0))
          << Text::ToUtf8(YACCtoVORN::ErrorText());
      const std::u16string text = out.ReadText(1 << 30);
      EXPECT_TRUE(Build(text)) << LogText() << Text::ToUtf8(text);
      EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassError), 0);
    }
    if (c.precedence) continue;
    TempFolder folder;
    const int bison = BisonStates(Fixture(c.fixture), folder);
    // Stops here if Bison could not run, because the -1 would make the comparison below
    // meaningless.
    ASSERT_GT(bison, 0) << "bison is installed by the test script";
    // Bison has one more state, the one reached after the end of the input is shifted. The tables
    // compared are those of the last build above, the one with style 1.
    EXPECT_EQ(ParserBase::GrammarTables().LALRTables().Count(), bison - 1);
  }
}

// The texts of such names are compared in an earlier test; this one shows that the project's
// compiler accepts them. The names are the ones that would clash: tokens that differ only in case,
// a literal spelled like a special name, and blanks, quotes and control characters as literals.
TEST_F(YaccBuildTest, NamesThatNeedCareBuildAsDistinctTerminals) {
  const char* cases[] = {
      "%token if IF\n%%\nexpr: Expr if | IF ;\nExpr: \"if\" ;\n",
      "%token Whitespace\n%%\ns: \"whitespace\" Whitespace ;\n",
      "%%\ns: 'a' s '\\n' | ' ' '\\'' '\"' \"end of file\" '\\t' ;\n",
  };
  TempFolder folder;
  for (const char* yacc : cases) {
    SCOPED_TRACE(yacc);
    // Each case overwrites the same file, which is read completely before the next one is written.
    PutBytes(folder.File("g.y"), yacc);
    TextStream out;
    ASSERT_TRUE(YACCtoVORN::ImportFile(folder.Name("g.y"), out, 0, true, true)) << Text::ToUtf8(YACCtoVORN::ErrorText());
    const std::u16string text = out.ReadText(1 << 30);
    EXPECT_TRUE(Build(text)) << LogText() << Text::ToUtf8(text);
  }
}

}  // namespace
