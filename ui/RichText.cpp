/*
 * Supplies the selection and line arithmetic shared by RichText editors, the in-memory
 * RichTextBuffer, and the caret's status text. The buffer keeps its selection inside its text:
 * SetText resets it, Select clamps it, and SetSelText moves it behind the insertion.
 */
#include "ui/RichText.h"

#include <algorithm>

#include "engine/Utility.h"

std::u16string RichText::SelText() const {
  const std::u16string text = Text();
  const auto start = static_cast<std::size_t>(std::clamp<std::int32_t>(SelStart(), 0, static_cast<std::int32_t>(text.size())));
  const auto length = static_cast<std::size_t>(std::max<std::int32_t>(SelLength(), 0));
  // The start is clamped because substr throws past the end; a length that is too long is simply
  // cut.
  return text.substr(start, length);
}

void RichTextBuffer::SetText(std::u16string_view text) {
  text_ = text;
  start_ = 0;
  length_ = 0;
}

void RichTextBuffer::Select(std::int32_t start, std::int32_t length) {
  const auto size = static_cast<std::int32_t>(text_.size());
  start_ = std::clamp(start, 0, size);
  // The limit depends on the clamped start, so that comes first: Select(8, 5) on ten characters
  // selects two.
  length_ = std::clamp(length, 0, size - start_);
}

void RichTextBuffer::SetSelText(std::u16string_view text) {
  text_.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(length_), text);
  start_ += static_cast<std::int32_t>(text.size());
  length_ = 0;
}

std::int32_t RichText::LineFromChar(std::int32_t offset) const {
  const std::u16string text = Text();
  const auto end = static_cast<std::size_t>(std::clamp<std::int32_t>(offset, 0, static_cast<std::int32_t>(text.size())));
  std::int32_t line = 0;
  for (std::size_t i = 0; i + 2 <= end; ++i) {
    if (text[i] == u'\r' && text[i + 1] == u'\n') ++line;
  }
  return line;
}

namespace BuilderUI {

std::u16string CaretLine(const RichText& editor) {
  return Utility::ValueText(editor.LineFromChar(editor.SelStart()) + 1);
}

std::u16string CaretColumn(const RichText& editor) {
  const std::u16string text = editor.Text();
  std::int32_t position = std::clamp<std::int32_t>(editor.SelStart(), 0, static_cast<std::int32_t>(text.size()));
  std::int32_t column = 1;
  while (column <= 1024 && position > 0) {
    const char16_t before = text[static_cast<std::size_t>(position - 1)];
    // Either character alone ends the column count, whereas LineFromChar counts only whole pairs.
    if (before == u'\r' || before == u'\n') break;
    ++column;
    --position;
  }
  return Utility::ValueText(column);
}

std::u16string CaretPositionText(const RichText& editor) {
  return u"Line: " + Utility::PadRight(CaretLine(editor), 4) + u" Column: " + CaretColumn(editor);
}

}  // namespace BuilderUI
