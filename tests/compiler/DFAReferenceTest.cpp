// The built tokenizer against a brute-force matcher of the same definitions,
// on every short string over each grammar's alphabet and on many longer
// random ones.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "DFATestSupport.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/FAConstruction.h"
#include "compiler/FAConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/LRAction.h"
#include "engine/Text.h"

using namespace DFATest;

namespace {

// Meant to run between StartGrammar and FinishGrammar, since it adds to the shared model. The four
// words also fit Identifier, so the built table has to settle on one symbol for "if" while "ifn"
// stays an Identifier.
void Keywords() {
  for (const char16_t* k : {u"if", u"in", u"int", u"else"}) Terminal(k, Def({Lit(k)}));
  // The codes are the digits 0, 1, 2 and 9 and the underscore, so "if09" is one Identifier but in
  // "if3" the Identifier ends before the 3.
  UserSet(u"ID Tail", NumberSet{48, 49, 50, 57, 95}.Union(*Builder::SetCharacters(u"Letter")));
  Terminal(u"Identifier", Def({Named(u"Letter"), Named(u"ID Tail", u"*")}));
  // On "1." the walk passes the dot and finds no digit, so it has to fall back to the Number "1"
  // and report the dot as an error.
  Terminal(u"Number", Alt({Seq({Named(u"Digit", u"+")}), Seq({Named(u"Digit", u"+"), Lit(u"."), Named(u"Digit", u"+")})}));
  // Code 34 is the double quote. Left in the set, it would let the longest match run from the
  // first quote of "a"+"b" to the last.
  UserSet(u"String Ch", Builder::SetCharacters(u"Printable")->Difference(NumberSet{34}));
  Terminal(u"String", Def({Lit(u"\""), Named(u"String Ch", u"*"), Lit(u"\"")}));
  for (const char16_t* op : {u"+", u"++", u"+=", u"-", u"->"}) Terminal(op, Def({Lit(op)}));
}

struct Grammar {
  const char* name;
  Parameters parameters;
  std::function<void()> define;
  // With n characters the test tries 1 + n + n*n + n*n*n short texts, so a longer alphabet soon
  // costs time: the 20 characters of the first grammar give 8421.
  std::u16string alphabet;
  bool comments = false;
};

void PrintTo(const Grammar& g, std::ostream* os) { *os << g.name; }

std::vector<Grammar> Grammars() {
  return {
    {"keywords, case sensitive, no mapping", {true, u"Unicode", true}, Keywords, u"ifntelsxIE_09.\"+-> \t"},
    {"keywords and Unicode letters, not case sensitive, Windows-1252",
     {false, u"Windows-1252", true},
     [] {
       Keywords();
       Terminal(u"Name", Def({Named(u"Letter Extended", u"+")}));
       Terminal(u"Money", Def({Named(u"Euro Sign"), Named(u"Digit", u"+")}));
       Terminal(u"Greek", Def({Named(u"Greek", u"+")}));
     },
     u"ifIFnNe1 \u20ac\u0080\u00c0\u00e0\u00ff\u0178\u009f\u03a3\u03c3\u03c2\u0345\u03b9\u0399\u1fbe\u00df"
     u"\u00b5\u017f\u212a\u212b\u00e5sSkK\u0160\u008a"},
    {"keywords, not case sensitive, no mapping", {false, u"Unicode", true}, Keywords,
     u"ifIFnNtelsELS_09.\"+-> \u00df\u017f\u212a\u0080\u20ac"},
    {"keywords and the euro, case sensitive, Windows-1252",
     {true, u"Windows-1252", true},
     [] {
       Keywords();
       Terminal(u"Money", Def({Named(u"Euro Sign"), Named(u"Digit", u"+")}));
       Terminal(u"Accented", Def({Named(u"Letter Extended", u"+")}));
     },
     u"ifIFe1 \u20ac\u0080\u00c0\u00e0\u0160\u008a\u0178\u009f"},
    {"literal operators and groups, not case sensitive, ANSI",
     {false, u"ANSI", false},
     [] {
       // The operator repeats the y alone: "xz" and "xyyz" fit, "z" and "xyxyz" do not.
       Terminal(u"X", Def({Lit(u"xy", u"*"), Lit(u"z")}));
       Terminal(u"Y", Def({Lit(u"xy", u"+")}));
       Terminal(u"W", Def({Group(Alt({Seq({Lit(u"p")}), Seq({Lit(u"qr")})}), u"+"), Lit(u"!", u"?")}));
       Terminal(u"Z", Def({Lit(u"x")}));
       Terminal(u"Q", Def({Lit(u"qs", u"?")}));
       Terminal(u"N", Def({Named(u"Digit", u"+"), Group(Alt({Seq({Lit(u"."), Named(u"Digit", u"*")})}), u"?")}));
       Terminal(u"E", Def({Named(u"Euro Sign"), Named(u"Digit", u"+")}));
     },
     u"xyzpqrs!XYZPQS01.\u20ac\u0080"},
    {"comments and explicit priorities, case sensitive, no mapping",
     {true, u"Unicode", true},
     [] {
       Terminal(u"Comment Line", Def({Lit(u"//")}));
       Terminal(u"Comment Start", Def({Lit(u"/*")}));
       Terminal(u"Comment End", Def({Lit(u"*/")}));
       Terminal(u"/", Def({Lit(u"/")}));
       Terminal(u"*", Def({Lit(u"*")}));
       Terminal(u"**", Def({Lit(u"**")}));
       // The text "key" fits Word too, and the lower priority number wins. "keyK" is longer and
       // goes to Word.
       Terminal(u"Key", Def({Lit(u"key")}, 5));
       Terminal(u"Word", Def({Named(u"Letter", u"+")}));
       Terminal(u"Num", Alt({Seq({Named(u"Digit", u"+")}, 2), Seq({Lit(u"0x"), Named(u"Digit", u"+")}, 2)}));
     },
     u"/*keyK0x19 \n", true},
  };
}

class DFAReference : public ::testing::TestWithParam<Grammar> {
 protected:
  // The model and the tables are reached through static calls and outlive the fixture, so they are
  // emptied here before the next grammar.
  void TearDown() override {
    FAConstruction::Reset();
    FAConstruction::ClearTables();
    Builder::Clear();
  }
  Hooks::ScopedHooks hooks_;
};

TEST_P(DFAReference, TokenizerAgreesWithBruteForce) {
  const Grammar& g = GetParam();
  StartGrammar(g.parameters);
  g.define();
  FinishGrammar();
  Builder::ComputeDFA();
  const auto log = LogLines({ReportSectionDFAStates});
  ASSERT_GE(log.size(), 2u);
  // The last entry of this section is the duration; the one before it tells the outcome.
  ASSERT_EQ(log[log.size() - 2].rfind("Success|", 0), 0u) << log[log.size() - 2];

  // Built after FinishGrammar, because it copies symbol indexes and priorities that are settled
  // there.
  const BruteForce reference;
  std::vector<std::u16string> texts{u""};
  // The range first..last holds the texts of the previous length, fixed before new ones are
  // appended. With 20 characters, round one extends the empty text to entries 1..20, round two
  // adds 400 and round three 8000.
  for (std::size_t length = 1, first = 0; length <= 3; ++length) {
    const std::size_t last = texts.size();
    for (std::size_t i = first; i < last; ++i) {
      for (char16_t c : g.alphabet) texts.push_back(texts[i] + c);
    }
    first = last;
  }
  std::mt19937 random(7);
  // Both bounds are inclusive, hence the size less one. Lengths start at 4, where the exhaustive
  // part ends.
  std::uniform_int_distribution<std::size_t> pick(0, g.alphabet.size() - 1), length(4, 12);
  for (int i = 0; i < 1500; ++i) {
    std::u16string text;
    for (std::size_t n = length(random); n > 0; --n) text += g.alphabet[pick(random)];
    texts.push_back(text);
  }
  int mismatches = 0, engineMismatches = 0;
  for (const std::u16string& text : texts) {
    const auto expected = reference.Tokenize(text);
    // The counter moves on a mismatch alone, as && skips it otherwise. Five texts are shown in
    // full and the rest are just counted.
    if (Tokenize(text) != expected && ++mismatches <= 5) {
      ADD_FAILURE() << "text \"" << Text::ToUtf8(text) << "\" tokenizes differently";
    }
    if (g.comments) continue;  // the engine reads a comment its own way
    if (EngineTokens(text) != WithoutWhitespace(expected) && ++engineMismatches <= 5) {
      ADD_FAILURE() << "the engine tokenizes \"" << Text::ToUtf8(text) << "\" differently";
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << texts.size() << " texts";
  EXPECT_EQ(engineMismatches, 0) << "of " << texts.size() << " texts";
}

INSTANTIATE_TEST_SUITE_P(Grammars, DFAReference, ::testing::ValuesIn(Grammars()),
                         [](const ::testing::TestParamInfo<Grammar>& info) {
                           // Test names may not hold the spaces and commas of Grammar::name, so
                           // the index serves.
                           return "Grammar" + std::to_string(info.index);
                         });

}  // namespace
