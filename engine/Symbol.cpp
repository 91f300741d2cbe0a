#include "engine/Symbol.h"

#include "engine/ParserBase.h"
#include "engine/Text.h"

std::u16string Symbol::Text() const {
  switch (kind_) {
    case SymbolKindNonterminal:
      return u"<" + name_ + u">";
    case SymbolKindTerminal:
      return ParserBase::TerminalText(name_);
    default:
      return u"(" + name_ + u")";
  }
}

bool Symbol::IsEqual(const Symbol& other) const {
  return kind_ == other.kind_ && Text::EqualNoCase(name_, other.name_);
}

bool Symbol::UsesDFA() const {
  switch (kind_) {
    case SymbolKindTerminal:
    case SymbolKindWhitespace:
    case SymbolKindCommentStart:
    case SymbolKindCommentEnd:
    case SymbolKindCommentLine:
      return true;
    default:
      return false;
  }
}

std::int32_t SymbolList::MemberIndex(const Symbol& theSymbol) const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    const Symbol* s = Get(i);
    if (s && s->IsEqual(theSymbol)) return i;
  }
  return -1;
}
