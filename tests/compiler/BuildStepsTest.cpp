// The LALR and DFA build steps on grammar text, as the Continue button runs
// them: what each kind of problem puts into the build log, and whether the
// engine gets its tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "engine/Reduction.h"

namespace {

using reader_fixture::ReaderTest;

std::u16string Lines(std::initializer_list<const char*> lines) {
  std::u16string text = u"\"Start Symbol\" = <S>\r\n";
  for (const char* line : lines) text += Text::FromUtf8(line) + u"\r\n";
  return text;
}

using BuildStepsTest = ReaderTest;

TEST_F(BuildStepsTest, ProblemsOfTheLALRAndDFAStepsFromGrammarText) {
  const std::string shiftAbout =
      " | about: The conflict was resolved by selecting the 'shift' action over the 'reduce'. Be careful, some "
      "parts grammar may not be accessable. It is recommended that you attempt to remove all conflicts.";
  const std::string reduceAbout =
      " | about: A Reduce-Reduce error is a caused when a grammar allows two or more rules to be reduced at the "
      "same time, for the same token. The grammar is ambigious. Please see the documentation for more information.";
  struct Case {
    const char* name;
    std::u16string text;
    std::vector<std::string> problems;
    std::int32_t lalrStates;  // in the engine; 0 when the LALR step failed
    bool dfa;                 // the DFA step ran
  } cases[] = {
      {"dangling else",
       Lines({"<S> ::= if x then <S> | if x then <S> else <S> | s"}),
       {"Warning: A Shift-Reduce Conflict was fixed | 'else' can follow a completed rule and also be shifted." +
        shiftAbout + " @6"},
       9, true},
      {"two rules complete on one token",
       Lines({"<S> ::= <A> | <B>", "<A> ::= x", "<B> ::= x"}),
       {"Error: Reduce-Reduce Conflict | 'EOF' can follow more than one completed rule." + reduceAbout + " @1"},
       0, false},
      {"an empty start rule", Lines({"<S> ::="}), {"Error: Rule <S> does not produce any terminals."}, 0, false},
      {"two equal literals",
       Lines({"A = 'x'", "B = 'x'", "<S> ::= A | B"}),
       {"Error: DFA State 2: Cannot distinguish between: A B  | The conflict is caused when two or more terminal "
        "definitions can accept the same text. @2"},
       4, true},
      {"a terminal that can be empty",
       Lines({"D = {Digit}*", "<S> ::= D"}),
       {"Error: The terminal 'D' can be zero length | The definition of this terminal allows it to contain no "
        "characters."},
       3, true},
      // Regression: the empty set was a lambda edge, so T accepted "ab".
      {"an empty set in a terminal",
       Lines({"{Empty} = {Digit} - {Digit}", "T = 'a' {Empty} 'b'", "<S> ::= T"}),
       {"Warning: Empty character set in the definition of T | The character set {Empty} contains no characters, "
        "so it cannot match any text.",
        "Error: Unaccepted terminal: T | The terminal T cannot be accepted by the DFA. This is mostly like a side "
        "effect of using the 'terminal priorities'."},
       3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Builder::BuildLog().Clear();
    Build(c.text);
    EXPECT_EQ(Problems(), c.problems) << LogText();
    EXPECT_EQ(ParserBase::GrammarTables().LALRTables().Count(), c.lalrStates);
    bool dfaLogged = false;
    for (const auto& e : Builder::BuildLog().Items()) {
      dfaLogged = dfaLogged || e->Title.rfind(u"DFA computation took: ", 0) == 0;
    }
    EXPECT_EQ(dfaLogged, c.dfa);
  }
}

// The Shift kept in the dangling-else conflict binds the else to the
// nearest if.
TEST_F(BuildStepsTest, TheShiftKeptBindsElseToTheNearestIf) {
  ASSERT_TRUE(Build(Lines({"<S> ::= if x then <S> | if x then <S> else <S> | s"}))) << LogText();
  VORNParser& engine = ParserBase::GrammarTables();
  engine.SetTrimReductions(false);
  ASSERT_TRUE(engine.OpenTextString(u"if x then if x then s else s"));
  std::vector<std::int32_t> reductions;  // body lengths of the rules reduced
  ParseMessage m = vpMsgNotLoadedError;
  for (int step = 0; step < 1000; ++step) {
    m = engine.Parse();
    if (m == vpMsgReduction) reductions.push_back(ObjectAs<Reduction>(engine.CurrentReduction())->TokenCount());
    if (m == vpMsgAccept || m == vpMsgSyntaxError || m == vpMsgLexicalError || m == vpMsgInternalError) break;
  }
  ASSERT_EQ(m, vpMsgAccept);
  // s, s, the inner if with its else (6), the outer if without (4).
  EXPECT_EQ(reductions, (std::vector<std::int32_t>{1, 1, 6, 4}));
}

}  // namespace
