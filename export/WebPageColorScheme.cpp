/*
 * Turns a colour scheme into the text of a scheme file and back, and finds, loads and saves those
 * files. SchemeFileText and ParseSchemeFile both walk the table kFields, so a colour listed there
 * is written and read under the same key. On loading, LoadPresets lists the two folders and sends
 * each file through ReadSchemeFile, ParseSchemeFile and ParseRGB. A new scheme is saved the other
 * way round: SaveFolder picks a folder, SchemeFilePath makes the path, and SaveSchemeFile writes
 * to the scheme's FileName, which has to be set before the call.
 */
#include "export/WebPageColorScheme.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "export/Tools.h"
#include "shell/ErrorReporter.h"
#include "testing/TestFiles.h"
#include "testing/TestGrammarPaths.h"
#include "ui/PrinterControl.h"

namespace ColorSchemes {

namespace {

// The colour fields with their keys, in file order.
struct ColourField {
  std::u16string_view key;  // as written, padded to 24 in the file
  // Pointer to member, so one loop can read or set whichever colour the row names.
  std::int32_t WebPageColorScheme::*field;
};

// The order matters beyond the file's look: SchemeFileText starts its blocks at rows 0, 4 and 8,
// so a row added or moved here shifts them. A colour left out would keep its default after
// loading.
constexpr ColourField kFields[] = {
    {u"Background Color", &WebPageColorScheme::BackgroundColor},
    {u"Header Border Color", &WebPageColorScheme::HeaderBorderColor},
    {u"Header Text Color", &WebPageColorScheme::HeaderTextColor},
    {u"Header Back Color", &WebPageColorScheme::HeaderBackColor},
    {u"Section Text Color", &WebPageColorScheme::SectionTextColor},
    {u"Text Color", &WebPageColorScheme::DefaultTextColor},
    {u"Terminal Text Color", &WebPageColorScheme::TerminalColor},
    {u"Nonterminal text Color", &WebPageColorScheme::NonterminalColor},
    {u"Table Border Color", &WebPageColorScheme::TableBorderColor},
    {u"Table Title Text Color", &WebPageColorScheme::TableTitleTextColor},
    {u"Table Title Back Color", &WebPageColorScheme::TableTitleBackColor},
    {u"Table Column Text Color", &WebPageColorScheme::TableColumnTextColor},
    {u"Table Column Back Color", &WebPageColorScheme::TableColumnBackColor},
    {u"Table Gridline Color", &WebPageColorScheme::TableGridLineColor},
    {u"Table Body Back Color", &WebPageColorScheme::TableBodyBackColor},
};

// The padding is for the eye only; ParseSchemeFile cuts at the first "=" and trims both sides.
std::u16string KeyLine(std::u16string_view key, std::u16string_view value) {
  return Utility::PadRight(key, 24) + u"= " + std::u16string(value) + u"\r\n";
}

// Finds out by trying: a probe file is created and removed again. A missing folder gives false and
// is not created here.
bool CanCreateFileIn(const std::u16string& folder) {
  std::error_code ec;
  const std::filesystem::path dir(Text::ToUtf8(folder));
  if (!std::filesystem::is_directory(dir, ec)) return false;
  const std::filesystem::path probe = dir / ".vorn-write-test.tmp";
  {
    // The inner block closes the probe before it is removed, because Windows does not delete a
    // file that is still open this way.
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace

WebPageColorScheme DefaultScheme() {
  WebPageColorScheme scheme;
  scheme.Name = kDefaultName;
  return scheme;
}

std::uint8_t ClampByte(std::int16_t value) {
  return static_cast<std::uint8_t>(std::clamp<std::int16_t>(value, 0, 255));
}

// Adds the parts up with the factors 1, 256 and 65536. "64, 80, 128" gives 64 + 20480 + 8388608 =
// 8409152. One bad part makes the whole colour grey, so no half-read colour comes out.
std::int32_t ParseRGB(std::u16string_view text) {
  constexpr std::int32_t kGrey = 128 + 256 * 128 + 65536 * 128;
  const auto parts = Utility::SplitText(text, u",", false, u"", u"");
  if (parts.size() != 3) return kGrey;
  std::int32_t colour = 0;
  std::int32_t shift = 1;
  for (const auto& part : parts) {
    // The whole part must be one number.
    std::string digits = Text::ToUtf8(Tools::TrimSpaces(part));
    // from_chars takes a minus sign but no plus sign, so one leading plus is dropped first.
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    // Testing ptr against end refuses trailing text: "12x" stops at the x, and "1e3" at the e
    // because the format is fixed. from_chars also reads "inf" and "nan", which isfinite turns
    // away.
    if (digits.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return kGrey;
    value = PrinterControl::RoundHalfEven(value);
    // The range is tested before the cast to 16 bits, which could not hold a larger value. So 300
    // is clamped to 255, but 40000 makes the colour grey.
    if (value < -32768 || value > 32767) return kGrey;
    colour += ClampByte(static_cast<std::int16_t>(value)) * shift;
    shift *= 256;
  }
  return colour;
}

// Undoes the sum of ParseRGB by masking one byte at a time: 8409152 gives "64, 80, 128". Bits
// above the lowest 24 are ignored.
std::u16string FormatRGB(std::int32_t colour) {
  return Utility::ValueText(colour & 255) + u", " + Utility::ValueText((colour & 65280) / 256) + u", " +
         Utility::ValueText((colour & 16711680) / 65536);
}

std::u16string SchemeFileText(const WebPageColorScheme& scheme) {
  std::u16string section = scheme.Name;
  // The reader ends the section name at the first "]", so the name goes there without any. The
  // Name line below keeps it in full and, being read later, wins: "a]b" is written as "[ab]" and
  // read back as "a]b".
  std::erase(section, u']');
  std::u16string out = u"[" + section + u"]\r\n";
  out += KeyLine(u"Name", scheme.Name);
  out += KeyLine(u"Comment", scheme.Comment);
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    if (i == 0 || i == 4 || i == 8) out += u"\r\n";
    out += KeyLine(kFields[i].key, FormatRGB(scheme.*kFields[i].field));
  }
  return out;
}

// Goes line by line, a later line overriding an earlier one. Unknown keys and lines without "="
// are passed over, and a colour that is not mentioned keeps the default of a new record.
std::optional<WebPageColorScheme> ParseSchemeFile(std::u16string_view text) {
  WebPageColorScheme scheme;
  std::size_t start = 0;
  // With "<=" the text after the last line break is looked at too, even when empty; start then
  // becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = text.substr(start, end - start);
    if (!line.empty() && line[0] == u'[') {
      const auto close = line.find(u']');
      if (close != std::u16string_view::npos && close >= 1) scheme.Name = std::u16string(line.substr(1, close - 1));
    } else {
      const auto eq = line.find(u'=');
      if (eq != std::u16string_view::npos && eq > 0) {
        const std::u16string key = Text::Upper(Tools::TrimSpaces(line.substr(0, eq)));
        const std::u16string value(Tools::TrimSpaces(line.substr(eq + 1)));
        if (key == u"NAME") {
          scheme.Name = value;
        } else if (key == u"COMMENT") {
          scheme.Comment = value;
        } else {
          for (const auto& f : kFields) {
            if (key == Text::Upper(f.key)) scheme.*f.field = ParseRGB(value);
          }
        }
      }
    }
    // Steps over the LF of a CR LF pair, so the pair ends one line; a lone CR or LF ends a line as
    // well.
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  if (scheme.Name.empty()) return std::nullopt;
  return scheme;
}

std::optional<WebPageColorScheme> ReadSchemeFile(std::u16string_view fileName) {
  std::u16string text;
  // A file that cannot be opened leaves no text, and a text without a name
  // is no scheme; a read that fails part way keeps the lines read so far.
  ReadTextFileLines(fileName, text);
  auto scheme = ParseSchemeFile(text);
  if (scheme) scheme->FileName = fileName;
  return scheme;
}

bool SaveSchemeFile(const WebPageColorScheme& scheme) {
  TextStream stream;
  if (!stream.OpenFile(scheme.FileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  stream.WriteText(SchemeFileText(scheme));
  return stream.CloseFile();
}

std::u16string ProgramSchemeFolder() { return ErrorReporter::ProgramFolder() + u"/Colors"; }

std::u16string UserSchemeFolder() { return ErrorReporter::UserDataFolder() + u"/Colors"; }

std::u16string SaveFolder() {
  const std::u16string program = ProgramSchemeFolder();
  if (CanCreateFileIn(program)) return program;
  const std::u16string user = UserSchemeFolder();
  std::error_code ec;
  // The error code is not looked at, since the probe in the next statement decides whether the
  // folder can be used.
  std::filesystem::create_directories(std::filesystem::path(Text::ToUtf8(user)), ec);
  return CanCreateFileIn(user) ? user : std::u16string();
}

std::u16string SchemeFilePath(std::u16string_view folder, std::u16string_view name) {
  const std::u16string safe = TestGrammar::SafeFileName(name);
  if (Tools::TrimSpaces(safe).empty()) return {};
  return std::u16string(folder) + u"/" + safe + u".ini";
}

std::vector<WebPageColorScheme> LoadPresets() {
  std::vector<WebPageColorScheme> schemes{DefaultScheme()};
  const std::u16string program = ProgramSchemeFolder();
  const std::u16string user = UserSchemeFolder();
  std::vector<std::u16string> folders{program};
  // When both folders are the same path, its schemes are loaded once.
  if (user != program) folders.push_back(user);
  for (const std::u16string& folder : folders) {
    std::vector<std::u16string> files;
    TestGrammar::ListTestFiles(folder, u"*.ini", files);
    for (const std::u16string& file : files) {
      if (auto scheme = ReadSchemeFile(folder + u"/" + file)) {
        schemes.push_back(std::move(*scheme));
      }
    }
  }
  return schemes;
}

// The pointer refers into the caller's vector and is valid only until that vector is changed or
// destroyed. With the list of LoadPresets, the built-in scheme wins over a file of the same name,
// and a program scheme over a user's.
const WebPageColorScheme* FindScheme(const std::vector<WebPageColorScheme>& schemes, std::u16string_view name) {
  for (const auto& scheme : schemes) {
    if (Text::EqualNoCase(scheme.Name, name)) return &scheme;
  }
  return nullptr;
}

}  // namespace ColorSchemes
