// The export of a run's parse actions and parse tree.

#include <gtest/gtest.h>

#include <string>

#include "engine/TextStream.h"
#include "testing/TestGrammar.h"
#include "tests/engine/TempFolder.h"
#include "tests/testing/TestRunFixture.h"

namespace {

using test_run::RunAll;
using test_run::TestRunTest;
using test_run::U8;

// Writes both parts into one stream, in the order ExportParseTree is expected to use for its file.
// The tree pointer is null when no run was accepted, and then just the title is written.
std::string Exported() {
  TextStream stream;
  TestGrammar::WriteParseActions(stream);
  TestGrammar::WriteParseTree(stream, TestGrammar::ParseTree().get());
  return U8(stream.Text());
}

// Kept as a std::string so that the literals around it can be joined with +; its length also tells
// where the tail of a failed run's export begins.
const std::string kTreeTitle = "========================================\r\n"
                               "Parse Tree\r\n"
                               "========================================\r\n\r\n";

TEST_F(TestRunTest, ExportOfAnAcceptedRunMatchesTheFixture) {
  TestGrammar::OpenTestText(u"a + b");
  RunAll();
  // The two text columns are as wide as their longest entry. Parse Value is 18, because the record
  // text "(4) ::= (2) + (3) " ends in a space. Description is 29, the length of "The parser
  // shifted to state 1".
  const std::string expected =
      "========================================\r\n"
      "Parse Actions\r\n"
      "========================================\r\n"
      "\r\n"
      "Parse Action      State    Line     Col   Parse Value          Description                  \r\n"
      "---------------   -----   -----   -----   ------------------   -----------------------------\r\n"
      "Token Read            0       1       1   a                    Token type: Id               \r\n"
      "Shift                 1                                        The parser shifted to state 1\r\n"
      "Token Read            1       1       3   +                    Token type: +                \r\n"
      "Reduce                3                   (1) ::= a            <T> ::= Id                   \r\n"
      "Reduce                2                   (2) ::= (1)          <E> ::= <T>                  \r\n"
      "Shift                 4                                        The parser shifted to state 4\r\n"
      "Token Read            4       1       5   b                    Token type: Id               \r\n"
      "Shift                 1                                        The parser shifted to state 1\r\n"
      "Token Read            1       1       6                        Token type: EOF              \r\n"
      "Reduce                5                   (3) ::= b            <T> ::= Id                   \r\n"
      "Reduce                2                   (4) ::= (2) + (3)    <E> ::= <E> '+' <T>          \r\n"
      "Accept                2                                        <E> ::= <E> '+' <T>          \r\n"
      "\r\n\r\n" +
      kTreeTitle +
      "+--<E> ::= <E> '+' <T>\r\n"
      "|  +--<E> ::= <T>\r\n"
      "|  |  +--<T> ::= Id\r\n"
      "|  |  |  +--a\r\n"
      "|  +--+\r\n"
      "|  +--<T> ::= Id\r\n"
      "|  |  +--b\r\n"
      "\r\n\r\n";
  EXPECT_EQ(Exported(), expected);

  // The same through a file: 8-bit, replaced when it exists.
  TempFolder folder;
  PutBytes(folder.File("tree.txt"), "old text that is longer than nothing");
  ASSERT_TRUE(TestGrammar::ExportParseTree(folder.Name("tree.txt")));
  EXPECT_EQ(GetBytes(folder.File("tree.txt")), expected);
  EXPECT_FALSE(TestGrammar::ExportParseTree(folder.Name("no such folder/tree.txt")));
}

TEST_F(TestRunTest, ExportWithoutARunHasNarrowColumnsAndNoTree) {
  // Without rows both text columns fall back to the 11 characters of their own titles.
  const std::string expected =
      "========================================\r\n"
      "Parse Actions\r\n"
      "========================================\r\n"
      "\r\n"
      "Parse Action      State    Line     Col   Parse Value   Description\r\n"
      "---------------   -----   -----   -----   -----------   -----------\r\n"
      "\r\n\r\n" +
      kTreeTitle + "\r\n\r\n";
  EXPECT_EQ(Exported(), expected);
}

TEST_F(TestRunTest, ExportOfAFailedRunWritesRecordsAndAnEmptyTree) {
  TestGrammar::OpenTestText(u"a\t\x01");
  RunAll();
  const std::string text = Exported();
  // The raw error text in the display notation: the row stays one line.
  EXPECT_NE(text.find("Lexical Error         1       1       3   {#1}          Cannot recognize token       \r\n"),
            std::string::npos)
      << text;
  // The last 4 characters are the two line breaks after the title, so nothing of a tree can stand
  // between.
  EXPECT_EQ(text.substr(text.size() - kTreeTitle.size() - 4), kTreeTitle + "\r\n\r\n");
}

TEST_F(TestRunTest, ExportColumnsWidenAndLongNumbersPushTheRow) {
  TestGrammar::ParseItems().AddItem(TestParseActionSyntaxError, u"1234567", u"12", u"123456",
                                    std::u16string(60, u'd'), u"v", 1, true);
  // 99 is no known action. After UNDEFINED come 47 blanks: 6 to fill the 15 of the first column, a
  // gap of 3, three empty number columns of 5 + 3, and 11 + 3 for the empty value.
  TestGrammar::ParseItems().AddItem(99, u"", u"", u"", u"short", u"", 1, false);
  const std::string text = Exported();
  const std::string d60(60, 'd'), r60(60, '-');
  EXPECT_NE(text.find("Parse Action      State    Line     Col   Parse Value   " + std::string("Description") +
                      std::string(49, ' ') + "\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("---------------   -----   -----   -----   -----------   " + r60 + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("Syntax Error      123456   1234567      12   v             " + d60 + "\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("UNDEFINED" + std::string(47, ' ') + "short" + std::string(55, ' ') + "\r\n"),
            std::string::npos)
      << text;
}

TEST_F(TestRunTest, ExportWritesTreesOfAnySizeAndDepth) {
  // More than the window draws; the outline's lines grow with the depth, so
  // the file grows with its square.
  constexpr std::int32_t kItems = 2000;
  // A fatal check inside a helper only leaves the helper, so the macro is needed to stop this test
  // as well.
  ASSERT_NO_FATAL_FAILURE(test_run::RunList(kItems));
  TempFolder folder;
  ASSERT_TRUE(TestGrammar::ExportParseTree(folder.Name("deep.txt")));
  const std::string out = GetBytes(folder.File("deep.txt"));
  // The root has no prefix, so item 2000 stands behind 1999 steps of 3 characters, 5997 in all.
  std::string innermost;
  for (std::int32_t i = 0; i < kItems - 1; ++i) innermost += "|  ";
  // The line break in front ties the prefix to the start of a line; those at the end show that
  // only blank lines follow the innermost item.
  EXPECT_NE(out.find("\r\n" + innermost + "+--<L> ::= Id\r\n" + innermost + "|  +--a\r\n\r\n\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (char c : out) lines += c == '\n';
  // 4 title lines twice, header, rule, 2 blank lines twice, no action rows
  // (none were added), and two lines per item.
  EXPECT_EQ(lines, 4u + 2u + 2u + 4u + 2u + 2u * kItems);
}

}  // namespace
