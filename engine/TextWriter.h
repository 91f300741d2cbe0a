#pragma once
// TextWriter: writes text made from a format with numbered placeholders onto a
// TextStream. In a format, "{n}" stands for value n (from 0; nothing when there
// is no such value), "{{" for "{", "\n" for CR LF, "\\" for "\" and "\t" for
// eight blanks; see note [format] in TextWriter.cpp.
//
// Stream is the caller's stream (opened for writing, or a string stream); the
// writer does not own it, and writes nothing while it is null.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/TextStream.h"
#include "engine/Utility.h"

class TextWriter {
 public:
  TextStream* Stream = nullptr;

  // Values of any kind Utility::ValueText takes: texts, integers, Booleans,
  // tagged values.
  template <class... Values>
  void WriteText(std::u16string_view format, const Values&... values) {
    const std::array<std::u16string, sizeof...(Values)> texts{Utility::ValueText(values)...};
    Put(FormatText(format, texts), false);
  }
  // The same, ending the line with CR LF.
  template <class... Values>
  void WriteLine(std::u16string_view format, const Values&... values) {
    const std::array<std::u16string, sizeof...(Values)> texts{Utility::ValueText(values)...};
    Put(FormatText(format, texts), true);
  }

 private:
  static std::u16string FormatText(std::u16string_view format, std::span<const std::u16string> values);
  void Put(const std::u16string& text, bool endLine);
};
