#pragma once
// The large grammar of the benchmarks, of programming-language shape: many
// statement and declaration forms with their own keywords, an expression part
// with many precedence levels and operators, type names and built-in
// functions. About 3,000 rules and 6,000 LALR states.

#include <string>
#include <vector>

#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "tests/compiler/LALRTestGrammar.h"

namespace largegrammar {

struct GrammarText {
  std::vector<lalrtest::RuleText> rules;  // "<N>" marks a nonterminal
  void Add(const std::string& head, std::vector<std::string> body) { rules.push_back({head, std::move(body)}); }
};

// A command language: statements are a verb, an object word, a name and one
// of many tails; declarations have keywords of their own and live at the top
// level; expressions have many precedence levels, many built-in methods and
// named constants; there are many type names.
inline GrammarText Generate(int verbs, int objects, int statementsPerVerb, int tails, int declarations, int levels,
                     int operators, int methods, int typeNames, int constants) {
  GrammarText g;
  auto n = [](const std::string& name) { return "<" + name + ">"; };
  auto num = [](const std::string& p, int i) { return p + std::to_string(i); };
  g.Add("Program", {n("Decls")});
  g.Add("Decls", {n("Decls"), n("Decl")});
  g.Add("Decls", {n("Decl")});
  for (int d = 0; d < declarations; ++d) {
    const std::string kw = num("decl", d);
    g.Add("Decl", {kw, "id", ":", n("Type"), ";"});
    g.Add("Decl", {kw, "id", "(", n("Params"), ")", n("Block")});
    g.Add("Decl", {kw, "id", "=", n("Expr"), ";"});
  }
  g.Add("Params", {});
  g.Add("Params", {n("ParamList")});
  g.Add("ParamList", {n("ParamList"), ",", n("Param")});
  g.Add("ParamList", {n("Param")});
  g.Add("Param", {"id", ":", n("Type")});
  g.Add("Block", {"{", n("Stmts"), "}"});
  g.Add("Stmts", {n("Stmts"), n("Stmt")});
  g.Add("Stmts", {});
  g.Add("Stmt", {n("Block")});
  g.Add("Stmt", {n("Expr"), ";"});
  g.Add("Stmt", {"if", "(", n("Expr"), ")", n("Stmt"), "else", n("Stmt")});
  g.Add("Stmt", {"while", "(", n("Expr"), ")", n("Stmt")});
  g.Add("Stmt", {"return", n("Expr"), ";"});
  for (int v = 0; v < verbs; ++v) {
    for (int k = 0; k < statementsPerVerb; ++k) {
      const int o = (v * 7 + k) % objects;
      g.Add("Stmt", {num("verb", v), num("obj", o), "id", n(num("Tail", (v * 3 + k) % tails)), ";"});
    }
  }
  for (int t = 0; t < tails; ++t) {
    const std::string tail = num("Tail", t);
    g.Add(tail, {});
    g.Add(tail, {"with", n("Expr")});
    g.Add(tail, {"(", n("Args"), ")"});
    g.Add(tail, {"as", n("Type")});
    g.Add(tail, {num("opt", t % 40), "id", n("Expr")});
  }
  for (int i = 0; i < typeNames; ++i) g.Add("Type", {num("type", i)});
  g.Add("Type", {n("Type"), "[", "]"});
  g.Add("Expr", {"<E0>"});
  for (int l = 0; l < levels; ++l) {
    const std::string self = num("E", l);
    const std::string next = l + 1 < levels ? "<" + num("E", l + 1) + ">" : n("Unary");
    for (int p = 0; p < operators; ++p) g.Add(self, {"<" + self + ">", num("op", l * operators + p), next});
    g.Add(self, {next});
  }
  g.Add("Unary", {"-", n("Unary")});
  g.Add("Unary", {"!", n("Unary")});
  g.Add("Unary", {n("Postfix")});
  g.Add("Postfix", {n("Postfix"), "(", n("Args"), ")"});
  g.Add("Postfix", {n("Postfix"), "[", n("Expr"), "]"});
  g.Add("Postfix", {n("Postfix"), ".", "id"});
  for (int m = 0; m < methods; ++m) g.Add("Postfix", {n("Postfix"), ".", num("method", m), "(", n("Args"), ")"});
  g.Add("Postfix", {n("Primary")});
  g.Add("Primary", {"id"});
  g.Add("Primary", {"num"});
  g.Add("Primary", {"str"});
  g.Add("Primary", {"(", n("Expr"), ")"});
  for (int i = 0; i < constants; ++i) g.Add("Primary", {num("const", i)});
  g.Add("Args", {});
  g.Add("Args", {n("ArgList")});
  g.Add("ArgList", {n("ArgList"), ",", n("Expr")});
  g.Add("ArgList", {n("Expr")});
  return g;
}

// The rules of the large grammar itself.
inline GrammarText LargeGrammar() { return Generate(40, 30, 14, 50, 90, 16, 5, 200, 950, 600); }

// Fills the engine's symbol and rule tables with the large grammar.
inline void LoadLargeGrammar() { lalrtest::LoadRules(LargeGrammar().rules, "Program"); }

// The large grammar's LR states, built once for a whole benchmark run; the
// build log then holds what that build wrote.
inline void BuildLargeGrammarLALROnce() {
  static const bool built = [] {
    LoadLargeGrammar();
    LRConstruction::Reset();
    Builder::ResetLogs();
    Builder::ComputeLALR();
    return true;
  }();
  (void)built;
}

// The LR state with the most actions.
inline std::int32_t LargestLALRState() {
  const LRStateList& states = LRConstruction::LRStateTable();
  std::int32_t largest = 0;
  for (std::int32_t s = 1; s < states.Count(); ++s) {
    if (states.Get(s)->ActionCount() > states.Get(largest)->ActionCount()) largest = s;
  }
  return largest;
}

}  // namespace largegrammar
