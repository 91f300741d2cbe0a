/*
 * Converts setting texts to numbers and flags, and margins back to text, independent of the locale
 * because std::from_chars and std::to_chars use a full stop everywhere. The numeric readers share
 * one path: Ascii trims and narrows, Decimal checks the form and converts, and the public function
 * adds its own rounding or range. A failed step gives an empty optional, except in ToTipsFlag,
 * which answers False.
 */
#include "shell/SettingsText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Text.h"

namespace SettingsText {

namespace {

// The text as ASCII without blanks around it; nothing when it holds any
// other character.
std::optional<std::string> Ascii(std::u16string_view text) {
  const std::u16string trimmed = Text::Trim(text);
  std::string out;
  for (char16_t c : trimmed) {
    // Must come before the cast, which would cut U+0131 to 0x31 and so turn a letter into the
    // digit 1.
    if (c > 0x7E) return std::nullopt;
    out += static_cast<char>(c);
  }
  return out;
}

// A plain decimal number: sign, digits, optional fraction. No exponent, no
// hexadecimal, nothing after it.
std::optional<double> Decimal(std::u16string_view text) {
  const auto ascii = Ascii(text);
  if (!ascii || ascii->empty()) return std::nullopt;
  const std::string& s = *ascii;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
  }
  // One digit on either side of the stop is enough: ".5" and "5." pass, while "-", "." and "1e3"
  // do not.
  if (!digits || i != s.size()) return std::nullopt;
  // std::from_chars takes a leading minus but no plus, so a plus is stepped over.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  double value = 0;
  const auto result = std::from_chars(first, s.data() + s.size(), value);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int16_t> ToInteger16(std::u16string_view text) {
  const auto value = Decimal(text);
  if (!value) return std::nullopt;
  const double rounded = std::nearbyint(*value);
  // Checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and is
  // refused.
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::optional<bool> ToFlag(std::u16string_view text) {
  const std::u16string upper = Text::Upper(Text::Trim(text));
  if (upper == u"TRUE") return true;
  if (upper == u"FALSE") return false;
  if (const auto value = Decimal(text)) return *value != 0.0;
  return std::nullopt;
}

// Stricter than ToFlag: nothing is trimmed and numbers do not count, so both "1" and " true" give
// False.
bool ToTipsFlag(std::u16string_view text) { return Text::Upper(text) == u"TRUE"; }

std::optional<float> ToMargin(std::u16string_view text) {
  const auto value = Decimal(text);
  // Casting a double beyond float's range is undefined behaviour, so the size is tested first.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

std::u16string FromMargin(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Text::FromUtf8(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace SettingsText
