#pragma once
// Cell text of list rows: a list cell is never empty, so an empty value shows
// as one blank (and a row keeps its height and selection box in every column).

#include <string>
#include <string_view>

namespace BuilderUI {

inline std::u16string NonEmptyText(std::u16string_view text) {
  return text.empty() ? std::u16string(u" ") : std::u16string(text);
}

}  // namespace BuilderUI
