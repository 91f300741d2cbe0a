#pragma once
// The ParserBase module: small routines shared by the table model, the
// displays and the compiler. The module spans several files; this header
// holds the terminal-name routines. (The character display routines are in
// CharacterDisplay.h, the engine object GrammarTables in VORNParser.h.)

#include <string>
#include <string_view>

namespace ParserBase {

// A letter here is A to Z in either case only.
bool IsLetter(char16_t c);

// The display text of a terminal's name: quoted when any character is not a
// letter, apostrophe or dash, with apostrophes doubled; "-" alone is '-'.
std::u16string TerminalText(std::u16string_view name);

}  // namespace ParserBase
