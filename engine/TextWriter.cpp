#include "engine/TextWriter.h"

// note [format]
// The format is scanned once from its first character:
// - "{{" gives "{".
// - "{" otherwise opens a placeholder whose index text runs to the next "}"
//   (or to the end of the format). The index reads as a decimal number with
//   blanks ignored, up to the first character that cannot continue it; a
//   text without a number reads as 0. A missing value gives nothing.
// - "\n" gives CR LF, "\\" gives "\", "\t" gives eight blanks; a backslash
//   before any other character drops both, and a last backslash is dropped.
// - Every other character, "}" included, stands for itself.
// WriteLine ends the line after formatting, so a format that ends in "\" or
// in an unclosed placeholder still gets its CR LF.

namespace {

// The index of a placeholder's text; -1 when it is negative.
std::int64_t PlaceholderIndex(std::u16string_view text) {
  std::int64_t value = 0;
  bool negative = false, started = false;
  for (char16_t c : text) {
    if (c == u' ' || c == u'\t') continue;
    if (!started && (c == u'-' || c == u'+')) {
      negative = c == u'-';
      started = true;
      continue;
    }
    if (c < u'0' || c > u'9') break;
    started = true;
    if (value < (std::int64_t{1} << 40)) value = value * 10 + (c - u'0');
  }
  return negative && value != 0 ? -1 : value;
}

}  // namespace

std::u16string TextWriter::FormatText(std::u16string_view format, std::span<const std::u16string> values) {
  std::u16string out;
  out.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const char16_t c = format[i];
    if (c == u'{') {
      if (i + 1 < format.size() && format[i + 1] == u'{') {
        out += u'{';
        i += 2;
        continue;
      }
      const std::size_t close = format.find(u'}', i + 1);
      const std::size_t end = close == std::u16string_view::npos ? format.size() : close;
      const std::int64_t index = PlaceholderIndex(format.substr(i + 1, end - i - 1));
      if (index >= 0 && index < static_cast<std::int64_t>(values.size())) out += values[static_cast<std::size_t>(index)];
      i = close == std::u16string_view::npos ? format.size() : close + 1;
    } else if (c == u'\\') {
      const char16_t next = i + 1 < format.size() ? format[i + 1] : u'\0';
      if (next == u'n') {
        out += u"\r\n";
      } else if (next == u'\\') {
        out += u'\\';
      } else if (next == u't') {
        out.append(8, u' ');
      }
      i += 2;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

void TextWriter::Put(const std::u16string& text, bool endLine) {
  if (Stream == nullptr) return;
  if (endLine) {
    Stream->WriteLine(text);
  } else {
    Stream->WriteText(text);
  }
}
