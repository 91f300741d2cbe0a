/*
 * Builds the display text of a rule body symbol by symbol: expr, '+', term give "<expr> '+'
 * <term>".
 */
#include "yacc/YaccModel.h"

std::u16string YaccSymbol::Text() const {
  switch (Kind) {
    case 0: return u"<" + Name + u">";
    case 1: return Name;
    default: return {};
  }
}

std::u16string YaccRule::Definition() const {
  std::u16string out;
  for (const YaccSymbolPtr& s : Symbols.Items()) {
    if (!s) continue;
    // Testing the output, not a position, keeps null symbols from leaving a leading blank.
    if (!out.empty()) out += u' ';
    out += s->Text();
  }
  return out;
}
