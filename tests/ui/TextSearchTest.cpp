/*
 * Checks the search functions, the conversion of lines, columns and typed numbers, and the Find
 * and Replace steps, on an in-memory RichTextBuffer. FindSearch and ReplaceSearch remember their
 * place between calls, so within a test the order of calls matters and each result depends on
 * those before it. Offsets count UTF-16 units from 0, with a line break taking two, while lines
 * and columns count from 1.
 */
#include "ui/TextSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "ui/RichText.h"

namespace {

using namespace BuilderUI;

std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

TEST(TextSearchTest, FindText) {
  struct Case {
    const char16_t* text;
    const char16_t* find;
    std::int32_t start;
    bool wholeWord;
    bool matchCase;
    std::int32_t expected;
  };
  // The result is an offset, or -1 for no match. In "a_bc abc" the text bc stands at 2 after "_"
  // and at 6 after "a", so neither is a whole word. The last case needs case folding beyond ASCII.
  const Case cases[] = {
      {u"xx abc", u"ABC", 0, false, false, 3},   // case ignored
      {u"xx abc", u"ABC", 0, false, true, -1},   // case matched
      {u"abcd abc", u"abc", 0, true, false, 5},  // not inside abcd
      {u"abcd", u"abc", 0, true, false, -1},
      {u"a_bc abc", u"bc", 0, true, false, -1},  // "_" is a word character
      {u"<abc>", u"abc", 0, true, false, 1},
      {u"abc abc", u"abc", 1, false, false, 4},  // from the start offset on
      {u"abc", u"abc", -5, false, false, 0},     // a negative start is the top
      {u"abc", u"abc", 99, false, false, -1},    // past the end finds nothing
      {u"abc", u"", 0, false, false, -1},        // an empty text matches nothing
      {u"STRASSE \u00C4rger", u"\u00E4RGER", 0, true, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text) + " / " + U8(c.find));
    EXPECT_EQ(FindText(c.text, c.find, c.start, c.wholeWord, c.matchCase), c.expected);
  }
}

TEST(TextSearchTest, LineAndColumnOffsets) {
  const std::u16string text = u"ab\r\ncdef\r\ngh";
  struct Case {
    std::int32_t line;
    std::int32_t column;
    std::int32_t expected;
  };
  const Case cases[] = {
      {1, 1, 0},   {2, 1, 4},   {3, 2, 11},  {0, 1, 0},   {-1, 1, 0},
      {99, 1, 10},              // beyond the last line: start of the last line
      {1, 5, 4},                // past the line's end reaches into the next line
      {3, 50, 12},              // clamped to the text
      {1, -4, 0},               // and below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
    EXPECT_EQ(RichTextSelStart(text, c.line, c.column), c.expected);
  }
  // The final break opens a second line, which starts at the end of the text.
  EXPECT_EQ(RichTextSelStart(u"ab\r\n", 2, 1), 4) << "an empty last line";
  EXPECT_EQ(RichTextSelStart(u"", 5, 1), 0);
}

TEST(TextSearchTest, TypedNumbers) {
  struct Case {
    const char16_t* text;
    std::int32_t expected;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Numbers beyond the 32-bit
  // range are clamped to its ends. The lowest value is written as a subtraction because 2147483648
  // does not fit a 32-bit int literal.
  const Case cases[] = {{u"0", 0},    {u"-1", -1},  {u"", 0},     {u"2.5", 2},   {u"3.5", 4},
                        {u" 7x", 7},  {u"abc", 0},  {u".5", 0},   {u"1.51", 2},  {u"+3", 3},
                        {u"99999999999", 2147483647}, {u"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(TypedWholeNumber(c.text), c.expected);
  }
}

TEST(TextSearchTest, GotoLineAndSelectText) {
  RichTextBuffer editor(u"one\r\ntwo\r\nthree");
  RichTextGotoLine(editor, 3, 1);
  EXPECT_EQ(editor.SelStart(), 10);
  EXPECT_EQ(editor.SelLength(), 0);
  RichTextSelectText(editor, 2, 2, 2);
  EXPECT_EQ(U8(editor.SelText()), "wo");
  RichTextSelectText(editor, 2, 1, 0);
  EXPECT_EQ(editor.SelStart(), 5);
  EXPECT_EQ(editor.SelLength(), 0);
}

TEST(TextSearchTest, FindNextWalksThenSaysComplete) {
  RichTextBuffer editor(u"abc ABC abc");
  FindSearch search;
  EXPECT_EQ(U8(search.FindNext(editor, u"abc", false, true)), "");
  EXPECT_EQ(editor.SelStart(), 0);
  EXPECT_EQ(U8(search.FindNext(editor, u"abc", false, true)), "");
  // With case matched, the ABC at 4 is passed over.
  EXPECT_EQ(editor.SelStart(), 8);
  // The message depends on what came before: complete after at least one hit, not found when there
  // was none. The position returns to 0, so the next call starts over.
  EXPECT_EQ(U8(search.FindNext(editor, u"abc", false, true)), "Search is complete");
  EXPECT_EQ(search.SearchPosition, 0);
  EXPECT_EQ(U8(search.FindNext(editor, u"abc", false, true)), "") << "starts at the top again";
  EXPECT_EQ(editor.SelStart(), 0);

  FindSearch fresh;
  EXPECT_EQ(U8(fresh.FindNext(editor, u"zzz", false, false)), "The search text was not found");
  EXPECT_EQ(U8(fresh.FindNext(editor, u"", false, false)), "") << "an empty find text does nothing";
}

TEST(TextSearchTest, ReplaceFindsFirstThenReplaces) {
  RichTextBuffer editor(u"cat and cat");
  ReplaceSearch search;
  EXPECT_EQ(U8(search.ButtonCaption()), "Find");
  EXPECT_EQ(search.ReplaceNext(editor, u"cat", u"dog", false, false), ReplaceSearch::Outcome::Pending);
  // 0 is a valid match offset, so the position cannot tell whether a match waits; MatchPending
  // does that.
  EXPECT_EQ(search.SearchPosition, 0) << "a match at offset 0 is pending";
  EXPECT_EQ(U8(search.ButtonCaption()), "Replace");
  EXPECT_EQ(U8(editor.Text()), "cat and cat") << "the first click only highlights";
  // One call does two things: it replaces the waiting match, then selects the next one, at 8.
  EXPECT_EQ(search.ReplaceNext(editor, u"cat", u"dog", false, false), ReplaceSearch::Outcome::Pending);
  EXPECT_EQ(U8(editor.Text()), "dog and cat");
  EXPECT_EQ(U8(editor.SelText()), "cat");
  // Replaces the last match and finds no further one, so the last replacement and Complete come
  // from the same call.
  EXPECT_EQ(search.ReplaceNext(editor, u"cat", u"dog", false, false), ReplaceSearch::Outcome::Complete);
  EXPECT_EQ(U8(editor.Text()), "dog and dog");
  EXPECT_FALSE(search.MatchPending);
  EXPECT_EQ(search.SearchPosition, 0);

  // The find text changed while a match waits: nothing is replaced.
  RichTextBuffer other(u"cat");
  ReplaceSearch changed;
  changed.ReplaceNext(other, u"cat", u"x", false, false);
  // The selected "cat" no longer fits the find text, so the call searches for "dog" instead, and
  // finding none ends the search.
  EXPECT_EQ(changed.ReplaceNext(other, u"dog", u"x", false, false), ReplaceSearch::Outcome::Complete);
  EXPECT_EQ(U8(other.Text()), "cat");
  EXPECT_EQ(changed.ReplaceNext(other, u"", u"x", false, false), ReplaceSearch::Outcome::Nothing);
}

TEST(TextSearchTest, ReplaceAll) {
  struct Case {
    const char16_t* text;
    const char16_t* find;
    const char16_t* replacement;
    bool wholeWord;
    std::int32_t count;
    const char16_t* out;
  };
  const Case cases[] = {
      {u"aaa", u"a", u"aa", false, 3, u"aaaaaa"},  // the replacement is not searched again
      {u"aaa", u"a", u"", false, 3, u""},
      {u"abc", u"x", u"y", false, 0, u"abc"},
      {u"a ab a", u"a", u"b", true, 2, u"b ab b"},
      {u"A a", u"a", u"b", false, 2, u"b b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text) + " / " + U8(c.find));
    RichTextBuffer editor(c.text);
    ReplaceSearch search;
    EXPECT_EQ(search.ReplaceAll(editor, c.find, c.replacement, c.wholeWord, false), c.count);
    EXPECT_EQ(U8(editor.Text()), U8(c.out));
    // No match is left waiting, even when the count is 0.
    EXPECT_EQ(U8(search.ButtonCaption()), "Find");
  }
}

TEST(TextSearchTest, ReplaceAllStartsAtThePendingMatch) {
  RichTextBuffer editor(u"a a a");
  ReplaceSearch search;
  search.ReplaceNext(editor, u"a", u"b", false, true);  // pending at 0
  search.ReplaceNext(editor, u"a", u"b", false, true);  // replaced 0, pending at 2
  // Counts the waiting match at 2 and the one at 4, but not the earlier replacement at 0.
  EXPECT_EQ(search.ReplaceAll(editor, u"a", u"b", false, true), 2);
  EXPECT_EQ(U8(editor.Text()), "b b b");
  search.SearchPosition = 4;
  // The three letters stand at 0, 2 and 4, so from position 4 on one is left.
  EXPECT_EQ(search.ReplaceAll(editor, u"b", u"c", false, true), 1) << "text before the position is left";
  EXPECT_EQ(U8(editor.Text()), "b b c");
}

}  // namespace
