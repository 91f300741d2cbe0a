#pragma once
// Small helpers of the template tests: template text written line by line.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Text.h"

namespace template_test {

inline std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

// The lines, each followed by CR LF, as a template file holds them.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace template_test
