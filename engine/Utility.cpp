/*
 * Turns values, colours and raw text into display, HTML and XML text, splits and pads strings,
 * takes paths apart, and asks the file system and the desktop about files. Most functions depend
 * only on their arguments; the random functions share one generator held by State(). Path
 * functions work on UTF-16 text and accept both slashes, and FsPath converts to UTF-8 just before
 * a file system call. File errors are not thrown from the error_code calls but end as false, an
 * empty text or a result code.
 */
#include "engine/Utility.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/Hooks.h"

// note [split]
// SplitText walks the text once, with an empty item and outside quotes:
// - inside quotes, quoteClose ends the item, which is added even when empty
//   (so "" on a command line is an empty argument);
// - outside quotes, delimiter ends the item, which is added unless it is empty
//   and skipEmpty is set; quoteOpen enters the quotes and keeps what the item
//   holds (x"y z" gives one item xy z);
// - any other character joins the item; at the end a non-empty item is added.
// An empty delimiter or quoteOpen never matches, and neither does an empty
// quoteClose, so an unclosed quote runs to the end of the text.

namespace Utility {

namespace {

// Reset goes back to this seed, so RandomInteger repeats the same sequence until Randomize is
// called.
constexpr std::uint32_t kStartSeed = 5489u;

struct UtilityState {
  std::mt19937 random{kStartSeed};
};

UtilityState& State() {
  static UtilityState state;
  return state;
}

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Position of the last separator, or npos.
std::size_t LastSeparator(std::u16string_view path) {
  // i runs one ahead of the index it tests, so the unsigned counter stops at 0 without wrapping
  // and an empty path gives npos.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i - 1;
  }
  return std::u16string_view::npos;
}

// Start of the file-name part of path.
std::size_t NameStart(std::u16string_view path) {
  const std::size_t sep = LastSeparator(path);
  // For a path ending in a separator this equals path.size(), which substr still accepts and
  // answers with an empty name.
  return sep == std::u16string_view::npos ? 0 : sep + 1;
}

// An empty what must not match: SplitText would advance by 0 and loop forever. pos must not exceed
// text.size(), or compare throws; a what longer than the remaining text simply differs.
bool StartsWithAt(std::u16string_view text, std::size_t pos, std::u16string_view what) {
  return !what.empty() && text.compare(pos, what.size(), what) == 0;
}

// Writes the code in decimal: 0x20AC becomes "&#8364;".
void AppendReference(std::u16string& out, std::uint32_t code) {
  out += u"&#";
  out += Text::FromInt(code);
  out += u';';
}

// Characters of XML 1.0: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF].
bool IsXmlChar(std::uint32_t cp) {
  if (cp < 0x20) return cp == 0x9 || cp == 0xA || cp == 0xD;
  if (cp <= 0xD7FF) return true;
  if (cp < 0xE000) return false;
  if (cp <= 0xFFFD) return true;
  return cp >= 0x10000 && cp <= 0x10FFFF;
}

std::filesystem::path FsPath(std::u16string_view path) { return std::filesystem::path(Text::ToUtf8(path)); }

// System calls end a path at the first NUL, so a text holding one would name a different file; the
// callers turn it away first.
bool HasNul(std::u16string_view text) { return text.find(u'\0') != std::u16string_view::npos; }

}  // namespace

// The lowest byte comes first in the result and the top byte is dropped: 0x00C08040 gives
// "#4080C0".
std::u16string ColorToHTML(std::int32_t color) {
  const auto c = static_cast<std::uint32_t>(color);
  return u"#" + Hex2(static_cast<std::int32_t>(c & 0xFF)) + Hex2(static_cast<std::int32_t>((c >> 8) & 0xFF)) +
         Hex2(static_cast<std::int32_t>((c >> 16) & 0xFF));
}

// Apostrophes pass through unchanged, so an attribute value built from the result needs double
// quotes around it.
std::u16string HTMLText(std::u16string_view text, bool emptyAsSpace, bool blanksAsSpace) {
  if (text.empty()) return emptyAsSpace ? u"&nbsp;" : u"";
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    switch (c) {
      case u'"':
        out += u"&quot;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'&':
        out += u"&amp;";
        break;
      case 0x95:
        out += u"&middot;";
        break;
      case 13:
        // Skipping the LF here keeps the next pass from adding a second break: CR LF CR LF gives
        // two breaks, not four.
        if (i + 1 < text.size() && text[i + 1] == 10) ++i;  // CR LF is one break
        out += u"<br>";
        break;
      case 10:
        out += u"<br>";
        break;
      case 0xA0:
        out += u"&nbsp;";
        break;
      case u' ':
        // Browsers collapse a run of plain blanks into one; blanksAsSpace keeps each of them
        // visible.
        out += blanksAsSpace ? u"&nbsp;" : u" ";
        break;
      default:
        // CR, LF and the blank have their own cases above, so the low range here means the other
        // control characters, such as a tab, written "&#9;".
        if (c <= 32 || c >= 128) {
          AppendReference(out, Text::CodePointAt(text, i));
        } else {
          out += c;
        }
        break;
    }
  }
  return out;
}

std::u16string XMLText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    switch (c) {
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'&':
        out += u"&amp;";
        break;
      case u'"':
        out += u"&quot;";
        break;
      default:
        // Tabs and line ends become references too, since an XML parser turns the bare characters
        // into blanks inside attribute values.
        if (c < 32 || c > 126) {
          const std::uint32_t cp = Text::CodePointAt(text, i);
          // XML 1.0 forbids the excluded characters even as references, so one such as code 1 is
          // replaced by "&#65533;" to keep the document well-formed.
          AppendReference(out, IsXmlChar(cp) ? cp : 0xFFFDu);
        } else {
          out += c;
        }
        break;
    }
  }
  return out;
}

std::u16string Hex2(std::int32_t value) {
  // A negative value keeps its low 16 bits, so -1 gives "FFFF".
  std::uint32_t v = value < 0 ? static_cast<std::uint32_t>(value) & 0xFFFFu : static_cast<std::uint32_t>(value);
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string digits;
  // Digits are found lowest first and inserted at the front. The loop runs at least once, so 0
  // yields a digit and is then padded to "00"; 10 gives "0A" and 300 gives "12C", as two digits
  // are a minimum, not a limit.
  do {
    digits.insert(digits.begin(), kDigits[v & 15]);
    v >>= 4;
  } while (v != 0);
  if (digits.size() == 1) digits.insert(digits.begin(), u'0');
  return digits;
}

std::int32_t RandomInteger(std::int32_t low, std::int32_t high) {
  // Bounds may come in either order; after the swap count is at least 1.
  if (high < low) std::swap(low, high);
  // A fraction from 0 up to but not including 1, times the count of choices;
  // 64-bit so that the widest range cannot overflow.
  const double fraction = static_cast<double>(State().random()) / 4294967296.0;
  const auto count = static_cast<std::int64_t>(high) - low + 1;
  // For 1 to 6 count is 6, so a fraction of 0.5 gives offset 3 and the result 4. The cap below
  // keeps the result from passing high.
  auto offset = static_cast<std::int64_t>(fraction * static_cast<double>(count));
  offset = std::min(offset, count - 1);
  return static_cast<std::int32_t>(low + offset);
}

void Randomize() {
  // The cast keeps the low 32 bits of the clock count, the part that changes fastest.
  Randomize(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Randomize(std::uint32_t seed) { State().random.seed(seed); }

void Reset() { State() = UtilityState{}; }

std::u16string PadRight(std::u16string_view text, std::int32_t width) {
  std::u16string out(text);
  // A text already as wide as width, or a width of 0 or less, comes back whole; nothing is cut.
  // Width counts UTF-16 units.
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) out.append(static_cast<std::size_t>(width) - out.size(), u' ');
  return out;
}

std::u16string PadLeft(std::u16string_view text, std::int32_t width) {
  std::u16string out(text);
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) out.insert(0, static_cast<std::size_t>(width) - out.size(), u' ');
  return out;
}

std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view delimiter, bool skipEmpty,
                                      std::u16string_view quoteOpen, std::u16string_view quoteClose) {
  std::vector<std::u16string> items;
  std::u16string item;
  bool inQuotes = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (inQuotes) {
      if (StartsWithAt(text, pos, quoteClose)) {
        items.push_back(std::move(item));
        // A moved-from string has an unspecified value, so it is cleared before it collects the
        // next item.
        item.clear();
        pos += quoteClose.size();
        inQuotes = false;
        continue;
      }
    } else if (StartsWithAt(text, pos, delimiter)) {
      if (!(item.empty() && skipEmpty)) items.push_back(item);
      item.clear();
      pos += delimiter.size();
      continue;
    } else if (StartsWithAt(text, pos, quoteOpen)) {
      pos += quoteOpen.size();
      inQuotes = true;
      continue;
    }
    item += text[pos];
    ++pos;
  }
  // A delimiter at the very end adds no empty item: "a,b," gives a and b, while "a,,b" can give an
  // empty one between them.
  if (!item.empty()) items.push_back(std::move(item));
  return items;
}

void DeleteFile(std::u16string_view path) {
  // remove would also delete an empty folder; this check limits it to regular files. A failed
  // removal goes unreported.
  if (!FileExists(path)) return;
  std::error_code ec;
  std::filesystem::remove(FsPath(path), ec);
}

bool FileExists(std::u16string_view path) {
  if (path.empty() || HasNul(path)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(FsPath(path), ec);
}

// Looks only at the folder itself, not below it, and ignores case, which a plain FileExists leaves
// to the file system. An empty folder means the current one; a folder that cannot be opened gives
// false.
bool FolderHasFile(std::u16string_view folder, std::u16string_view name) {
  if (name.empty() || HasNul(folder) || HasNul(name)) return false;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : FsPath(folder), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::u16string found = Text::FromUtf8(it->path().filename().string());
    if (found.empty() || found[0] == u'.') continue;  // hidden
    // A separate error code lets an unreadable entry be skipped without ending the loop, which
    // stops on ec.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (Text::EqualNoCase(found, name)) return true;
  }
  return false;
}

std::u16string FileNameOf(std::u16string_view path) { return std::u16string(path.substr(NameStart(path))); }

std::u16string ExtensionOf(std::u16string_view path) {
  const std::u16string_view name = path.substr(NameStart(path));
  // Searching only the name keeps a dot in a folder from counting: "a.b/c" has no extension, and
  // "x.tar.gz" has "gz".
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) return {};
  return std::u16string(name.substr(dot + 1));
}

std::u16string FolderOf(std::u16string_view path) {
  const std::size_t sep = LastSeparator(path);
  if (sep == std::u16string_view::npos) return {};
  if (sep == 0) return std::u16string(path.substr(0, 1));  // the root keeps its separator
  return std::u16string(path.substr(0, sep));
}

std::u16string RemoveExtension(std::u16string_view path) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.substr(start).rfind(u'.');
  if (dot == std::u16string_view::npos) return std::u16string(path);
  // dot counts from the start of the name, so start is added back: for "a.b/c.txt" start is 4 and
  // dot 1, leaving "a.b/c".
  return std::u16string(path.substr(0, start + dot));
}

std::u16string ProgramFolder() {
  std::error_code ec;
  // On Linux this link leads to the running executable, whatever the current folder is.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::u8string folder = exe.parent_path().u8string();
  return Text::FromUtf8(std::string_view(reinterpret_cast<const char*>(folder.data()), folder.size()));
}

std::int32_t ShellOpen(std::u16string_view file, std::u16string_view folder) {
  constexpr std::int32_t kOpened = 100, kFileNotFound = 2, kNoHandler = 31;
  if (file.empty() || HasNul(file) || HasNul(folder)) return kFileNotFound;
  std::filesystem::path target = FsPath(file);
  // An absolute file ignores folder; a relative one without a folder is taken from the current
  // folder.
  if (target.is_relative() && !folder.empty()) target = FsPath(folder) / target;
  std::error_code ec;
  if (!std::filesystem::exists(target, ec)) return kFileNotFound;
  // The handler gets a full path, so it need not share this process's current folder; if that
  // fails, target is passed as it stands.
  const std::filesystem::path full = std::filesystem::absolute(target, ec);
  if (!ec) target = full;
  return Hooks::OpenDocument(Text::FromUtf8(target.string())) ? kOpened : kNoHandler;
}

std::u16string ElapsedTimeText(std::chrono::system_clock::time_point start, std::chrono::system_clock::time_point end) {
  const std::int64_t s = std::chrono::duration_cast<std::chrono::seconds>(end - start).count();
  // Hours are not split into days: 3725 seconds give "1 Hour 2 Minutes 5 Seconds", and 90000 give
  // "25 Hours 0 Minutes 0 Seconds".
  const std::int64_t h = s / 3600, m = (s / 60) % 60, r = s % 60;
  auto part = [](std::int64_t n, const char16_t* one, const char16_t* many) {
    return Text::FromInt(n) + u" " + (n == 1 ? one : many);
  };
  return part(h, u"Hour", u"Hours") + u" " + part(m, u"Minute", u"Minutes") + u" " + part(r, u"Second", u"Seconds");
}

std::u16string ValueText(const Value& value) {
  if (const auto* s = std::get_if<std::u16string>(&value)) return *s;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Text::FromInt(*i);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? u"True" : u"False";
  // Any other kind of value, such as a held object, gives an empty text.
  return {};
}

}  // namespace Utility
