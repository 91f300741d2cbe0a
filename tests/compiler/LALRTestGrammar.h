#pragma once
// Small builders for the LALR tests and benchmarks: fill the engine's symbol
// and rule tables the way the grammar analysis leaves them (EOF 0, Error 1,
// the terminals by name, the nonterminals by name; rules numbered in the order
// given), and dump the LR states compactly.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/LRConstruction.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace lalrtest {

inline std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }
inline std::u16string U16(const std::string& s) { return Text::FromUtf8(s); }

// One rule: the head's name and the body, "<N>" for the nonterminal N and the
// name of a terminal otherwise.
struct RuleText {
  std::string head;
  std::vector<std::string> body;
};

inline bool IsNonterminalToken(const std::string& token) {
  return token.size() > 2 && token.front() == '<' && token.back() == '>';
}

// Fills the tables from rules; the start symbol is the head of the first rule
// unless given.
inline void LoadRules(const std::vector<RuleText>& rules, std::string start = "") {
  std::vector<std::string> terminals, nonterminals;
  std::set<std::string> seenTerminals, seenNonterminals;
  auto note = [](std::vector<std::string>& list, std::set<std::string>& seen, const std::string& name) {
    if (seen.insert(name).second) list.push_back(name);
  };
  for (const RuleText& r : rules) {
    note(nonterminals, seenNonterminals, r.head);
    for (const std::string& b : r.body) {
      if (IsNonterminalToken(b)) note(nonterminals, seenNonterminals, b.substr(1, b.size() - 2));
      else note(terminals, seenTerminals, b);
    }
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
  for (const RuleText& r : rules) {
    auto rule = std::make_shared<Rule>();
    rule->SetRuleNonterminal(nonterms[r.head]);
    for (const auto& b : r.body) {
      if (IsNonterminalToken(b)) rule->AddSymbol(nonterms[b.substr(1, b.size() - 2)]);
      else rule->AddSymbol(terms[b]);
    }
    rule->SetTableIndex(tables.RuleTable().Count());
    tables.RuleTable().Add(rule);
  }
  if (start.empty() && !rules.empty()) start = rules.front().head;
  tables.SetStartSymbolIndex(nonterms.count(start) ? nonterms[start]->TableIndex() : -1);
}

// Rules are written "<S> ::= <A> x '+'": a name in angle brackets is a
// nonterminal, anything else a terminal (quotes are dropped). An empty body is
// "<S> ::=".
inline void LoadGrammar(const std::vector<std::string>& ruleTexts, std::string start = "") {
  std::vector<RuleText> parsed;
  for (const std::string& text : ruleTexts) {
    std::istringstream in(text);
    RuleText rule;
    std::string token;
    in >> token;
    rule.head = token.substr(1, token.size() - 2);
    in >> token;  // ::=
    while (in >> token) {
      if (token.size() >= 2 && token.front() == '\'' && token.back() == '\'') token = token.substr(1, token.size() - 2);
      rule.body.push_back(token);
    }
    parsed.push_back(rule);
  }
  LoadRules(parsed, std::move(start));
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
