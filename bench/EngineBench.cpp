// Speed of the parser engine: tokenizing and parsing large generated texts
// with a small expression grammar and with a grammar the size of a small
// programming language: the sample grammars calculator.grm and csubset.grm,
// compiled by the grammar compiler, and two grammars built through the table
// model. Reported as characters (bytes of the 8-bit text) per second and
// tokens per second.
//
//   build/bin/vorn_bench --benchmark_filter=Engine

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/ArithmeticGrammar.h"
#include "compiler/BuildChain.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Unicode.h"
#include "engine/VORNParser.h"
#include "tests/engine/GrammarFixture.h"

namespace {

using bench_grammar::Digit;
using fixture::Char;
using fixture::Many;
using fixture::One;

// 12 * 1,048,576 = 12,582,912. The generators test the size between whole lines or functions, so a
// text ends a little above this.
constexpr std::size_t kTextSize = 12u << 20;  // characters

// The lexical part that both grammars built through the table model have in common. Tokens and
// comments therefore read alike in them, and the differences in speed come from the operators,
// keywords and rules.
void AddLexicalBasics(fixture::Grammar& g) {
  fixture::AddWhitespaceAndComments(g);
  bench_grammar::AddIdAndNum(g);
}

// --- The expression grammar.

void BuildExpression(VORNParser& e) {
  fixture::Grammar g;
  AddLexicalBasics(g);
  // The operators and nonterminals must be there before AddArithmetic, whose rules refer to them
  // by name.
  for (const char16_t* op : {u"+", u"-", u"*", u"/", u"(", u")"}) g.Literal(op);
  for (const char16_t* n : {u"E", u"T", u"F"}) g.Nonterminal(n);
  bench_grammar::AddArithmetic(g);
  g.BuildInto(e);
}

// One long expression over many lines.
std::u16string ExpressionText() {
  // The fixed seed gives the same text on each run of a build. Draws are reduced with % rather
  // than a distribution, which keeps the library out of the result, but the operands of + may be
  // evaluated in any order, so another compiler may hand the draws to other parts.
  std::mt19937 rng(7);
  std::u16string out;
  const char16_t* names[] = {u"alpha", u"b", u"count", u"x1", u"y_2", u"total"};
  const char16_t* ops[] = {u" + ", u" - ", u" * ", u" / "};
  while (out.size() < kTextSize) {
    for (int i = 0; i < 8; ++i) {
      if (rng() % 4 == 0) {
        out += u"(" + std::u16string(names[rng() % 6]) + ops[rng() % 4] + Text::FromInt(rng() % 1000) + u")";
      } else {
        out += rng() % 2 ? std::u16string(names[rng() % 6]) : Text::FromInt(rng() % 100000);
      }
      // An operator follows the last operand of a line too, so the expression goes on over the
      // line break: "(b + 12) * x1 - ... / " and then the next line.
      out += ops[rng() % 4];
    }
    out += u"\n";
  }
  // The text so far ends with an operator; the x is the operand it still needs.
  return out + u"x";
}

// --- A small C-like language.

void BuildLanguage(VORNParser& e) {
  fixture::Grammar g;
  AddLexicalBasics(g);
  // The digits after the point may be missing: "3." and "3.25" are Floats, "3" is a Num, and ".5"
  // is neither.
  g.Token(u"Float", {One(Digit()), Many(Digit()), One(Char('.')), Many(Digit())});
  // Backslash and line feed are shut out, so a string has no escapes and stays on its line.
  // CharLit below holds exactly one character under the same limits.
  g.Token(u"String", {One(Char('"')), Many(fixture::AllBut({'"', '\\', '\n'})), One(Char('"'))});
  g.Token(u"CharLit", {One(Char('\'')), One(fixture::AllBut({'\'', '\\', '\n'})), One(Char('\''))});
  for (const char16_t* kw : {u"int", u"void", u"char", u"float", u"struct", u"if", u"else", u"while", u"for",
                             u"return", u"break", u"continue"})
    g.Literal(kw);
  for (const char16_t* op : {u"+", u"-", u"*", u"/", u"%", u"==", u"!=", u"<", u"<=", u">", u">=", u"&&", u"||",
                             u"!", u"=", u"+=", u";", u",", u"(", u")", u"{", u"}", u"[", u"]", u"."})
    g.Literal(op);
  for (const char16_t* n : {u"Program", u"Decl", u"Fields", u"Type", u"Params", u"ParamList", u"Param", u"Block",
                            u"Stmts", u"Stmt", u"Expr", u"OrExpr", u"AndExpr", u"EqExpr", u"RelExpr", u"AddExpr",
                            u"MulExpr", u"Unary", u"Postfix", u"Args", u"ArgList", u"Primary"})
    g.Nonterminal(n);
  using B = std::vector<std::u16string>;
  // Each pair is a head and its body; an empty body is a rule that matches nothing (Params, Stmts
  // and Args have one). The levels from OrExpr down to Primary give the operators their
  // precedence, and the left recursion groups them to the left. A lone Id used as an Expr costs
  // ten reductions: Primary, Postfix, Unary, MulExpr, AddExpr, RelExpr, EqExpr, AndExpr, OrExpr,
  // Expr. Only a plain Id can be assigned to.
  const std::pair<const char16_t*, B> rules[] = {
      {u"Program", {u"Program", u"Decl"}},
      {u"Program", {u"Decl"}},
      {u"Decl", {u"Type", u"Id", u"(", u"Params", u")", u"Block"}},
      {u"Decl", {u"Type", u"Id", u";"}},
      {u"Decl", {u"Type", u"Id", u"=", u"Expr", u";"}},
      {u"Decl", {u"struct", u"Id", u"{", u"Fields", u"}", u";"}},
      {u"Fields", {u"Fields", u"Type", u"Id", u";"}},
      {u"Fields", {u"Type", u"Id", u";"}},
      {u"Type", {u"int"}},
      {u"Type", {u"void"}},
      {u"Type", {u"char"}},
      {u"Type", {u"float"}},
      {u"Type", {u"struct", u"Id"}},
      {u"Params", {u"ParamList"}},
      {u"Params", {}},
      {u"ParamList", {u"ParamList", u",", u"Param"}},
      {u"ParamList", {u"Param"}},
      {u"Param", {u"Type", u"Id"}},
      {u"Block", {u"{", u"Stmts", u"}"}},
      {u"Stmts", {u"Stmts", u"Stmt"}},
      {u"Stmts", {}},
      {u"Stmt", {u"Block"}},
      {u"Stmt", {u"Expr", u";"}},
      {u"Stmt", {u"if", u"(", u"Expr", u")", u"Stmt"}},
      {u"Stmt", {u"if", u"(", u"Expr", u")", u"Stmt", u"else", u"Stmt"}},
      {u"Stmt", {u"while", u"(", u"Expr", u")", u"Stmt"}},
      {u"Stmt", {u"for", u"(", u"Expr", u";", u"Expr", u";", u"Expr", u")", u"Stmt"}},
      {u"Stmt", {u"return", u"Expr", u";"}},
      {u"Stmt", {u"return", u";"}},
      {u"Stmt", {u"break", u";"}},
      {u"Stmt", {u"continue", u";"}},
      {u"Stmt", {u"Type", u"Id", u";"}},
      {u"Stmt", {u"Type", u"Id", u"=", u"Expr", u";"}},
      {u"Stmt", {u";"}},
      {u"Expr", {u"Id", u"=", u"Expr"}},
      {u"Expr", {u"Id", u"+=", u"Expr"}},
      {u"Expr", {u"OrExpr"}},
      {u"OrExpr", {u"OrExpr", u"||", u"AndExpr"}},
      {u"OrExpr", {u"AndExpr"}},
      {u"AndExpr", {u"AndExpr", u"&&", u"EqExpr"}},
      {u"AndExpr", {u"EqExpr"}},
      {u"EqExpr", {u"EqExpr", u"==", u"RelExpr"}},
      {u"EqExpr", {u"EqExpr", u"!=", u"RelExpr"}},
      {u"EqExpr", {u"RelExpr"}},
      {u"RelExpr", {u"RelExpr", u"<", u"AddExpr"}},
      {u"RelExpr", {u"RelExpr", u"<=", u"AddExpr"}},
      {u"RelExpr", {u"RelExpr", u">", u"AddExpr"}},
      {u"RelExpr", {u"RelExpr", u">=", u"AddExpr"}},
      {u"RelExpr", {u"AddExpr"}},
      {u"AddExpr", {u"AddExpr", u"+", u"MulExpr"}},
      {u"AddExpr", {u"AddExpr", u"-", u"MulExpr"}},
      {u"AddExpr", {u"MulExpr"}},
      {u"MulExpr", {u"MulExpr", u"*", u"Unary"}},
      {u"MulExpr", {u"MulExpr", u"/", u"Unary"}},
      {u"MulExpr", {u"MulExpr", u"%", u"Unary"}},
      {u"MulExpr", {u"Unary"}},
      {u"Unary", {u"-", u"Unary"}},
      {u"Unary", {u"!", u"Unary"}},
      {u"Unary", {u"Postfix"}},
      {u"Postfix", {u"Postfix", u"(", u"Args", u")"}},
      {u"Postfix", {u"Postfix", u"[", u"Expr", u"]"}},
      {u"Postfix", {u"Postfix", u".", u"Id"}},
      {u"Postfix", {u"Primary"}},
      {u"Args", {u"ArgList"}},
      {u"Args", {}},
      {u"ArgList", {u"ArgList", u",", u"Expr"}},
      {u"ArgList", {u"Expr"}},
      {u"Primary", {u"Id"}},
      {u"Primary", {u"Num"}},
      {u"Primary", {u"Float"}},
      {u"Primary", {u"String"}},
      {u"Primary", {u"CharLit"}},
      {u"Primary", {u"(", u"Expr", u")"}},
  };
  for (const auto& [head, body] : rules) g.Rule(head, body);
  g.BuildInto(e);  // one shift-reduce conflict: the dangling else, shifted
}

// What the program-text generators share: the random numbers, the names
// they draw, and the text, made one function at a time up to kTextSize.
class ProgramText {
 public:
  explicit ProgramText(std::mt19937::result_type seed) : rng_(seed) {}
  virtual ~ProgramText() = default;
  // Call it once per object, since it moves the text out. The size is tested between functions, so
  // the text never stops in the middle of one.
  std::u16string Make() {
    while (out_.size() < kTextSize) Function();
    return std::move(out_);
  }

 protected:
  // Appends one complete piece of program to out_. It must add at least a character, or Make would
  // not end.
  virtual void Function() = 0;
  // Draws one of eight names, none of them a keyword of the grammars here. Names repeat and are
  // used undeclared, which does no harm because the text is parsed and not checked for meaning.
  std::u16string Name() {
    static const char16_t* names[] = {u"i", u"count", u"total_sum", u"p", u"node", u"buffer2", u"x", u"result"};
    return names[rng_() % 8];
  }
  // Every choice draws from this one sequence, so an added, removed or moved draw changes all the
  // text after it.
  std::mt19937 rng_;
  std::u16string out_;
};

class LanguageText : public ProgramText {
 public:
  LanguageText() : ProgramText(11) {}

 private:
  // Appends a random expression. Up to depth 2 all nine forms can come; at depth 3 only the three
  // leaves are left, which ends the recursion. From Expr(0) there are thus at most 2 * 2 * 2 = 8
  // leaves. Most forms write no parentheses, so the parser groups by precedence and not as the
  // calls nest: a sum inside case 4 may come out as "i + p * x".
  void Expr(int depth) {
    const int k = static_cast<int>(rng_() % (depth > 2 ? 3 : 9));
    switch (k) {
      case 0: out_ += Name(); break;
      case 1: out_ += Text::FromInt(rng_() % 10000); break;
      case 2: out_ += u"\"text here\""; break;
      case 3: Expr(depth + 1); out_ += u" + "; Expr(depth + 1); break;
      case 4: Expr(depth + 1); out_ += u" * "; Expr(depth + 1); break;
      case 5: out_ += Name() + u"("; Expr(depth + 1); out_ += u", "; Expr(depth + 1); out_ += u")"; break;
      case 6: out_ += u"("; Expr(depth + 1); out_ += u" <= "; Expr(depth + 1); out_ += u")"; break;
      case 7: out_ += Name() + u"[" ; Expr(depth + 1); out_ += u"]." + Name(); break;
      default: Expr(depth + 1); out_ += u" == 3.25 && !"; Expr(depth + 1); break;
    }
  }
  // Appends one statement with its line ends. From depth 3 on only the four simple forms are
  // drawn, so blocks nest to a limit. The indent grows by two spaces a level and is there for the
  // size and look of the text, as white space means nothing to this grammar.
  void Stmt(int depth, const std::u16string& indent) {
    const int k = static_cast<int>(rng_() % (depth > 2 ? 4 : 8));
    out_ += indent;
    switch (k) {
      case 0: out_ += Name() + u" = "; Expr(0); out_ += u";\n"; break;
      case 1: out_ += u"int " + Name() + u" = "; Expr(0); out_ += u"; // a note\n"; break;
      case 2: out_ += Name() + u" += 'c';\n"; break;
      case 3: out_ += u"return "; Expr(0); out_ += u";\n"; break;
      // Each if is written with its else, so an inner if never takes the else of an outer one. A
      // branch may also be a declaration, which this grammar accepts as a Stmt.
      case 4: out_ += u"if ("; Expr(0); out_ += u")\n"; Stmt(depth + 1, indent + u"  "); out_ += indent + u"else\n";
        Stmt(depth + 1, indent + u"  "); break;
      case 5: out_ += u"while ("; Expr(0); out_ += u") {\n"; Stmts(depth + 1, indent + u"  "); out_ += indent + u"}\n"; break;
      case 6: out_ += u"for (i = 0; i < "; Expr(0); out_ += u"; i += 1) {\n"; Stmts(depth + 1, indent + u"  ");
        out_ += indent + u"}\n"; break;
      default: out_ += u"/* a block comment\n" + indent + u"   over two lines */\n"; out_ += indent + u"break;\n"; break;
    }
  }
  // One to four statements, so a block is never empty even though the grammar allows it.
  void Stmts(int depth, const std::u16string& indent) {
    const int n = 1 + static_cast<int>(rng_() % 4);
    for (int i = 0; i < n; ++i) Stmt(depth, indent);
  }
  // Writes two Decls, a struct and a function, so both kinds keep coming through the whole text.
  // The parameter "struct node b" uses the two-word form of Type.
  void Function() override {
    out_ += u"struct " + Name() + u" { int a; char b; float c; };\n";
    out_ += u"int " + Name() + u"(int a, struct node b, char c) {\n";
    Stmts(0, u"  ");
    out_ += u"}\n\n";
  }
};

// An engine with its tables loaded and the text to run through it. An empty text means that the
// grammar did not build; Tokenize and Parse test for it before they touch the engine.
struct Workload {
  VORNParser engine;
  std::u16string text;
};

// --- The sample grammars, compiled as the program's build does.

// Compiles tests/grammars/<name>.grm and loads its table file into engine;
// False when the grammar does not build.
bool CompileSample(const char* name, VORNParser& engine) {
  // The setup runs once, at the first call, and its result is kept: if it fails, the later samples
  // fail too without another try.
  static const bool ready = [] {
    FAConstruction::Setup();
    LRConstruction::Setup();
    Unicode::Setup();
    Builder::DefineParameters();
    return Grammar::Setup();  // the vp.dat beside the benchmarks
  }();
  if (!ready) return false;
  // VORN_SOURCE_DIR must be a string literal, since it is joined to the path by the preprocessor.
  // The grammars are read from the source tree at run time.
  const std::string grammar = std::string(VORN_SOURCE_DIR "/tests/grammars/") + name + ".grm";
  std::u16string text;
  if (!ReadTextFileLines(Text::FromUtf8(grammar), text)) return false;
  if (!Builder::BuildTables(text)) return false;
  const auto file = std::filesystem::temp_directory_path() / (std::string("vorn-bench-") + name + ".cgt");
  const std::u16string fileName = Text::FromUtf8(file.string());
  // BuildTables leaves its result in the static GrammarTables(). The file carries it over into
  // this engine, so that each sample has an engine of its own. The load is tried only after a
  // successful save.
  const bool loaded = ParserBase::GrammarTables().SaveTables(fileName) && engine.LoadCompiledGrammar(fileName);
  std::error_code ec;
  // Runs whether or not the load worked. With the error code, a file that was never written or
  // cannot be removed does not throw.
  std::filesystem::remove(file, ec);
  return loaded;
}

// Lines of assignments, prints and expressions for calculator.grm.
std::u16string CalculatorText() {
  std::mt19937 rng(5);
  const char16_t* names[] = {u"alpha", u"b", u"count", u"x1", u"y_2", u"total"};
  const char16_t* ops[] = {u" + ", u" - ", u" * ", u" / ", u" % ", u" ^ "};
  std::u16string out = u"\n";
  while (out.size() < kTextSize) {
    // A third of the lines are assignments, a third prints and a third bare expressions.
    switch (rng() % 3) {
      case 0: out += std::u16string(names[rng() % 6]) + u" = "; break;
      case 1: out += u"print "; break;
      default: break;
    }
    for (int i = 0; i < 6; ++i) {
      // Draws 3 and 4 both go to the default, so two operands in five are plain names. Case 1
      // gives a call such as "max(12, -b, 2.5)", case 2 a number such as "4711.8".
      switch (rng() % 5) {
        case 0: out += u"(" + std::u16string(names[rng() % 6]) + ops[rng() % 6] + Text::FromInt(rng() % 1000) + u")"; break;
        case 1: out += u"max(" + Text::FromInt(rng() % 100) + u", -" + names[rng() % 6] + u", 2.5)"; break;
        case 2: out += Text::FromInt(rng() % 100000) + u"." + Text::FromInt(rng() % 100); break;
        default: out += names[rng() % 6]; break;
      }
      out += ops[rng() % 6];
    }
    // The x closes the operator left open by the sixth operand, so every line is complete by
    // itself, unlike in ExpressionText.
    out += u"x\n";
  }
  return out;
}

// Declarations and functions for csubset.grm.
class CSubsetText : public ProgramText {
 public:
  CSubsetText() : ProgramText(13) {}

 private:
  // Works like LanguageText::Expr, with four leaves from depth 3 on and ten forms before that. The
  // doubled backslashes put a real backslash into the text, so the parser meets the escapes \n in
  // a character and \t in a string.
  void Expr(int depth) {
    switch (rng_() % (depth > 2 ? 4 : 10)) {
      case 0: out_ += Name(); break;
      case 1: out_ += Text::FromInt(rng_() % 10000); break;
      case 2: out_ += u"0x1F"; break;
      case 3: out_ += u"'\\n'"; break;
      case 4: Expr(depth + 1); out_ += u" + "; Expr(depth + 1); break;
      case 5: Expr(depth + 1); out_ += u" * "; Expr(depth + 1); break;
      case 6: out_ += Name() + u"("; Expr(depth + 1); out_ += u", \"text\\there\")"; break;
      case 7: out_ += u"("; Expr(depth + 1); out_ += u" <= "; Expr(depth + 1); out_ += u" ? 1 : 2)"; break;
      case 8: out_ += Name() + u"[" ; Expr(depth + 1); out_ += u"]++"; break;
      default: out_ += u"!"; Expr(depth + 1); out_ += u" && *"; out_ += Name(); break;
    }
  }
  // A declaration is an item of a block, not a statement of its own.
  void Stmt(int depth, const std::u16string& indent, bool inBlock) {
    out_ += indent;
    std::uint32_t k = rng_() % (depth > 2 ? 4 : 8);
    // Turns a declaration into an assignment where no block surrounds it, without a new draw.
    // Under an if, assignments therefore come with two draws in eight, or two in four from depth 3
    // on.
    if (k == 1 && !inBlock) k = 0;
    switch (k) {
      case 0: out_ += Name() + u" = "; Expr(0); out_ += u";\n"; break;
      case 1: out_ += u"int " + Name() + u" = "; Expr(0); out_ += u", *q; // a note\n"; break;
      case 2: out_ += Name() + u" += 2;\n"; break;
      case 3: out_ += u"return "; Expr(0); out_ += u";\n"; break;
      case 4:
        out_ += u"if ("; Expr(0); out_ += u")\n";
        // The branches are bare statements without braces, hence false. The bodies of while and
        // for go through Stmts, which writes them between braces and passes true.
        Stmt(depth + 1, indent + u"  ", false);
        out_ += indent + u"else\n";
        Stmt(depth + 1, indent + u"  ", false);
        break;
      case 5: out_ += u"while ("; Expr(0); out_ += u") {\n"; Stmts(depth + 1, indent + u"  "); out_ += indent + u"}\n"; break;
      case 6:
        out_ += u"for (i = 0; i < "; Expr(0); out_ += u"; i++) {\n";
        Stmts(depth + 1, indent + u"  ");
        out_ += indent + u"}\n";
        break;
      default: out_ += u"/* a comment /* nested */\n" + indent + u"   over two lines */ break;\n"; break;
    }
  }
  void Stmts(int depth, const std::u16string& indent) {
    const int n = 1 + static_cast<int>(rng_() % 4);
    for (int i = 0; i < n; ++i) Stmt(depth, indent, true);
  }
  // Two declarations come before the function, with a pointer array, a hexadecimal initial value
  // and a list of declarators, so that the declaration rules get their share of the work.
  void Function() override {
    out_ += u"const char *names" + Text::FromInt(rng_() % 100) + u"[4];\nunsigned int mask = 0xFF, table[16];\n";
    out_ += u"int " + Name() + u"(int a, char *b, int c[]) {\n";
    Stmts(0, u"  ");
    out_ += u"}\n\n";
  }
};

// Made on the first call and kept until the program ends. The benchmarks of one grammar thus share
// the engine and the text, the cost of making them falls outside the timed loops, and a workload
// that the filter leaves out is never made.
Workload& SampleCalculator() {
  static Workload* w = [] {
    auto* x = new Workload;
    // The text is filled in only after a successful compile; left empty, it tells the benchmarks
    // to skip.
    if (CompileSample("calculator", x->engine)) x->text = CalculatorText();
    return x;
  }();
  return *w;
}

Workload& SampleCSubset() {
  static Workload* w = [] {
    auto* x = new Workload;
    if (CompileSample("csubset", x->engine)) x->text = CSubsetText().Make();
    return x;
  }();
  return *w;
}

// Kept like the sample workloads, but its tables are built in memory through the fixture, without
// the grammar compiler or a file.
Workload& Expression() {
  static Workload* w = [] {
    auto* x = new Workload;
    BuildExpression(x->engine);
    x->text = ExpressionText();
    return x;
  }();
  return *w;
}

Workload& Language() {
  static Workload* w = [] {
    auto* x = new Workload;
    BuildLanguage(x->engine);
    x->text = LanguageText().Make();
    return x;
  }();
  return *w;
}

// Reads every token (each is dropped once read, so no LALR step runs).
void Tokenize(benchmark::State& state, Workload& w) {
  if (w.text.empty()) return state.SkipWithError("the grammar did not build");
  std::int64_t tokens = 0;
  for (auto _ : state) {
    w.engine.OpenTextString(w.text);
    // Set back for each pass, so that after the loop it holds the count of one pass.
    // kIsIterationInvariantRate below multiplies it by the number of iterations.
    tokens = 0;
    while (true) {
      const ParseMessage m = w.engine.Parse();
      if (m == vpMsgTokenRead) {
        ++tokens;
        // Popping the token is what makes the next Parse call read another one. The end token is
        // counted as well, and it ends the pass.
        if (w.engine.PopInputToken()->Kind() == SymbolKindEnd) break;
      } else if (m != vpMsgCommentBlockRead && m != vpMsgCommentLineRead) {
        state.SkipWithError("unexpected message");
        break;
      }
    }
  }
  // Counts one byte per character, although the text in memory is 16-bit. This keeps the figure
  // comparable with the parse from an 8-bit file.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.text.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsIterationInvariantRate);
}

// The whole parse of the opened text: tokens, shifts, reductions, up to the
// accept; False when it fails. With keepTree the engine's reductions make up
// the whole parse tree, held until the end (about 300 bytes a token);
// without it the caller drops each reduction once reported, as a caller that
// builds a tree of its own replaces it, and the engine's memory stays small.
bool ParseToAccept(VORNParser& engine, bool keepTree, std::int64_t& tokens, std::int64_t& messages) {
  // Both counts start over here, so the caller is left with those of its last parse.
  tokens = messages = 0;
  while (true) {
    const ParseMessage m = engine.Parse();
    // Counts all messages, also those for shifts, reductions, comments and the final accept, so
    // messages is larger than tokens.
    ++messages;
    if (m == vpMsgTokenRead) {
      ++tokens;
    } else if (m == vpMsgReduction) {
      if (!keepTree) engine.SetCurrentReduction(nullptr);
    } else if (m == vpMsgAccept) {
      return true;
    } else if (m != vpMsgShift && m != vpMsgCommentBlockRead && m != vpMsgCommentLineRead) {
      // Whatever is not part of a normal parse ends it here, lexical and syntax errors included;
      // without this the loop could go on for ever.
      return false;
    }
  }
}

void Parse(benchmark::State& state, Workload& w, bool trim, bool keepTree) {
  if (w.text.empty()) return state.SkipWithError("the grammar did not build");
  std::int64_t tokens = 0, messages = 0;
  // Set on every run, because the engine is shared and still has the setting of the benchmark
  // before.
  w.engine.SetTrimReductions(trim);
  for (auto _ : state) {
    w.engine.OpenTextString(w.text);
    if (!ParseToAccept(w.engine, keepTree, tokens, messages)) state.SkipWithError("the parse failed");
    w.engine.Reset();  // releases the tree inside the timing
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.text.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsIterationInvariantRate);
  // Shows the speed per engine step. Trimming can change the number of reductions reported, so
  // compare it with tokens/s when setting trimmed and untrimmed runs side by side.
  state.counters["messages/s"] =
      benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsIterationInvariantRate);
}

// The workload is an argument and so is made before Tokenize or Parse starts its loop. The two
// flags of Parse are trim and keepTree: the plain runs use true and false, KeepTree turns the
// second on, Untrimmed turns the first off.
void BM_EngineTokenizeCalculatorGrm(benchmark::State& state) { Tokenize(state, SampleCalculator()); }
void BM_EngineParseCalculatorGrm(benchmark::State& state) { Parse(state, SampleCalculator(), true, false); }
void BM_EngineTokenizeCSubsetGrm(benchmark::State& state) { Tokenize(state, SampleCSubset()); }
void BM_EngineParseCSubsetGrm(benchmark::State& state) { Parse(state, SampleCSubset(), true, false); }
void BM_EngineParseCSubsetGrmKeepTree(benchmark::State& state) { Parse(state, SampleCSubset(), true, true); }
void BM_EngineParseCSubsetGrmUntrimmed(benchmark::State& state) { Parse(state, SampleCSubset(), false, false); }
void BM_EngineTokenizeExpression(benchmark::State& state) { Tokenize(state, Expression()); }
void BM_EngineParseExpression(benchmark::State& state) { Parse(state, Expression(), true, false); }
void BM_EngineParseExpressionKeepTree(benchmark::State& state) { Parse(state, Expression(), true, true); }
void BM_EngineParseExpressionUntrimmed(benchmark::State& state) { Parse(state, Expression(), false, false); }
void BM_EngineTokenizeLanguage(benchmark::State& state) { Tokenize(state, Language()); }
void BM_EngineParseLanguage(benchmark::State& state) { Parse(state, Language(), true, false); }
void BM_EngineParseLanguageKeepTree(benchmark::State& state) { Parse(state, Language(), true, true); }

// The same parse from an 8-bit file through the text stream.
void BM_EngineParseLanguageFile(benchmark::State& state) {
  Workload& w = Language();
  const auto path = std::filesystem::temp_directory_path() / "vorn-bench-language.txt";
  {
    // The inner block closes the stream, and so writes out its buffer, before the engine opens the
    // file.
    std::ofstream out(path, std::ios::binary);
    // The cast loses nothing, as the generated text is plain ASCII. The file has as many bytes as
    // the text has characters, which the byte rate below depends on.
    for (char16_t c : w.text) out.put(static_cast<char>(c));
  }
  std::int64_t tokens = 0, messages = 0;
  w.engine.SetTrimReductions(true);
  for (auto _ : state) {
    // Opening and reading the file are part of the timing; the difference from
    // BM_EngineParseLanguage is the cost of the stream.
    w.engine.OpenFile(Text::FromUtf8(path.string()));
    if (!ParseToAccept(w.engine, false, tokens, messages)) state.SkipWithError("the parse failed");
    w.engine.Reset();
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.text.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsIterationInvariantRate);
}

// Saving and loading the language's tables.
void BM_EngineLoadTables(benchmark::State& state) {
  Workload& w = Language();
  const auto path = std::filesystem::temp_directory_path() / "vorn-bench-language.cgt";
  if (!w.engine.SaveTables(Text::FromUtf8(path.string()))) {
    state.SkipWithError("save failed");
    return;
  }
  // The table file is read into memory once, so the loop times the decoding of the tables and no
  // file access.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses round the first argument are needed: without them the line would declare
  // a function instead of a vector.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // A separate engine takes the tables, so the shared one of Language() stays as it is for the
  // other benchmarks. It is reused, so each load after the first replaces tables already there.
  VORNParser e;
  for (auto _ : state) {
    if (!e.LoadTablesFromBytes(bytes)) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// One iteration goes through more than 12 million characters, hence milliseconds; the table load
// at the end handles just the table file and is shown in microseconds.
BENCHMARK(BM_EngineTokenizeCalculatorGrm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseCalculatorGrm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTokenizeCSubsetGrm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseCSubsetGrm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseCSubsetGrmKeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseCSubsetGrmUntrimmed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTokenizeExpression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseExpression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseExpressionKeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseExpressionUntrimmed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTokenizeLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseLanguageKeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParseLanguageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLoadTables)->Unit(benchmark::kMicrosecond);

}  // namespace
