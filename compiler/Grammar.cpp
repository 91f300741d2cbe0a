// The grammar reader: the meta-language tables and the reading loop. The
// reductions are in Grammar_Reductions.cpp, the token routines in
// Grammar_Tokens.cpp.
//
// note [meta numbering]
// The reader knows vp.dat only by numbers. Symbols 0 to 5 are end of input,
// error, whitespace and the three comment symbols; 6 to 21 are the terminals
// - ( ) * ::= ? | + = "New Line" "Nonterminal" "Parameter Name", a rejected
// terminal (18), "Set Literal" "Set Name" "Terminal"; 22 and above are
// nonterminals. Rules 11 to 54 are the ones whose reductions build the model
// (kMetaRules below lists their heads and lengths); rules 0 to 10 only join
// definitions and line breaks. compiler/meta/vp.grm is the meta-grammar as
// text; MetaGrammarBootstrap builds the same grammar to make vp.dat, and the
// tests compile vp.grm with it and compare the tables byte for byte.

#include "compiler/Grammar.h"

#include <exception>

#include "compiler/Builder.h"
#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"

namespace Grammar {

namespace {

constexpr char16_t kModule[] = u"Grammar";

struct MetaRuleShape {
  const char16_t* head;
  std::int32_t length;
};

// Rules 11 to 54 of the meta-grammar.
constexpr MetaRuleShape kMetaRules[] = {
    {u"Parameter", 5},       {u"Parameter Body", 4},  {u"Parameter Body", 1}, {u"Parameter Items", 2},
    {u"Parameter Items", 1}, {u"Parameter Item", 1},  {u"Parameter Item", 1}, {u"Parameter Item", 1},
    {u"Parameter Item", 1},  {u"Parameter Item", 1},  {u"Set Decl", 5},       {u"Set Exp", 4},
    {u"Set Exp", 4},         {u"Set Exp", 1},         {u"Set Item", 1},       {u"Set Item", 1},
    {u"Terminal Decl", 5},   {u"Terminal Name", 2},   {u"Terminal Name", 1},  {u"Reg Exp", 4},
    {u"Reg Exp", 1},         {u"Reg Exp Alt", 2},     {u"Reg Exp Alt", 1},    {u"Reg Exp Seq", 2},
    {u"Reg Exp Seq", 1},     {u"Reg Exp Item", 2},    {u"Reg Exp Item", 2},   {u"Reg Exp Item", 2},
    {u"Reg Exp Item", 4},    {u"Reg Exp 2", 3},       {u"Reg Exp 2", 1},      {u"Kleene Opt", 1},
    {u"Kleene Opt", 1},      {u"Kleene Opt", 1},      {u"Kleene Opt", 0},     {u"Rule Decl", 5},
    {u"Handles", 4},         {u"Handles", 1},         {u"Handle", 1},         {u"Handle", 2},
    {u"Symbols", 2},         {u"Symbols", 0},         {u"Symbol", 1},         {u"Symbol", 1},
};
static_assert(std::size(kMetaRules) == kLastMetaRule - kFirstMetaRule + 1);

// Internal names of the terminals 6 to 21 (18 is not shown but named in the
// tables all the same).
constexpr const char16_t* kMetaTerminals[] = {
    u"-",        u"(",           u")",           u"*",        u"::=",
    u"?",        u"|",           u"+",           u"=",        u"New Line",
    u"Nonterminal", u"Parameter Name", u"Rejected Character", u"Set Literal", u"Set Name",
    u"Terminal",
};
static_assert(std::size(kMetaTerminals) == MetaSymbolLastShown - MetaSymbolFirstShown + 1);

std::u16string LineText(std::int32_t line) { return Text::FromInt(line); }

void LogReadError(std::u16string_view title, std::u16string_view description, std::u16string_view target) {
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, title, description, target);
}

std::u16string ExpectedList(const VORNParser& parser) {
  std::u16string list;
  const std::int32_t count = parser.TokenCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const TokenPtr token = parser.Tokens(i);
    list += TokenDisplayName(token ? token->TableIndex() : -1);
    if (i < count - 1) list += u", ";
  }
  return Text::Trim(list);
}

bool IsMetaKind(std::int32_t kind) {
  return kind != SymbolKindNonterminal && kind != SymbolKindTerminal;
}

// The reading loop of DoParse; returns when a message ends the reading.
void ReadText(VORNParser& parser) {
  std::u16string lastText;
  for (;;) {
    const ParseMessage message = parser.Parse();
    const std::int32_t line = parser.CurrentLineNumber();
    bool done = false;
    switch (message) {
      case vpMsgTokenRead: {
        const TokenPtr token = parser.CurrentToken();
        if (token && token->TableIndex() == MetaSymbolRejected) {
          LogReadError(u"Lexical Error", u"Cannot recognize the token after: " + lastText, LineText(line));
          done = true;
        }
        if (token) lastText = TextOf(token->Data());
        break;
      }
      case vpMsgReduction: {
        const auto reduction = std::dynamic_pointer_cast<Reduction>(parser.CurrentReduction());
        ObjectPtr value;
        if (!reduction || !ProcessReduction(*reduction, line, value)) {
          Hooks::InternalError(kModule, u"DoParse", true, u"");
          return;
        }
        parser.SetCurrentReduction(std::move(value));
        // A full table stops the reading: nothing more can be entered.
        done = Builder::TableLimitReached();
        break;
      }
      case vpMsgAccept:
        done = true;
        break;
      case vpMsgNotLoadedError:
        LogReadError(u"INTERNAL ERROR", u"The scanner was unable to be initialized. Please report this bug.", u"");
        done = true;
        break;
      case vpMsgLexicalError:
        LogReadError(u"Lexical Error", u"Cannot recognize the token after: " + lastText, LineText(line));
        done = true;
        break;
      case vpMsgSyntaxError: {
        const TokenPtr token = parser.CurrentToken();
        const std::u16string read = ParserBase::PrintableText(token ? TextOf(token->Data()) : u"", true);
        LogReadError(u"Syntax Error", u"Read: " + read + u"\r\nExpecting: " + ExpectedList(parser), LineText(line));
        done = true;
        break;
      }
      case vpMsgCommentError:
        LogReadError(u"Runaway Comment", u"You have a unterminated block comment.", u"");
        done = true;
        break;
      case vpMsgInternalError:
        LogReadError(u"INTERNAL ERROR", u"The scanner had an internal error. Please report this bug.", u"");
        done = true;
        break;
      default:
        break;
    }
    // The progress timer runs inside the yield, so the line goes first.
    Builder::ProgressCounter() = parser.CurrentLineNumber();
    Hooks::Yield();
    if (done) return;
  }
}

}  // namespace

GrammarState& State() {
  static GrammarState state;
  return state;
}

void Reset() { State().MetaParser.reset(); }

VORNParser& MetaParser() {
  GrammarState& st = State();
  if (!st.MetaParser) st.MetaParser = std::make_unique<VORNParser>();
  return *st.MetaParser;
}

std::u16string MetaTablesFileName() {
  const std::u16string folder = Utility::ProgramFolder();
  return folder.empty() ? std::u16string(u"vp.dat") : folder + u"/vp.dat";
}

bool Setup() { return Setup(MetaTablesFileName()); }

bool Setup(std::u16string_view fileName) {
  Report& bootLog = Builder::BootLog();
  try {
    bootLog.AddMember(std::u16string(u"Setup"), std::u16string(kModule), u"Started");
    VORNParser& parser = MetaParser();
    std::u16string failure;
    if (!parser.LoadCompiledGrammar(fileName)) {
      failure = u"The file 'vp.dat' cannot be loaded.";
    } else {
      const std::u16string version = Text::Trim(parser.Parameter(u"Version"));
      if (version.empty()) {
        failure = u"The file 'vp.bin' is invalid";
      } else if (version != u"3.3") {
        failure = u"The file 'vp.bin' is the incorrect version: '" + version + u"'";
      } else if (!CheckMetaTables(parser).empty()) {
        failure = u"The file 'vp.bin' is invalid";
      }
    }
    if (!failure.empty()) Hooks::InternalError(kModule, u"Setup", true, failure);
    bootLog.AddMember(std::u16string(u"Setup"), std::u16string(kModule), u"Completed");
    return failure.empty();
  } catch (...) {
    Hooks::InternalError(kModule, u"Setup", true, u"");
    return false;
  }
}

std::u16string CheckMetaTables(const VORNParser& tables) {
  if (tables.SymbolTableCount() < MetaSymbolFirstNonterminal) return u"The tables have too few symbols.";
  for (std::int32_t i = 0; i < tables.SymbolTableCount(); ++i) {
    const SymbolPtr symbol = tables.SymbolTableEntry(i);
    if (!symbol) return u"Symbol " + Text::FromInt(i) + u" is missing.";
    const bool wanted = i < MetaSymbolFirstShown ? IsMetaKind(symbol->Kind())
                        : i <= MetaSymbolLastShown ? symbol->Kind() == SymbolKindTerminal
                                                   : symbol->Kind() == SymbolKindNonterminal;
    if (!wanted) return u"Symbol " + Text::FromInt(i) + u" is of the wrong kind.";
    if (i >= MetaSymbolFirstShown && i <= MetaSymbolLastShown &&
        symbol->Name() != kMetaTerminals[i - MetaSymbolFirstShown]) {
      return u"Symbol " + Text::FromInt(i) + u" is not " + kMetaTerminals[i - MetaSymbolFirstShown] + u".";
    }
  }
  if (tables.RuleTableCount() <= kLastMetaRule) return u"The tables have too few rules.";
  for (std::int32_t i = kFirstMetaRule; i <= kLastMetaRule; ++i) {
    const RulePtr rule = tables.RuleTableEntry(i);
    const MetaRuleShape& shape = kMetaRules[i - kFirstMetaRule];
    if (!rule || !rule->RuleNonterminal() || rule->RuleNonterminal()->Name() != shape.head ||
        rule->SymbolCount() != shape.length) {
      return u"Rule " + Text::FromInt(i) + u" is not <" + shape.head + u"> of " + Text::FromInt(shape.length) +
             u" symbols.";
    }
  }
  return {};
}

std::u16string TokenDisplayName(std::int32_t index) {
  if (index < MetaSymbolFirstShown || index > MetaSymbolLastShown || index == MetaSymbolRejected) return {};
  return kMetaTerminals[index - MetaSymbolFirstShown];
}

void DoParse(std::u16string_view grammarText) {
  try {
    VORNParser& parser = MetaParser();
    parser.Reset();
    std::u16string text(grammarText);
    text += u"\r\n";
    parser.OpenTextString(std::move(text));
    parser.SetTrimReductions(false);
    ReadText(parser);
    Builder::ProgressCounter() = parser.CurrentLineNumber();
    // The values on the parse stack go now rather than at the next reading.
    parser.Reset();
  } catch (...) {
    Hooks::InternalError(kModule, u"DoParse", true, u"");
  }
}

}  // namespace Grammar
