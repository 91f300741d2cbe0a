#pragma once
// Small routines shared across the system: escaping for HTML and XML, colour
// and hexadecimal text, padding, splitting with quotes, file-name arithmetic,
// file existence and deletion, opening a document, a random integer and the
// wording of an elapsed time.
//
// Paths: "/" is the separator, and the name arithmetic (FileNameOf, FolderOf,
// ExtensionOf, RemoveExtension) also takes "\" as one. The file routines take
// a path as given, a relative one from the current folder. Nothing here throws;
// failures give false, "" or the documented code.
//
// The only state is the pseudo-random generator behind RandomInteger.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Text.h"
#include "engine/Value.h"

namespace Utility {

// #RRGGBB of a colour whose red is the low byte, then green, then blue.
std::u16string ColorToHTML(std::int32_t color);

// Text escaped for HTML. An empty text gives "&nbsp;" when emptyAsSpace is
// set; blanks become "&nbsp;" when blanksAsSpace is set. LF, CR LF and CR each
// become one "<br>".
std::u16string HTMLText(std::u16string_view text, bool emptyAsSpace, bool blanksAsSpace);

// Text escaped for XML: markup characters as entities, other characters
// outside " ".."~" as character references (a surrogate pair as one reference
// to its code point; a character XML 1.0 forbids as U+FFFD).
std::u16string XMLText(std::u16string_view text);

// Upper-case hexadecimal, at least two digits (10 gives 0A, 256 gives 100). A
// negative value is taken as its 16-bit pattern (-1 gives FFFF).
std::u16string Hex2(std::int32_t value);

// Low, High or a whole number between them, evenly. The generator starts from
// a fixed seed; Randomize seeds it (from the clock without an argument).
std::int32_t RandomInteger(std::int32_t low, std::int32_t high);
void Randomize();
void Randomize(std::uint32_t seed);
void Reset();  // the generator as at start-up

// Text followed (PadRight) or preceded (PadLeft) by blanks up to width
// characters; a longer text, or a negative width, leaves it unchanged.
std::u16string PadRight(std::u16string_view text, std::int32_t width);
std::u16string PadLeft(std::u16string_view text, std::int32_t width);

// The items of text between delimiters; see note [split] in Utility.cpp.
std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view delimiter, bool skipEmpty,
                                      std::u16string_view quoteOpen, std::u16string_view quoteClose);

// Deletes the file when FileExists finds it; every failure is ignored.
void DeleteFile(std::u16string_view path);
// True when path names an ordinary file (through links); a folder is no file.
bool FileExists(std::u16string_view path);
// True when folder ("" the current folder) holds an ordinary, not hidden file
// whose name equals name without regard to case.
bool FolderHasFile(std::u16string_view folder, std::u16string_view name);

// The text after the last separator; "" when the path ends in one.
std::u16string FileNameOf(std::u16string_view path);
// The text after the last "." of the file name; "" when it has none or ends
// in one ("/my.dir/file" has none).
std::u16string ExtensionOf(std::u16string_view path);
// The text before the last separator; the separator itself when it is the
// first character (the root); "" when there is none.
std::u16string FolderOf(std::u16string_view path);
// The path without the last "." of its file name and what follows it.
std::u16string RemoveExtension(std::u16string_view path);
// The folder of the running program, where its data files (vp.dat,
// bison.dat) lie; "" (the current folder) when it cannot be found.
std::u16string ProgramFolder();

// Asks the desktop to open file with its program (through Hooks::OpenDocument;
// no command line is ever made of it). A relative file is taken from folder
// when one is given. 100 on success; 2 when the file does not exist; 31 when
// nothing could open it.
std::int32_t ShellOpen(std::u16string_view file, std::u16string_view folder);

// "1 Hour 2 Minutes 3 Seconds": the whole seconds from start to end.
std::u16string ElapsedTimeText(std::chrono::system_clock::time_point start, std::chrono::system_clock::time_point end);

// The text of a value as the writers put it: texts unchanged, numbers in plain
// decimal, Booleans as True or False, nothing for empty values and objects.
std::u16string ValueText(const Value& value);
inline std::u16string ValueText(const std::u16string& text) { return text; }
inline std::u16string ValueText(std::u16string_view text) { return std::u16string(text); }
inline std::u16string ValueText(const char16_t* text) { return text != nullptr ? std::u16string(text) : std::u16string(); }
inline std::u16string ValueText(char16_t c) { return std::u16string(1, c); }
inline std::u16string ValueText(bool b) { return b ? u"True" : u"False"; }
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> &&
           !std::same_as<T, char32_t> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>)
std::u16string ValueText(T number) {
  return Text::FromInt(static_cast<std::int64_t>(number));
}
template <std::floating_point T>
std::u16string ValueText(T) = delete;  // no decimal form is defined for fractions

}  // namespace Utility
