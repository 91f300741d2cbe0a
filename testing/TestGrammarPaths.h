#pragma once
// Path and link routines of the TestGrammar module that the command layer,
// the information windows, the exports and the template generator share.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Utility.h"

namespace TestGrammar {

// The parts joined in order, with one "/" put between two parts where the
// text so far is not empty and neither side has a separator ("/" or "\");
// nothing is removed. Parts may be texts, numbers, Booleans or tagged values.
std::u16string PathCombineParts(std::span<const std::u16string> parts);
template <class... Parts>
std::u16string PathCombine(const Parts&... parts) {
  const std::array<std::u16string, sizeof...(Parts)> texts{Utility::ValueText(parts)...};
  return PathCombineParts(texts);
}

// Text without the characters \ / : * ? < > | . and the double quote.
std::u16string SafeFileName(std::u16string_view text);

// Opens a web or file address with the desktop's default program (through
// Hooks::OpenDocument, as one argument). Only http:, https: and file:
// addresses are opened; anything else, or an address holding a control
// character, is ignored. Reports nothing.
void OpenURL(std::u16string_view address);

}  // namespace TestGrammar
