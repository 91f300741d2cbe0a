/*
 * Returns the symbol's name by reference, so the empty fallback is static.
 */
#include "engine/Token.h"

const std::u16string& Token::Name() const {
  static const std::u16string kNone;
  return symbol_ ? symbol_->Name() : kNone;
}
