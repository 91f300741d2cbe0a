// The writer of the YACC import: rewrites operator precedence into levels of
// nonterminals (head, head_2, head_3, ...), makes the names fit the grammar
// meta-language and writes the grammar text.
//
// note [names in the written grammar]
// YACC compares names exactly; the meta-language compares them without
// regard to case, quotes terminals with apostrophes and cannot hold a blank
// or a control character in a terminal written in a rule. So before the text
// is written:
// - a literal ('c', "text") becomes the characters it stands for, quoted as
//   the meta-language quotes terminals (an apostrophe doubled); one holding a
//   blank or a control character becomes a named terminal with a definition;
// - names that would become equal without regard to case (expr and Expr, or
//   stmt_list and stmtList once renamed, or a token if and a literal "if")
//   are kept apart: the later one gets the next free suffix. Literals keep
//   their text and are given their names first, since their text is their
//   meaning; tokens written by name are defined by the designer anyway.

#include <algorithm>
#include <set>

#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "export/Tools.h"
#include "yacc/YACCtoVORN.h"

namespace YACCtoVORN {

namespace {

bool IsSelfReference(const YaccSymbolPtr& symbol, const YaccRule& rule) {
  return symbol && rule.NonTerminal && symbol->Name == rule.NonTerminal->Name;
}

std::u16string Key(std::u16string_view name) { return Text::Upper(name); }

bool NameTaken(std::u16string_view name) {
  const std::u16string key = Key(name);
  for (const YaccSymbolPtr& s : State().SymbolTable.Items()) {
    if (s && Key(s->Name) == key) return true;
  }
  return false;
}

// A character the meta-language cannot hold inside a terminal written in a
// rule: blanks and control characters.
bool NeedsDefinition(char16_t c) { return c <= 0x20 || (c >= 0x7F && c <= 0xA0); }

std::u16string Quoted(std::u16string_view text) {
  std::u16string out = u"'";
  for (char16_t c : text) {
    out += c;
    if (c == u'\'') out += u'\'';
  }
  return out + u"'";
}

// The regular expression that stands for exactly the text.
std::u16string DefinitionOf(std::u16string_view text) {
  std::u16string out, run;
  auto flush = [&] {
    if (run.empty()) return;
    if (!out.empty()) out += u' ';
    out += Quoted(run);
    run.clear();
  };
  for (char16_t c : text) {
    if (NeedsDefinition(c)) {
      flush();
      if (!out.empty()) out += u' ';
      out += u"{&" + Utility::Hex2(c) + u"}";
    } else {
      run += c;
    }
  }
  flush();
  return out;
}

// The readable name of a terminal that needs a definition.
std::u16string DefinedTerminalName(std::u16string_view text) {
  if (text.size() == 1) {
    std::u16string shown = ParserBase::PrintableText(text, true);
    if (shown.size() > 2 && shown.front() == u'{' && shown.back() == u'}') {
      shown = shown.substr(1, shown.size() - 2);
      if (Tools::IsIdentifierText(shown)) return shown;
    }
    return u"Char" + Text::FromInt(text[0]);
  }
  std::u16string name = Tools::SymbolToIdentifier(text, Tools::kCaseUnchanged, u"_", false);
  std::u16string clean;
  for (char16_t c : name) {
    if (Tools::IsIdentifierText(std::u16string_view(&c, 1))) clean += c;
  }
  return clean.empty() ? std::u16string(u"Literal") : clean;
}

bool IsLiteralName(std::u16string_view name) {
  return !name.empty() && (name[0] == u'\'' || name[0] == u'"');
}

// Gives every terminal its written name; see note [names in the written grammar].
void NameTerminals() {
  ModuleState& st = State();
  const std::set<std::u16string> reserved{u"WHITESPACE", u"EOF", u"ERROR"};
  std::set<std::u16string> taken{u"WHITESPACE", u"EOF"};
  // The name without quotes, by which the meta-language tells terminals apart.
  auto claim = [&](YaccSymbol& s, const std::u16string& bare, const std::u16string& written, bool fixed) {
    if (fixed || !taken.count(Key(bare))) {
      taken.insert(Key(bare));
      s.Name = written.empty() ? bare : written;
      return;
    }
    for (std::int32_t n = 2;; ++n) {
      const std::u16string candidate = bare + u"_" + Text::FromInt(n);
      if (!taken.count(Key(candidate))) {
        taken.insert(Key(candidate));
        s.Name = candidate;
        return;
      }
    }
  };
  std::vector<YaccSymbol*> literals, named;
  for (const YaccSymbolPtr& s : st.SymbolTable.Items()) {
    if (!s || s->Kind != 1 || s->AliasOf) continue;
    (IsLiteralName(s->Name) ? literals : named).push_back(s.get());
  }
  for (YaccSymbol* s : literals) {
    const std::u16string value = LiteralValue(s->Name);
    const bool plain = !value.empty() && std::none_of(value.begin(), value.end(), NeedsDefinition);
    if (plain && !reserved.count(Key(value))) {
      claim(*s, value, Quoted(value), true);
    } else if (plain) {
      // A literal spelling a name the meta-language gives a meaning of its own.
      s->Definition = Quoted(value);
      s->Characters = value;
      claim(*s, value, {}, false);
    } else {
      s->Definition = value.empty() ? std::u16string() : DefinitionOf(value);
      s->Characters = value;
      claim(*s, value.empty() ? u"Empty" : DefinedTerminalName(value), {}, false);
    }
  }
  for (YaccSymbol* s : named) {
    const std::u16string name = s->Name;
    claim(*s, name, name, false);
  }
}

// Keeps nonterminals apart that are equal without regard to case.
void SeparateNonterminals(bool convertUnderscores) {
  std::set<std::u16string> taken;
  const std::u16string separator = convertUnderscores ? u" " : u"_";
  for (const YaccSymbolPtr& s : State().SymbolTable.Items()) {
    if (!s || s->Kind != 0) continue;
    if (taken.insert(Key(s->Name)).second) continue;
    for (std::int32_t n = 2;; ++n) {
      const std::u16string candidate = s->Name + separator + Text::FromInt(n);
      if (taken.insert(Key(candidate)).second) {
        s->Name = candidate;
        break;
      }
    }
  }
}

void WriteHeader(TextStream& out) {
  ModuleState& st = State();
  out.WriteLine(u"\"Name\"    = 'Put the grammar name here'");
  out.WriteLine(u"\"Version\" = 'The version of the grammar'");
  out.WriteLine(u"\"Author\"  = 'The author of the grammar'");
  out.WriteLine(u"\"About\"   = 'Information about the grammar'");
  out.WriteLine(u"");
  out.WriteLine(u"");
  // Without %start the start symbol is the head of the first rule, as in
  // YACC; the line always names one.
  YaccSymbolPtr start = st.StartSymbol;
  if (!start && st.RuleTable.Count() > 0) start = st.RuleTable.Member(0)->NonTerminal;
  if (!start && st.Definitions.Count() > 0) start = st.Definitions.Member(0);
  out.WriteLine(u"\"Start Symbol\" = " + (start ? start->Text() : std::u16string()));
}

constexpr const char16_t* kTerminalComment[] = {
    u"! This grammar was translated from the YACC Meta-language to the VORN",
    u"! Meta-language by the YaccToVORN utility program.",
    u"! ",
    u"! The names of different terminals may require some review.",
    u"!",
    u"! One of the major differences between YACC and VORN grammars is how",
    u"! terminals are defined and used. The YACC compiler-compiler creates a",
    u"! series of numeric constants based on the content of the first part of",
    u"! the YACC grammar. The name of each terminal is, therefore, a C/C++",
    u"! identifier. Bison, which is a later version of YACC, permits",
    u"! 'literal' terminals.",
    u"!",
    u"! For instance, in a YACC grammar, the developer may define a terminal",
    u"! named 'PLUS' to represent the plus sign '+'. After the grammar is",
    u"! translated to VORN, the rules will still contain 'PLUS', but the",
    u"! meaning is quite different.",
    u"!",
    u"! For those terminals which do not have explicit definitions, VORN",
    u"! assumes its definition to be the same as its name. For instance, in",
    u"! the following rule",
    u"!",
    u"!     <statement> ::= if <expression> then <statements> end",
    u"!",
    u"! the 'if', 'then' and 'end' do not have to be explicity declared. As a",
    u"! result, the 'PLUS' used in the YACC grammar will be interpreted as a",
    u"! reserved word. This can be resolved by either replacing all the",
    u"! instances of 'PLUS' with '+' or by explicity defining PLUS in the",
    u"! VORN grammar:",
    u"!",
    u"!     PLUS = '+'",
    u"!",
    u"! All of the terminals in the grammar are listed below. Please note",
    u"! that each line is currently commented out. To explicitly define",
    u"! the terminal, add a regular expression and remove the '!'.",
    u"!",
    u"! You can also you replace all the occurances of PLUS in the grammar",
    u"! with '+'",
};

void WriteTerminalComment(TextStream& out) {
  for (const char16_t* line : kTerminalComment) out.WriteLine(line);
}

// Terminals written by name, commented out for the designer to define. A
// terminal that stands for blanks or control characters is defined here when
// a rule uses it, and white space then leaves those characters to it (the
// implicit white space would take them first).
void WriteTerminalList(TextStream& out) {
  std::set<const YaccSymbol*> used;
  for (const YaccRulePtr& rule : State().RuleTable.Items()) {
    for (const YaccSymbolPtr& s : rule->Symbols.Items()) used.insert(s.get());
  }
  std::set<char16_t> taken;
  for (const YaccSymbolPtr& s : State().SymbolTable.Items()) {
    if (!s || s->Kind != 1 || s->AliasOf) continue;
    if (!s->Definition.empty()) {
      const bool inUse = used.count(s.get()) > 0;
      out.WriteLine((inUse ? u"" : u"! ") + s->Name + u" = " + s->Definition);
      if (inUse) {
        for (char16_t c : s->Characters) {
          if (c == u' ' || (c >= 9 && c <= 13) || c == 0xA0) taken.insert(c);
        }
      }
    } else if (Tools::IsIdentifierText(s->Name)) {
      out.WriteLine(u"! " + s->Name + u" = ");
    }
  }
  if (taken.empty()) return;
  std::u16string set = u"{Blank Chars} = {Whitespace}";
  for (char16_t c : taken) set += u" - {&" + Utility::Hex2(c) + u"}";
  out.WriteLine(set);
  out.WriteLine(u"Whitespace = {Blank Chars}+");
}

std::u16string BodyText(const YaccRule& rule) {
  std::u16string out;
  for (const YaccSymbolPtr& s : rule.Symbols.Items()) {
    if (s) out += s->Text() + u" ";
  }
  return out;
}

std::u16string HeadText(const YaccRule& rule) { return rule.NonTerminal ? rule.NonTerminal->Text() : std::u16string(); }

void WriteRulesUniformIndent(TextStream& out, std::int32_t width) {
  const std::u16string indent(static_cast<std::size_t>(width), u' ');
  std::u16string previous;
  bool first = true;
  for (const YaccRulePtr& rule : State().RuleTable.Items()) {
    const std::u16string head = HeadText(*rule);
    if (first || head != previous) {
      out.WriteLine(u"");
      out.WriteLine(head);
      out.WriteLine(indent + u"::= " + BodyText(*rule));
    } else {
      out.WriteLine(indent + u" |  " + BodyText(*rule));
    }
    previous = head;
    first = false;
  }
}

void WriteRulesNameIndent(TextStream& out) {
  std::u16string previous;
  bool first = true;
  std::int32_t width = 10;
  for (const YaccRulePtr& rule : State().RuleTable.Items()) {
    const std::u16string head = HeadText(*rule);
    if (first || head != previous) {
      width = std::max<std::int32_t>(10, static_cast<std::int32_t>(head.size()));
      out.WriteLine(u"");
      out.WriteLine(Utility::PadRight(head, width) + u" ::= " + BodyText(*rule));
    } else {
      out.WriteLine(std::u16string(static_cast<std::size_t>(width), u' ') + u"  |  " + BodyText(*rule));
    }
    previous = head;
    first = false;
  }
}

}  // namespace

void WriteGrammar(TextStream& out, std::int32_t style, bool convertUnderscores, bool convertCaseChanges) {
  ModuleState& st = State();
  st.RuleTable.Clear();
  for (const YaccSymbolPtr& head : st.Definitions.Items()) {
    if (head && head->Kind == 0 && head->TempRules.Count() > 0) ExpandPrecedence(head->TempRules, st.RuleTable);
  }
  if (convertUnderscores || convertCaseChanges) {
    for (const YaccSymbolPtr& s : st.SymbolTable.Items()) {
      if (s && s->Kind == 0) s->Name = ConvertRuleName(s->Name, convertUnderscores, convertCaseChanges);
    }
  }
  SeparateNonterminals(convertUnderscores);
  NameTerminals();

  WriteHeader(out);
  out.WriteLine(u"");
  out.WriteLine(u"");
  WriteTerminalComment(out);
  out.WriteLine(u"");
  WriteTerminalList(out);
  out.WriteLine(u"");
  out.WriteLine(u"");
  out.WriteLine(u"! ======================================= Rules");
  if (style == 0) {
    WriteRulesUniformIndent(out, 8);
  } else if (style == 1) {
    WriteRulesNameIndent(out);
  }
}

void ExpandPrecedence(const YaccRuleList& alternatives, YaccRuleList& output) {
  const YaccRulePtr first = alternatives.Member(0);
  if (!first || !first->NonTerminal) return;
  const std::u16string base = first->NonTerminal->Name;
  YaccSymbolPtr current = first->NonTerminal;
  std::int32_t counter = 1;
  AssignRulePrecedence(alternatives);
  // The distinct levels present, ascending: every alternative with a level
  // is written, however many levels the file declared.
  std::set<std::int32_t> levels;
  for (const YaccRulePtr& a : alternatives.Items()) {
    if (a && a->Precedence >= 0) levels.insert(a->Precedence);
  }
  for (const std::int32_t level : levels) {
    const YaccSymbolPtr levelNonTerminal = current;
    // A level never takes the name of a symbol the file already has.
    std::u16string name;
    do {
      ++counter;
      name = base + u"_" + Text::FromInt(counter);
    } while (NameTaken(name));
    const YaccSymbolPtr next = GetSymbol(name, 0);
    for (const YaccRulePtr& a : alternatives.Items()) {
      if (a && a->Precedence == level) output.Add(RewriteRuleForLevel(*a, levelNonTerminal, next));
    }
    auto chain = std::make_shared<YaccRule>();
    chain->NonTerminal = levelNonTerminal;
    chain->Symbols.Add(next);
    output.Add(chain);
    current = next;
  }
  for (const YaccRulePtr& a : alternatives.Items()) {
    if (a && a->Precedence == -1) output.Add(MoveRuleToNonTerminal(a, current));
  }
}

void AssignRulePrecedence(const YaccRuleList& rules) {
  for (const YaccRulePtr& rule : rules.Items()) {
    if (!rule || rule->Precedence != -1 || !IsRecursive(*rule)) continue;
    for (const YaccSymbolPtr& s : rule->Symbols.Items()) {
      if (s && s->Kind == 1 && s->Associate != 0 && s->Precedence > rule->Precedence) {
        rule->Precedence = s->Precedence;
        rule->Associate = s->Associate;
      }
    }
  }
}

YaccRulePtr RewriteRuleForLevel(const YaccRule& rule, const YaccSymbolPtr& levelNonTerminal,
                                const YaccSymbolPtr& nextNonTerminal) {
  std::int32_t a = rule.Associate;
  if ((a == 2 && !IsLeftRecursive(rule)) || (a == 3 && !IsRightRecursive(rule))) a = 1;
  auto out = std::make_shared<YaccRule>();
  out->NonTerminal = levelNonTerminal;
  const auto& body = rule.Symbols.Items();
  const auto mapped = [&](const YaccSymbolPtr& s) { return IsSelfReference(s, rule) ? nextNonTerminal : s; };
  if (a == 2) {
    out->Symbols.Add(levelNonTerminal);
    for (std::size_t i = 1; i < body.size(); ++i) out->Symbols.Add(mapped(body[i]));
  } else if (a == 3) {
    for (std::size_t i = 0; i + 1 < body.size(); ++i) out->Symbols.Add(mapped(body[i]));
    out->Symbols.Add(levelNonTerminal);
  } else {
    for (const YaccSymbolPtr& s : body) out->Symbols.Add(mapped(s));
  }
  return out;
}

YaccRulePtr MoveRuleToNonTerminal(const YaccRulePtr& rule, const YaccSymbolPtr& nonTerminal) {
  if (rule->NonTerminal && nonTerminal && rule->NonTerminal->Name == nonTerminal->Name) return rule;
  auto out = std::make_shared<YaccRule>();
  out->NonTerminal = nonTerminal;
  out->Symbols = rule->Symbols;
  return out;
}

bool IsLeftRecursive(const YaccRule& rule) {
  return rule.Symbols.Count() >= 2 && rule.Symbols.Member(0)->Kind == 0 &&
         IsSelfReference(rule.Symbols.Member(0), rule);
}

bool IsRightRecursive(const YaccRule& rule) {
  const std::int32_t n = rule.Symbols.Count();
  return n >= 2 && rule.Symbols.Member(n - 1)->Kind == 0 && IsSelfReference(rule.Symbols.Member(n - 1), rule);
}

bool IsRecursive(const YaccRule& rule) { return IsLeftRecursive(rule) || IsRightRecursive(rule); }

bool IsLowerLetter(std::u16string_view text) { return !text.empty() && text[0] >= u'a' && text[0] <= u'z'; }
bool IsUpperLetter(std::u16string_view text) { return !text.empty() && text[0] >= u'A' && text[0] <= u'Z'; }

std::u16string ConvertRuleName(std::u16string_view name, bool convertUnderscores, bool convertCaseChanges) {
  std::u16string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c == u'_' && convertUnderscores) {
      out += u' ';
      continue;
    }
    if (convertCaseChanges && i > 0 && IsUpperLetter(name.substr(i, 1)) && IsLowerLetter(name.substr(i - 1, 1))) {
      out += u' ';
    }
    out += c;
  }
  return out;
}

std::u16string LiteralValue(std::u16string_view literal) {
  if (literal.size() < 2 || !IsLiteralName(literal) || literal.back() != literal.front()) {
    return std::u16string(literal);
  }
  const std::u16string_view body = literal.substr(1, literal.size() - 2);
  std::u16string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != u'\\' || i + 1 >= body.size()) {
      out += body[i];
      continue;
    }
    const char16_t e = body[++i];
    switch (e) {
      case u'n': out += u'\n'; break;
      case u't': out += u'\t'; break;
      case u'r': out += u'\r'; break;
      case u'a': out += u'\a'; break;
      case u'b': out += u'\b'; break;
      case u'f': out += u'\f'; break;
      case u'v': out += u'\v'; break;
      case u'x': {
        std::int32_t value = 0, digits = 0;
        while (i + 1 < body.size() && digits < 4 && Text::HexDigitValue(body[i + 1]) >= 0) {
          value = value * 16 + Text::HexDigitValue(body[++i]);
          ++digits;
        }
        out += digits > 0 ? static_cast<char16_t>(value) : u'x';
        break;
      }
      default:
        if (e >= u'0' && e <= u'7') {
          std::int32_t value = e - u'0', digits = 1;
          while (i + 1 < body.size() && digits < 3 && body[i + 1] >= u'0' && body[i + 1] <= u'7') {
            value = value * 8 + (body[++i] - u'0');
            ++digits;
          }
          out += static_cast<char16_t>(value);
        } else {
          out += e;  // \\ \' \" \? and any other character stand for themselves
        }
    }
  }
  return out;
}

}  // namespace YACCtoVORN
