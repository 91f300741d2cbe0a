#pragma once
// Pieces the benchmark grammars share: the Id and Num tokens and the sums
// and products over them (E, T and F).

#include "tests/engine/GrammarFixture.h"

namespace bench_grammar {

inline fixture::Ranges Letter() {
  return fixture::Join({fixture::Span('a', 'z'), fixture::Span('A', 'Z'), fixture::Char('_')});
}
inline fixture::Ranges Digit() { return fixture::Span('0', '9'); }

// Id: a letter or '_', then letters and digits; Num: digits.
inline void AddIdAndNum(fixture::Grammar& g) {
  using fixture::Many;
  using fixture::One;
  g.Token(u"Id", {One(Letter()), Many(fixture::Join({Letter(), Digit()}))});
  g.Token(u"Num", {One(Digit()), Many(Digit())});
}

// E ::= E + T | E - T | T; T ::= T * F | T / F | F; F ::= ( E ) | Id | Num.
// The grammar declares the operators, Id, Num, E, T and F first.
inline void AddArithmetic(fixture::Grammar& g) {
  g.Rule(u"E", {u"E", u"+", u"T"});
  g.Rule(u"E", {u"E", u"-", u"T"});
  g.Rule(u"E", {u"T"});
  g.Rule(u"T", {u"T", u"*", u"F"});
  g.Rule(u"T", {u"T", u"/", u"F"});
  g.Rule(u"T", {u"F"});
  g.Rule(u"F", {u"(", u"E", u")"});
  g.Rule(u"F", {u"Id"});
  g.Rule(u"F", {u"Num"});
}

}  // namespace bench_grammar
