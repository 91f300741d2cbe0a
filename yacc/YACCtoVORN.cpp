// The YACC reader: drives the engine loaded with the YACC meta-grammar over a
// YACC or Bison file and builds the model from the reductions it reports.
//
// note [reading real Bison files]
// The meta-grammar (yacc/meta/bison.grm) makes every block of C code a
// block comment, so the engine skips prologue, actions and %union bodies by
// itself. Two things it cannot do alone are done here, on the tokens read:
// - A rule's head comes with its colon as one Rule Head token, which is split
//   back into the head (still a Rule Head token) and a ':' token, so that a
//   rule needs no closing semicolon.
// - The epilogue after the second %% is C code and is never read: after that
//   %% the end of input is put in front of the rest of the file.
// And one thing the reduction table leaves open: in a %token declaration a
// string right after a name is that token's alias (%token PLUS "+"), so the
// alias becomes a second name of the token (YaccSymbol::AliasOf).

#include "yacc/YACCtoVORN.h"

#include <array>
#include <exception>

#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/TokenPool.h"
#include "engine/Utility.h"

namespace YACCtoVORN {

namespace {

// Passed as the module name in both Hooks::InternalError calls of Setup.
constexpr char16_t kModule[] = u"YACC to VORN";

// Owns the one ModuleState. It starts out null, State() fills it on first use and Reset() empties
// it, so the state can be dropped and built afresh while the program runs.
std::unique_ptr<ModuleState>& Holder() {
  static std::unique_ptr<ModuleState> state;
  return state;
}

// The rules of bison.dat in table order: the head, then the body.
struct RuleShape {
  // A rule's position in kRuleShapes is its number in the tables, and the YaccGrammarRule
  // constants count the same way: entry 5 is the %start declaration (kRuleStartDecl), entry 31 is
  // Rule Def (kRuleDefinition). Inserting, removing or moving an entry therefore means renumbering
  // those constants too.
  const char16_t* head;
  // Bodies shorter than four symbols leave null pointers at the end, which ShapeText skips; an
  // empty body is four nulls.
  std::array<const char16_t*, 4> body;
};
// Spelled without angle brackets around nonterminals, in heads and bodies alike; ShapeText puts
// them around the head alone.
constexpr RuleShape kRuleShapes[] = {
    {u"File", {u"Decls", u"%%", u"Rule Defs", u"Trailer"}},
    {u"Trailer", {u"%%"}},
    {u"Trailer", {}},
    {u"Decls", {u"Decls", u"Decl"}},
    {u"Decls", {}},
    {u"Decl", {u"%start", u"Identifier"}},
    {u"Decl", {u"Prec Decl"}},
    {u"Decl", {u"Directive", u"Args"}},
    {u"Decl", {u";"}},
    {u"Args", {u"Args", u"Arg"}},
    {u"Args", {}},
    {u"Tag Opt", {u"Tag"}},
    {u"Tag Opt", {}},
    {u"Prec Decl", {u"Token Keyword", u"Tag Opt", u"Decl Symbols"}},
    {u"Prec Decl", {u"%left", u"Tag Opt", u"Decl Symbols"}},
    {u"Prec Decl", {u"%right", u"Tag Opt", u"Decl Symbols"}},
    {u"Prec Decl", {u"Nonassoc Keyword", u"Tag Opt", u"Decl Symbols"}},
    {u"Token Keyword", {u"%token"}},
    {u"Token Keyword", {u"%term"}},
    {u"Decl Symbols", {u"Decl Symbols", u"Decl Item"}},
    {u"Decl Symbols", {u"Decl Symbol"}},
    {u"Decl Symbol", {u"Identifier"}},
    {u"Decl Symbol", {u"Literal"}},
    {u"Decl Item", {u"Decl Symbol"}},
    {u"Decl Item", {u"Tag"}},
    {u"Decl Item", {u"Number"}},
    {u"Decl Item", {u","}},
    {u"Nonassoc Keyword", {u"%nonassoc"}},
    {u"Nonassoc Keyword", {u"%precedence"}},
    {u"Rule Defs", {u"Rule Defs", u"Rule Def"}},
    {u"Rule Defs", {u"Rule Def"}},
    {u"Rule Def", {u"Rule Head", u":", u"Alternatives", u"Rule End"}},
    {u"Alternatives", {u"Alternatives", u"|", u"Alternative"}},
    {u"Alternatives", {u"Alternative"}},
    {u"Alternative", {u"Body", u"Prec Opt"}},
    {u"Alternative", {u"Empty Opt"}},
    {u"Prec Opt", {u"%prec", u"Decl Symbol"}},
    {u"Prec Opt", {}},
    {u"Body", {u"Body", u"Body Symbol"}},
    {u"Body", {u"Body Symbol"}},
    {u"Body Symbol", {u"Identifier"}},
    {u"Body Symbol", {u"Literal"}},
    {u"Body Symbol", {u"error"}},
    {u"Body Symbol", {u"Directive", u"Number"}},
    {u"Body Symbol", {u"Directive", u"Tag"}},
    {u"Rule End", {u"Rule End", u";"}},
    {u"Rule End", {}},
    {u"Empty Opt", {u"%empty"}},
    {u"Empty Opt", {}},
    {u"Arg", {u"Identifier"}},
    {u"Arg", {u"Literal"}},
    {u"Arg", {u"Tag"}},
    {u"Arg", {u"Number"}},
    {u"Arg", {u"="}},
    {u"Arg", {u","}},
    {u"Arg", {u"error"}},
};

// Gives the expected rule in the same spelling as RuleShapeText, so that CheckYaccTables can
// compare plain strings. Entry 5 becomes "<Decl> ::= %start Identifier", and an empty body ends
// right after "::=".
std::u16string ShapeText(const RuleShape& shape) {
  std::u16string out = u"<" + std::u16string(shape.head) + u"> ::=";
  for (const char16_t* s : shape.body) {
    if (s) out += u" " + std::u16string(s);
  }
  return out;
}

// The loaded rule in the spelling of ShapeText. A missing symbol adds just a blank, which makes
// the text differ from the expected one instead of failing here.
std::u16string RuleShapeText(const Rule& rule) {
  std::u16string out = rule.NameText() + u" ::=";
  for (std::int32_t i = 0; i < rule.SymbolCount(); ++i) {
    const SymbolPtr s = rule.Symbols(i);
    out += u" " + (s ? s->Name() : std::u16string());
  }
  return out;
}

// The data of child n: a text, or the object the reader stored.
std::u16string ChildText(const Reduction& r, std::int32_t n) { return TextOf(r.Data(n)); }
// Callers test the result for null, since many reductions store no object: ReduceYacc returns
// nullptr for tags, numbers and commas, for example.
template <class T>
std::shared_ptr<T> Child(const Reduction& r, std::int32_t n) {
  return ObjectAs<T>(r.Data(n));
}

std::u16string Number(std::int32_t n) { return Text::FromInt(n); }

// The name part of a Rule Head token's text ("expr :" or "exp[res]:").
std::u16string HeadName(std::u16string_view text) {
  std::size_t n = 0;
  while (n < text.size()) {
    const char16_t c = text[n];
    const bool idChar = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'_' || c == u'.';
    if (!idChar) break;
    ++n;
  }
  return std::u16string(text.substr(0, n));
}

// Linear search by exact name for the first match; null when the tables have no such symbol, in
// which case OnTokenRead leaves the input as it was.
SymbolPtr ParserSymbol(const VORNParser& parser, std::u16string_view name) {
  for (std::int32_t i = 0; i < parser.SymbolTableCount(); ++i) {
    SymbolPtr s = parser.SymbolTableEntry(i);
    if (s && s->Name() == name) return s;
  }
  return nullptr;
}

// See note [reading real Bison files].
void OnTokenRead(ModuleState& st) {
  VORNParser& parser = st.YaccParser;
  const TokenPtr token = parser.CurrentToken();
  if (!token || !token->ParentSymbol()) return;
  const std::u16string& name = token->ParentSymbol()->Name();
  if (name == u"Rule Head") {
    const SymbolPtr colon = ParserSymbol(parser, u":");
    if (!colon) return;
    const std::u16string text = TextOf(token->Data());
    const std::u16string headName = HeadName(text);
    auto head = TokenPool::Make<Token>(token->ParentSymbol(), std::u16string_view(headName));
    head->SetLineNumber(token->LineNumber());
    head->SetColumnNumber(token->ColumnNumber());
    auto mark = TokenPool::Make<Token>(colon, std::u16string_view(u":"));
    mark->SetLineNumber(token->LineNumber());
    mark->SetColumnNumber(token->ColumnNumber());
    // The original token goes first, then the colon, then the head on top, so the parser sees head
    // and colon in the order rule 31 wants. Both carry the original position, so an error message
    // still names the right line.
    parser.PopInputToken();
    parser.PushInputToken(std::move(mark));
    parser.PushInputToken(std::move(head));
  } else if (name == u"%%" && ++st.SectionMarks == 2) {
    const SymbolPtr end = parser.SymbolByKind(SymbolKindEnd);
    if (!end) return;
    // The %% is lifted off, the end token slipped beneath it and the %% put back, so the parser
    // still gets the second %% for its Trailer rule and then meets the end of input.
    TokenPtr marks = parser.PopInputToken();
    auto endToken = TokenPool::Make<Token>(end, std::u16string_view());
    endToken->SetLineNumber(token->LineNumber());
    parser.PushInputToken(std::move(endToken));
    parser.PushInputToken(std::move(marks));
  }
}

std::u16string ErrorAt(const char16_t* kind, const VORNParser& parser) {
  const TokenPtr token = parser.CurrentToken();
  // Without a current token the message falls back to the parser's own line and an empty text.
  const std::int32_t line = token ? token->LineNumber() : parser.CurrentLineNumber();
  const std::u16string text = token ? TextOf(token->Data()) : std::u16string();
  return std::u16string(kind) + u" Error: Line " + Number(line) + u": Read " + ParserBase::PrintableText(text, true);
}

// Joins the aliases of a %token declaration to their tokens: a literal
// written "..." right after a name.
void JoinAliases(const YaccSymbolList& list) {
  // Starts at 1 because each entry is compared with the one before it. Numbers never enter the
  // list, so in %token PLUS 258 "+" the literal still directly follows PLUS and is joined to it.
  for (std::int32_t i = 1; i < list.Count(); ++i) {
    const YaccSymbolPtr alias = list.Member(i);
    const YaccSymbolPtr token = list.Member(i - 1);
    // The two are the same object when a declaration is repeated: on the second %token PLUS "+",
    // GetSymbol already turns "+" into PLUS, so the list holds PLUS twice.
    if (!alias || !token || alias == token) continue;
    if (alias->Name.empty() || alias->Name[0] != u'"') continue;
    // A literal cannot be the target of an alias: in %token PLUS "+" "plus" the second string
    // follows a literal and stays a symbol of its own.
    if (token->Name.empty() || token->Name[0] == u'"' || token->Name[0] == u'\'') continue;
    // Keeps aliases one step deep, which GetSymbol relies on when it follows AliasOf once.
    if (alias->AliasOf || token->AliasOf) continue;
    alias->AliasOf = token;
  }
}

}  // namespace

// Walking SymbolTable reaches every defined head, because heads come from GetSymbol, which
// registers them there. The parser, its tables, the error texts and the counters are left alone;
// ParseYaccFile resets what an import needs.
void ModuleState::ClearModel() {
  for (const YaccSymbolPtr& s : SymbolTable.Items()) {
    if (s) s->TempRules.Clear();
  }
  StartSymbol.reset();
  SymbolTable.Clear();
  Definitions.Clear();
  RuleTable.Clear();
}

// Creates the state on first use, with no tables loaded; Setup has to load them before an import
// can parse.
ModuleState& State() {
  auto& holder = Holder();
  if (!holder) holder = std::make_unique<ModuleState>();
  return *holder;
}

// Drops the parser and its tables along with the model, so Setup must run again before the next
// import. References obtained earlier from State() are dangling afterwards.
void Reset() { Holder().reset(); }

std::u16string TablesFileName() {
  const std::u16string folder = Utility::ProgramFolder();
  // With no program folder the bare name is used, which is looked up relative to the current
  // directory.
  return folder.empty() ? std::u16string(u"bison.dat") : folder + u"/bison.dat";
}

bool Setup() { return Setup(TablesFileName()); }

bool Setup(std::u16string_view fileName) {
  try {
    VORNParser& parser = State().YaccParser;
    parser.LoadCompiledGrammar(fileName);
    // Compared as text, so "1.20" would be refused as well. The shape check runs after this one
    // and its result is reported only when the version matches.
    const std::u16string version = parser.Parameter(u"Version");
    std::u16string failure;
    if (version != u"1.2") {
      failure = u"bison.dat is the wrong version: " + version;
    } else {
      const std::u16string shape = CheckYaccTables(parser);
      if (!shape.empty()) failure = u"bison.dat is invalid: " + shape;
    }
    if (failure.empty()) return true;
    // Tables that the reader cannot rely on are not kept: an import then
    // ends at once with "Could not open yacc.dat".
    parser.Clear();
    Hooks::InternalError(kModule, u"Setup", true, failure);
    return false;
  } catch (const std::exception&) {
    // An exception carries no detail into the report; its text is passed as empty.
    Hooks::InternalError(kModule, u"Setup", true, u"");
    return false;
  }
}

// ReduceYacc picks its action by rule number alone, so tables with shifted rules would parse a
// file and quietly build a wrong model. This check compares count, order and spelling of all the
// rules to rule that out.
std::u16string CheckYaccTables(const VORNParser& tables) {
  const std::int32_t expected = static_cast<std::int32_t>(std::size(kRuleShapes));
  // Checked first so that the loop can use one index for both tables.
  if (tables.RuleTableCount() != expected) {
    return u"it holds " + Number(tables.RuleTableCount()) + u" rules instead of " + Number(expected);
  }
  for (std::int32_t i = 0; i < expected; ++i) {
    const RulePtr rule = tables.RuleTableEntry(i);
    const std::u16string want = ShapeText(kRuleShapes[i]);
    // A missing rule gives an empty text, which matches no expected shape and is reported like any
    // other difference.
    const std::u16string have = rule ? RuleShapeText(*rule) : std::u16string();
    if (have != want) return u"rule " + Number(i) + u" is " + have + u" instead of " + want;
  }
  return {};
}

std::u16string ErrorText() { return State().LastErrorText; }
std::u16string ErrorCause() { return State().LastErrorCause; }
std::int32_t CurrentLine() { return State().CurrentLine; }

bool ImportFile(std::u16string_view fileName, TextStream& out, std::int32_t style, bool convertUnderscores,
                bool convertCaseChanges) {
  ModuleState& st = State();
  // Cleared here as well as in ParseYaccFile, since the early returns below never get that far and
  // would leave the cause of the import before.
  st.LastErrorCause.clear();
  if (Text::Trim(fileName).empty()) {
    st.LastErrorText = u"A YACC file was not specified.";
    return false;
  }
  VORNParser& parser = st.YaccParser;
  // The source is closed however the import ends.
  struct SourceGuard {
    VORNParser& parser;
    ~SourceGuard() { parser.CloseFile(); }
  } guard{parser};
  // The guard already exists at this point, so CloseFile also runs when opening fails.
  if (!parser.OpenFile(fileName, true)) {
    st.LastErrorText = u"The YACC file '" + std::u16string(fileName) + u"'";
    return false;
  }
  ParseYaccFile();
  // ParseYaccFile returns nothing; an empty LastErrorText is its sign of success. On failure
  // nothing has been written to out.
  if (!st.LastErrorText.empty()) return false;
  // Writing renames the symbols of the model and fills RuleTable, so afterwards the model no
  // longer holds the names of the file. The next ParseYaccFile starts from an empty one.
  WriteGrammar(out, style, convertUnderscores, convertCaseChanges);
  return true;
}

// Pulls messages from the parser until one ends the import: accept, or an error that sets
// LastErrorText. Tokens pass through OnTokenRead and reductions through ReduceYacc, which builds
// the model from the bottom up.
void ParseYaccFile() {
  ModuleState& st = State();
  st.ClearModel();
  st.LastErrorText.clear();
  st.LastErrorCause.clear();
  st.PrecedenceLevel = 0;
  st.SectionMarks = 0;
  // A line left from the file before would be shown for this one.
  st.CurrentLine = 1;
  VORNParser& parser = st.YaccParser;
  // ReduceYacc must also be told of rules whose body is one nonterminal: rule 33, for example,
  // makes the list that rule 32 extends with the later alternatives.
  parser.SetTrimReductions(false);
  while (true) {
    const ParseMessage message = parser.Parse();
    Hooks::Yield();
    switch (message) {
      case vpMsgTokenRead:
        // Moves on with tokens, so the messages that use it give the line of the last token read.
        st.CurrentLine = parser.CurrentLineNumber();
        OnTokenRead(st);
        continue;
      case vpMsgReduction: {
        const auto reduction = ObjectAs<Reduction>(parser.CurrentReduction());
        // The object built for this rule takes the place of the reduction, and the parent rule
        // finds it later as its child's data. Null marks a rule without a value.
        parser.SetCurrentReduction(reduction ? ReduceYacc(*reduction) : nullptr);
        continue;
      }
      case vpMsgAccept:
        // LastErrorText is still empty here, which ImportFile reads as success.
        return;
      case vpMsgNotLoadedError:
      case vpMsgInternalError:
        // Two different messages share this text; LastErrorCause tells them apart.
        st.LastErrorText = u"Could not open yacc.dat";
        st.LastErrorCause = message == vpMsgNotLoadedError
                                ? u"The YACC meta-grammar tables (bison.dat) are not loaded."
                                : u"The YACC meta-grammar tables (bison.dat) could not go on at line " +
                                      Number(st.CurrentLine) + u".";
        return;
      case vpMsgLexicalError:
        st.LastErrorText = ErrorAt(u"Lexical", parser);
        return;
      case vpMsgSyntaxError:
        st.LastErrorText = ErrorAt(u"Syntax", parser);
        return;
      case vpMsgCommentError:
        st.LastErrorText = u"Runaway C block near line " + Number(st.CurrentLine) + u".";
        return;
      default:
        continue;
    }
  }
}

// Turns one finished rule into a model object. Children are counted from 0 and include keywords
// and punctuation, so in Rule Def the alternatives are child 2, after the head and the colon.
// Children are reduced before their parent, so their objects are ready.
ObjectPtr ReduceYacc(const Reduction& r) {
  ModuleState& st = State();
  // A reduction without a rule gets -1, which matches no case and yields null.
  const std::int32_t index = r.ParentRule() ? r.ParentRule()->TableIndex() : -1;
  switch (index) {
    case kRuleStartDecl:
      // The start symbol may be named before any rule defines it; GetSymbol registers it and the
      // later definition finds the same object. A second %start replaces the first.
      st.StartSymbol = GetSymbol(ChildText(r, 1), 0);
      return nullptr;
    case kRuleTokenDecl:
    case kRuleLeftDecl:
    case kRuleRightDecl:
    case kRuleNonassocDecl: {
      // Indexed by the distance from kRuleTokenDecl, so the four constants must stay consecutive:
      // %right is 15 - 13 = 2 and gets 3. The writer reads 2 as left and 3 as right, and takes no
      // level from a terminal with 0.
      static constexpr std::int32_t kAssociate[] = {0, 2, 3, 1};
      // Every declaration uses up a level, %token included. The gaps do no harm because the writer
      // collects the levels that occur: after one %token line, %left '+' gets 2 and a following
      // %left '*' gets 3, the deeper level.
      st.PrecedenceLevel = static_cast<std::int16_t>(st.PrecedenceLevel + 1);
      const auto list = Child<YaccSymbolList>(r, 2);
      if (!list) return nullptr;
      // Kind 1 turns the declared names into terminals; they were registered as kind 0 when their
      // identifier was reduced.
      SetSymbolsPrecedence(*list, kAssociate[index - kRuleTokenDecl], st.PrecedenceLevel, 1);
      if (index == kRuleTokenDecl) JoinAliases(*list);
      return nullptr;
    }
    case kRuleDeclSymbolsNext:
    case kRuleBodyNext: {
      // The rule is left-recursive, so adding at the end of the list built so far keeps file
      // order. In a body, a directive with its number or tag yields null and adds nothing.
      auto list = Child<YaccSymbolList>(r, 0);
      if (!list) list = std::make_shared<YaccSymbolList>();
      // Tags, numbers and commas inside a declaration carry no symbol.
      if (auto symbol = Child<YaccSymbol>(r, 1)) list->Add(std::move(symbol));
      return list;
    }
    case kRuleDeclSymbolsFirst:
    case kRuleBodyFirst: {
      auto list = std::make_shared<YaccSymbolList>();
      if (auto symbol = Child<YaccSymbol>(r, 0)) list->Add(std::move(symbol));
      return list;
    }
    case kRuleDeclIdentifier:
    case kRuleBodyIdentifier:
      // Kind 0 counts only when the name is new. A declared token keeps kind 1 when a body uses
      // it, while an undeclared name stays a nonterminal.
      return GetSymbol(ChildText(r, 0), 0);
    case kRuleDeclLiteral:
    case kRuleBodyLiteral:
    case kRuleBodyError:
      // The name keeps its quotes, so '+' and "+" are two symbols unless an alias joins them.
      return GetSymbol(ChildText(r, 0), 1);
    case kRuleDeclItemSymbol:
      return ObjectOf(r.Data(0));
    case kRuleDefinition: {
      const YaccSymbolPtr head = GetSymbol(ChildText(r, 0), 0);
      const auto rules = Child<YaccRuleList>(r, 2);
      if (!rules) return nullptr;
      // The alternatives were reduced before their rule was complete and were built without a
      // head; they get it here.
      SetRulesNonTerminal(*rules, head);
      // A nonterminal defined in several places keeps every alternative, in
      // file order, under its first definition.
      if (FindSymbol(st.Definitions, head->Name) < 0) {
        st.Definitions.Add(head);
        head->SetRules(*rules);
      } else {
        for (const YaccRulePtr& rule : rules->Items()) head->TempRules.Add(rule);
      }
      return nullptr;
    }
    case kRuleAlternativesNext: {
      auto list = Child<YaccRuleList>(r, 0);
      if (!list) list = std::make_shared<YaccRuleList>();
      if (auto rule = Child<YaccRule>(r, 2)) list->Add(std::move(rule));
      return list;
    }
    case kRuleAlternativesFirst: {
      auto list = std::make_shared<YaccRuleList>();
      if (auto rule = Child<YaccRule>(r, 0)) list->Add(std::move(rule));
      return list;
    }
    case kRuleAlternativeBody: {
      const auto body = Child<YaccSymbolList>(r, 0);
      const auto prec = Child<YaccPrec>(r, 1);
      // An alternative without %prec reaches the writer with -1 and may then take a level from its
      // terminals, if it is recursive.
      return NewRule(u"", body ? *body : YaccSymbolList(), prec ? prec->Value : -1);
    }
    case kRuleAlternativeEmpty:
      return NewRule(u"", YaccSymbolList(), -1);
    case kRulePrecClause: {
      auto prec = std::make_shared<YaccPrec>();
      // Declarations come before the rules, so the level is already known: with UMINUS at level 4,
      // '-' expr %prec UMINUS gets 4. The associativity of the symbol is not carried over.
      if (const auto symbol = Child<YaccSymbol>(r, 1)) prec->Value = symbol->Precedence;
      return prec;
    }
    case kRuleNoPrecClause:
      return std::make_shared<YaccPrec>();
    default:
      return nullptr;
  }
}

// Returns the one shared object for a name, creating it when needed. The kind of an existing
// symbol is left unchanged, whatever the caller passes.
YaccSymbolPtr GetSymbol(std::u16string_view name, std::int32_t kind) {
  ModuleState& st = State();
  const std::int32_t at = FindSymbol(st.SymbolTable, name);
  if (at >= 0) {
    YaccSymbolPtr found = st.SymbolTable.Member(at);
    // After %token PLUS "+", a "+" in a rule gives PLUS itself, so both spellings end up as one
    // terminal.
    return found->AliasOf ? found->AliasOf : found;
  }
  auto symbol = std::make_shared<YaccSymbol>();
  symbol->Name = std::u16string(name);
  symbol->Kind = kind;
  st.SymbolTable.Add(symbol);
  return symbol;
}

// Exact, case-sensitive search; gives the first index or -1. Aliases are not followed here, that
// is left to GetSymbol.
std::int32_t FindSymbol(const YaccSymbolList& list, std::u16string_view name) {
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const YaccSymbolPtr s = list.Member(i);
    if (s && s->Name == name) return i;
  }
  return -1;
}

YaccRulePtr NewRule(std::u16string_view headName, const YaccSymbolList& body, std::int32_t precedence) {
  auto rule = std::make_shared<YaccRule>();
  rule->Symbols = body;
  rule->Precedence = static_cast<std::int16_t>(precedence);
  // An empty head name leaves NonTerminal unset until SetRulesNonTerminal fills it in; ReduceYacc
  // builds all its rules this way.
  if (!headName.empty()) rule->NonTerminal = GetSymbol(headName, 0);
  return rule;
}

// Changes the shared symbols themselves, so the values show wherever a symbol is used. A token
// declared again takes the values of the later declaration: %token NUM followed by %left NUM
// leaves it left-associative.
void SetSymbolsPrecedence(const YaccSymbolList& list, std::int32_t associate, std::int32_t level,
                          std::int32_t kind) {
  for (const YaccSymbolPtr& s : list.Items()) {
    if (!s) continue;
    s->Associate = associate;
    s->Precedence = static_cast<std::int16_t>(level);
    s->Kind = kind;
  }
}

// Rules kept under their head now point back at it; ClearModel breaks that cycle.
void SetRulesNonTerminal(const YaccRuleList& rules, const YaccSymbolPtr& head) {
  for (const YaccRulePtr& rule : rules.Items()) {
    if (rule) rule->NonTerminal = head;
  }
}

}  // namespace YACCtoVORN
