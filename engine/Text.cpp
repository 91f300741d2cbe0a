#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "engine/UnicodeData.h"

namespace Text {

std::uint32_t CodePointAt(std::u16string_view text, std::size_t& i) {
  const std::uint32_t c = text[i];
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    ++i;
    return 0x10000 + ((c - 0xD800) << 10) + (text[i] - 0xDC00u);
  }
  if (c >= 0xD800 && c <= 0xDFFF) return 0xFFFD;
  return c;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t cp = CodePointAt(text, i);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    std::uint32_t min = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4, cp = b & 0x07, min = 0x10000;
    } else {
      len = 0;  // a stray continuation byte or an invalid lead byte
    }
    if (len > 1) {
      bool ok = i + len <= text.size();
      for (std::size_t k = 1; ok && k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) ok = false;
        else cp = (cp << 6) | (c & 0x3F);
      }
      if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
        len = 1;
      }
    } else if (len == 0) {
      cp = 0xFFFD;
      len = 1;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += len;
  }
  return out;
}

// note [case maps]
// FoldCase and UpperCase answer from two arrays over all 65,536 codes, built
// on first use from the case pairs of UnicodeData (the data the Unicode
// module loads), so that names compare the way the case closures of the
// automaton match, with or without Unicode::Setup having run. FoldCase gives
// a pair's LowerCharCode. UpperCase gives, for every code of a class of codes
// that fold alike, one capital of that class: the first of its pairs that is
// an upper-case letter, or its first pair when none is (Roman numerals,
// circled letters). So Upper(a) == Upper(b) exactly when Fold(a) == Fold(b),
// long s and the Kelvin sign become S and K, and iota becomes capital iota,
// not the combining ypogegrammeni that comes first in the table.
namespace {

struct CaseMaps {
  std::vector<char16_t> fold;
  std::vector<char16_t> upper;

  CaseMaps() : fold(0x10000), upper(0x10000) {
    for (std::size_t c = 0; c < fold.size(); ++c) fold[c] = upper[c] = static_cast<char16_t>(c);
    std::vector<bool> capitalChosen(0x10000, false);
    for (const auto& pair : UnicodeData::CasePairs()) {
      fold[pair.CharCode] = static_cast<char16_t>(pair.LowerCharCode);
      const bool unset = upper[pair.LowerCharCode] == pair.LowerCharCode;
      if (unset || (pair.Capital && !capitalChosen[pair.LowerCharCode])) {
        upper[pair.LowerCharCode] = static_cast<char16_t>(pair.CharCode);
        capitalChosen[pair.LowerCharCode] = pair.Capital;
      }
    }
    for (const auto& pair : UnicodeData::CasePairs()) upper[pair.CharCode] = upper[pair.LowerCharCode];
  }
};

const CaseMaps& Maps() {
  static const CaseMaps maps;
  return maps;
}

// For a folded code: c is a lower code of the case table.
bool HasUpperCase(char16_t c) { return Maps().upper[c] != c; }

}  // namespace

char16_t FoldCase(char16_t c) { return Maps().fold[c]; }

char16_t UpperCase(char16_t c) { return Maps().upper[c]; }

std::u16string Fold(std::u16string_view text) {
  const auto& fold = Maps().fold;
  std::u16string out(text);
  for (auto& c : out) c = fold[c];
  return out;
}

std::u16string Upper(std::u16string_view text) {
  const auto& upper = Maps().upper;
  std::u16string out(text);
  for (auto& c : out) c = upper[c];
  return out;
}

std::u16string Lower(std::u16string_view text) { return Fold(text); }

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  const auto& fold = Maps().fold;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && fold[a[i]] != fold[b[i]]) return false;
  }
  return true;
}

// note [name collation]
// Symbol names are sorted without regard to case, and that order fixes the
// symbol numbers stored in table files, so it must not depend on a locale.
// Characters compare one by one after case folding, by these weights: control
// codes first (by code), then punctuation in the fixed order of kPunctuation,
// then digits, then letters (by folded code, see IsCollationLetter), then
// every other character by code. A proper prefix sorts before the longer
// name. The order puts the terminals - ( ) * ::= ? | + = of the meta-language
// before any name that begins with a letter, in that order.
namespace {

constexpr std::u16string_view kPunctuation = u"'- !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

// c is folded. Latin-1 keeps its letters without case (sharp s, the ordinal
// indicators, micro sign); beyond it a letter is a lower code of the case
// table, so Greek, Cyrillic and Armenian names sort with the other names.
bool IsCollationLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0xAA || c == 0xB5 ||
         c == 0xBA || HasUpperCase(c);
}

std::uint32_t Weight(char16_t raw) {
  const char16_t c = FoldCase(raw);
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return c;  // control codes
  const auto p = kPunctuation.find(c);
  if (p != std::u16string_view::npos) return 0x10000 + static_cast<std::uint32_t>(p);
  if (c >= u'0' && c <= u'9') return 0x20000 + c;
  if (IsCollationLetter(c)) return 0x30000 + c;
  return 0x40000 + c;
}

}  // namespace

int CompareNames(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto wa = Weight(a[i]);
    const auto wb = Weight(b[i]);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::u16string FromInt(std::int64_t value) {
  const std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

std::u16string Trim(std::u16string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == u' ' || text[b] == u'\t')) ++b;
  while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
  return std::u16string(text.substr(b, e - b));
}

double LeadingNumber(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c == u' ' || c == u'\t') continue;
    if (c > 0x7F) break;
    ascii += static_cast<char>(c);
  }
  bool negative = false;
  std::size_t start = 0;
  if (start < ascii.size() && (ascii[start] == '+' || ascii[start] == '-')) {
    negative = ascii[start] == '-';
    ++start;
  }
  // Only digits or a point may follow (from_chars would also take "inf").
  if (start >= ascii.size() || !((ascii[start] >= '0' && ascii[start] <= '9') || ascii[start] == '.'))
    return 0;
  double value = 0;
  const char* first = ascii.data() + start;
  const auto result = std::from_chars(first, ascii.data() + ascii.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves value alone here; the magnitude is what matters.
    std::size_t mantissaEnd = start;
    while (mantissaEnd < ascii.size() && ascii[mantissaEnd] != 'e' && ascii[mantissaEnd] != 'E') ++mantissaEnd;
    const bool tiny = mantissaEnd + 1 < ascii.size() && ascii[mantissaEnd + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

}  // namespace Text
