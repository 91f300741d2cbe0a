#pragma once
// The colour schemes of the web page: fifteen colours, each r + 256 g +
// 65536 b, and the scheme files that keep them (one "<safe name>.ini" per
// scheme in a folder "Colors"). The built-in scheme "(Default)" is a new
// record and is never stored.
//
// Scheme folders: the "Colors" folder of the program folder, and the one of
// the user's data folder where new schemes go when the program's cannot be
// written (ErrorReporter's two folders). Neither is required to exist.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WebPageColorScheme {
  std::u16string FileName;  // full path of its file; "" for the built-in one
  bool Locked = false;      // may not be deleted
  std::u16string Name;      // compared without regard to case
  std::u16string Comment;
  std::int32_t BackgroundColor = 0xFFFFFF;
  std::int32_t HeaderTextColor = 0xFFFFFF;
  std::int32_t HeaderBackColor = 64 + 256 * 80 + 65536 * 128;
  std::int32_t HeaderBorderColor = 32 + 256 * 48 + 65536 * 64;
  std::int32_t SectionTextColor = 32 + 256 * 32 + 65536 * 32;
  std::int32_t TerminalColor = 0;
  std::int32_t NonterminalColor = 48 + 256 * 64 + 65536 * 128;
  std::int32_t DefaultTextColor = 0;
  std::int32_t TableBorderColor = 32 + 256 * 48 + 65536 * 64;
  std::int32_t TableTitleTextColor = 0xFFFFFF;
  std::int32_t TableTitleBackColor = 64 + 256 * 80 + 65536 * 128;
  std::int32_t TableColumnTextColor = 64 + 256 * 64 + 65536 * 64;
  std::int32_t TableColumnBackColor = 224 + 256 * 224 + 65536 * 224;
  std::int32_t TableGridLineColor = 192 + 256 * 192 + 65536 * 192;
  std::int32_t TableBodyBackColor = 0xFFFFFF;

  bool operator==(const WebPageColorScheme&) const = default;
};

namespace ColorSchemes {

inline constexpr std::u16string_view kDefaultName = u"(Default)";

// The built-in scheme: a new record named "(Default)".
WebPageColorScheme DefaultScheme();

// "r, g, b" to a colour: three comma-separated whole numbers (blanks around
// them allowed, fractions rounded half to even), each clamped to 0..255; grey
// 128, 128, 128 for anything else.
std::int32_t ParseRGB(std::u16string_view text);
std::u16string FormatRGB(std::int32_t colour);
std::uint8_t ClampByte(std::int16_t value);

// The 21 lines of a scheme file, CR LF after each.
std::u16string SchemeFileText(const WebPageColorScheme& scheme);
// A scheme from a file's text; nothing when the text names no scheme.
std::optional<WebPageColorScheme> ParseSchemeFile(std::u16string_view text);
// The scheme of a file, FileName set; nothing when it cannot be read or names
// no scheme.
std::optional<WebPageColorScheme> ReadSchemeFile(std::u16string_view fileName);
// Writes the scheme to its FileName; the old file stays unless the new one
// was written whole. True when written.
bool SaveSchemeFile(const WebPageColorScheme& scheme);

// The program's and the user's "Colors" folders.
std::u16string ProgramSchemeFolder();
std::u16string UserSchemeFolder();
// Where a new scheme goes: the program's folder when a file can be created
// there, else the user's (made when missing); "" when neither can be written.
std::u16string SaveFolder();
// folder + "/" + the name made safe + ".ini"; "" when nothing of the name is
// left once made safe.
std::u16string SchemeFilePath(std::u16string_view folder, std::u16string_view name);

// The built-in scheme, then the schemes of the program's folder, then those
// of the user's folder, each folder's ordinary, not hidden files by name.
std::vector<WebPageColorScheme> LoadPresets();
// The first scheme of that name without regard to case, or nullptr.
const WebPageColorScheme* FindScheme(const std::vector<WebPageColorScheme>& schemes, std::u16string_view name);

}  // namespace ColorSchemes
