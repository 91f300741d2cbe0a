#include "engine/VORNParser.h"

#include "engine/Text.h"

VORNParser::VORNParser() = default;
VORNParser::~VORNParser() = default;

std::u16string VORNParser::Parameter(std::u16string_view name) const {
  const std::u16string key = Text::Upper(name);
  if (key == u"NAME") return name_;
  if (key == u"VERSION") return version_;
  if (key == u"AUTHOR") return author_;
  if (key == u"ABOUT") return about_;
  if (key == u"START SYMBOL") return startSymbol_;
  if (key == u"CASE SENSITIVE") return caseSensitive_;
  return u"";
}

void VORNParser::SetParameter(std::u16string_view name, std::u16string value) {
  const std::u16string key = Text::Upper(name);
  if (key == u"NAME") name_ = std::move(value);
  else if (key == u"VERSION") version_ = std::move(value);
  else if (key == u"AUTHOR") author_ = std::move(value);
  else if (key == u"ABOUT") about_ = std::move(value);
  else if (key == u"START SYMBOL") startSymbol_ = std::move(value);
  else if (key == u"CASE SENSITIVE") caseSensitive_ = std::move(value);
}

SymbolPtr VORNParser::SymbolByKind(std::int32_t kind) const {
  for (const auto& s : symbols_) {
    if (s && s->Kind() == kind) return s;
  }
  return nullptr;
}

namespace ParserBase {
VORNParser& GrammarTables() {
  static VORNParser engine;
  return engine;
}
}  // namespace ParserBase
