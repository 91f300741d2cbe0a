#pragma once
// Helpers of the DFA tests: small builders for terminal definitions, a
// grammar fixture on the real model, a tokenizer walk over the built tables
// and a brute-force matcher that knows nothing of automata.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "compiler/RegExp.h"
#include "compiler/SetItem.h"
#include "engine/NumberSet.h"

namespace DFATest {

// --- definitions ---------------------------------------------------------

std::shared_ptr<RegExpItem> Lit(std::u16string text, std::u16string kleene = u"");
std::shared_ptr<RegExpItem> Named(std::u16string setName, std::u16string kleene = u"");
std::shared_ptr<RegExpItem> Chars(NumberSet characters, std::u16string kleene = u"");
std::shared_ptr<RegExpSeq> Seq(std::initializer_list<std::shared_ptr<RegExpItem>> items, std::int32_t priority = -1);
std::shared_ptr<RegExp> Alt(std::initializer_list<std::shared_ptr<RegExpSeq>> seqs);
std::shared_ptr<RegExpItem> Group(std::shared_ptr<RegExp> exp, std::u16string kleene = u"");
// One alternative.
std::shared_ptr<RegExp> Def(std::initializer_list<std::shared_ptr<RegExpItem>> items, std::int32_t priority = -1);

// --- grammar fixture -----------------------------------------------------

struct Parameters {
  bool caseSensitive = true;
  const char16_t* mapping = u"Unicode";
  bool autoWhitespace = false;
};

// Resets the model and the tables, sets the parameters and leaves the
// grammar ready for terminals.
void StartGrammar(const Parameters& p);
void Terminal(const std::u16string& name, std::shared_ptr<RegExp> definition);
void UserSet(const std::u16string& name, NumberSet characters);
// The implicit declarations (sort, priorities), as the analysis runs them.
void FinishGrammar();

// The index of the symbol in the sorted table, or -1.
std::int32_t SymbolIndexOf(const std::u16string& name);

// Entries of the build log as "class|title|description|target" lines, for
// the sections given (empty: all).
std::vector<std::string> LogLines(std::initializer_list<std::int32_t> sections = {});

// The DFA as one line per state: "n: 0[97..99]->1 accept Name/priority",
// each edge its set index, its characters as ranges and its target.
std::vector<std::string> DumpDFA();

// --- tokenizer walk over the built tables ---------------------------------

// A token: the symbol it was accepted as and its length.
struct Lexeme {
  std::int32_t symbol;  // -1: error token of one character; -2: two symbols tie (brute force)
  std::int32_t length;
  bool operator==(const Lexeme&) const = default;
};
std::vector<Lexeme> Tokenize(const std::u16string& text);
// The tokens that the engine's Parse reports (whitespace is dropped there),
// each taken off the input at once so that no parse tables are needed. For
// grammars without comment symbols.
std::vector<Lexeme> EngineTokens(const std::u16string& text);
// The lexemes without those of whitespace symbols.
std::vector<Lexeme> WithoutWhitespace(const std::vector<Lexeme>& lexemes);

// --- brute force ---------------------------------------------------------

// Matches the definitions of the grammar's tokenizer symbols directly: the
// longest prefix that some alternative matches, won by the lowest priority.
class BruteForce {
 public:
  // Takes the definitions and parameters of the grammar now in the model.
  BruteForce();
  std::vector<Lexeme> Tokenize(const std::u16string& text) const;
  // Symbols whose alternatives of the best priority match text exactly.
  std::set<std::int32_t> Winners(const std::u16string& text) const;

 private:
  struct Alternative {
    std::int32_t symbol;
    std::int32_t priority;
    std::shared_ptr<RegExpSeq> seq;
  };
  bool CharMatches(std::int32_t c, const NumberSet& set) const;
  std::set<std::size_t> MatchExp(const RegExp& e, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> MatchSeq(const RegExpSeq& s, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> MatchItem(const RegExpItem& i, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> MatchOnce(const RegExpItem& i, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> MatchSet(const NumberSet& s, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> MatchLiteral(std::u16string_view lit, const std::u16string& t, std::size_t p) const;
  std::set<std::size_t> Repeat(const std::set<std::size_t>& from, const RegExpItem& once, const std::u16string& t,
                               bool literalTail) const;

  std::vector<Alternative> alternatives_;
  bool caseSensitive_ = true;
  bool mapping_ = false;
};

}  // namespace DFATest
