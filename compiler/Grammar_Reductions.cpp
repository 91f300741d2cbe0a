// The grammar reader's reductions: the value that stands for each reduced
// rule of the meta-grammar, and the four definitions entered into the model
// (see note [meta numbering] in Grammar.cpp for the rule numbers).

#include <cmath>
#include <string>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "compiler/GrammarCreate.h"
#include "engine/CGTReader.h"
#include "engine/Limits.h"
#include "engine/Report.h"
#include "engine/Text.h"

namespace Grammar {

namespace {

// Turns each reduced meta-grammar rule into the value its parent reduction will read, so fragments
// grow from the bottom up until a definition is complete. ProcessReduction wraps the reduction in
// a Positions reader and hands it to Reduce, whose cases pick up the values left by earlier
// reductions. The cases for parameters, sets, terminals and rules write to the Builder model and
// yield an empty value, while the others only build or pass on values. A type mismatch is
// remembered in the reader, and cases that log or change the model test it first.
constexpr char16_t kDoubleQuote = u'"';

// The positions of one reduction, read with their types checked. A position
// that holds the wrong kind of value marks the reading as failed and reads
// as an empty value of the wanted kind, so a rule's code runs to its end
// without further checks and its result is dropped.
class Positions {
 public:
  Positions(const Reduction& reduction, std::int32_t line) : reduction_(reduction), line_(line) {}

  bool Ok() const { return ok_; }

  // A token read from the text.
  std::u16string TextAt(std::int32_t position) {
    const Value data = reduction_.Data(position);
    if (!IsText(data)) ok_ = false;
    return TextOf(data);
  }

  // The value of a reduced rule, of type T.
  template <class T>
  std::shared_ptr<T> At(std::int32_t position) {
    // The fresh T lets callers dereference the result at once, as rule 36 does with ->Text,
    // although the reading has already failed.
    auto value = ObjectAs<T>(reduction_.Data(position));
    if (!value) {
      ok_ = false;
      return std::make_shared<T>();
    }
    return value;
  }

  // A value that may be a SetItem or a SetExp.
  ObjectPtr SetNodeAt(std::int32_t position) {
    ObjectPtr value = ObjectOf(reduction_.Data(position));
    // Unlike At, a mismatch hands back the value as found, possibly null, so a caller must test Ok
    // before evaluating it.
    if (!std::dynamic_pointer_cast<SetItem>(value) && !std::dynamic_pointer_cast<SetExp>(value)) ok_ = false;
    return value;
  }

  // Where the token at position begins; the reduction's line for a position
  // that holds no token of the text.
  std::int32_t LineAt(std::int32_t position) const {
    const TokenPtr token = reduction_.Tokens(position);
    // A line number of 0 or below counts as unknown and gives way to the line passed to
    // ProcessReduction.
    return token && token->LineNumber() > 0 ? token->LineNumber() : line_;
  }

 private:
  // Held by reference, so the reduction must outlive this reader; ProcessReduction keeps both
  // within one call.
  const Reduction& reduction_;
  std::int32_t line_;
  // Goes from true to false only, so one bad position fails the whole reduction whatever is read
  // afterwards.
  bool ok_ = true;
};

// An unknown line (0 or less) gives an empty target instead of the text "0".
std::u16string LineText(std::int32_t line) { return line > 0 ? Text::FromInt(line) : std::u16string(); }

void LogGrammar(std::int32_t reportClass, std::u16string_view title, std::u16string_view description,
                std::int32_t line) {
  Builder::BuildLog().AddMember(ReportSectionGrammar, reportClass, title, description, LineText(line));
}

void WarnDuplicateTerminal(const std::u16string& name, std::int32_t line) {
  LogGrammar(ReportClassWarning, u"Duplicate definition for the terminal '" + name + u"'", u"", line);
}

// A line of 0 means not known; rule 15 passes 0 because parameter problems are reported at the
// line of the parameter's name.
std::shared_ptr<GrmTextItemList> NewTextItemList(std::shared_ptr<GrmTextItem> first, std::int32_t line) {
  auto list = std::make_shared<GrmTextItemList>();
  list->Add(std::move(first));
  list->Line = line;
  return list;
}

// Rule 11.
void DefineParameter(const std::u16string& name, const GrmTextItemList& items, std::int32_t line) {
  VariableList& parameters = Builder::GrammarParameters();
  const std::int32_t index = parameters.VariableIndex(name);
  if (index < 0) {
    LogGrammar(ReportClassWarning, u"Unrecognized parameter",
               u"The parameter " + (kDoubleQuote + name) + kDoubleQuote + u" is not recognized by the system.",
               line);
  } else {
    const VariablePtr parameter = parameters.Member(::Value(index));
    // A parameter that already holds text keeps it and the new value is dropped with a warning.
    // One set to an empty text still counts as unset, so a later assignment goes through silently.
    if (!TextOf(parameter->Value).empty()) {
      LogGrammar(ReportClassWarning, u"Attempted to reassign a parameter",
                 u"The parameter " + (kDoubleQuote + name) + kDoubleQuote + u" was reassigned.", line);
    } else {
      parameter->Value = Text::Trim(JoinTextItems(items));
    }
  }
  // Reached after either branch above, so a second list of virtual terminals still adds its names
  // even though the parameter's stored text stays as it was. The name is compared without regard
  // to case.
  if (Text::Upper(name) != u"VIRTUAL TERMINALS") return;
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    const auto item = items.Member(i);
    if (!item) continue;
    // Each item is one terminal here, whereas the parameter's value joins all items into a single
    // text.
    const std::u16string terminal = StripDelimiters(item->Text);
    if (!Builder::AddVirtualTerminal(terminal)) WarnDuplicateTerminal(terminal, line);
  }
}

// Rule 21.
void DefineSet(const std::u16string& name, const ObjectPtr& expression, std::int32_t line) {
  // The first definition wins. The later expression is not evaluated at all, so undefined set
  // names inside it are not logged.
  if (Builder::FindCharacterSet(name) >= 0) {
    LogGrammar(ReportClassWarning, u"Set redefined", u"The set {" + name + u"} was redefined", line);
    return;
  }
  // Evaluation happens now, before the set is entered, so an expression can use only sets that
  // exist already and not the one being defined.
  Builder::AddUserSet(name, EvaluateSetExp(expression));
}

// Rule 46.
void DefineRules(const std::u16string& name, const RuleList& rules, std::int32_t line) {
  const SymbolPtr head = Builder::NewSymbol(name, SymbolKindNonterminal);
  // Asks for rules rather than for the symbol, since rule 54 enters a nonterminal as soon as a
  // body mentions it. The test must precede the loop, or the definition's own first rule would set
  // off the warning.
  if (head && Builder::HasRulesFor(*head)) {
    LogGrammar(ReportClassWarning, u"Rule was previously defined",
               u"The rule <" + name +
                   u"> was previously defined in the grammar. Both definitions will be combined, but you should "
                   u"check if this is intentional.",
               line);
  }
  for (const RulePtr& rule : rules) {
    if (!rule) continue;
    // Rules arrive from NewRule with a body only; the head has to be in place before AddRule takes
    // the rule.
    rule->SetRuleNonterminal(head);
    // A duplicate is logged and skipped, and the remaining handles are still added.
    if (!Builder::AddRule(rule)) {
      LogGrammar(ReportClassError, u"Duplicate rule", u"A duplicate version of rule <" + name + u"> was defined.",
                 line);
    }
  }
}

// Rule 32: the number at the start of the token text after its first
// character, rounded (a half to the even neighbour). Leading blanks are
// skipped; no number gives 0. False when it lies outside 16 bits.
bool ReadPriority(std::u16string_view text, std::int32_t& priority) {
  // The first character is skipped whatever it is; after it, " 2.5" gives 2 and " 3.5" gives 4.
  std::size_t i = text.empty() ? 0 : 1;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++]);
  bool digits = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true) number += static_cast<char>(text[i]);
  // Digits may stand on either side of the point, so ".5" is a number (rounded to 0), while a lone
  // "." leaves digits false. Text after the number is ignored.
  if (i < text.size() && text[i] == u'.') {
    number += '.';
    for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true) {
      number += static_cast<char>(text[i]);
    }
  }
  priority = 0;
  if (!digits) return true;
  // Anything with more digits than a double holds exactly is out of range
  // anyway, so the double's rounding cannot turn a bad value into a good one.
  const double value = std::nearbyint(std::strtod(number.c_str(), nullptr));
  // Tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and fails,
  // -32768.5 becomes -32768 and passes. An overflow to infinity fails as well.
  if (!(value >= kMinInt16 && value <= kMaxInt16)) return false;
  priority = static_cast<std::int32_t>(value);
  return true;
}

std::shared_ptr<RegExpSeq> WithPriority(std::shared_ptr<RegExpSeq> seq, std::u16string_view token,
                                        std::int32_t line) {
  std::int32_t priority = 0;
  if (!ReadPriority(token, priority)) {
    LogGrammar(ReportClassError, u"Invalid priority",
               u"The priority " + std::u16string(token) + u" is outside the range from -32768 to 32767.", line);
    // After the error the sequence is treated like one written without a priority (rule 33), so
    // reading can go on.
    priority = kAutoPriority;
  }
  seq->SetPriority(priority);
  return seq;
}

std::shared_ptr<SetItem> CharactersOfLiteral(const std::u16string& literal, std::int32_t line) {
  // The check gets the literal with its delimiters still on; only the conversion below strips
  // them.
  CheckSetLiteral(literal, line);
  return NewSetItem(SetItemTypeCharacters, ParserBase::NumberSetFromString(StripDelimiters(literal)));
}

std::shared_ptr<RegExp> NewRegExp(std::shared_ptr<RegExpSeq> first) {
  auto exp = std::make_shared<RegExp>();
  exp->Add(std::move(first));
  return exp;
}

std::shared_ptr<RegExpSeq> NewRegExpSeq(std::shared_ptr<RegExpItem> first) {
  auto seq = std::make_shared<RegExpSeq>();
  seq->Add(std::move(first));
  return seq;
}

std::shared_ptr<Rule> NewRule(const SymbolList& body) {
  auto rule = std::make_shared<Rule>();
  rule->SetSymbols(body);
  return rule;
}

// The case numbers are the table indexes listed in kMetaRules, and positions count the body's
// symbols from 0. Positions that carry nothing of use are not read: rule 11 has five symbols but
// needs only 0 and 3. A null result is valid as long as at.Ok() holds.
ObjectPtr Reduce(std::int32_t rule, Positions& at) {
  switch (rule) {
    case 11: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      const auto items = at.At<GrmTextItemList>(3);
      if (at.Ok()) DefineParameter(name, *items, at.LineAt(0));
      return nullptr;
    }
    case 12: {
      // The list at position 0 is extended in place and returned, so one object travels up through
      // the repetitions. Rules 14, 28, 30, 34, 40, 47 and 51 grow their values the same way.
      auto list = at.At<GrmTextItemList>(0);
      const auto more = at.At<GrmTextItemList>(3);
      for (std::int32_t i = 0; i < more->Count(); ++i) list->Add(more->Member(i));
      return list;
    }
    case 13:
      return at.At<GrmTextItemList>(0);
    case 14: {
      auto list = at.At<GrmTextItemList>(0);
      list->Add(at.At<GrmTextItem>(1));
      return list;
    }
    case 15:
      return NewTextItemList(at.At<GrmTextItem>(0), 0);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
      // The text keeps its delimiters here; DefineParameter and JoinTextItems strip them later.
      return NewTextItem(at.TextAt(0));
    case 21: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      const ObjectPtr expression = at.SetNodeAt(3);
      if (at.Ok()) DefineSet(name, expression, at.LineAt(0));
      return nullptr;
    }
    case 22:
    case 23:
      // The left operand may itself be a SetExp but the right is a single SetItem, so a + b - c
      // nests as ((a + b) - c), which gives left-to-right evaluation.
      return GrammarCreate::NewSetExp(at.SetNodeAt(0), rule == 22 ? u"+" : u"-", at.At<SetItem>(3));
    case 24:
      return at.At<SetItem>(0);
    case 25: {
      const std::u16string literal = at.TextAt(0);
      return at.Ok() ? CharactersOfLiteral(literal, at.LineAt(0)) : nullptr;
    }
    case 26: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      return at.Ok() ? ParseSetName(name, at.LineAt(0)) : nullptr;
    }
    case 27: {
      const auto names = at.At<GrmTextItemList>(0);
      const std::u16string name = JoinTextItems(*names);
      const auto definition = at.At<RegExp>(3);
      if (at.Ok() && !Builder::DefineTerminal(name, definition)) {
        // The line recorded by rule 29 for the name's first token is preferred, since position 0
        // holds a reduced list here rather than a token of the text.
        WarnDuplicateTerminal(name, names->Line > 0 ? names->Line : at.LineAt(0));
      }
      return nullptr;
    }
    // The name's tokens keep their quotes until JoinTextItems strips them:
    // stripping twice would turn the name written '' (one apostrophe) into
    // the empty name, unlike the same terminal written in a rule.
    case 28: {
      auto list = at.At<GrmTextItemList>(0);
      // The list's Line is left alone, so a name of several words is reported where its first word
      // stands.
      list->Add(NewTextItem(at.TextAt(1)));
      return list;
    }
    case 29:
      return NewTextItemList(NewTextItem(at.TextAt(0)), at.LineAt(0));
    case 30: {
      auto exp = at.At<RegExp>(0);
      exp->Add(at.At<RegExpSeq>(3));
      return exp;
    }
    case 31:
      return NewRegExp(at.At<RegExpSeq>(0));
    case 32: {
      auto seq = at.At<RegExpSeq>(0);
      const std::u16string token = at.TextAt(1);
      return at.Ok() ? WithPriority(std::move(seq), token, at.LineAt(1)) : nullptr;
    }
    case 33: {
      auto seq = at.At<RegExpSeq>(0);
      seq->SetPriority(kAutoPriority);
      return seq;
    }
    case 34: {
      auto seq = at.At<RegExpSeq>(0);
      seq->Add(at.At<RegExpItem>(1));
      return seq;
    }
    case 35:
      return NewRegExpSeq(at.At<RegExpItem>(0));
    case 36: {
      const std::u16string literal = at.TextAt(0);
      // The operator is read before Ok is tested, so a mismatch there also prevents
      // CharactersOfLiteral from logging a warning.
      const std::u16string kleene = at.At<GrmTextItem>(1)->Text;
      return at.Ok() ? NewRegExpItem(CharactersOfLiteral(literal, at.LineAt(0)), kleene) : nullptr;
    }
    case 37: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      const std::u16string kleene = at.At<GrmTextItem>(1)->Text;
      return at.Ok() ? NewRegExpItem(ParseSetName(name, at.LineAt(0)), kleene) : nullptr;
    }
    case 38:
      // No Ok test is needed, as nothing is logged or entered; ProcessReduction drops the item on
      // a mismatch.
      return NewRegExpItem(NewSetItem(SetItemTypeLiteralText, StripDelimiters(at.TextAt(0))),
                           at.At<GrmTextItem>(1)->Text);
    case 39:
      // The item's data is a whole RegExp, which is how parenthesized expressions nest.
      return NewRegExpItem(at.At<RegExp>(1), at.At<GrmTextItem>(3)->Text);
    case 40: {
      auto exp = at.At<RegExp>(0);
      exp->Add(at.At<RegExpSeq>(2));
      return exp;
    }
    case 41:
      return NewRegExp(at.At<RegExpSeq>(0));
    case 42:
      return NewTextItem(u"+");
    case 43:
      return NewTextItem(u"?");
    case 44:
      return NewTextItem(u"*");
    case 45:
      // No operator is an item with empty text, not a null value: rules 36 to 39 fetch it with At,
      // which would take null for a mismatch and end the reading.
      return NewTextItem(u"");
    case 46: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      const auto rules = at.At<RuleListValue>(3);
      if (at.Ok()) DefineRules(name, rules->Rules, at.LineAt(0));
      return nullptr;
    }
    case 47: {
      auto rules = at.At<RuleListValue>(0);
      rules->Rules.Add(NewRule(at.At<SymbolListValue>(3)->Symbols));
      return rules;
    }
    case 48: {
      auto rules = std::make_shared<RuleListValue>();
      rules->Rules.Add(NewRule(at.At<SymbolListValue>(0)->Symbols));
      return rules;
    }
    case 49:
    case 50:
      return at.At<SymbolListValue>(0);
    case 51: {
      auto symbols = at.At<SymbolListValue>(0);
      symbols->Symbols.Add(at.At<SymbolValue>(1)->Symbol);
      return symbols;
    }
    case 52:
      // An empty handle still needs a list object, both for rule 51 to append to and for rules 48
      // to 50 to read.
      return std::make_shared<SymbolListValue>();
    case 53: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      if (!at.Ok()) return nullptr;
      // A blank name is logged as an error, yet the symbol is still created so that the
      // surrounding rule can be completed.
      if (Text::Trim(name).empty()) {
        LogGrammar(ReportClassError, u"Invalid terminal name: '" + name + u"'",
                   u"If you need a terminal that contains whitespace, it must be explicitly defined. e.g. Blank = "
                   u"{Space}",
                   at.LineAt(0));
      }
      auto symbol = std::make_shared<SymbolValue>();
      symbol->Symbol = Builder::NewSymbol(name, SymbolKindTerminal);
      return symbol;
    }
    case 54: {
      const std::u16string name = StripDelimiters(at.TextAt(0));
      if (!at.Ok()) return nullptr;
      auto symbol = std::make_shared<SymbolValue>();
      symbol->Symbol = Builder::NewSymbol(name, SymbolKindNonterminal);
      return symbol;
    }
    default:
      // With no position read, Ok stays true and the reduction succeeds with an empty value.
      return nullptr;  // rules 0 to 10 and any above 54
  }
}

}  // namespace

bool ProcessReduction(const Reduction& theReduction, std::int32_t line, ObjectPtr& value) {
  value = nullptr;
  const RulePtr& rule = theReduction.ParentRule();
  if (!rule) return false;
  Positions at(theReduction, line);
  ObjectPtr result = Reduce(rule->TableIndex(), at);
  // Tested only after Reduce has run to its end, because any position read on the way may have
  // failed; value then stays null and ReadText stops with an internal error.
  if (!at.Ok()) return false;
  value = std::move(result);
  return true;
}

}  // namespace Grammar
