#pragma once
// The text that the new-grammar wizard writes from its choices: the
// parameters, the sets, the terminals and the rules of a starter grammar, each
// section under a comment heading, every line ended by CR LF.

#include <cstdint>
#include <string>

namespace GrammarWizard {

enum IdentifierStyle : std::int32_t { kIDNone = 0, kIDBasic = 1, kIDStandard = 2, kIDCOBOL = 3 };
enum ExpressionStyle : std::int32_t { kExpNone = 0, kExpMathOnly = 1, kExpFull = 2 };

// The texts of the two lists of the strings step.
inline constexpr char16_t kNoEscape[] = u"(None)";

// The choices with the wizard's defaults.
struct Choices {
  bool LineBased = false;
  IdentifierStyle Identifiers = kIDStandard;
  bool Strings = true;
  std::u16string Delimiter = u"\"";  // the double quote or the apostrophe
  std::u16string Escape = kNoEscape;  // "(None)" or the backslash
  ExpressionStyle Expressions = kExpNone;
};

std::u16string GenerateGrammar(const Choices& choices);

}  // namespace GrammarWizard
