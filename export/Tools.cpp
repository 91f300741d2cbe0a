#include "export/Tools.h"

#include <array>

#include "engine/Text.h"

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

}  // namespace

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
  const auto first = name.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(u' ') - first + 1);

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
