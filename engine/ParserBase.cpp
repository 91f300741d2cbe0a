#include "engine/ParserBase.h"

namespace ParserBase {

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::u16string TerminalText(std::u16string_view name) {
  if (name == u"-") return u"'-'";
  bool needsQuotes = false;
  std::u16string doubled;
  doubled.reserve(name.size());
  for (char16_t c : name) {
    if (!IsLetter(c) && c != u'\'' && c != u'-') needsQuotes = true;
    doubled += c;
    if (c == u'\'') doubled += u'\'';
  }
  return needsQuotes ? u"'" + doubled + u"'" : doubled;
}

}  // namespace ParserBase
