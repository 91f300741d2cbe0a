// The grammar reader's token routines: taking delimiters and quotes off token
// texts, set literals, set names and character codes, and the evaluation of
// set expressions.

#include <vector>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "compiler/GrammarCreate.h"
#include "engine/CGTReader.h"
#include "engine/Report.h"
#include "engine/Text.h"

namespace Grammar {

namespace {

constexpr char16_t kQuote = u'\'';

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A line of zero or below becomes empty text, so the log entry carries no line number.
std::u16string LineText(std::int32_t line) { return line > 0 ? Text::FromInt(line) : std::u16string(); }

void LogError(std::u16string_view title, std::u16string_view description, std::int32_t line,
              std::u16string_view about = {}) {
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, title, description, LineText(line), about);
}

constexpr std::u16string_view kValidCodesAbout =
    u"Only the characters from &1 to &D7FF and &DC00 to &FFEF are valid. Please check the documentation for "
    u"pre-defined sets.";

std::shared_ptr<SetItem> CharactersItem(NumberSet characters) {
  return NewSetItem(SetItemTypeCharacters, std::move(characters));
}

// The caller passes the index of the first of the two dots. For &41..&5A that is 3, so the ends
// are read from &41 and from the text at index 5. A range that cannot be used is logged and yields
// an item with an empty set, so the result is never null.
std::shared_ptr<SetItem> ParseRange(const std::u16string& text, std::size_t dots, std::int32_t line) {
  const std::int32_t start = GrammarCreate::CharCodeValue(std::u16string_view(text).substr(0, dots));
  const std::int32_t end = GrammarCreate::CharCodeValue(std::u16string_view(text).substr(dots + 2));
  NumberSet set;
  // The -1 test has to come first: -1 also fails IsValidCharCode, so the other order would report
  // a syntax error as an invalid range.
  if (start == -1 || end == -1) {
    LogError(u"Character range syntax error", u"{" + text + u"} is not valid set range.", line);
  } else if (IsValidCharCode(start) && IsValidCharCode(end)) {
    set.InitializeRange(start, end);
  } else {
    LogError(u"Invalid character range", u"{" + text + u"} is not a valid set range.", line, kValidCodesAbout);
  }
  return CharactersItem(std::move(set));
}

// Like ParseRange, this returns a characters item whatever happens; a rejected code leaves its set
// empty.
std::shared_ptr<SetItem> ParseCharCode(const std::u16string& text, std::int32_t line) {
  const std::int32_t code = GrammarCreate::CharCodeValue(text);
  NumberSet set;
  if (code == -1) {
    LogError(u"Character constant syntax error", u"{" + text + u"} is not valid character constant", line);
  } else if (IsValidCharCode(code)) {
    set.Add(code);
  } else {
    LogError(u"Invalid character constant", u"{" + text + u"} does not contain a valid value.", line,
             kValidCodesAbout);
  }
  return CharactersItem(std::move(set));
}

// A leaf of a set expression: a named set or characters.
NumberSet LeafCharacters(const SetItem& item) {
  if (item.ItemType == SetItemTypeSetName) {
    // The named set is returned as a copy, because EvaluateSetExp overwrites its values in place
    // and must not alter the set held by the builder.
    if (const NumberSet* named = Builder::SetCharacters(item.Text)) return *named;
    Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, u"Character set is not defined",
                                  u"The character set {" + item.Text + u"} was not defined in the grammar.");
    return NumberSet();
  }
  if (item.ItemType == SetItemTypeCharacters && item.Characters) return *item.Characters;
  return NumberSet();
}

}  // namespace

// Text outside quotes is copied as it stands. Quoted text is collected apart, so that the closing
// quote can tell whether the pair was empty. For 'it''' the first pair adds it and the second,
// empty pair adds one quote, giving it'.
std::u16string RemoveQuotes(std::u16string_view text) {
  std::u16string out;
  std::u16string quoted;
  bool inQuote = false;
  for (char16_t c : text) {
    if (!inQuote) {
      if (c == kQuote) {
        inQuote = true;
        quoted.clear();
      } else {
        out += c;
      }
    } else if (c == kQuote) {
      inQuote = false;
      if (quoted.empty()) out += kQuote;
      else out += quoted;
    } else {
      quoted += c;
    }
  }
  return out;
}

std::u16string StripDelimiters(std::u16string_view text) {
  // Only the opening character is examined; the last character is dropped with it, whatever it is.
  // The size test keeps the unsigned size() - 2 from wrapping. {Letter} has 8 characters, so the 6
  // from index 1 remain.
  if (text.size() > 1 && (text[0] == u'"' || text[0] == u'{' || text[0] == u'[' || text[0] == u'<')) {
    text = text.substr(1, text.size() - 2);
  }
  return RemoveQuotes(text);
}

// Puts a space after each item, then takes off the trailing blanks, including those the last item
// brought itself. Null members are skipped.
std::u16string JoinTextItems(const GrmTextItemList& items) {
  std::u16string out;
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    if (const auto item = items.Member(i)) out += StripDelimiters(item->Text) + u" ";
  }
  while (!out.empty() && (out.back() == u' ' || out.back() == u'\t')) out.pop_back();
  return out;
}

void CheckSetLiteral(std::u16string_view literal, std::int32_t line) {
  const std::u16string s = StripDelimiters(literal);
  bool looksLikeRange = false;
  // The bound is written as i + 2 because size() - 2 would wrap for a text shorter than two
  // characters. [A-Z] is stripped to A-Z and matches at i = 0, while A-9 mixes a letter with a
  // digit and does not match.
  for (std::size_t i = 0; i + 2 < s.size() && !looksLikeRange; ++i) {
    if (s[i + 1] != u'-') continue;
    looksLikeRange = (IsDigit(s[i]) && IsDigit(s[i + 2])) || (IsAsciiLetter(s[i]) && IsAsciiLetter(s[i + 2]));
  }
  if (!looksLikeRange) return;
  Builder::BuildLog().AddMember(
      ReportSectionGrammar, ReportClassWarning,
      u"The set literal " + std::u16string(literal) + u" does not represent a set range",
      u"The VORN Builder interpreters sets like [A-Z] as three characters: 'A', '-', and 'Z'.", LineText(line),
      u"Set ranges are supported, but use a different notation. Please consult the documentation.");
}

std::shared_ptr<SetItem> ParseSetName(std::u16string_view text, std::int32_t line) {
  const std::u16string name = Text::Trim(text);
  const std::size_t dots = name.find(u"..");
  // The range test must precede the character code test, because a range such as &41..&5A also
  // starts with & and would otherwise be read as a single code.
  if (dots != std::u16string::npos) return ParseRange(name, dots, line);
  if (!name.empty() && (name[0] == u'#' || name[0] == u'&')) return ParseCharCode(name, line);
  if (!IsValidSetName(name)) {
    LogError(u"Invalid set name",
             u"{" + name +
                 u"} is does not contain a valid name. User defined set names can only contain letters, numbers, "
                 u"the underscore and dash.",
             line);
  }
  // An invalid name is logged yet still becomes a name item, so reading goes on and the name is
  // looked up when the expression is evaluated.
  return NewSetItem(SetItemTypeSetName, name);
}

bool IsValidCharCode(std::int32_t code) { return (code >= 1 && code <= 0xD7FF) || (code >= 0xDC00 && code <= 0xFFEF); }

bool IsValidSetName(std::u16string_view text) {
  // Spaces pass the loop below, so a text of nothing but spaces has to be refused here, as does an
  // empty one.
  if (Text::Trim(text).empty()) return false;
  for (char16_t c : text) {
    if (!IsAsciiLetter(c) && !IsDigit(c) && c != u'_' && c != u' ' && c != u'-') return false;
  }
  return true;
}

// Walks the tree with an explicit stack: a chain of "+" and "-" is as deep as
// the expression is long. Each SetExp is visited twice: first to push its
// operands, then (with both results on the value stack) to combine them.
NumberSet EvaluateSetExp(const ObjectPtr& node) {
  struct Step {
    const Object* node;
    bool combine;
  };
  std::vector<Step> work{{node.get(), false}};
  std::vector<NumberSet> values;
  while (!work.empty()) {
    const Step step = work.back();
    work.pop_back();
    // A null node fails both casts, so a missing operand counts as an empty set.
    const auto* exp = dynamic_cast<const SetExp*>(step.node);
    if (!exp) {
      const auto* item = dynamic_cast<const SetItem*>(step.node);
      values.push_back(item ? LeafCharacters(*item) : NumberSet());
      continue;
    }
    if (!step.combine) {
      // Left is evaluated first, so it goes on top of the work stack last.
      work.push_back({step.node, true});
      work.push_back({exp->RightOperand.get(), false});
      work.push_back({exp->LeftOperand.get(), false});
      continue;
    }
    // The right operand was evaluated last, so its value is on top. For A - B the stack holds A,
    // then B; B is taken off and A is replaced by the difference. Each combination turns two
    // values into one, which leaves a single value for the root.
    NumberSet right = std::move(values.back());
    values.pop_back();
    NumberSet& left = values.back();
    if (exp->Operator == u"+") left = left.Union(right);
    else if (exp->Operator == u"-") left = left.Difference(right);
  }
  return values.empty() ? NumberSet() : std::move(values.back());
}

std::shared_ptr<GrmTextItem> NewTextItem(std::u16string text) {
  auto item = std::make_shared<GrmTextItem>();
  item->Text = std::move(text);
  return item;
}

std::shared_ptr<RegExpItem> NewRegExpItem(ObjectPtr data, std::u16string kleene) {
  auto item = std::make_shared<RegExpItem>();
  item->Data = std::move(data);
  item->Kleene = std::move(kleene);
  return item;
}

std::shared_ptr<SetItem> NewSetItem(SetItemType itemType, NumberSet characters) {
  auto item = std::make_shared<SetItem>();
  item->ItemType = itemType;
  item->Characters = std::make_shared<const NumberSet>(std::move(characters));
  return item;
}

// Does not touch Characters, which is why LeafCharacters tests that pointer before reading through
// it.
std::shared_ptr<SetItem> NewSetItem(SetItemType itemType, std::u16string text) {
  auto item = std::make_shared<SetItem>();
  item->ItemType = itemType;
  item->Text = std::move(text);
  return item;
}

}  // namespace Grammar
