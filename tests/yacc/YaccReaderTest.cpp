// The YACC reader: what it makes of YACC and Bison files, and how it fails.

#include <string>
#include <vector>

#include "tests/yacc/YaccTestSupport.h"

namespace {

using yacc_support::YaccTest;

// "name:kind:associate:precedence" for each symbol in table order; an alias
// as "name->token".
std::string SymbolDump() {
  std::string out;
  for (const YaccSymbolPtr& s : YACCtoVORN::State().SymbolTable.Items()) {
    if (!out.empty()) out += " ";
    out += Text::ToUtf8(s->Name);
    if (s->AliasOf) {
      out += "->" + Text::ToUtf8(s->AliasOf->Name);
    } else {
      // In the expected texts kind 0 is a nonterminal and 1 a terminal; associate is 1 for
      // nonassoc, 2 for left, 3 for right and 0 when none was declared. Precedence 0 means that no
      // declaration gave a level.
      out += ":" + std::to_string(s->Kind) + ":" + std::to_string(s->Associate) + ":" + std::to_string(s->Precedence);
    }
  }
  return out;
}

// "head: body [precedence] | body" for each definition.
std::string DefinitionDump() {
  std::string out;
  for (const YaccSymbolPtr& head : YACCtoVORN::State().Definitions.Items()) {
    if (!out.empty()) out += "; ";
    out += Text::ToUtf8(head->Name) + ":";
    // The separator is written before the body, so an empty alternative still shows: two of them
    // in a row give "s:  |  |".
    bool first = true;
    for (const YaccRulePtr& rule : head->TempRules.Items()) {
      out += first ? " " : " | ";
      first = false;
      // Checks on the way that each rule points back to the head that lists it.
      EXPECT_EQ(rule->NonTerminal, head);
      out += Text::ToUtf8(rule->Definition());
      // A negative value means the alternative has no %prec clause. A clause naming a symbol
      // without a level gives 0, which is printed as [0].
      if (rule->Precedence >= 0) out += " [" + std::to_string(rule->Precedence) + "]";
    }
  }
  return out;
}

std::string StartDump() {
  const YaccSymbolPtr& s = YACCtoVORN::State().StartSymbol;
  // The parse leaves the start symbol null unless the file has a %start declaration; it does not
  // fall back on the first rule.
  return s ? Text::ToUtf8(s->Name) : "(none)";
}

TEST_F(YaccTest, ReadsSymbolsRulesAndPrecedence) {
  const struct {
    // Each %token, %left, %right, %nonassoc or %precedence line takes the next level. In the first
    // case NUM gets 1, '+' and '-' share 2, '*' gets 3, '^' 4 and '<' 5.
    const char* what;
    const char* yacc;
    // Symbols stand in the order they were first entered, and a head comes after the symbols of
    // its own alternatives. So "a: b" followed by "b: 'x'" gives b, a, 'x'.
    const char* symbols;
    // Definitions stand in the order of their first rule, and a head that occurs again adds to its
    // earlier entry: a, b and a again give "a: <b> | 'y'; b: ...".
    const char* definitions;
    const char* start;
  } cases[] = {
      {"levels in declaration order, each declaration one level",
       "%token NUM\n%left '+' '-'\n%left '*'\n%right '^'\n%nonassoc '<'\n%%\ne: e '+' e | NUM ;\n",
       "NUM:1:0:1 '+':1:2:2 '-':1:2:2 '*':1:2:3 '^':1:3:4 '<':1:1:5 e:0:0:0", "e: <e> '+' <e> | NUM", "(none)"},
      {"the later declaration of a symbol holds", "%left A\n%right A\n%%\ns: A ;\n", "A:1:3:2 s:0:0:0", "s: A",
       "(none)"},
      {"%precedence is non-associative; a clause carries its level",
       "%left '-'\n%precedence NEG\n%%\ne: e '-' e | '-' e %prec NEG | 'n' ;\n",
       "'-':1:2:1 NEG:1:1:2 e:0:0:0 'n':1:0:0", "e: <e> '-' <e> | '-' <e> [2] | 'n'", "(none)"},
      {"a clause naming an undeclared symbol gives level 0; an unknown name is a nonterminal",
       "%%\ns: s X s %prec Y | X ;\n", "s:0:0:0 X:0:0:0 Y:0:0:0", "s: <s> <X> <s> [0] | <X>", "(none)"},
      {"names are compared exactly", "%token expr\n%%\nExpr: expr ;\n", "expr:1:0:1 Expr:0:0:0", "Expr: expr",
       "(none)"},
      {"string aliases name their token; numbers, tags and commas are dropped",
       "%token <n> NUM 300 \"number\"\n%token PLUS \"+\", MINUS \"-\"\n%left \"+\" MINUS\n%%\n"
       "e: e \"+\" e | e \"-\" e | \"number\" | NUM ;\n",
       "NUM:1:0:1 \"number\"->NUM PLUS:1:2:3 \"+\"->PLUS MINUS:1:2:3 \"-\"->MINUS e:0:0:0",
       "e: <e> PLUS <e> | <e> MINUS <e> | NUM | NUM", "(none)"},
      {"tags inside a symbol list", "%token <a> A <b> B\n%type <x> s\n%%\ns: A B ;\n", "A:1:0:1 B:1:0:1 s:0:0:0",
       "s: A B", "(none)"},
      {"%empty, an empty alternative and actions holding braces, strings and comments",
       "%%\ns: %empty | | s 'a' { if (x) { y = '}'; z = \"}\\\"\"; /* } */ } // }\n } 'b' { } ;\n",
       "s:0:0:0 'a':1:0:0 'b':1:0:0", "s:  |  | <s> 'a' 'b'", "(none)"},
      {"character literals with escapes", "%%\ns: '\\n' '\\'' '\"' '\\\\' '\\x41' \"\\\"\" ;\n",
       "'\\n':1:0:0 '\\'':1:0:0 '\"':1:0:0 '\\\\':1:0:0 '\\x41':1:0:0 \"\\\"\":1:0:0 s:0:0:0",
       "s: '\\n' '\\'' '\"' '\\\\' '\\x41' \"\\\"\"", "(none)"},
      {"rules without semicolons; a nonterminal defined twice keeps both in file order",
       "%%\na: b\nb: 'x'\n  | b 'x'\na\n  : 'y'\n", "b:0:0:0 a:0:0:0 'x':1:0:0 'y':1:0:0", "a: <b> | 'y'; b: 'x' | <b> 'x'",
       "(none)"},
      {"%start", "%start b\n%%\na: b ;\nb: 'x' ;\n", "b:0:0:0 a:0:0:0 'x':1:0:0", "a: <b>; b: 'x'", "b"},
      {"a head declared as a token stays a terminal", "%token T\n%%\ns: T ;\nT: 'x' ;\n",
       "T:1:0:1 s:0:0:0 'x':1:0:0", "s: T; T: 'x'", "(none)"},
      {"error is a terminal", "%%\ns: error ';' | 'a' ;\n", "error:1:0:0 ';':1:0:0 'a':1:0:0 s:0:0:0",
       "s: error ';' | 'a'", "(none)"},
      {"Bison declarations the import passes over",
       "%require \"3.2\"\n%define api.pure full\n%define api.value.type {union}\n%define parse.error verbose\n"
       "%code requires { #include <x.h> }\n%code { int f(void) { return '{'; } }\n%param {void *p}\n"
       "%expect 0\n%expect-rr 0\n%locations\n%union { int n; }\n%nterm <n> s\n%destructor { free($$); } <*> s\n"
       "%name-prefix=\"c_\"\n;\n%%\ns: 'a' ;\n",
       "'a':1:0:0 s:0:0:0", "s: 'a'", "(none)"},
      {"old spellings", "%pure_parser\n%term IF 300\n%term THEN\n%%\ns: IF s THEN | ;\n",
       "IF:1:0:1 THEN:1:0:2 s:0:0:0", "s: IF <s> THEN | ", "(none)"},
      {"C++ code with stray apostrophes, and tags holding angle brackets",
       "%{\n#error don't \"do\nint x = 1'000;\n%}\n%code { std::vector<std::vector<int>> v; }\n"
       "%token <std::vector<int>> LIST\n%type <std::map<int, std::vector<int>>> s\n%%\n"
       "s : s LIST { char c = '\\''; /* it's */ // it's\n }\n  | LIST { x = a ' b; } ;\n",
       "LIST:1:0:1 s:0:0:0", "s: <s> LIST | LIST", "(none)"},
      {"the GLR marks %dprec and %merge are dropped",
       "%glr-parser\n%%\ns: 'a' %dprec 1 | 'a' %merge <pick> | %dprec 2 ;\n", "'a':1:0:0 s:0:0:0", "s: 'a' | 'a' | ",
       "(none)"},
      {"prologue and epilogue, and named references",
       "%{\n#include <stdio.h>\nstatic char c = '}';\n%}\n%%\ne[res]: e[l] '+' e[r] | 'n' ;\n%%\n"
       "int main(void) { ' \" { %% @ }\n",
       "e:0:0:0 '+':1:0:0 'n':1:0:0", "e: <e> '+' <e> | 'n'", "(none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // EXPECT lets the dumps below run after a failure too, so the output shows how far the reader
    // came.
    EXPECT_TRUE(Parse(c.yacc)) << Text::ToUtf8(YACCtoVORN::ErrorText());
    EXPECT_EQ(SymbolDump(), c.symbols);
    EXPECT_EQ(DefinitionDump(), c.definitions);
    EXPECT_EQ(StartDump(), c.start);
  }
}

TEST_F(YaccTest, EveryFailureHasItsTextAndLine) {
  const struct {
    // A lexical error shows the character that fits no token, with a control character given by
    // its number: \x01 becomes {#1}. A syntax error shows the token that could not follow.
    const char* yacc;
    const char* error;
  } cases[] = {
      {"%%\ns: 'a'\n  | @ ;\n", "Lexical Error: Line 3: Read @"},
      {"%%\ns: 'a' \x01 ;\n", "Lexical Error: Line 2: Read {#1}"},
      {"%token\n%%\ns: 'a' ;\n", "Syntax Error: Line 2: Read %%"},
      {"%%\ns: 'a' ;\n: 'b'\n", "Syntax Error: Line 3: Read :"},
      {"%token A\n%%\n", "Syntax Error: Line 3: Read "},
      {"%%\ns: 'a'\n  { x = 1;\n\n", "Runaway C block near line 2."},
      {"%{\nint x;\n", "Runaway C block near line 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yacc);
    // The helper returns an empty text for a failed import.
    EXPECT_EQ(ImportText(c.yacc), u"");
    EXPECT_EQ(Text::ToUtf8(YACCtoVORN::ErrorText()), c.error);
  }
}

TEST_F(YaccTest, AFileThatCannotBeReadWritesNothing) {
  const std::u16string missing = folder_.Name("missing.y");
  const struct {
    // A name of blanks counts as no name at all. The last case has the folder without a file name
    // in it, which must fail like a missing file.
    std::u16string file;
    std::u16string error;
  } cases[] = {
      {u"", u"A YACC file was not specified."},
      {u"   ", u"A YACC file was not specified."},
      {missing, u"The YACC file '" + missing + u"'"},
      {folder_.Name(""), u"The YACC file '" + folder_.Name("") + u"'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.file));
    TextStream out;
    // Called directly and not through the Import helper, which hides the stream on failure; here
    // the stream must be seen to stay empty.
    EXPECT_FALSE(YACCtoVORN::ImportFile(c.file, out, 0, true, true));
    EXPECT_EQ(YACCtoVORN::ErrorText(), c.error);
    EXPECT_EQ(out.ReadText(100), u"");
  }
}

TEST_F(YaccTest, ShowsTheLineBeingReadAndLetsTheProgramRun) {
  Hooks::ScopedHooks hooks;
  // Static, so the lambda can count without capturing anything. It is set to 0 apart from the
  // declaration because a static keeps its value when the test is run again in the same process.
  static int yields;
  yields = 0;
  Hooks::SetYieldHook([] { ++yields; });
  EXPECT_TRUE(Parse("%%\ns: 'a'\n | 'b'\n ;\n"));
  EXPECT_EQ(YACCtoVORN::CurrentLine(), 5);  // the end of the text, on line 5
  // A lower bound only, so the test does not depend on how often exactly the reader yields.
  EXPECT_GT(yields, 10);
}

}  // namespace
