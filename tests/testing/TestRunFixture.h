#pragma once
// Small grammars for the test runs, built into ParserBase::GrammarTables with
// the engine fixture, and compact dumps of parse-action records.
//
// Sum: E ::= E '+' T | T ; T ::= Id, with blanks and line breaks as whitespace
// and "//" line comments. Single: S ::= Id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "testing/TestGrammar.h"
#include "tests/engine/GrammarFixture.h"

namespace test_run {

// Id: a lower-case word.
inline void AddWord(fixture::Grammar& g) {
  using fixture::Many;
  using fixture::One;
  using fixture::Span;
  g.Token(u"Id", {One(Span('a', 'z')), Many(Span('a', 'z'))});
}

inline fixture::Grammar SumGrammar() {
  fixture::Grammar g;
  fixture::AddWhitespaceAndComments(g);
  g.Literal(u"+");
  AddWord(g);
  g.Nonterminal(u"E");
  g.Nonterminal(u"T");
  g.Rule(u"E", {u"E", u"+", u"T"});
  g.Rule(u"E", {u"T"});
  g.Rule(u"T", {u"Id"});
  return g;
}

// The tokens of the grammars below: Whitespace and Id.
inline fixture::Grammar Words() {
  fixture::Grammar g;
  fixture::AddWhitespace(g);
  AddWord(g);
  return g;
}

inline fixture::Grammar SingleGrammar() {
  fixture::Grammar g = Words();
  g.Nonterminal(u"S");
  g.Rule(u"S", {u"Id"});
  return g;
}

// L ::= Id L | Id: a list of n items is a tree n deep.
inline fixture::Grammar ListGrammar() {
  fixture::Grammar g = Words();
  g.Nonterminal(u"L");
  g.Rule(u"L", {u"Id", u"L"});
  g.Rule(u"L", {u"Id"});
  return g;
}

// Fresh test module and tables for each test; nothing left behind.
class TestRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestGrammar::Reset();
    ASSERT_EQ(SumGrammar().BuildInto(ParserBase::GrammarTables()), 0);
  }
  void TearDown() override {
    TestGrammar::Reset();
    ParserBase::GrammarTables().Reset();
    ParserBase::GrammarTables().Clear();
    ParserBase::GrammarTables().DFATable().Clear();
  }
};

inline std::string U8(std::u16string_view s) { return Text::ToUtf8(s); }

// "Action line:col 'description' 'value' length [complete]", without the
// state; a record without position shows no line:col.
inline std::string Dump(const TestParseItem& r) {
  std::string out = U8(r.ActionName());
  if (!r.LineNumber.empty() || !r.ColumnNumber.empty()) out += " " + U8(r.LineNumber) + ":" + U8(r.ColumnNumber);
  out += " '" + U8(r.Description) + "'";
  if (!r.ParseValue.empty()) out += " '" + U8(r.ParseValue) + "'";
  if (r.TextLength != 1) out += " len " + std::to_string(r.TextLength);
  if (r.ParseComplete) out += " END";
  return out;
}

inline std::vector<std::string> Dump(const TestParseItemList& records) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < records.Count(); ++i) out.push_back(Dump(*records.Get(i)));
  return out;
}

// Steps a run until it ends (at most maxSteps); every record of every step.
inline std::vector<std::string> RunAll(std::int32_t maxSteps = 10000) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < maxSteps; ++i) {
    const TestParseItemList step = TestGrammar::ParseStep();
    for (std::int32_t k = 0; k < step.Count(); ++k) TestGrammar::AddParseItem(step.Member(k));
    const auto lines = Dump(step);
    out.insert(out.end(), lines.begin(), lines.end());
    if (TestGrammar::StepEndsRun(step)) return out;
  }
  out.push_back("NO END");
  return out;
}

// Builds the list grammar and runs it over n items without keeping the
// records; the tree is then n deep.
inline void RunList(std::int32_t n) {
  ASSERT_EQ(ListGrammar().BuildInto(ParserBase::GrammarTables()), 0);
  std::u16string text;
  for (std::int32_t i = 0; i < n; ++i) text += u"a ";
  TestGrammar::OpenTestText(text);
  std::int32_t steps = 0;
  while (!TestGrammar::StepEndsRun(TestGrammar::ParseStep()) && ++steps < 4 * n) {
  }
  ASSERT_NE(TestGrammar::ParseTree(), nullptr);
}

// Only the records of the given actions, dumped.
inline std::vector<std::string> Only(const std::vector<std::string>& lines, std::initializer_list<const char*> actions) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    for (const char* a : actions) {
      if (line.rfind(std::string(a) + " ", 0) == 0) out.push_back(line);
    }
  }
  return out;
}

}  // namespace test_run
