// The new-grammar wizard's text: the defaults line by line, and every
// combination of choices builds.

#include <string>
#include <vector>

#include "tests/compiler/ReaderFixture.h"
#include "yacc/GrammarWizard.h"

namespace {

using GrammarWizard::Choices;

// Checks the text GrammarWizard::GenerateGrammar returns for a Choices value. The first tests
// compare the text itself, whole for the defaults and by selected lines for other choices. The
// last test takes each combination of choices in turn, analyzes the generated text as it stands,
// then fills in its empty <Program> rule and builds the result. Lines ends each expected line with
// CRLF, the last one included, because the generated text ends that way too.
std::u16string Lines(std::initializer_list<std::u16string> lines) {
  std::u16string out;
  for (const auto& line : lines) out += line + u"\r\n";
  return out;
}

TEST(GrammarWizard, TheDefaultsGiveTheStarterGrammar) {
  const std::u16string expected = Lines({
      u"\"Name\"     = 'Enter the name of the grammar'",
      u"\"Author\"   = 'Enter your name'",
      u"\"Version\"  = 'The version of the grammar and/or language'",
      u"\"About\"    = 'A short description of the grammar'",
      u"",
      u"\"Start Symbol\" = <Program>",
      u"",
      u"! ------------------------------------------------- Sets",
      u"",
      u"{ID Head}      = {Letter} + [_]",
      u"{ID Tail}      = {Alphanumeric} + [_]",
      u"{String Chars} = {Printable} + {HT} - [\"]",
      u"",
      u"! ------------------------------------------------- Terminals",
      u"",
      u"Identifier    = {ID Head}{ID Tail}*",
      u"StringLiteral = '\"' {String Chars}* '\"'",
      u"",
      u"! ------------------------------------------------- Rules",
      u"",
      u"<Program> ::= ",
  });
  EXPECT_EQ(GrammarWizard::GenerateGrammar(Choices()), expected);
}

// The lines of the text that contain the part.
std::vector<std::u16string> LinesWith(const std::u16string& text, std::u16string_view part) {
  std::vector<std::u16string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find(u"\r\n", at);
    const std::u16string line = text.substr(at, end - at);
    if (line.find(part) != std::u16string::npos) out.push_back(line);
    // Steps over the two characters of CRLF, so the text must end its last line with one as well.
    at = end + 2;
  }
  return out;
}

TEST(GrammarWizard, StringsFollowTheDelimiterAndEscape) {
  Choices c;
  c.Delimiter = u"'";
  c.Escape = u"\\";
  const std::u16string text = GrammarWizard::GenerateGrammar(c);
  // Both chosen characters leave the character set, and the literal's body becomes a choice
  // between a set character and the escape followed by a printable one. The delimiter is itself a
  // quote of the grammar language, so it is written doubled.
  EXPECT_EQ(LinesWith(text, u"String"),
            (std::vector<std::u16string>{u"{String Chars} = {Printable} + {HT} - [''\\]",
                                         u"StringLiteral = '' ( {String Chars} | '\\' {Printable} )* ''"}));
  c.Strings = false;
  // The delimiter and escape are still set here, yet neither the set nor the terminal may appear
  // once strings are off.
  EXPECT_EQ(LinesWith(GrammarWizard::GenerateGrammar(c), u"String"), std::vector<std::u16string>{});
}

TEST(GrammarWizard, LineBasedGrammarsAndExpressions) {
  Choices c;
  c.LineBased = true;
  c.Identifiers = GrammarWizard::kIDNone;
  c.Expressions = GrammarWizard::kExpMathOnly;
  const std::u16string text = GrammarWizard::GenerateGrammar(c);
  // The wizard pads these rules with no-break spaces, which look like blanks in an editor but do
  // not compare equal to them.
  const std::u16string nb = u"\u00A0";
  EXPECT_EQ(LinesWith(text, u"<nl"),
            (std::vector<std::u16string>{
                u"<nl>" + nb + nb + nb + nb + u" ::= NewLine <nl> " + nb + nb + nb + nb + nb + nb + nb + nb +
                    u" !One or more",
                u"<nl Opt> ::= NewLine <nl Opt>" + nb + nb + nb + nb + nb + u" !Zero or more",
                u"! <nl opt> removes blank lines before first statement", u"<Start>   ::= <nl opt> <Program>"}));
  // With no identifier style chosen nothing defines the terminal; the one line left is the
  // expression rule that refers to it.
  EXPECT_EQ(LinesWith(text, u"Identifier"),
            (std::vector<std::u16string>{u"<Value>       ::= Identifier            "}));
  EXPECT_EQ(LinesWith(text, u"Start Symbol"), std::vector<std::u16string>{u"\"Start Symbol\" = <Start>"});
  const std::u16string last = u"               |  '(' <Expression> ')'\r\n";
  // The sizes are unsigned, so a shorter text would make the subtraction below wrap around.
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

class GrammarWizardBuild : public reader_fixture::ReaderTest {};

TEST_F(GrammarWizardBuild, EveryCombinationBuilds) {
  int combinations = 0;
  for (bool lineBased : {false, true}) {
    for (auto id : {GrammarWizard::kIDNone, GrammarWizard::kIDBasic, GrammarWizard::kIDStandard,
                    GrammarWizard::kIDCOBOL}) {
      // Five string choices in one number: 0 is no strings, 1 and 2 use the double quote, 3 and 4
      // the single quote. Odd numbers have no escape and even ones the backslash, so 4 is a single
      // quote with a backslash.
      for (int strings = 0; strings < 5; ++strings) {
        for (auto exp : {GrammarWizard::kExpNone, GrammarWizard::kExpMathOnly, GrammarWizard::kExpFull}) {
          Choices c;
          c.LineBased = lineBased;
          c.Identifiers = id;
          c.Strings = strings > 0;
          c.Delimiter = strings == 1 || strings == 2 ? u"\"" : u"'";
          c.Escape = strings % 2 == 1 ? u"(None)" : u"\\";
          c.Expressions = exp;
          const std::u16string text = GrammarWizard::GenerateGrammar(c);
          SCOPED_TRACE(Text::ToUtf8(text));
          // The text is read without errors as it stands.
          Analyze(text);
          EXPECT_FALSE(Builder::HasErrors()) << LogText();
          // The <Program> rule is left for the designer; completed, the whole
          // grammar builds (a start symbol that derives only the empty text
          // is an error of the LALR step).
          std::u16string completed = text;
          // The blank and the line end belong to the search text, so only a rule with nothing
          // after the ::= matches.
          const std::u16string empty = u"<Program> ::= \r\n";
          const std::size_t at = completed.find(empty);
          ASSERT_NE(at, std::u16string::npos);
          // Without expressions the text has no <Expression> rule to refer to, so a plain terminal
          // completes the rule.
          completed.replace(at, empty.size(),
                            exp == GrammarWizard::kExpNone ? u"<Program> ::= Word\r\n" : u"<Program> ::= <Expression>\r\n");
          EXPECT_TRUE(Build(completed)) << LogText();
          ++combinations;
        }
      }
    }
  }
  // 2 line modes, 4 identifier styles, 5 string choices and 3 expression choices make 2 * 4 * 5 *
  // 3 = 120, which shows that the loops really ran in full.
  EXPECT_EQ(combinations, 120);
}

}  // namespace
