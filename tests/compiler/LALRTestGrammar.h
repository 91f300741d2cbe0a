#pragma once
// Small builders for the LALR tests: fill the engine's symbol and rule tables
// the way the grammar analysis leaves them (EOF 0, Error 1, the terminals by
// name, the nonterminals by name; rules numbered in the order given), and dump
// the LR states compactly.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/LRConstruction.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace lalrtest {

inline std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }
inline std::u16string U16(const std::string& s) { return Text::FromUtf8(s); }

// Rules are written "<S> ::= <A> x '+'": a name in angle brackets is a
// nonterminal, anything else a terminal (quotes are dropped). An empty body is
// "<S> ::=". The start symbol is the head of the first rule unless given.
inline void LoadGrammar(const std::vector<std::string>& ruleTexts, std::string start = "") {
  struct RuleText {
    std::string head;
    std::vector<std::string> body;  // "<N>" or the terminal name
  };
  std::vector<RuleText> parsed;
  std::vector<std::string> terminals, nonterminals;
  auto note = [](std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  };
  for (const std::string& text : ruleTexts) {
    std::istringstream in(text);
    RuleText rule;
    std::string token;
    in >> token;
    rule.head = token.substr(1, token.size() - 2);
    note(nonterminals, rule.head);
    in >> token;  // ::=
    while (in >> token) {
      if (token.size() > 2 && token.front() == '<' && token.back() == '>') {
        note(nonterminals, token.substr(1, token.size() - 2));
        rule.body.push_back(token);
      } else {
        if (token.size() >= 2 && token.front() == '\'' && token.back() == '\'') token = token.substr(1, token.size() - 2);
        note(terminals, token);
        rule.body.push_back(token);
      }
    }
    parsed.push_back(rule);
  }
  auto byName = [](const std::string& a, const std::string& b) { return Text::CompareNames(U16(a), U16(b)) < 0; };
  std::sort(terminals.begin(), terminals.end(), byName);
  std::sort(nonterminals.begin(), nonterminals.end(), byName);

  VORNParser& tables = ParserBase::GrammarTables();
  tables.SymbolTable().Clear();
  tables.RuleTable().Clear();
  tables.LALRTables().Clear();
  std::map<std::string, SymbolPtr> terms, nonterms;
  auto add = [&](const std::string& name, std::int32_t kind) {
    auto s = std::make_shared<Symbol>(U16(name), kind, tables.SymbolTable().Count());
    tables.SymbolTable().Add(s);
    return s;
  };
  add("EOF", SymbolKindEnd);
  add("Error", SymbolKindError);
  for (const auto& t : terminals) terms[t] = add(t, SymbolKindTerminal);
  for (const auto& n : nonterminals) nonterms[n] = add(n, SymbolKindNonterminal);
  for (const RuleText& r : parsed) {
    auto rule = std::make_shared<Rule>();
    rule->SetRuleNonterminal(nonterms[r.head]);
    for (const auto& b : r.body) {
      if (b.size() > 2 && b.front() == '<') rule->AddSymbol(nonterms[b.substr(1, b.size() - 2)]);
      else rule->AddSymbol(terms[b]);
    }
    rule->SetTableIndex(tables.RuleTable().Count());
    tables.RuleTable().Add(rule);
  }
  if (start.empty() && !parsed.empty()) start = parsed.front().head;
  tables.SetStartSymbolIndex(nonterms.count(start) ? nonterms[start]->TableIndex() : -1);
}

// One state: "3: a s1 <S> g2 EOF r0" (actions in table order; a for Accept).
inline std::string DumpActions(std::int32_t stateIndex) {
  LRState* s = LRConstruction::LRStateTable().Get(stateIndex);
  std::string out = std::to_string(stateIndex) + ":";
  for (std::int32_t a = 0; a < s->ActionCount(); ++a) {
    const LRAction* action = s->ActionEntry(a);
    out += " " + U8(action->Symbol()->Kind() == SymbolKindNonterminal ? action->Symbol()->Text()
                                                                       : action->Symbol()->Name()) +
           " " + U8(action->TextShort());
  }
  return out;
}

inline std::string DumpAllActions() {
  std::string out;
  for (std::int32_t i = 0; i < LRConstruction::LRStateTable().Count(); ++i) {
    if (i > 0) out += "\n";
    out += DumpActions(i);
  }
  return out;
}

// The lookahead names of a set: "EOF b c".
inline std::string Names(const NumberSet& set) {
  std::string out;
  for (std::int32_t k : set.Items()) {
    if (!out.empty()) out += " ";
    out += U8(ParserBase::GrammarTables().SymbolTableEntry(k)->Name());
  }
  return out;
}

// Configurations of a state: "<S> ::= ^ a [EOF]", one per line.
inline std::string DumpConfigs(std::int32_t stateIndex) {
  LRState* s = LRConstruction::LRStateTable().Get(stateIndex);
  std::string out;
  for (std::int32_t i = 0; i < s->ConfigCount(); ++i) {
    if (i > 0) out += "\n";
    out += U8(s->Config(i)->Text(u"^")) + " [" + Names(s->Config(i)->LookaheadSet) + "]";
  }
  return out;
}

inline std::int32_t SymbolNamed(const std::string& name) {
  const SymbolList& symbols = ParserBase::GrammarTables().SymbolTable();
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (U8(symbols.Get(i)->Name()) == name) return i;
  }
  return -1;
}

}  // namespace lalrtest
