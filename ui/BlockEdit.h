#pragma once
// Line-block editing of the grammar editor: indent, unindent, comment,
// uncomment and auto align. A block command widens the selection to whole
// lines, rewrites those lines as one text and selects the result.
//
// Positions in LineStart, LineEnd and SkipLineBreaks are 1-based character
// positions; a line break is a CR or an LF. The rewrites split their text
// into lines at each CR LF pair only (a lone CR or LF stays inside its line)
// and join the new lines with CR LF, with none after the last line, so an
// empty text is one empty line.

#include <cstdint>
#include <string>
#include <string_view>

class RichText;

namespace BuilderUI {

// Skips CR and LF characters from pos, towards the start when backward is
// set; see note [line positions] in BlockEdit.cpp for the ends of the text.
std::int32_t SkipLineBreaks(std::u16string_view text, std::int32_t pos, bool backward);
// First character of the line that holds the nearest non-break character at
// or before pos (1 when no break precedes it).
std::int32_t LineStart(std::u16string_view text, std::int32_t pos);
// Last character of that line (the text's length when no break follows it);
// 0 for an empty text.
std::int32_t LineEnd(std::u16string_view text, std::int32_t pos);

// Every TAB becomes six blanks (a fixed six, not up to a tab stop).
std::u16string ExpandTabs(std::u16string_view text);
// Each line: width blanks before the tab-expanded line.
std::u16string IndentLines(std::u16string_view text, std::int32_t width);
// Each line, tab-expanded, loses its first width blanks, or all of its
// leading blanks when it has fewer.
std::u16string UnindentLines(std::u16string_view text, std::int32_t width);
// Each line, empty ones included, gets the prefix in front.
std::u16string CommentLines(std::u16string_view text, std::u16string_view prefix);
// Each line loses one prefix that follows only blanks, no-break spaces and
// tabs; those stay, and other lines are unchanged.
std::u16string UncommentLines(std::u16string_view text, std::u16string_view prefix);
// Lines up "::=", "=" and "|"; see note [auto align] in BlockEdit.cpp.
std::u16string AlignLines(std::u16string_view text);

// The block operations on an editor (nothing when editor is null).
void EditIndentBlock(RichText* editor, std::int32_t width);
void EditUnindentBlock(RichText* editor, std::int32_t width);
void EditCommentBlock(RichText* editor, std::u16string_view prefix);
void EditUncommentBlock(RichText* editor, std::u16string_view prefix);
void EditAlignBlock(RichText* editor);

}  // namespace BuilderUI
