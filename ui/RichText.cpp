#include "ui/RichText.h"

#include <algorithm>

std::u16string RichText::SelText() const {
  const std::u16string text = Text();
  const auto start = static_cast<std::size_t>(std::clamp<std::int32_t>(SelStart(), 0, static_cast<std::int32_t>(text.size())));
  const auto length = static_cast<std::size_t>(std::max<std::int32_t>(SelLength(), 0));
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
  length_ = std::clamp(length, 0, size - start_);
}

void RichTextBuffer::SetSelText(std::u16string_view text) {
  text_.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(length_), text);
  start_ += static_cast<std::int32_t>(text.size());
  length_ = 0;
}
