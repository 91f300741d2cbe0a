#pragma once
// The conversions of setting texts (see note [setting texts] in
// Settings.cpp). Nothing means the text does not convert.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SettingsText {

// A decimal number (blanks around it allowed, a fraction rounded half to
// even) within -32768..32767.
std::optional<std::int16_t> ToInteger16(std::u16string_view text);
// "True"/"False" in any case, or a number: 0 False, any other True.
std::optional<bool> ToFlag(std::u16string_view text);
// True exactly for "TRUE" in any case.
bool ToTipsFlag(std::u16string_view text);
// A decimal number with a full stop.
std::optional<float> ToMargin(std::u16string_view text);
// The shortest text that reads back as the same float.
std::u16string FromMargin(float value);

}  // namespace SettingsText
