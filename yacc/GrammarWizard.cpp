/*
 * Builds the text of a starter grammar from the wizard's choices. GenerateGrammar fills four
 * Section buffers side by side, because one choice can add to several of them: a line-based
 * grammar adds to all four. They are joined only at the end, so the order of the steps matters
 * just within a section. The expression rules come in layers, one for each level of operator
 * precedence, and both expression styles share the lower layers through MultiplyRules.
 */
#include "yacc/GrammarWizard.h"

#include <string_view>

namespace GrammarWizard {

namespace {

// One section of the text; each line gets CR LF.
class Section {
 public:
  // The line is copied at once, so a temporary string built in the argument may be passed. An
  // empty line adds a bare CR LF, which shows as a blank line.
  Section& operator<<(std::u16string_view line) {
    text_ += line;
    text_ += u"\r\n";
    return *this;
  }
  const std::u16string& Text() const { return text_; }

 private:
  std::u16string text_;
};

std::u16string Heading(std::u16string_view title) {
  return u"! " + std::u16string(49, u'-') + u" " + std::u16string(title);
}

// These are no-break spaces, not plain ones, so a search or comparison in the generated text has
// to tell the two apart.
std::u16string NB(std::size_t n) { return std::u16string(n, u'\u00A0'); }

// Indents a further alternative so that it lines up with the first one after the ::= of the
// expression rules.
constexpr std::u16string_view kAlt = u"               |  ";

// Multiplication and division bind looser than the minus sign, so -a * b groups as (-a) * b. The
// block ends with <Value> still undefined; the caller must add that rule straight after it.
void MultiplyRules(Section& rules) {
  rules << u"<Mult Exp>    ::= <Mult Exp> '*' <Negate Exp> "
        << std::u16string(kAlt) + u"<Mult Exp> '/' <Negate Exp> "
        << std::u16string(kAlt) + u"<Negate Exp> "
        << u""
        << u"<Negate Exp>  ::= '-' <Value> "
        << std::u16string(kAlt) + u"<Value> "
        << u""
        << u"!Add more values to the rule below - as needed"
        << u"";
}

}  // namespace

std::u16string GenerateGrammar(const Choices& c) {
  Section params, sets, terminals, rules;
  params << u"\"Name\"     = 'Enter the name of the grammar'"
         << u"\"Author\"   = 'Enter your name'"
         << u"\"Version\"  = 'The version of the grammar and/or language'"
         << u"\"About\"    = 'A short description of the grammar'"
         << u"";
  sets << u"" << Heading(u"Sets") << u"";
  terminals << u"" << Heading(u"Terminals") << u"";
  rules << u"" << Heading(u"Rules") << u"";

  if (c.LineBased) {
    params << u"\"Start Symbol\" = <Start>";
    // Line ends are taken out of the whitespace so that they reach the rules as NewLine tokens
    // instead of being skipped. NewLine lists {CR}{LF} as one alternative, so a CR LF pair makes a
    // single token.
    sets << u"{WS}           = {Whitespace} - {CR} - {LF}";
    terminals << u"! The following defines the Whitespace terminal using the {WS}"
              << u"! set - which excludes the carriage return and line feed "
              << u"! characters"
              << u""
              << u"Whitespace    = {WS}+"
              << u"NewLine       = {CR}{LF} | {CR} | {LF}"
              << u"";
    rules << u"! The following rule defines a series of newline tokens."
          << u"! Use this rule rather than the newline terminal."
          << u""
          << u"<nl>" + NB(4) + u" ::= NewLine <nl> " + NB(8) + u" !One or more"
          << std::u16string(8, u' ') + NB(1) + u" |  NewLine"
          << u""
          << u"<nl Opt> ::= NewLine <nl Opt>" + NB(5) + u" !Zero or more"
          << NB(9) + u" |  !Empty"
          << u""
          << u"! <nl opt> removes blank lines before first statement"
          << u""
          << u"<Start>   ::= <nl opt> <Program>"
          << u""
          << u"<Program> ::= ";
  } else {
    params << u"\"Start Symbol\" = <Program>";
    rules << u"<Program> ::= ";
  }

  switch (c.Identifiers) {
    case kIDBasic:
      terminals << u"Identifier    = {Letter}{AlphaNumeric}*";
      break;
    case kIDStandard:
      sets << u"{ID Head}      = {Letter} + [_]" << u"{ID Tail}      = {Alphanumeric} + [_]";
      terminals << u"Identifier    = {ID Head}{ID Tail}*";
      break;
    case kIDCOBOL:
      // A hyphen counts only with a letter or digit right after it: A-B matches, while A- and A--B
      // do not match as a whole.
      terminals << u"Identifier    = {Letter} ( {AlphaNumeric} | '-'{AlphaNumeric} )*";
      break;
    case kIDNone:
      break;
  }

  if (c.Strings) {
    // Any delimiter other than the apostrophe is treated as the double quote. The apostrophe is
    // written doubled, since a single one opens and closes literal text in the grammar notation.
    const bool apostrophe = c.Delimiter == u"'";
    const std::u16string d = apostrophe ? u"''" : u"\"";
    const std::u16string q = apostrophe ? u"''" : u"'\"'";
    const std::u16string& x = c.Escape;
    if (x != kNoEscape) {
      // The escape character leaves {String Chars} so that it can only begin a pair with the next
      // character. With the double quote and the backslash the set ends in - ["\], and in "a\"b"
      // the inner quote belongs to the pair and does not end the string.
      sets << u"{String Chars} = {Printable} + {HT} - [" + d + x + u"]";
      terminals << u"StringLiteral = " + q + u" ( {String Chars} | '" + x + u"' {Printable} )* " + q;
    } else {
      sets << u"{String Chars} = {Printable} + {HT} - [" + d + u"]";
      terminals << u"StringLiteral = " + q + u" {String Chars}* " + q;
    }
  }

  if (c.Expressions == kExpMathOnly) {
    rules << u""
          << u"<Expression>  ::= <Expression> '+' <Mult Exp> "
          << std::u16string(kAlt) + u"<Expression> '-' <Mult Exp> "
          << std::u16string(kAlt) + u"<Mult Exp> "
          << u"";
    MultiplyRules(rules);
    rules << u"<Value>       ::= Identifier            " << std::u16string(kAlt) + u"'(' <Expression> ')'";
  } else if (c.Expressions == kExpFull) {
    // Comparisons bind loosest, then addition, then multiplication: a + b * c > d compares the
    // whole sum with d. Each rule repeats itself on the left, so a - b - c groups as (a - b) - c.
    rules << u""
          << u"<Expression>  ::= <Expression> '>'  <Add Exp> "
          << std::u16string(kAlt) + u"<Expression> '<'  <Add Exp> "
          << std::u16string(kAlt) + u"<Expression> '<=' <Add Exp> "
          << std::u16string(kAlt) + u"<Expression> '>=' <Add Exp>"
          << std::u16string(kAlt) + u"<Expression> '==' <Add Exp>    !Equal"
          << std::u16string(kAlt) + u"<Expression> '<>' <Add Exp>    !Not equal"
          << std::u16string(kAlt) + u"<Add Exp> "
          << u""
          << u"<Add Exp>     ::= <Add Exp> '+' <Mult Exp>"
          << std::u16string(kAlt) + u"<Add Exp> '-' <Mult Exp>"
          << std::u16string(kAlt) + u"<Mult Exp> "
          << u"";
    MultiplyRules(rules);
    rules << u"<Value>       ::= Identifier" << std::u16string(kAlt) + u"'(' <Expression> ')'";
  }

  return params.Text() + sets.Text() + terminals.Text() + rules.Text();
}

}  // namespace GrammarWizard
