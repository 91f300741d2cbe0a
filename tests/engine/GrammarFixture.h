/*
 * Turns a grammar declared in code into the symbol, rule, character set, DFA and LALR tables of an
 * engine. Symbols are declared first, then rules, because a rule looks its names up at once.
 * BuildInto then loads symbols and rules and derives the scanner and parser tables from them,
 * referring to symbols by position throughout. Building leaves the Grammar unchanged, so one can
 * fill several engines. The helpers at the end assemble common whitespace, comment marks and a
 * calculator grammar.
 */
#pragma once
// Builds engine tables for tests and benchmarks through the table model: a
// small DFA maker (terminals as sequences of character classes, each class
// taken once or repeated) and a small SLR(1) table maker. They stand in for
// the grammar compiler, which the engine does not depend on.
//
// Symbols get positions in the order they are declared, after EOF (0) and
// Error (1); the first rule's head is the start symbol. DFA state 0 and LALR
// state 0 are the initial states. Terminals declared with a lower priority
// value win when two accept the same text.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/VORNParser.h"

namespace fixture {

// Inclusive code ranges.
using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One or more of a class is written as two pieces, One and then Many of the same ranges, as
// AddWhitespace does.
struct Piece {
  Ranges chars;
  bool repeat = false;  // zero or more times
};

inline Piece One(Ranges r) { return Piece{std::move(r), false}; }
inline Piece Many(Ranges r) { return Piece{std::move(r), true}; }
inline Ranges Char(char16_t c) { return {{c, c}}; }
inline Ranges Span(std::int32_t a, std::int32_t b) { return {{a, b}}; }
inline Ranges Join(std::initializer_list<Ranges> parts) {
  Ranges out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Covers codes 1 to 0xFFFF, so code 0 is never included. Excluding 10 and 13 gives 1-9, 11-12 and
// 14-0xFFFF. A repeated or adjacent excluded code adds no empty range, because c > from fails for
// it.
inline Ranges AllBut(std::initializer_list<char16_t> excluded) {
  std::vector<std::int32_t> cut(excluded.begin(), excluded.end());
  std::sort(cut.begin(), cut.end());
  Ranges out;
  std::int32_t from = 1;
  for (std::int32_t c : cut) {
    if (c > from) out.push_back({from, c - 1});
    from = std::max(from, c + 1);
  }
  if (from <= 0xFFFF) out.push_back({from, 0xFFFF});
  return out;
}

// Blanks, tabs and line breaks: the whitespace of the small grammars.
inline Ranges Blank() { return Join({Char(' '), Char('\t'), Char('\r'), Char('\n')}); }

// names_ and kinds_ run in parallel, and an index into them is the symbol's number in every table
// built.
class Grammar {
 public:
  Grammar() {
    // EOF must be declared first: BuildLALR uses symbol 0 as the end of input in FOLLOW and for
    // the accept action.
    Declare(u"EOF", SymbolKindEnd);
    Declare(u"Error", SymbolKindError);
  }

  // A terminal (or whitespace or comment symbol) given by its pieces.
  std::int32_t Token(const std::u16string& name, std::vector<Piece> pieces, std::int32_t kind = SymbolKindTerminal,
                     std::int32_t priority = 1) {
    const std::int32_t s = Declare(name, kind);
    terminals_.push_back({s, priority, std::move(pieces)});
    return s;
  }
  // A terminal whose text is its name (or the given text).
  std::int32_t Literal(const std::u16string& name, std::int32_t kind = SymbolKindTerminal,
                       std::u16string text = u"") {
    if (text.empty()) text = name;
    std::vector<Piece> pieces;
    for (char16_t c : text) pieces.push_back(One(Char(c)));
    // Priority 0 against Token's default of 1 lets a keyword win over an identifier pattern that
    // accepts the same text.
    return Token(name, std::move(pieces), kind, 0);
  }
  std::int32_t Nonterminal(const std::u16string& name) { return Declare(name, SymbolKindNonterminal); }
  // A rule over declared names.
  void Rule(const std::u16string& head, std::initializer_list<std::u16string> body) {
    std::vector<std::int32_t> b;
    for (const auto& n : body) b.push_back(Find(n));
    rules_.push_back({Find(head), std::move(b)});
  }
  void Rule(const std::u16string& head, const std::vector<std::u16string>& body) {
    std::vector<std::int32_t> b;
    for (const auto& n : body) b.push_back(Find(n));
    rules_.push_back({Find(head), std::move(b)});
  }
  // With a name declared twice, the first one is found. Names used in rules have to be declared
  // beforehand, since the builders index their arrays with the result and -1 is no valid index.
  std::int32_t Find(const std::u16string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return static_cast<std::int32_t>(i);
    return -1;
  }

  // Fills the engine's tables. Returns the number of LALR conflicts met
  // (shift wins over reduce, the earlier rule over a later one).
  std::int32_t BuildInto(VORNParser& engine) const {
    // The tables have to start empty, so that symbol i lands at position i, where rules and accept
    // states expect it.
    engine.Clear();
    engine.DFATable().Clear();
    auto& symbols = engine.SymbolTable();
    for (std::size_t i = 0; i < names_.size(); ++i)
      symbols.Add(std::make_shared<Symbol>(names_[i], kinds_[i], static_cast<std::int32_t>(i)));
    auto& rules = engine.RuleTable();
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      // The :: is needed because the member function Rule hides the engine's class of that name
      // here.
      auto r = std::make_shared<::Rule>();
      r->SetTableIndex(static_cast<std::int32_t>(i));
      r->SetRuleNonterminal(symbols.Member(rules_[i].head));
      for (std::int32_t s : rules_[i].body) r->AddSymbol(symbols.Member(s));
      rules.Add(r);
    }
    engine.SetStartSymbolIndex(rules_.empty() ? -1 : rules_[0].head);
    engine.SetParameter(u"Name", u"Fixture");
    engine.SetParameter(u"Start Symbol", rules_.empty() ? u"" : names_[static_cast<std::size_t>(rules_[0].head)]);
    // Both builders append to tables cleared above. BuildLALR also reads the engine's symbol
    // table, so it must run after the symbols are loaded.
    BuildDFA(engine);
    return BuildLALR(engine);
  }

 private:
  struct TerminalDef {
    std::int32_t symbol, priority;
    std::vector<Piece> pieces;
  };
  struct RuleDef {
    std::int32_t head;
    std::vector<std::int32_t> body;
  };

  std::int32_t Declare(const std::u16string& name, std::int32_t kind) {
    names_.push_back(name);
    kinds_.push_back(kind);
    return static_cast<std::int32_t>(names_.size() - 1);
  }

  // --- DFA: NFA with lambda edges, then the subset construction over the
  // elementary intervals of the edge ranges.
  struct NfaEdge {
    Ranges chars;  // empty: lambda
    std::int32_t target;
  };

  // Each terminal becomes a chain of NFA states hanging off state 0 by a lambda edge. For a lone
  // digit-then-digits terminal, state 1 goes to 2 on a digit, 2 loops on a digit and has a lambda
  // edge to 3, and 3 accepts. The subset construction then merges the chains into DFA states.
  void BuildDFA(VORNParser& engine) const {
    std::vector<std::vector<NfaEdge>> nfa(1);
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> accepts;  // state -> (priority, symbol)
    for (const auto& t : terminals_) {
      std::int32_t at = static_cast<std::int32_t>(nfa.size());
      nfa.emplace_back();
      nfa[0].push_back({{}, at});
      for (const auto& piece : t.pieces) {
        const std::int32_t next = static_cast<std::int32_t>(nfa.size());
        nfa.emplace_back();
        if (piece.repeat) {
          // The loop sits on the state already reached and the lambda edge leaves it, so the piece
          // may match nothing.
          nfa[static_cast<std::size_t>(at)].push_back({piece.chars, at});
          nfa[static_cast<std::size_t>(at)].push_back({{}, next});
        } else {
          nfa[static_cast<std::size_t>(at)].push_back({piece.chars, next});
        }
        at = next;
      }
      // The chain's last state belongs to this terminal alone, so no entry is overwritten.
      accepts[at] = {t.priority, t.symbol};
    }
    // Adds every state reachable by lambda edges alone. A state is queued only when newly
    // inserted, so cycles end.
    const auto closure = [&nfa](std::set<std::int32_t> s) {
      std::vector<std::int32_t> work(s.begin(), s.end());
      while (!work.empty()) {
        const std::int32_t q = work.back();
        work.pop_back();
        for (const auto& e : nfa[static_cast<std::size_t>(q)])
          if (e.chars.empty() && s.insert(e.target).second) work.push_back(e.target);
      }
      return s;
    };
    std::map<std::set<std::int32_t>, std::int32_t> index;
    std::vector<std::set<std::int32_t>> states;
    states.push_back(closure({0}));
    index[states[0]] = 0;
    auto& dfa = engine.DFATable();
    auto& sets = engine.CharacterSetTable();
    std::map<std::vector<std::int32_t>, std::int32_t> setIndex;
    // Loops by index because states grows inside the body, which would invalidate iterators. The
    // loops over states[d] are finished before anything is pushed.
    for (std::size_t d = 0; d < states.size(); ++d) {
      auto state = std::make_shared<FAState>();
      // Pairs compare by priority first and then by symbol number, so at equal priority the
      // terminal declared earlier wins. A symbol of -1 means that the state does not accept.
      std::pair<std::int32_t, std::int32_t> best{INT32_MAX, -1};
      for (std::int32_t q : states[d]) {
        auto it = accepts.find(q);
        if (it != accepts.end()) best = std::min(best, it->second);
      }
      if (best.second >= 0) state->SetAcceptSymbol(best.second);
      // Elementary intervals.
      std::set<std::int32_t> cuts;
      // Cuts the codes at each range's start and just past its end. Ranges 97-122 and 105-105 give
      // the cuts 97, 105, 106 and 123, hence the intervals 97-104, 105 and 106-122. Each interval
      // lies wholly inside or wholly outside any range, so one test covers all its codes.
      for (std::int32_t q : states[d])
        for (const auto& e : nfa[static_cast<std::size_t>(q)])
          for (const auto& r : e.chars) cuts.insert(r.first), cuts.insert(r.second + 1);
      // Keyed by the closed target set, so intervals that lead to the same place share one edge.
      // Intervals in a gap between ranges have no target and are dropped.
      std::map<std::set<std::int32_t>, Ranges> byTarget;
      for (auto it = cuts.begin(); it != cuts.end() && std::next(it) != cuts.end(); ++it) {
        const std::int32_t lo = *it, hi = *std::next(it) - 1;
        std::set<std::int32_t> to;
        for (std::int32_t q : states[d])
          for (const auto& e : nfa[static_cast<std::size_t>(q)])
            for (const auto& r : e.chars)
              if (r.first <= lo && hi <= r.second) to.insert(e.target);
        if (!to.empty()) byTarget[closure(to)].push_back({lo, hi});
      }
      std::vector<std::pair<std::int32_t, Ranges>> edges;
      for (auto& [target, ranges] : byTarget) {
        auto found = index.find(target);
        std::int32_t t;
        if (found == index.end()) {
          t = static_cast<std::int32_t>(states.size());
          index[target] = t;
          states.push_back(target);
        } else {
          t = found->second;
        }
        edges.push_back({t, ranges});
      }
      // Each target occurs once per state, so its number alone fixes the order of the edges.
      std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [t, ranges] : edges) {
        // The intervals come from sorted cuts and do not overlap, so the codes are already
        // ascending, as FromSorted needs.
        std::vector<std::int32_t> members;
        for (const auto& r : ranges)
          for (std::int32_t c = r.first; c <= r.second; ++c) members.push_back(c);
        // Edges with the same codes share one character set. Count() is taken before the Add, so
        // it is the position the new set will get.
        auto [slot, added] = setIndex.try_emplace(members, sets.Count());
        if (added) sets.Add(NumberSet::FromSorted(members));
        state->Edges.Add(FAEdge{*sets.Member(slot->second), slot->second, t});
      }
      state->TableIndex = static_cast<std::int32_t>(d);
      dfa.Add(state);
    }
  }

  // --- SLR(1).
  using Item = std::pair<std::int32_t, std::int32_t>;  // rule (-1: the start rule), dot

  // Computes nullable, FIRST and FOLLOW, then the LR(0) item sets, then the actions, with
  // reductions placed on the FOLLOW set of the rule's head. Rule -1 is an added rule whose body is
  // just the start symbol; completing it means accept.
  std::int32_t BuildLALR(VORNParser& engine) const {
    const std::int32_t n = static_cast<std::int32_t>(names_.size());
    const auto body = [this](std::int32_t r) -> std::vector<std::int32_t> {
      if (r < 0) return {rules_[0].head};
      return rules_[static_cast<std::size_t>(r)].body;
    };
    const auto isTerminal = [this](std::int32_t s) { return kinds_[static_cast<std::size_t>(s)] != SymbolKindNonterminal; };
    // Nullable, FIRST and FOLLOW.
    std::vector<bool> nullable(static_cast<std::size_t>(n), false);
    std::vector<std::set<std::int32_t>> first(static_cast<std::size_t>(n)), follow(static_cast<std::size_t>(n));
    for (std::int32_t s = 0; s < n; ++s)
      if (isTerminal(s)) first[static_cast<std::size_t>(s)].insert(s);
    if (!rules_.empty()) follow[static_cast<std::size_t>(rules_[0].head)].insert(0);
    // Repeats until a whole pass adds nothing. The sets only grow and are bounded by the symbols,
    // so it ends.
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& r : rules_) {
        auto& hf = first[static_cast<std::size_t>(r.head)];
        bool allNullable = true;
        for (std::int32_t s : r.body) {
          // For a left-recursive rule both sides are the same set. Inserting members it already
          // has changes nothing and leaves the iteration valid.
          for (std::int32_t f : first[static_cast<std::size_t>(s)]) changed |= hf.insert(f).second;
          if (!nullable[static_cast<std::size_t>(s)]) {
            allNullable = false;
            break;
          }
        }
        if (allNullable && !nullable[static_cast<std::size_t>(r.head)]) nullable[static_cast<std::size_t>(r.head)] = true, changed = true;
        for (std::size_t i = 0; i < r.body.size(); ++i) {
          const std::int32_t b = r.body[i];
          if (isTerminal(b)) continue;
          auto& bf = follow[static_cast<std::size_t>(b)];
          bool rest = true;
          // Adds what can start the symbols after b, and goes on only while those can be empty. If
          // the rest can vanish, whatever follows the head also follows b. In the calculator, E
          // ::= E + T passes FOLLOW of E, which is EOF, + and ), on to T, and T ::= T * F adds *.
          for (std::size_t j = i + 1; j < r.body.size() && rest; ++j) {
            for (std::int32_t f : first[static_cast<std::size_t>(r.body[j])]) changed |= bf.insert(f).second;
            rest = nullable[static_cast<std::size_t>(r.body[j])];
          }
          if (rest)
            for (std::int32_t f : follow[static_cast<std::size_t>(r.head)]) changed |= bf.insert(f).second;
        }
      }
    }
    // For a dot in front of a nonterminal, adds all its rules with the dot at the start, until
    // nothing new appears.
    const auto close = [&](std::set<Item> items) {
      std::vector<Item> work(items.begin(), items.end());
      while (!work.empty()) {
        const Item it = work.back();
        work.pop_back();
        const auto b = body(it.first);
        if (it.second >= static_cast<std::int32_t>(b.size())) continue;
        const std::int32_t next = b[static_cast<std::size_t>(it.second)];
        if (isTerminal(next)) continue;
        for (std::size_t r = 0; r < rules_.size(); ++r)
          if (rules_[r].head == next && items.insert({static_cast<std::int32_t>(r), 0}).second)
            work.push_back({static_cast<std::int32_t>(r), 0});
      }
      return items;
    };
    std::vector<std::set<Item>> states{close({{-1, 0}})};
    std::map<std::set<Item>, std::int32_t> index{{states[0], 0}};
    // Stays the same length as states: each new state gets its own map of moves, on terminals and
    // nonterminals alike.
    std::vector<std::map<std::int32_t, std::int32_t>> gotos(1);
    for (std::size_t s = 0; s < states.size(); ++s) {
      std::map<std::int32_t, std::set<Item>> moves;
      for (const Item& it : states[s]) {
        const auto b = body(it.first);
        if (it.second < static_cast<std::int32_t>(b.size()))
          moves[b[static_cast<std::size_t>(it.second)]].insert({it.first, it.second + 1});
      }
      for (auto& [sym, kernel] : moves) {
        auto target = close(kernel);
        auto [pos, added] = index.try_emplace(target, static_cast<std::int32_t>(states.size()));
        if (added) {
          states.push_back(target);
          gotos.emplace_back();
        }
        gotos[s][sym] = pos->second;
      }
    }
    std::int32_t conflicts = 0;
    auto& lalr = engine.LALRTables();
    const auto& symbols = engine.SymbolTable();
    for (std::size_t s = 0; s < states.size(); ++s) {
      std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> act;  // symbol -> (code, value)
      for (const auto& [sym, target] : gotos[s])
        if (isTerminal(sym)) act[sym] = {LRActionShift, target};
      // Runs after the shifts are entered, so a reduction that meets one finds the place taken and
      // the shift stands.
      for (const Item& it : states[s]) {
        const auto b = body(it.first);
        if (it.second < static_cast<std::int32_t>(b.size())) continue;
        if (it.first < 0) {
          // Rule -1 sorts first in the set, so accept is entered before any reduction. A later
          // reduction on EOF counts as a conflict and leaves it in place.
          act[0] = {LRActionAccept, 0};
          continue;
        }
        for (std::int32_t f : follow[static_cast<std::size_t>(rules_[static_cast<std::size_t>(it.first)].head)]) {
          auto found = act.find(f);
          if (found == act.end()) {
            act[f] = {LRActionReduce, it.first};
          } else {
            // Counted per lookahead: two rules that clash in one state on three symbols add three.
            ++conflicts;
            if (found->second.first == LRActionReduce && found->second.second > it.first)
              found->second.second = it.first;
          }
        }
      }
      auto table = std::make_shared<LRActionTable>();
      // Gotos share the table with the other actions. They cannot collide, since gotos are on
      // nonterminals and act holds the rest.
      for (const auto& [sym, a] : act) table->Add(symbols.Member(sym), a.first, a.second);
      for (const auto& [sym, target] : gotos[s])
        if (!isTerminal(sym)) table->Add(symbols.Member(sym), LRActionGoto, target);
      lalr.Add(table);
    }
    return conflicts;
  }

  std::vector<std::u16string> names_;
  std::vector<std::int32_t> kinds_;
  std::vector<TerminalDef> terminals_;
  std::vector<RuleDef> rules_;
};

// Whitespace: one or more blanks.
inline void AddWhitespace(Grammar& g) {
  g.Token(u"Whitespace", {One(Blank()), Many(Blank())}, SymbolKindWhitespace);
}

// Whitespace, then the block comment marks "/*" and "*/" and the line
// comment mark "//".
inline void AddWhitespaceAndComments(Grammar& g) {
  AddWhitespace(g);
  g.Literal(u"Comment Start", SymbolKindCommentStart, u"/*");
  g.Literal(u"Comment End", SymbolKindCommentEnd, u"*/");
  g.Literal(u"Comment Line", SymbolKindCommentLine, u"//");
}

// The calculator: E ::= E + T | T; T ::= T * F | F; F ::= ( E ) | Id | Num,
// with whitespace, block and line comments.
inline Grammar Calculator() {
  // The order of calls fixes the numbers: whitespace and comment symbols take 2 to 5, + * ( ) take
  // 6 to 9, Id and Num 10 and 11, and E, T, F 12 to 14. The rules are 0 to 6 in the order below,
  // so inserting a declaration renumbers what follows.
  Grammar g;
  AddWhitespaceAndComments(g);
  g.Literal(u"+");
  g.Literal(u"*");
  g.Literal(u"(");
  g.Literal(u")");
  g.Token(u"Id", {One(Span('a', 'z')), Many(Join({Span('a', 'z'), Span('0', '9')}))});
  g.Token(u"Num", {One(Span('0', '9')), Many(Span('0', '9'))});
  g.Nonterminal(u"E");
  g.Nonterminal(u"T");
  g.Nonterminal(u"F");
  g.Rule(u"E", {u"E", u"+", u"T"});
  // This rule and T ::= F have a single nonterminal as their body, so they are the ones that
  // trimming collapses.
  g.Rule(u"E", {u"T"});
  g.Rule(u"T", {u"T", u"*", u"F"});
  g.Rule(u"T", {u"F"});
  g.Rule(u"F", {u"(", u"E", u")"});
  g.Rule(u"F", {u"Id"});
  g.Rule(u"F", {u"Num"});
  return g;
}

}  // namespace fixture
