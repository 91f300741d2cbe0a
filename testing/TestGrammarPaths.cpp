#include "testing/TestGrammarPaths.h"

#include "engine/Hooks.h"

namespace TestGrammar {

namespace {

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

}  // namespace

std::u16string PathCombineParts(std::span<const std::u16string> parts) {
  std::u16string path;
  for (const auto& part : parts) {
    if (!path.empty() && !IsSeparator(path.back()) && (part.empty() || !IsSeparator(part.front()))) path += u'/';
    path += part;
  }
  return path;
}

std::u16string SafeFileName(std::u16string_view text) {
  constexpr std::u16string_view kUnsafe = u"\\/:*?<>|.\"";
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (kUnsafe.find(c) == std::u16string_view::npos) out += c;
  }
  return out;
}

void OpenURL(std::u16string_view address) {
  const std::size_t colon = address.find(u':');
  if (colon == std::u16string_view::npos) return;
  // Schemes are ASCII: a letter that merely folds to an ASCII one (long s to
  // s) makes another scheme, not an http one.
  std::u16string scheme(address.substr(0, colon));
  for (char16_t& c : scheme) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (scheme != u"http" && scheme != u"https" && scheme != u"file") return;
  for (char16_t c : address) {
    if (c < 0x20 || c == 0x7F) return;
  }
  Hooks::OpenDocument(std::u16string(address));
}

}  // namespace TestGrammar
