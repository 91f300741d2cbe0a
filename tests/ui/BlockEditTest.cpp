/*
 * Checks three groups of helpers for editing whole lines: position lookups, rewrites from text to
 * text, and commands that apply a rewrite in an editor. The lookups count characters from one and
 * give inclusive ends. The commands widen a RichTextBuffer selection to full lines, replace them
 * and leave the result selected. Offsets passed to Select count from zero, so editor offset 4 is
 * position 5 for the lookups.
 */
#include "ui/BlockEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Text.h"
#include "ui/RichText.h"

namespace {

using namespace BuilderUI;

// Results are compared as UTF-8 because GoogleTest then prints a failed comparison as readable
// text.
std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

// The end is inclusive: "cd" in "ab\r\ncd" runs from 5 to 6. Empty text gives start 1 and end 0,
// so end - start + 1 still yields the right length, 0.
TEST(BlockEditTest, LinePositions) {
  struct Case {
    const char16_t* text;
    std::int32_t pos;
    std::int32_t start;
    std::int32_t end;
  };
  const Case cases[] = {
      {u"ab\r\ncd", 2, 1, 2},        // inside the first line
      {u"ab\r\ncd", 3, 1, 2},        // on the CR after it
      {u"ab\r\ncd", 5, 5, 6},        // first character of the second line
      {u"ab\r\ncd", 7, 5, 6},        // past the end
      {u"ab\r\ncd", 0, 1, 2},        // before the start
      {u"ab\r\n\r\ncd", 5, 1, 2},    // an empty line takes the line above
      {u"\r\n\r\nab", 2, 1, 1},      // breaks only before: the walk leaves the text
      {u"ab\r\n", 5, 1, 4},          // past a final break: the end is the text's length
      {u"", 1, 1, 0},                // empty text
      {u"a\rb\nc", 5, 5, 5},         // lone CR and LF are breaks for positions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text) + " at " + std::to_string(c.pos));
    EXPECT_EQ(LineStart(c.text, c.pos), c.start);
    EXPECT_EQ(LineEnd(c.text, c.pos), c.end);
  }
}

// A position outside the text counts as the nearest character: 0 as 1, 7 as 6. From the LF at 3
// the backward walk passes the CR at 2 and stops on a; the forward walk passes 4 and 5 and stops
// on b.
TEST(BlockEditTest, SkipLineBreaks) {
  struct Case {
    std::int32_t pos;
    bool backward;
    std::int32_t expected;
  };
  // "a\r\n\r\nb": a at 1, b at 6.
  const Case cases[] = {{0, false, 1}, {-3, true, 1}, {7, true, 6}, {3, true, 1}, {3, false, 6},
                        {1, false, 1}, {6, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pos) + (c.backward ? " backward" : " forward"));
    EXPECT_EQ(SkipLineBreaks(u"a\r\n\r\nb", c.pos, c.backward), c.expected);
  }
  EXPECT_EQ(SkipLineBreaks(u"a\r\n", 2, false), 3) << "a forward walk off the end gives the length";
}

TEST(BlockEditTest, LineRewrites) {
  using Rewrite = std::function<std::u16string(std::u16string_view)>;
  const Rewrite indent4 = [](std::u16string_view t) { return IndentLines(t, 4); };
  const Rewrite unindent4 = [](std::u16string_view t) { return UnindentLines(t, 4); };
  const Rewrite comment = [](std::u16string_view t) { return CommentLines(t, u"!"); };
  const Rewrite uncomment = [](std::u16string_view t) { return UncommentLines(t, u"!"); };
  struct Case {
    const char* name;
    Rewrite rewrite;
    const char16_t* in;
    const char16_t* out;
  };
  // Rewrites split lines at CR LF pairs, while the position lookups also stop at a lone CR or LF:
  // "a\rb\nc" gets one indent, not three. A tab becomes six blanks whatever its column, so
  // unindenting "\tx" by 4 leaves two. Uncommenting looks past leading blanks for the mark and
  // keeps them.
  const Case cases[] = {
      {"tabs are six blanks", ExpandTabs, u"\ta\t", u"      a      "},
      {"indent expands tabs", indent4, u"a\tb", u"    a      b"},
      {"indent every line, empty ones too", indent4, u"a\r\n\r\nb", u"    a\r\n    \r\n    b"},
      {"indent of an empty text", indent4, u"", u"    "},
      {"a lone CR stays inside its line", indent4, u"a\rb\nc", u"    a\rb\nc"},
      {"unindent removes one step", unindent4, u"      x", u"  x"},
      {"unindent of a shallow line removes all", unindent4, u"  x", u"x"},
      {"unindent after tab expansion", unindent4, u"\tx", u"  x"},
      {"unindent of blank and empty lines", unindent4, u"  \r\n\r\n      ", u"\r\n\r\n  "},
      {"comment every line", comment, u"a\r\n\r\nb", u"!a\r\n!\r\n!b"},
      {"uncomment after blanks, nbsp and tabs", uncomment, u"  \u00A0\t!a", u"  \u00A0\ta"},
      {"uncomment removes one mark only", uncomment, u"!!a", u"!a"},
      {"uncomment leaves other lines", uncomment, u"a!b\r\n  x !", u"a!b\r\n  x !"},
      {"uncomment keeps tabs unexpanded", uncomment, u"\t!\tx", u"\t\tx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U8(c.rewrite(c.in)), U8(c.out));
  }
}

TEST(BlockEditTest, AlignLines) {
  struct Case {
    const char* name;
    const char16_t* in;
    const char16_t* out;
  };
  // The operator keeps its column while the blanks before the head go. In "   Id    =" the =
  // stands in column 10; the gap after Id grows to hold it there, and the bar below lands in
  // column 10 too. "LongerName" already reaches past the operator column 6, so its bar follows
  // directly.
  const Case cases[] = {
      {"rule and alternative",
       u"<List>   ::=  a  b\r\n  |   c",
       u"<List>   ::= a  b\r\n          |  c"},
      {"set definition and continuation",
       u"   Id    =  {Letter}\r\n |{Digit}",
       u"Id       = {Letter}\r\n" u"         | {Digit}"},
      {"a bar before any definition stays", u"   | a\r\n<A> ::= b", u"   | a\r\n<A> ::= b"},
      {"an operator after ! is left alone", u"! x = y", u"! x = y"},
      {"= in quotes is no operator", u"'a=b' = c", u"'a=b' = c"},
      {"= in braces, brackets and angle brackets", u"{=} [=] <=> x =   y", u"{=} [=] <=> x = y"},
      {"double quotes open no region", u"\"a   =b\"", u"\"a   = b\""},
      {"a region left open goes on to the next line", u"<a\r\nb=c> x   =y", u"<a\r\nb=c> x   = y"},
      {"tabs are expanded", u"A\t= b", u"A      = b"},
      {"a long head is not cut", u"Name = x\r\nLongerName | y", u"Name = x\r\nLongerName| y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U8(AlignLines(c.in)), U8(c.out));
  }
}

TEST(BlockEditTest, AlignPutsTheBarUnderTheMiddleColon) {
  const std::u16string out = AlignLines(u"<Expr> ::= <Expr> '+' <Term>\r\n   | <Term>");
  // The first line starts at index 0, so this index is also a column: 7 here. The bar then belongs
  // at 8, and the symbols after both operators at 11.
  const std::size_t colon = out.find(u"::=");
  const std::size_t secondLine = out.find(u"\r\n") + 2;
  EXPECT_EQ(out.find(u'|', secondLine) - secondLine, colon + 1);
  // Each search starts past an earlier match: <Expr> is also the head, and <Term> also ends the
  // first line.
  EXPECT_EQ(out.find(u"<Term>", secondLine) - secondLine, out.find(u"<Expr>", colon));
}

TEST(BlockEditTest, BlockCommandsWidenToLinesAndSelectTheResult) {
  struct Case {
    const char* name;
    const char16_t* text;
    std::int32_t start;
    std::int32_t length;
    const char16_t* out;
    std::int32_t newStart;
    std::int32_t newLength;
  };
  // Selecting the 4 characters "ab\r\n" ends where cd begins, so cd is commented too. The result
  // "!ab\r\n!cd" has 8 characters, which is the new selection length.
  const Case cases[] = {
      {"caret inside a line", u"ab\r\ncd\r\nef", 4, 0, u"ab\r\n!cd\r\nef", 4, 3},
      {"caret on an empty line takes the line above", u"ab\r\n\r\ncd", 4, 0, u"!ab\r\n\r\ncd", 0, 3},
      {"selection ending after a break takes the next line", u"ab\r\ncd\r\nef", 0, 4, u"!ab\r\n!cd\r\nef", 0, 8},
      {"selection over three lines", u"a\r\nb\r\nc", 1, 5, u"!a\r\n!b\r\n!c", 0, 10},
      {"empty editor", u"", 0, 0, u"!", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextBuffer editor(c.text);
    editor.Select(c.start, c.length);
    EditCommentBlock(&editor, u"!");
    EXPECT_EQ(U8(editor.Text()), U8(c.out));
    EXPECT_EQ(editor.SelStart(), c.newStart);
    EXPECT_EQ(editor.SelLength(), c.newLength);
  }
}

TEST(BlockEditTest, EachBlockCommandUsesItsRewrite) {
  RichTextBuffer editor(u"x  =   y\r\n!  a");
  editor.Select(0, 0);
  EditIndentBlock(&editor, 2);
  EXPECT_EQ(U8(editor.Text()), U8(u"  x  =   y\r\n!  a"));
  // No Select is needed in between: the indent left its result selected, so the unindent works on
  // the same line.
  EditUnindentBlock(&editor, 2);
  EXPECT_EQ(U8(editor.Text()), U8(u"x  =   y\r\n!  a"));
  editor.Select(static_cast<std::int32_t>(editor.Text().size()) - 1, 0);
  EditUncommentBlock(&editor, u"!");
  EXPECT_EQ(U8(editor.Text()), U8(u"x  =   y\r\n  a"));
  editor.Select(0, 0);
  EditAlignBlock(&editor);
  EXPECT_EQ(U8(editor.Text()), U8(u"x  = y\r\n  a"));
  EditAlignBlock(nullptr);  // no editor: nothing happens
  RichTextBuffer empty;
  EditIndentBlock(&empty, 4);
  EXPECT_EQ(U8(empty.Text()), "    ");
}

}  // namespace
