/*
 * Searches text by comparing at one offset after another and drives an editor's selection from the
 * result. FindText does the search, RichTextFind selects the match, and RichTextReplace overwrites
 * that selection. FindSearch and ReplaceSearch keep a SearchPosition between calls: the offset
 * after the last match for Find, the start of the highlighted match for Replace while MatchPending
 * is set. Both go back to 0 when a search runs out, so the next one begins at the top.
 */
#include "ui/TextSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Text.h"
#include "ui/RichText.h"

namespace BuilderUI {

namespace {

bool IsWordCharacter(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_') return true;
  return c >= 0x00C0 && c != 0x00D7 && c != 0x00F7;
}

// The caller makes sure that at + find.size() stays within text. Folding goes character by
// character, so a match has exactly the length of find, which RichTextFind relies on for its
// selection.
bool MatchesAt(std::u16string_view text, std::u16string_view find, std::size_t at, bool matchCase) {
  for (std::size_t i = 0; i < find.size(); ++i) {
    const char16_t a = text[at + i];
    const char16_t b = find[i];
    if (matchCase ? a != b : Text::FoldCase(a) != Text::FoldCase(b)) return false;
  }
  return true;
}

std::int32_t ClampOffset(std::int64_t offset, std::size_t size) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(size)));
}

}  // namespace

std::int32_t FindText(std::u16string_view text, std::u16string_view find, std::int32_t start, bool wholeWord,
                      bool matchCase) {
  if (find.empty() || find.size() > text.size()) return -1;
  const auto from = static_cast<std::size_t>(ClampOffset(start, text.size()));
  for (std::size_t at = from; at + find.size() <= text.size(); ++at) {
    if (!MatchesAt(text, find, at, matchCase)) continue;
    if (wholeWord) {
      // A match inside a word does not end the search: with whole word, "cat" in "concat cat" is
      // refused at 3 and found at 7.
      if (at > 0 && IsWordCharacter(text[at - 1])) continue;
      const std::size_t after = at + find.size();
      if (after < text.size() && IsWordCharacter(text[after])) continue;
    }
    return static_cast<std::int32_t>(at);
  }
  return -1;
}

std::int32_t RichTextSelStart(std::u16string_view text, std::int32_t line, std::int32_t column) {
  std::size_t lineStart = 0;
  if (line >= 2) {
    std::int32_t found = 0;
    std::size_t from = 0;
    for (;;) {
      const std::size_t cr = text.find(u'\r', from);
      if (cr == std::u16string_view::npos) break;
      if (++found == line) break;
      lineStart = cr + 2;
      from = cr + 1;
    }
  }
  // Happens when the text ends in a CR without its LF: lineStart then lies beyond the end, and the
  // result is 0.
  if (lineStart > text.size()) return 0;
  return ClampOffset(static_cast<std::int64_t>(lineStart) + column - 1, text.size());
}

void RichTextGotoLine(RichText& editor, std::int32_t line, std::int32_t column) {
  editor.Select(RichTextSelStart(editor.Text(), line, column), 0);
}

void RichTextSelectText(RichText& editor, std::int32_t line, std::int32_t column, std::int32_t length) {
  const std::int32_t start = RichTextSelStart(editor.Text(), line, column);
  editor.Select(start, std::max(length, 0));
}

std::int32_t RichTextFind(RichText& editor, std::u16string_view find, std::int32_t start, bool wholeWord,
                          bool matchCase) {
  const std::int32_t at = FindText(editor.Text(), find, start, wholeWord, matchCase);
  if (at >= 0) editor.Select(at, static_cast<std::int32_t>(find.size()));
  return at;
}

std::int32_t RichTextReplace(RichText& editor, std::u16string_view find, std::u16string_view replacement,
                             std::int32_t start, bool wholeWord, bool matchCase) {
  const std::int32_t at = RichTextFind(editor, find, start, wholeWord, matchCase);
  if (at < 0) return -1;
  editor.SetSelText(replacement);
  return at + static_cast<std::int32_t>(replacement.size());
}

std::int32_t TypedWholeNumber(std::u16string_view text) {
  const double rounded = std::nearbyint(Text::LeadingNumber(text));
  // Negated so that a NaN, for which the comparison is false, returns here and does not reach the
  // cast.
  if (!(rounded > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (!(rounded < std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

std::u16string FindSearch::FindNext(RichText& editor, std::u16string_view find, bool wholeWord, bool matchCase) {
  if (find.empty()) return {};
  const std::int32_t at = RichTextFind(editor, find, SearchPosition, wholeWord, matchCase);
  if (at >= 0) {
    SearchPosition = at + static_cast<std::int32_t>(find.size());
    return {};
  }
  // Matches may lie before a start other than 0, so this failure only ends the pass and the next
  // call starts at the top.
  if (SearchPosition != 0) {
    SearchPosition = 0;
    return u"Search is complete";
  }
  return u"The search text was not found";
}

ReplaceSearch::Outcome ReplaceSearch::ReplaceNext(RichText& editor, std::u16string_view find,
                                                  std::u16string_view replacement, bool wholeWord, bool matchCase) {
  if (find.empty()) return Outcome::Nothing;
  bool searchOn = true;
  if (MatchPending) {
    // SearchPosition is the start of the highlighted match, so this search meets it again as long
    // as the text and the options are unchanged. When nothing matches any more, the round ends
    // without a second search.
    const std::int32_t after = RichTextReplace(editor, find, replacement, SearchPosition, wholeWord, matchCase);
    if (after >= 0) {
      SearchPosition = after;
    } else {
      searchOn = false;
    }
  }
  if (searchOn) {
    const std::int32_t at = RichTextFind(editor, find, SearchPosition, wholeWord, matchCase);
    if (at >= 0) {
      SearchPosition = at;
      MatchPending = true;
      return Outcome::Pending;
    }
  }
  SearchPosition = 0;
  MatchPending = false;
  return Outcome::Complete;
}

std::int32_t ReplaceSearch::ReplaceAll(RichText& editor, std::u16string_view find, std::u16string_view replacement,
                                       bool wholeWord, bool matchCase) {
  if (find.empty()) return -1;
  std::int32_t count = 0;
  std::int32_t position = FindText(editor.Text(), find, SearchPosition, wholeWord, matchCase);
  // Replacing "a" with "bb" in "aaa" goes through positions 0, 2, 4 and 6; the last call returns
  // -1 and is not counted, so count is 3. Each round starts after the inserted text, so the loop
  // ends even when the replacement contains the find text.
  while (position >= 0) {
    position = RichTextReplace(editor, find, replacement, position, wholeWord, matchCase);
    if (position >= 0) ++count;
  }
  SearchPosition = 0;
  MatchPending = false;
  return count;
}

std::u16string ReplaceSearch::ButtonCaption() const { return MatchPending ? u"Replace" : u"Find"; }

}  // namespace BuilderUI
