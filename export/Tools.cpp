#include "export/Tools.h"

#include <array>
#include <set>

#include "engine/Text.h"
#include "engine/Utility.h"

// note [unique names]
// The outputs that need identifiers (the YACC export's tokens and rules, the
// web page's anchors) must never give two symbols one name, yet should keep
// the names that SymbolToIdentifier makes wherever they can. So the names are
// chosen in two passes. The first keeps every name that the output takes and
// that no earlier entry kept. The second changes the others, in order: each
// character outside ASCII letters, digits and "_" becomes "_" and its code in
// four or more upper-case hexadecimal digits, a digit first gets "_" put
// before it, an empty name becomes "_", and a name that the output still
// refuses or that is taken gets the separator and the first number from 1 on
// that makes it free. A changed name therefore never takes a name that
// another entry keeps.

namespace Tools {

namespace {

bool IsIdentifierChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

struct CharName {
  char16_t c;
  const char16_t* name;
};

// The printable ASCII characters that are neither letters nor digits, in the
// order they are tested.
constexpr std::array<CharName, 33> kCharNames{{
    {u' ', u"Space"},     {u'!', u"Exclam"},   {u'"', u"Quote"},     {u'#', u"Num"},       {u'$', u"Dollar"},
    {u'%', u"Percent"},   {u'&', u"Amp"},      {u'\'', u"Apost"},    {u'(', u"LParan"},    {u')', u"RParan"},
    {u'*', u"Times"},     {u'+', u"Plus"},     {u',', u"Comma"},     {u'-', u"Minus"},     {u'.', u"Dot"},
    {u'/', u"Div"},       {u':', u"Colon"},    {u';', u"Semi"},      {u'>', u"Gt"},        {u'=', u"Eq"},
    {u'<', u"Lt"},        {u'?', u"Question"}, {u'@', u"At"},        {u'[', u"LBracket"},  {u'\\', u"Backslash"},
    {u']', u"RBracket"},  {u'^', u"Caret"},    {u'_', u"UScore"},    {u'`', u"Accent"},    {u'{', u"LBrace"},
    {u'|', u"Pipe"},      {u'}', u"RBrace"},   {u'~', u"Tilde"},
}};

void AppendName(std::u16string& out, char16_t c) {
  for (const auto& row : kCharNames) {
    if (row.c == c) {
      out += row.name;
      return;
    }
  }
  out += c;
}

// The name with every character outside identifier characters encoded and a
// digit first behind "_".
std::u16string Encoded(std::u16string_view name) {
  std::u16string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (IsIdentifierChar(c)) {
      out += c;
    } else {
      const std::u16string hex = Utility::Hex2(static_cast<std::int32_t>(Text::CodePointAt(name, i)));
      out += u'_';
      out.append(hex.size() < 4 ? 4 - hex.size() : 0, u'0');
      out += hex;
    }
  }
  if (out.empty() || (out[0] >= u'0' && out[0] <= u'9')) out.insert(out.begin(), u'_');
  return out;
}

}  // namespace

std::vector<std::u16string> UniqueNames(const std::vector<std::u16string>& natural, const std::vector<bool>& wanted,
                                        bool (*acceptable)(std::u16string_view), std::u16string_view separator) {
  std::vector<std::u16string> names(natural.size());
  std::vector<bool> settled(natural.size(), false);
  std::set<std::u16string> taken;
  for (std::size_t i = 0; i < natural.size(); ++i) {
    if (i >= wanted.size() || !wanted[i]) {
      settled[i] = true;
    } else if (acceptable(natural[i]) && taken.insert(natural[i]).second) {
      names[i] = natural[i];
      settled[i] = true;
    }
  }
  for (std::size_t i = 0; i < natural.size(); ++i) {
    if (settled[i]) continue;
    const std::u16string base = Encoded(natural[i]);
    std::u16string name = base;
    for (std::int32_t n = 1; !acceptable(name) || taken.contains(name); ++n) {
      name = base + std::u16string(separator) + Utility::ValueText(n);
    }
    taken.insert(name);
    names[i] = std::move(name);
  }
  return names;
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

bool IsIdentifierText(std::u16string_view text) {
  for (char16_t c : text) {
    if (!IsIdentifierChar(c)) return false;
  }
  return true;
}

std::u16string CharacterName(std::u16string_view text) {
  if (text.size() != 1) return std::u16string(text);
  std::u16string out;
  AppendName(out, text[0]);
  return out;
}

std::u16string ProperCase(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool wordStart = true;
  for (char16_t c : text) {
    if (c == u' ') {
      out += c;
      wordStart = true;
    } else {
      out += wordStart ? Text::UpperCase(c) : Text::FoldCase(c);
      wordStart = false;
    }
  }
  return out;
}

std::u16string SymbolToIdentifier(std::u16string_view name, std::int32_t caseMode,
                                  std::u16string_view spaceReplacement, bool dropDashes) {
  name = TrimSpaces(name);
  if (name.empty()) return {};

  std::u16string out;
  out.reserve(name.size() * 2);
  if (IsIdentifierChar(name[0])) {
    out += name[0];
  } else {
    AppendName(out, name[0]);
  }
  for (char16_t c : name.substr(1)) {
    if (IsIdentifierChar(c)) {
      out += c;
    } else if (c == u'-' && dropDashes) {
      continue;
    } else if (c == u' ') {
      out += spaceReplacement;
    } else {
      AppendName(out, c);
    }
  }

  switch (caseMode) {
    case kCaseUpper:
      return Text::Upper(out);
    case kCaseLower:
      return Text::Lower(out);
    case kCaseProper:
      return ProperCase(out);
    default:
      return out;
  }
}

}  // namespace Tools
