// vornbench: the inputs of the side-by-side benchmarks (bench/compare.sh) and
// the engine's side of them, each run in a fresh process.
//
//   vornbench grammar large|stress DIR   writes DIR/NAME.grm and DIR/NAME.y,
//                                        the same rules (the .y without actions)
//   vornbench json BYTES FILE            an array of small objects of about
//                                        BYTES bytes
//   vornbench jsongrammar left|right DIR DIR/json-NAME.grm, the JSON grammar
//                                        with left- or right-recursive lists
//   vornbench parse TABLES.cgt FILE [--drop]
//                                        the first parse of the process, with
//                                        the tree the engine builds (every
//                                        reduction, none trimmed); --drop puts
//                                        nothing in place of each reduction
//
// parse prints "tokens N reductions N ms N" and leaves without releasing the
// tree, as the C parsers it is compared with do. Exit status 0 on success, 1
// when the text is not accepted, 2 for bad arguments or unreadable files.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "bench/LargeGrammar.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace {

using largegrammar::GrammarText;

// The 600-keyword stress grammar: statements that begin with one of 600
// keywords and end without a terminator, so that every expression item
// carries all 600 keywords as lookaheads.
GrammarText Stress() {
  GrammarText g;
  g.Add("Program", {"<Stmts>"});
  g.Add("Stmts", {"<Stmts>", "<Stmt>"});
  g.Add("Stmts", {});
  for (int k = 0; k < 600; ++k) {
    const std::string kw = "kw" + std::to_string(k);
    g.Add("Stmt", {kw, "<Expr>"});
    g.Add("Stmt", {kw, "id", "=", "<Expr>"});
  }
  const int levels = 10;
  g.Add("Expr", {"<L0>"});
  for (int l = 0; l < levels; ++l) {
    const std::string self = "<L" + std::to_string(l) + ">";
    const std::string next = l + 1 < levels ? "<L" + std::to_string(l + 1) + ">" : "<Atom>";
    for (int p = 0; p < 3; ++p) g.Add(self.substr(1, self.size() - 2), {self, "op" + std::to_string(l * 3 + p), next});
    g.Add(self.substr(1, self.size() - 2), {next});
  }
  g.Add("Atom", {"id"});
  g.Add("Atom", {"num"});
  g.Add("Atom", {"(", "<Expr>", ")"});
  g.Add("Atom", {"id", "(", "<Args>", ")"});
  g.Add("Args", {});
  g.Add("Args", {"<ArgList>"});
  g.Add("ArgList", {"<ArgList>", ",", "<Expr>"});
  g.Add("ArgList", {"<Expr>"});
  return g;
}

bool IsWord(const std::string& t) {
  return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

std::string GrmName(const std::string& head) { return "<" + head + ">"; }

std::string GrmTerminal(const std::string& t) { return IsWord(t) ? t : "'" + t + "'"; }

// The grammar text; id, num and str are defined, every other terminal is its
// own text.
std::string GrmText(const GrammarText& g, const std::string& name) {
  std::string out = "\"Name\" = '" + name + "'\n\"Case Sensitive\" = True\n\"Start Symbol\" = " +
                    GrmName(g.rules.front().head) + "\n\n";
  out += "id  = {Letter}{AlphaNumeric}*\nnum = {Digit}+\nstr = '\"' {Printable}* '\"'\n\n";
  std::string current;
  for (const auto& r : g.rules) {
    out += r.head == current ? "    | " : "\n" + GrmName(r.head) + " ::= ";
    current = r.head;
    for (const std::string& b : r.body) out += (lalrtest::IsNonterminalToken(b) ? b : GrmTerminal(b)) + " ";
    out += "\n";
  }
  return out;
}

std::string YaccSymbol(const std::string& t) {
  if (lalrtest::IsNonterminalToken(t)) return "n_" + t.substr(1, t.size() - 2);
  if (IsWord(t)) return "t_" + t;
  return "'" + t + "'";
}

std::string YaccText(const GrammarText& g) {
  std::set<std::string> words;
  for (const auto& r : g.rules) {
    for (const std::string& b : r.body) {
      if (!lalrtest::IsNonterminalToken(b) && IsWord(b)) words.insert(b);
    }
  }
  std::string out;
  std::size_t column = 0;
  for (const std::string& w : words) {
    if (column == 0) out += "%token";
    out += " t_" + w;
    if (++column == 10) {
      out += "\n";
      column = 0;
    }
  }
  if (column) out += "\n";
  out += "%start n_" + g.rules.front().head + "\n%%\n";
  for (const auto& r : g.rules) {
    out += "n_" + r.head + ":";
    for (const std::string& b : r.body) out += " " + YaccSymbol(b);
    out += " ;\n";
  }
  return out;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

int WriteGrammar(const std::string& which, const std::string& dir) {
  GrammarText g;
  if (which == "large") g = largegrammar::LargeGrammar();
  else if (which == "stress") g = Stress();
  else return 2;
  const bool ok = WriteFile(dir + "/" + which + ".grm", GrmText(g, which)) && WriteFile(dir + "/" + which + ".y", YaccText(g));
  std::cout << which << ": " << g.rules.size() << " rules\n";
  return ok ? 0 : 2;
}

// Objects of 26 tokens each, separated by commas and line breaks.
int WriteJson(long long bytes, const std::string& path) {
  std::string out = "[\n";
  for (long long i = 0; static_cast<long long>(out.size()) < bytes; ++i) {
    if (i > 0) out += ",\n";
    const std::string n = std::to_string(i);
    out += "{\"id\": " + n + ", \"name\": \"item" + n + "\", \"tags\": [\"a\", \"b" + std::to_string(i % 97) +
           "\"], \"ok\": " + (i % 3 ? "true" : "false") + ", \"v\": " + std::to_string(i % 1000) + ".5}";
  }
  out += "\n]\n";
  return WriteFile(path, out) ? 0 : 2;
}

int WriteJsonGrammar(const std::string& which, const std::string& dir) {
  const bool left = which == "left";
  if (!left && which != "right") return 2;
  std::string out =
      "\"Name\" = 'JSON'\n\"Case Sensitive\" = True\n\"Start Symbol\" = <Json>\n\n"
      "{String Ch} = {All Valid} - {Control Codes} - [\"\\]\n"
      "{Escape Ch} = [\"\\/bfnrt]\n{Hex Digit} = {Digit} + [abcdefABCDEF]\n{Digit 1-9} = {Digit} - [0]\n\n"
      "String = '\"' ( {String Ch} | '\\' {Escape Ch} | '\\u' {Hex Digit}{Hex Digit}{Hex Digit}{Hex Digit} )* '\"'\n"
      "Number = '-'? ( '0' | {Digit 1-9}{Digit}* ) ( '.' {Digit}+ )? ( [eE] [+-]? {Digit}+ )?\n\n"
      "<Json> ::= <Value>\n"
      "<Value> ::= <Object> | <Array> | String | Number | true | false | null\n"
      "<Object> ::= '{' <Members> '}' | '{' '}'\n"
      "<Member> ::= String ':' <Value>\n"
      "<Array> ::= '[' <Elements> ']' | '[' ']'\n";
  out += left ? "<Members> ::= <Members> ',' <Member> | <Member>\n<Elements> ::= <Elements> ',' <Value> | <Value>\n"
              : "<Members> ::= <Member> ',' <Members> | <Member>\n<Elements> ::= <Value> ',' <Elements> | <Value>\n";
  return WriteFile(dir + "/json-" + which + ".grm", out) ? 0 : 2;
}

int Parse(const std::string& tables, const std::string& file, bool drop) {
  VORNParser parser;
  if (!parser.LoadCompiledGrammar(Text::FromUtf8(tables))) {
    std::cerr << "vornbench: " << Text::ToUtf8(parser.TableFileError()) << "\n";
    return 2;
  }
  parser.SetTrimReductions(false);
  const auto start = std::chrono::steady_clock::now();
  if (!parser.OpenFile(Text::FromUtf8(file))) return 2;
  long long tokens = 0, reductions = 0;
  ObjectPtr root;
  for (;;) {
    const ParseMessage m = parser.Parse();
    if (m == vpMsgTokenRead) {
      ++tokens;
    } else if (m == vpMsgReduction) {
      ++reductions;
      if (drop) parser.SetCurrentReduction(nullptr);
    } else if (m == vpMsgShift) {
    } else if (m == vpMsgAccept) {
      root = parser.CurrentReduction();
      break;
    } else {
      std::cerr << "vornbench: parse message " << m << " at line " << parser.CurrentLineNumber() << "\n";
      return 1;
    }
  }
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("tokens %lld reductions %lld ms %.1f\n", tokens, reductions, ms);
  std::fflush(stdout);
  // The tree stays: the process ends here, as the C parsers do.
  std::_Exit(root || drop ? 0 : 1);
}

int Usage() {
  std::cerr << "usage: vornbench grammar large|stress DIR\n"
               "       vornbench json BYTES FILE\n"
               "       vornbench jsongrammar left|right DIR\n"
               "       vornbench parse TABLES.cgt FILE [--drop]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 3 && a[0] == "grammar") return WriteGrammar(a[1], a[2]);
  if (a.size() == 3 && a[0] == "json") return WriteJson(std::atoll(a[1].c_str()), a[2]);
  if (a.size() == 3 && a[0] == "jsongrammar") return WriteJsonGrammar(a[1], a[2]);
  if ((a.size() == 3 || (a.size() == 4 && a[3] == "--drop")) && a[0] == "parse") return Parse(a[1], a[2], a.size() == 4);
  return Usage();
}
