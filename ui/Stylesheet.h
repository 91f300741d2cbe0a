#pragma once
// Named display styles: a text colour, a background colour and a weight,
// kept as named variables so that the web page export can write a style's
// attributes as they are, and list rows read them through ForeColor and Bold.
//
// Colours are red + 256 x green + 65536 x blue. A colour variable holds the
// colour's decimal text; an empty or non-numeric text reads as 0.
//
// A Stylesheet owns its styles, in insertion order, 0-based. Item hands out
// the sheet's own Style (nullptr for an unknown name or an index out of
// range); the pointer stays valid until the sheet is cleared or destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/VariableList.h"

class Style {
 public:
  std::u16string Name;
  // "name", "color", "background-color" and "font-weight" for a style made
  // by Stylesheet::Add. Reading or writing an attribute the style lacks
  // creates it empty first.
  VariableList Variables;

  std::int32_t ForeColor();
  void SetForeColor(std::int32_t color);
  std::int32_t BackColor();
  void SetBackColor(std::int32_t color);
  // True unless "font-weight" is "normal" or "" (any case): "bold" and "600"
  // are bold.
  bool Bold();
  void SetBold(bool bold);
};

class Stylesheet {
 public:
  std::u16string Name;

  void Clear() { styles_.clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(styles_.size()); }
  // The first style with exactly this name (case counts), or nullptr.
  Style* Item(std::u16string_view name) const;
  // The style at a 0-based index, or nullptr.
  Style* Item(std::int32_t index) const;
  // Appends a style with the variables "name", "color" (foreColor as given),
  // "background-color" (backColor as given) and "font-weight" ("bold" or
  // "normal"); returns its index. Names are not checked for duplicates.
  std::int32_t Add(std::u16string_view name, std::u16string_view foreColor, std::u16string_view backColor, bool bold);

 private:
  std::vector<std::unique_ptr<Style>> styles_;
};

// The number at the start of a colour text: optional blanks, an optional
// sign and decimal digits; 0 when there is none or it leaves the 32-bit range.
std::int32_t ColorFromText(std::u16string_view text);
