// The meta-grammar of compiler/meta/vp.grm, entered through the model: the
// same parameters, sets, terminal definitions and rules, in the same order
// and of the same shape as the grammar reader builds them from that text.
// Any change here must be made there too (the fixed-point test compares the
// tables that both give).

#include "compiler/MetaGrammarBootstrap.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"
#include "compiler/Grammar.h"
#include "engine/CGTReader.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace MetaGrammarBootstrap {

namespace {

// --- Regular expressions, shaped as the reader builds them ------------------

using Item = std::shared_ptr<RegExpItem>;
using Sequence = std::vector<Item>;

using Grammar::NewSetItem;

Item NewItem(ObjectPtr data, std::u16string kleene) { return Grammar::NewRegExpItem(std::move(data), std::move(kleene)); }

// {Name} with an optional Kleene operator.
Item Set(const char16_t* name, const char16_t* kleene = u"") {
  return NewItem(NewSetItem(SetItemTypeSetName, name), kleene);
}

// A quoted terminal such as '!*' (its text without the quotes).
Item Lit(const char16_t* text, const char16_t* kleene = u"") {
  return NewItem(NewSetItem(SetItemTypeLiteralText, text), kleene);
}

// The alternatives of a regular expression, each with priority.
std::shared_ptr<RegExp> Alternatives(std::initializer_list<Sequence> alternatives, std::int32_t priority) {
  auto exp = std::make_shared<RegExp>();
  for (const Sequence& items : alternatives) {
    auto seq = std::make_shared<RegExpSeq>();
    // The list hands out const elements, so the shared pointers are copied: the sequence refers to
    // the same RegExpItem objects, not to duplicates.
    for (const Item& item : items) seq->Add(item);
    // Replaces the 0 of a new sequence; Definition passes kAutoPriority (-1), Group passes 0.
    seq->SetPriority(priority);
    exp->Add(std::move(seq));
  }
  return exp;
}

// ( a | b ) with an operator: the sequences inside keep the priority 0 of a
// new sequence, as the reader leaves them.
Item Group(std::initializer_list<Sequence> alternatives, const char16_t* kleene) {
  return NewItem(Alternatives(alternatives, 0), kleene);
}

// A terminal's definition: its top-level alternatives ask for automatic
// priorities, as every alternative written without one does.
std::shared_ptr<RegExp> Definition(std::initializer_list<Sequence> alternatives) {
  return Alternatives(alternatives, kAutoPriority);
}

// A delimited token: open ( {inner} | '' {Quoted Ch}* '' )+ close.
std::shared_ptr<RegExp> Delimited(const char16_t* open, const char16_t* inner, const char16_t* close) {
  // One sequence of three items. With "<", Nonterminal Ch and ">" the text <a'>'b> is a single
  // token: a, the quoted section holding >, then b. The inner sets lack the apostrophe, so an
  // apostrophe can only open a quoted section. The + asks for at least one character or section:
  // <> does not match, <''> does.
  return Definition({{Lit(open), Group({{Set(inner)}, {Lit(u"'"), Set(u"Quoted Ch", u"*"), Lit(u"'")}}, u"+"),
                      Lit(close)}});
}

// --- Sets ---------------------------------------------------------------------

NumberSet Named(const char16_t* name) {
  // A null pointer becomes an empty set, which leaves a union or difference unchanged. The result
  // is a copy, so DefineSets combines sets without touching the builder's own.
  const NumberSet* set = Builder::SetCharacters(name);
  return set ? *set : NumberSet();
}

NumberSet Chars(std::u16string_view text) { return ParserBase::NumberSetFromString(text); }

void DefineSets() {
  // CR and LF are taken out because line ends carry meaning here: they form the New Line terminal
  // on which the nl rules are built.
  const NumberSet blank = Named(u"Whitespace").Difference(Named(u"CR")).Difference(Named(u"LF"));
  Builder::AddUserSet(u"Blank", blank);
  NumberSet c1Controls;
  // These codes are subtracted from rejected below, so that quoted, which is All Valid less
  // rejected, does not lose them through it.
  c1Controls.InitializeRange(0x80, 0x9F);
  const NumberSet rejected = Named(u"Control Codes").Difference(Named(u"Whitespace")).Difference(c1Controls);
  Builder::AddUserSet(u"Rejected Ch", rejected);
  // The base of the four delimiter sets below. Without the apostrophe a quoted section ends at the
  // next one; without CR and LF no quoted or delimited token runs over a line end.
  const NumberSet quoted = Named(u"All Valid")
                               .Difference(rejected)
                               .Difference(Named(u"CR"))
                               .Difference(Named(u"LF"))
                               .Difference(Chars(u"'"));
  Builder::AddUserSet(u"Quoted Ch", quoted);
  // The characters with which a terminal may start unquoted. The hyphen is added only for the
  // tail: a-b is one Terminal, while a hyphen standing first stays free for the difference
  // operator of Set Exp.
  const NumberSet term = Named(u"AlphaNumeric").Union(Named(u"Letter Extended")).Union(Chars(u"_."));
  Builder::AddUserSet(u"Term Ch", term);
  Builder::AddUserSet(u"Term Tail Ch", term.Union(Chars(u"-")));
  // Each of these four sets drops the closing delimiter of its own token, so the token ends at the
  // first closer outside apostrophes. Other closers stay allowed: ] may stand bare in a Set Name.
  Builder::AddUserSet(u"Parameter Ch", quoted.Difference(Chars(u"\"")));
  Builder::AddUserSet(u"Nonterminal Ch", quoted.Difference(Chars(u">")));
  Builder::AddUserSet(u"Set Literal Ch", quoted.Difference(Chars(u"]")));
  Builder::AddUserSet(u"Set Name Ch", quoted.Difference(Chars(u"}")));
}

// --- Terminals ------------------------------------------------------------------

void DefineTerminals() {
  Builder::DefineTerminal(u"Whitespace", Definition({{Set(u"Blank", u"+")}}));
  Builder::DefineTerminal(u"Comment Line", Definition({{Lit(u"!")}}));
  Builder::DefineTerminal(u"Comment Start", Definition({{Lit(u"!*")}}));
  Builder::DefineTerminal(u"Comment End", Definition({{Lit(u"*!")}}));
  // The pair CR LF is an alternative of its own so that it can be taken as one New Line; single
  // characters alone would give two.
  Builder::DefineTerminal(u"New Line", Definition({{Set(u"CR"), Set(u"LF")}, {Set(u"CR")}, {Set(u"LF")}}));
  Builder::DefineTerminal(u"Rejected Character", Definition({{Set(u"Rejected Ch")}}));
  Builder::DefineTerminal(u"Parameter Name", Delimited(u"\"", u"Parameter Ch", u"\""));
  Builder::DefineTerminal(u"Nonterminal", Delimited(u"<", u"Nonterminal Ch", u">"));
  Builder::DefineTerminal(u"Set Literal", Delimited(u"[", u"Set Literal Ch", u"]"));
  Builder::DefineTerminal(u"Set Name", Delimited(u"{", u"Set Name Ch", u"}"));
  // Each call creates new items, so the two groups of Terminal have no node in common.
  auto quotedSection = [] { return Sequence{Lit(u"'"), Set(u"Quoted Ch", u"*"), Lit(u"'")}; };
  // One leading character or quoted section, then any number more, with the hyphen allowed too. So
  // a-b, '::=' and x'+'y are each one token, and '' matches as an empty quoted section.
  Builder::DefineTerminal(u"Terminal", Definition({{Group({{Set(u"Term Ch")}, quotedSection()}, u""),
                                                    Group({{Set(u"Term Tail Ch")}, quotedSection()}, u"*")}}));
}

// --- Rules ----------------------------------------------------------------------

struct RuleText {
  const char16_t* head;
  std::initializer_list<const char16_t*> body;  // "<Name>" a nonterminal, else a terminal
};

// The rules 0 to 54, in the order of vp.grm.
const RuleText kRules[] = {
    {u"Grammar", {u"<nl opt>", u"<Content>"}},
    {u"Content", {u"<Content>", u"<Definition>"}},
    {u"Content", {}},
    {u"Definition", {u"<Parameter>"}},
    {u"Definition", {u"<Set Decl>"}},
    {u"Definition", {u"<Terminal Decl>"}},
    {u"Definition", {u"<Rule Decl>"}},
    {u"nl", {u"New Line", u"<nl>"}},
    {u"nl", {u"New Line"}},
    {u"nl opt", {u"New Line", u"<nl opt>"}},
    {u"nl opt", {}},
    // 11 to 20
    {u"Parameter", {u"Parameter Name", u"<nl opt>", u"=", u"<Parameter Body>", u"<nl>"}},
    {u"Parameter Body", {u"<Parameter Body>", u"<nl opt>", u"|", u"<Parameter Items>"}},
    {u"Parameter Body", {u"<Parameter Items>"}},
    {u"Parameter Items", {u"<Parameter Items>", u"<Parameter Item>"}},
    {u"Parameter Items", {u"<Parameter Item>"}},
    {u"Parameter Item", {u"Parameter Name"}},
    {u"Parameter Item", {u"Terminal"}},
    {u"Parameter Item", {u"Set Literal"}},
    {u"Parameter Item", {u"Set Name"}},
    {u"Parameter Item", {u"Nonterminal"}},
    // 21 to 26
    {u"Set Decl", {u"Set Name", u"<nl opt>", u"=", u"<Set Exp>", u"<nl>"}},
    {u"Set Exp", {u"<Set Exp>", u"<nl opt>", u"+", u"<Set Item>"}},
    {u"Set Exp", {u"<Set Exp>", u"<nl opt>", u"-", u"<Set Item>"}},
    {u"Set Exp", {u"<Set Item>"}},
    {u"Set Item", {u"Set Literal"}},
    {u"Set Item", {u"Set Name"}},
    // 27 to 45
    {u"Terminal Decl", {u"<Terminal Name>", u"<nl opt>", u"=", u"<Reg Exp>", u"<nl>"}},
    {u"Terminal Name", {u"<Terminal Name>", u"Terminal"}},
    {u"Terminal Name", {u"Terminal"}},
    {u"Reg Exp", {u"<Reg Exp>", u"<nl opt>", u"|", u"<Reg Exp Alt>"}},
    {u"Reg Exp", {u"<Reg Exp Alt>"}},
    {u"Reg Exp Alt", {u"<Reg Exp Seq>", u"Parameter Name"}},
    {u"Reg Exp Alt", {u"<Reg Exp Seq>"}},
    {u"Reg Exp Seq", {u"<Reg Exp Seq>", u"<Reg Exp Item>"}},
    {u"Reg Exp Seq", {u"<Reg Exp Item>"}},
    {u"Reg Exp Item", {u"Set Literal", u"<Kleene Opt>"}},
    {u"Reg Exp Item", {u"Set Name", u"<Kleene Opt>"}},
    {u"Reg Exp Item", {u"Terminal", u"<Kleene Opt>"}},
    {u"Reg Exp Item", {u"(", u"<Reg Exp 2>", u")", u"<Kleene Opt>"}},
    {u"Reg Exp 2", {u"<Reg Exp 2>", u"|", u"<Reg Exp Seq>"}},
    {u"Reg Exp 2", {u"<Reg Exp Seq>"}},
    {u"Kleene Opt", {u"+"}},
    {u"Kleene Opt", {u"?"}},
    {u"Kleene Opt", {u"*"}},
    {u"Kleene Opt", {}},
    // 46 to 54
    {u"Rule Decl", {u"Nonterminal", u"<nl opt>", u"::=", u"<Handles>", u"<nl>"}},
    {u"Handles", {u"<Handles>", u"<nl opt>", u"|", u"<Handle>"}},
    {u"Handles", {u"<Handle>"}},
    {u"Handle", {u"<Symbols>"}},
    {u"Handle", {u"<Symbols>", u"Rejected Character"}},
    {u"Symbols", {u"<Symbols>", u"<Symbol>"}},
    {u"Symbols", {}},
    {u"Symbol", {u"Terminal"}},
    {u"Symbol", {u"Nonterminal"}},
};

// Tells the kinds of symbol apart by the angle brackets and strips them: "<nl opt>" has 8
// characters, so substr(1, 6) gives the nonterminal "nl opt". Texts without the pair, such as
// "::=" or "New Line", are terminals under their full text. The length test keeps a nonterminal's
// name from being empty.
SymbolPtr BodySymbol(std::u16string_view text) {
  if (text.size() > 2 && text.front() == u'<' && text.back() == u'>') {
    return Builder::NewSymbol(text.substr(1, text.size() - 2), SymbolKindNonterminal);
  }
  return Builder::NewSymbol(text, SymbolKindTerminal);
}

void DefineRules() {
  for (const RuleText& text : kRules) {
    auto rule = std::make_shared<Rule>();
    // An empty body adds nothing, so the rule derives the empty text, as for Content, nl opt,
    // Symbols and Kleene Opt.
    for (const char16_t* symbol : text.body) rule->AddSymbol(BodySymbol(symbol));
    // Heads stand in kRules without brackets, so they bypass BodySymbol, which would take them for
    // terminals.
    rule->SetRuleNonterminal(Builder::NewSymbol(text.head, SymbolKindNonterminal));
    Builder::AddRule(std::move(rule));
  }
}

void SetParameter(const char16_t* name, const char16_t* value) {
  Builder::GrammarParameters().SetValue(::Value(std::u16string(name)), value);
}

}  // namespace

void DefineGrammar() {
  SetParameter(u"Name", u"VORN Meta-Language");
  SetParameter(u"Version", u"3.3");
  SetParameter(u"Author", u"VORN Parser Builder");
  SetParameter(u"About", u"The grammar of the grammar texts that VORN Parser Builder reads.");
  // Names the head of the first rule in kRules; renaming that nonterminal means changing this text
  // as well.
  SetParameter(u"Start Symbol", u"Grammar");
  SetParameter(u"Case Sensitive", u"True");
  SetParameter(u"Character Mapping", u"Unicode");
  DefineSets();
  DefineTerminals();
  DefineRules();
}

// The order matters: Clear empties the model that DefineGrammar adds to, CompleteAnalysis works on
// what was entered, and the LALR and DFA steps follow. No step is skipped after an error; the
// outcome is judged once, at the end.
bool Build() {
  Builder::Clear();
  Builder::BuildPhase() = BuildPhaseAnalyzingGrammar;
  Builder::ProgressCounter() = 0;
  DefineGrammar();
  Builder::CompleteAnalysis();
  Builder::ComputeLALR();
  Builder::ComputeDFA();
  return !Builder::HasErrors();
}

std::u16string WriteTables(std::u16string_view fileName) {
  // A failed build returns before SaveTables is called, so a table file already at fileName is not
  // replaced.
  if (!Build()) return u"The meta-grammar has errors.";
  VORNParser& tables = ParserBase::GrammarTables();
  if (!tables.SaveTables(fileName)) return tables.TableFileError();
  return {};
}

}  // namespace MetaGrammarBootstrap
