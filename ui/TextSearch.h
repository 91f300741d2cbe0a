#pragma once
// Finding, replacing and placing the caret in an editor (RichText), and the
// logic of the Find, Replace and Go to Line dialogs.
//
// Offsets are 0-based in the editor's CR LF text; lines and columns are
// 1-based. Every offset handed in is clamped to the text, so a start below 0
// searches from the top and one past the end finds nothing.
//
// Whole word: the characters just before and just after a match are no word
// characters (ASCII letters and digits, "_", and every code from U+00C0 on
// except U+00D7 and U+00F7). Without match case the comparison folds case
// with Text::FoldCase.

#include <cstdint>
#include <string>
#include <string_view>

class RichText;

namespace BuilderUI {

// Offset of the first match of find at or after start, or -1 (an empty find
// text matches nothing).
std::int32_t FindText(std::u16string_view text, std::u16string_view find, std::int32_t start, bool wholeWord,
                      bool matchCase);

// The offset of column column of line line: the start of that line (of the
// first line for a line below 2, of the last line beyond the end) plus
// column - 1, clamped to the text. The column is not checked against the
// line, so a column past its end reaches into the next line.
std::int32_t RichTextSelStart(std::u16string_view text, std::int32_t line, std::int32_t column);
void RichTextGotoLine(RichText& editor, std::int32_t line, std::int32_t column);
// The caret at line and column, and length characters selected from there
// when length is above 0.
void RichTextSelectText(RichText& editor, std::int32_t line, std::int32_t column, std::int32_t length);

// Selects the match and gives its offset, or -1 with the selection unchanged.
std::int32_t RichTextFind(RichText& editor, std::u16string_view find, std::int32_t start, bool wholeWord,
                          bool matchCase);
// Replaces the first match at or after start; the offset just after the
// inserted text, or -1 when nothing matched (nothing is replaced then).
std::int32_t RichTextReplace(RichText& editor, std::u16string_view find, std::u16string_view replacement,
                             std::int32_t start, bool wholeWord, bool matchCase);

// A number typed into a box (Text::LeadingNumber) as a whole number: rounded half to even and
// clamped to the 32-bit range.
std::int32_t TypedWholeNumber(std::u16string_view text);

// The Find dialog's search: each FindNext starts where the last match ended.
class FindSearch {
 public:
  // Searches from SearchPosition and selects what it finds; returns the text
  // for the dialog's status bar ("" after a match).
  std::u16string FindNext(RichText& editor, std::u16string_view find, bool wholeWord, bool matchCase);
  std::int32_t SearchPosition = 0;
};

// The Replace dialog: the first Replace finds and highlights, each further
// one replaces the highlighted match and highlights the next.
class ReplaceSearch {
 public:
  enum class Outcome { Nothing, Pending, Complete };
  // Complete means "Search is complete" is to be shown; Nothing is the
  // answer for an empty find text.
  Outcome ReplaceNext(RichText& editor, std::u16string_view find, std::u16string_view replacement, bool wholeWord,
                      bool matchCase);
  // Replaces every match from the pending one (or from the top) on; returns
  // the count, -1 for an empty find text (nothing done).
  std::int32_t ReplaceAll(RichText& editor, std::u16string_view find, std::u16string_view replacement, bool wholeWord,
                          bool matchCase);
  // "Replace" while a match is pending, else "Find".
  std::u16string ButtonCaption() const;

  std::int32_t SearchPosition = 0;
  bool MatchPending = false;
};

}  // namespace BuilderUI
