#include "ui/BlockEdit.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Text.h"
#include "engine/Utility.h"
#include "ui/RichText.h"

// note [line positions]
// SkipLineBreaks answers 1 for a position of 0 or less and the text's length
// for a position past the end, without walking. Inside the text it walks over
// CR and LF characters and answers the first other character; a walk that
// leaves the text answers 1 (backward) or the length (forward).
//
// So the block of a selection runs from the start of the line holding the
// nearest non-break character at or before the selection's start to the end
// of the line holding the nearest one at or before the position just after
// the selection: a caret on an empty line takes the line above, and a
// selection ending right after a break takes the next line in.
//
// note [auto align]
// Three values live across the lines of one call: the pad width W (-1 until a
// definition line is met), the operator S that a "|" line takes (empty until
// then) and the closing character of an open bracket region, which a line's
// end does not close. Each line is tab-expanded and scanned for its first
// operator outside "<...>", '...', {...} and [...]; a "!" ends the scan.
// "::=" and "=" set W to their column and S to " | " or "|"; a "|" takes S.
// When an operator was found and W is set, the line becomes its trimmed head
// padded to W, the operator, one blank and the trimmed rest. A "|" line
// before any definition line stays as it is. Double quotes open no region.

namespace BuilderUI {

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(u"\r\n", start);
    if (at == std::u16string_view::npos) break;
    lines.emplace_back(text.substr(start, at - start));
    start = at + 2;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
  std::u16string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += u"\r\n";
    out += lines[i];
  }
  return out;
}

std::u16string EachLine(std::u16string_view text, const std::function<std::u16string(const std::u16string&)>& rewrite) {
  std::vector<std::u16string> lines = SplitLines(text);
  for (std::u16string& line : lines) line = rewrite(line);
  return JoinLines(lines);
}

void EditBlock(RichText* editor, const std::function<std::u16string(std::u16string_view)>& rewrite) {
  if (editor == nullptr) return;
  const std::u16string text = editor->Text();
  const std::int32_t first = LineStart(text, editor->SelStart() + 1);
  std::int32_t last = LineEnd(text, editor->SelStart() + editor->SelLength() + 1);
  if (last < first) last = first;
  editor->Select(first - 1, last - first + 1);
  const std::u16string rewritten = rewrite(editor->SelText());
  editor->SetSelText(rewritten);
  editor->Select(first - 1, static_cast<std::int32_t>(rewritten.size()));
}

}  // namespace

std::int32_t SkipLineBreaks(std::u16string_view text, std::int32_t pos, bool backward) {
  const auto length = static_cast<std::int32_t>(text.size());
  if (pos <= 0) return 1;
  if (pos > length) return length;
  while (pos >= 1 && pos <= length && IsBreak(text[static_cast<std::size_t>(pos - 1)])) pos += backward ? -1 : 1;
  if (pos < 1) return 1;
  if (pos > length) return length;
  return pos;
}

std::int32_t LineStart(std::u16string_view text, std::int32_t pos) {
  const auto length = static_cast<std::int32_t>(text.size());
  if (pos > length) pos = length;
  if (pos < 1) pos = 1;
  // An empty text has no character at 1; its one line still starts there.
  if (length == 0) return 1;
  pos = SkipLineBreaks(text, pos, true);
  while (pos > 1 && !IsBreak(text[static_cast<std::size_t>(pos - 2)])) --pos;
  return pos;
}

std::int32_t LineEnd(std::u16string_view text, std::int32_t pos) {
  const auto length = static_cast<std::int32_t>(text.size());
  if (length == 0) return 0;
  pos = SkipLineBreaks(text, pos, true);
  while (pos < length && !IsBreak(text[static_cast<std::size_t>(pos)])) ++pos;
  return pos;
}

std::u16string ExpandTabs(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'\t') {
      out += u"      ";
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string IndentLines(std::u16string_view text, std::int32_t width) {
  const std::u16string indent(static_cast<std::size_t>(std::max(width, 0)), u' ');
  return EachLine(text, [&](const std::u16string& line) { return indent + ExpandTabs(line); });
}

std::u16string UnindentLines(std::u16string_view text, std::int32_t width) {
  const auto step = static_cast<std::size_t>(std::max(width, 0));
  return EachLine(text, [&](const std::u16string& line) {
    std::u16string expanded = ExpandTabs(line);
    const std::size_t head = std::min(step, expanded.size());
    if (expanded.find_first_not_of(u' ') >= head) return expanded.substr(head);
    const std::size_t firstOther = expanded.find_first_not_of(u' ');
    return firstOther == std::u16string::npos ? std::u16string() : expanded.substr(firstOther);
  });
}

std::u16string CommentLines(std::u16string_view text, std::u16string_view prefix) {
  return EachLine(text, [&](const std::u16string& line) { return std::u16string(prefix) + line; });
}

std::u16string UncommentLines(std::u16string_view text, std::u16string_view prefix) {
  return EachLine(text, [&](const std::u16string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (std::u16string_view(line).substr(i).starts_with(prefix)) {
        std::u16string out = line;
        out.erase(i, prefix.size());
        return out;
      }
      const char16_t c = line[i];
      if (c != u' ' && c != 0x00A0 && c != u'\t') break;
    }
    return line;
  });
}

std::u16string AlignLines(std::u16string_view text) {
  std::int32_t padWidth = -1;
  std::u16string barOperator;
  char16_t closing = 0;
  return EachLine(text, [&](const std::u16string& line) {
    const std::u16string expanded = ExpandTabs(line);
    std::u16string head;
    std::u16string rest;
    std::u16string op;
    bool found = false;
    for (std::size_t i = 0; i < expanded.size() && !found; ++i) {
      const char16_t c = expanded[i];
      if (closing != 0) {
        if (c == closing) closing = 0;
        continue;
      }
      switch (c) {
        case u'<': closing = u'>'; break;
        case u'\'': closing = u'\''; break;
        case u'{': closing = u'}'; break;
        case u'[': closing = u']'; break;
        case u'!': return expanded;
        case u'|':
          head = expanded.substr(0, i);
          rest = expanded.substr(i + 1);
          op = barOperator;
          found = true;
          break;
        case u'=':
          padWidth = static_cast<std::int32_t>(i);
          head = expanded.substr(0, i);
          rest = expanded.substr(i + 1);
          op = u"=";
          barOperator = u"|";
          found = true;
          break;
        case u':':
          if (std::u16string_view(expanded).substr(i, 3) == u"::=") {
            padWidth = static_cast<std::int32_t>(i);
            head = expanded.substr(0, i);
            rest = expanded.substr(i + 3);
            op = u"::=";
            barOperator = u" | ";
            found = true;
          }
          break;
        default: break;
      }
    }
    if (!found || padWidth == -1) return expanded;
    return Utility::PadRight(Text::Trim(head), padWidth) + op + u" " + Text::Trim(rest);
  });
}

void EditIndentBlock(RichText* editor, std::int32_t width) {
  EditBlock(editor, [width](std::u16string_view block) { return IndentLines(block, width); });
}

void EditUnindentBlock(RichText* editor, std::int32_t width) {
  EditBlock(editor, [width](std::u16string_view block) { return UnindentLines(block, width); });
}

void EditCommentBlock(RichText* editor, std::u16string_view prefix) {
  EditBlock(editor, [prefix](std::u16string_view block) { return CommentLines(block, prefix); });
}

void EditUncommentBlock(RichText* editor, std::u16string_view prefix) {
  EditBlock(editor, [prefix](std::u16string_view block) { return UncommentLines(block, prefix); });
}

void EditAlignBlock(RichText* editor) { EditBlock(editor, AlignLines); }

}  // namespace BuilderUI
