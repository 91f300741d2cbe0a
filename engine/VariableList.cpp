#include "engine/VariableList.h"

#include <cmath>
#include <string>

#include "engine/Text.h"
#include "engine/Utility.h"

// note [InsertVars]
// The source is copied character by character. Where SectionStart matches, a
// section begins: up to three fields (0 the value, 1 the width, 2 the
// alignment) separated by SubSectionSep, ended by SectionEnd, or after one
// token when SectionEnd is empty. A field is built from tokens: a literal
// (between LiteralStart and LiteralEnd) or a number goes in unchanged, and so
// does anything in the alignment field; any other token is a variable name
// whose value goes in. The value is then padded with blanks to the width,
// left, right or centred by the alignment's first letter, and never cut.
//
// Whatever follows a fourth field is not read: the scan steps over the
// length of SectionEnd from where the third separator left it, as stored
// templates expect.
//
// Widths are capped at kMaxWidth so that a stray huge number in a template
// cannot ask for gigabytes of blanks. Positions are std::size_t: texts of any
// length expand.

namespace {

constexpr std::int32_t kMaxWidth = 32767;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Plain decimal numbers: optional sign, digits with an optional decimal
// point, optional exponent; blanks around allowed.
bool IsNumber(std::u16string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  bool digits = false;
  while (i < n && IsDigit(text[i])) ++i, digits = true;
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool exponentDigits = false;
    while (i < n && IsDigit(text[i])) ++i, exponentDigits = true;
    if (!exponentDigits) return false;
  }
  while (i < n && IsBlank(text[i])) ++i;
  return i == n;
}

// Nearest integer, a half going to the even neighbour, capped at kMaxWidth
// (negative widths pad nothing, so they all read as 0).
std::int32_t WidthOf(std::u16string_view field) {
  const double x = Text::LeadingNumber(field);
  if (!(x > 0)) return 0;
  if (x >= kMaxWidth) return kMaxWidth;
  double whole = std::floor(x);
  const double fraction = x - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::int32_t>(whole);
}

void AppendBlanks(std::u16string& out, std::int32_t count) {
  if (count > 0) out.append(static_cast<std::size_t>(count), u' ');
}

}  // namespace

bool VariableList::MatchAt(std::u16string_view source, std::size_t position, std::u16string_view delimiter) {
  if (delimiter.empty() || position > source.size() || source.size() - position < delimiter.size()) return false;
  return Text::EqualNoCase(source.substr(position, delimiter.size()), delimiter);
}

std::u16string VariableList::InsertVars(std::u16string_view source) const {
  std::u16string out;
  out.reserve(source.size());
  const std::size_t n = source.size();
  std::size_t pos = 0;
  while (pos < n) {
    if (!MatchAt(source, pos, sectionStart_)) {
      const char16_t c = source[pos];
      out += (c == u'\'' && singleToDoubleQuotes_) ? u'"' : c;
      ++pos;
      continue;
    }

    std::u16string fields[3];
    std::size_t field = 0;
    bool finished = false;
    pos += sectionStart_.size();
    while (!MatchAt(source, pos, sectionEnd_) && pos < n && !finished && field <= 2) {
      std::u16string_view token;
      bool literal = false;
      if (MatchAt(source, pos, literalStart_)) {
        literal = true;
        pos += literalStart_.size();
        const std::size_t start = pos;
        while (pos < n && !MatchAt(source, pos, literalEnd_)) ++pos;
        token = source.substr(start, pos - start);
        pos += literalEnd_.size();
      } else {
        const std::size_t start = pos;
        while (pos < n && !MatchAt(source, pos, subSectionSep_) && !MatchAt(source, pos, literalStart_) &&
               !MatchAt(source, pos, sectionEnd_))
          ++pos;
        token = source.substr(start, pos - start);
      }
      if (!token.empty()) {
        if (literal || field == 2 || IsNumber(token)) fields[field] += token;
        else fields[field] += ValueByName(Text::Trim(token));
      }
      if (sectionEnd_.empty()) {
        finished = true;
      } else if (MatchAt(source, pos, subSectionSep_)) {
        pos += subSectionSep_.size();
        ++field;
      }
    }
    pos += sectionEnd_.size();

    const std::u16string& value = fields[0];
    const std::int32_t width = WidthOf(fields[1]);
    const auto length = static_cast<std::int64_t>(value.size());
    std::u16string alignment = fields[2];
    if (width <= length) alignment.clear();
    else if (alignment.empty()) alignment = u"L";
    const std::int32_t pad = width > length ? static_cast<std::int32_t>(width - length) : 0;
    switch (alignment.empty() ? u'\0' : Text::UpperCase(alignment[0])) {
      case u'L':
        out += value;
        AppendBlanks(out, pad);
        break;
      case u'R':
        AppendBlanks(out, pad);
        out += value;
        break;
      case u'C':
        AppendBlanks(out, pad / 2);
        out += value;
        AppendBlanks(out, pad - pad / 2);
        break;
      default:
        out += value;
        break;
    }
  }
  return out;
}

std::int32_t VariableList::Add(std::u16string_view name, const ::Value& value, std::u16string_view comment) {
  const std::int32_t existing = VariableIndex(name);
  if (existing >= 0) return existing;
  items_.push_back(std::make_shared<Variable>(std::u16string(name), value, std::u16string(comment)));
  return Count() - 1;
}

void VariableList::AddVariables(const VariableList& list) {
  // Copy the list of references first: list may be this very list.
  const std::vector<VariablePtr> others = list.items_;
  for (const auto& v : others) Add(v->Name, v->Value, v->Comment);
}

void VariableList::ClearValues() {
  for (auto& v : items_) v->Value = std::u16string();
}

VariablePtr VariableList::Member(const ::Value& index) {
  std::int32_t position = -1;
  std::u16string name;
  if (const auto* text = std::get_if<std::u16string>(&index)) {
    name = *text;
    position = VariableIndex(name);
  } else if (IsObject(index)) {
    return nullptr;
  } else {
    const std::int32_t number = IntegerOf(index);
    if (number >= 0 && number < Count()) return items_[static_cast<std::size_t>(number)];
    name = Text::FromInt(number);
  }
  if (position < 0) position = Add(name);
  return items_[static_cast<std::size_t>(position)];
}

std::u16string VariableList::Value(const ::Value& index) {
  const VariablePtr v = Member(index);
  return v ? Utility::ValueText(v->Value) : std::u16string();
}

void VariableList::SetValue(const ::Value& index, std::u16string newValue) {
  if (const VariablePtr v = Member(index)) v->Value = std::move(newValue);
}

std::int32_t VariableList::VariableIndex(std::u16string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (Text::EqualNoCase(items_[i]->Name, name)) return static_cast<std::int32_t>(i);
  return -1;
}

std::u16string VariableList::ValueByName(std::u16string_view name) const {
  const std::int32_t i = VariableIndex(name);
  return i >= 0 ? Utility::ValueText(items_[static_cast<std::size_t>(i)]->Value) : std::u16string();
}
