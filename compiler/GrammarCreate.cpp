#include "compiler/GrammarCreate.h"

#include <cstdint>
#include <limits>

#include "engine/Text.h"

namespace GrammarCreate {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// An optional sign, digits, an optional fraction, blanks around it. The
// magnitude is rounded exactly from the digits (no floating point), a half to
// the even neighbour, and the sign applied afterwards.
std::int32_t DecimalValue(std::u16string_view text) {
  const std::u16string s = Text::Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  constexpr std::int64_t kTooLarge = std::int64_t{1} << 33;
  std::int64_t whole = 0;
  std::size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
    if (whole < kTooLarge) whole = whole * 10 + (s[i] - u'0');
  }
  int firstFraction = -1;     // the first digit after the point, -1 when none
  bool restNonZero = false;   // any later fraction digit above 0
  if (i < s.size() && s[i] == u'.') {
    ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
      if (firstFraction < 0) firstFraction = s[i] - u'0';
      else if (s[i] != u'0') restNonZero = true;
    }
  }
  if (digits == 0 || i != s.size()) return -1;
  if (firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1))) ++whole;
  const std::int64_t value = negative ? -whole : whole;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t HexValue(std::u16string_view rest) {
  if (rest.empty() || rest.size() > 8) return -1;
  std::uint32_t value = 0;
  for (char16_t c : rest) {
    const int d = Text::HexDigitValue(c);
    if (d < 0) return -1;
    value = (value << 4) | static_cast<std::uint32_t>(d);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t CharCodeValue(std::u16string_view text) {
  const std::u16string s = Text::Trim(text);
  if (s.empty()) return -1;
  const std::u16string_view rest = std::u16string_view(s).substr(1);
  if (s[0] == u'#') return DecimalValue(rest);
  if (s[0] == u'&') return HexValue(rest);
  return -1;
}

std::shared_ptr<SetExp> NewSetExp(ObjectPtr leftOperand, std::u16string op, ObjectPtr rightOperand) {
  auto exp = std::make_shared<SetExp>();
  exp->LeftOperand = std::move(leftOperand);
  exp->Operator = std::move(op);
  exp->RightOperand = std::move(rightOperand);
  return exp;
}

}  // namespace GrammarCreate
