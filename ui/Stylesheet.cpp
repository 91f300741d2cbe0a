/*
 * Keeps a style's colours and weight as text and turns them into numbers and flags on demand. Add
 * fills the attribute variables under shared keys, and the getters and setters go through the same
 * keys, so text stored there directly is read like any other. ColorFromText parses both colours,
 * and the setters write the number back as text. Item searches in insertion order or goes by the
 * index that Add returned.
 */
#include "ui/Stylesheet.h"

#include "engine/Text.h"
#include "engine/Utility.h"

namespace {

constexpr std::u16string_view kColor = u"color";
constexpr std::u16string_view kBackground = u"background-color";
constexpr std::u16string_view kWeight = u"font-weight";

Value NameOf(std::u16string_view name) { return Value(std::u16string(name)); }

}  // namespace

std::int32_t ColorFromText(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    digits = true;
    // Lets 2147483648 through, since with a minus sign it is the lowest 32-bit number; without one
    // the check after the loop refuses it. Stopping here also keeps a long run of digits from
    // overflowing value.
    if (value > std::int64_t{INT32_MAX} + 1) return 0;
  }
  if (!digits) return 0;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<std::int32_t>(value);
}

std::int32_t Style::ForeColor() { return ColorFromText(Variables.Value(NameOf(kColor))); }

void Style::SetForeColor(std::int32_t color) { Variables.SetValue(NameOf(kColor), Utility::ValueText(color)); }

std::int32_t Style::BackColor() { return ColorFromText(Variables.Value(NameOf(kBackground))); }

void Style::SetBackColor(std::int32_t color) {
  Variables.SetValue(NameOf(kBackground), Utility::ValueText(color));
}

bool Style::Bold() {
  const std::u16string weight = Text::Lower(Variables.Value(NameOf(kWeight)));
  return !weight.empty() && weight != u"normal";
}

void Style::SetBold(bool bold) { Variables.SetValue(NameOf(kWeight), bold ? u"bold" : u"normal"); }

Style* Stylesheet::Item(std::u16string_view name) const {
  for (const auto& style : styles_)
    if (style->Name == name) return style.get();
  return nullptr;
}

Style* Stylesheet::Item(std::int32_t index) const {
  // The range is checked before the cast, as a negative index would turn into a huge unsigned one.
  if (index < 0 || index >= Count()) return nullptr;
  return styles_[static_cast<std::size_t>(index)].get();
}

std::int32_t Stylesheet::Add(std::u16string_view name, std::u16string_view foreColor, std::u16string_view backColor,
                             bool bold) {
  auto style = std::make_unique<Style>();
  style->Name = std::u16string(name);
  style->Variables.Add(u"name", NameOf(name));
  style->Variables.Add(kColor, NameOf(foreColor));
  style->Variables.Add(kBackground, NameOf(backColor));
  style->Variables.Add(kWeight, Value(std::u16string(bold ? u"bold" : u"normal")));
  // The list holds pointers, so when it grows the styles themselves stay where they are.
  styles_.push_back(std::move(style));
  return Count() - 1;
}
