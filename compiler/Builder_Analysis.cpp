// The grammar analysis of the Builder module: the first build step, which
// completes the model that the reader built, numbers the symbols and checks
// the grammar.

#include <algorithm>

#include "compiler/Builder.h"
#include "compiler/Builder_internal.h"
#include "compiler/Grammar.h"
#include "engine/Hooks.h"
#include "engine/ParserBase.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace Builder {

using internal::LogGrammar;

namespace {

constexpr char16_t kQuote = u'"';

// The global ::Value is a type; inside this namespace the leading colons keep it apart from other
// names. The text comes back as it was entered, so callers trim or change case themselves.
std::u16string Parameter(std::u16string_view name) {
  return GrammarParameters().Value(::Value(std::u16string(name)));
}

void SetParameterValue(std::u16string_view name, std::u16string value) {
  GrammarParameters().SetValue(::Value(std::u16string(name)), std::move(value));
}

VORNParser& Tables() { return ParserBase::GrammarTables(); }

bool InRange(std::int32_t index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// A value that is empty or holds just blanks counts as unset. About and Start Symbol have no
// default: the first may stay empty, and an empty second is reported by FindStartSymbol. This must
// run before DeclareWhitespace, which reads Auto Whitespace and needs the default True in place.
void ApplyParameterDefaults() {
  struct Default {
    const char16_t* name;
    const char16_t* value;
  };
  static constexpr Default kDefaults[] = {
      {u"Name", u"(Untitled)"},        {u"Author", u"(Unknown)"},
      {u"Version", u"(Not Specified)"}, {u"Auto Whitespace", u"True"},
      {u"Case Sensitive", u"False"},    {u"Character Mapping", u"Windows-1252"},
  };
  for (const auto& d : kDefaults) {
    if (Text::Trim(Parameter(d.name)).empty()) SetParameterValue(d.name, d.value);
  }
}

// A terminal named Whitespace that the grammar itself defines takes precedence: it just changes
// kind, whatever Auto Whitespace says. Without one, the implicit terminal is made if the parameter
// reads True in any letter case; any other text turns it off.
void DeclareWhitespace() {
  if (FindSymbol(u"Whitespace", SymbolKindTerminal) >= 0) {
    SetSpecialKind(u"Whitespace", SymbolKindWhitespace);
    return;
  }
  if (Text::Upper(Parameter(u"Auto Whitespace")) != u"TRUE") return;
  NewSymbol(u"Whitespace", SymbolKindWhitespace, NewSingleItemRegExp(u"Whitespace", SetItemTypeSetName, u"+"));
  if (TableLimitReached()) return;  // no room: the limit is logged instead
  LogGrammar(ReportClassDetails, u"Whitespace was implicitly defined",
             u"The special terminal 'Whitespace' was implicitly defined as '{Whitespace}+'");
}

void FindStartSymbol() {
  std::u16string name = Text::Trim(Parameter(u"Start Symbol"));
  // Nonterminal names are stored without angle brackets, so "<Program>" is looked up as "Program".
  // The size test keeps a lone "<" from matching as both ends, and "<>" becomes empty and is
  // reported as no start symbol.
  if (name.size() >= 2 && name.front() == u'<' && name.back() == u'>') name = name.substr(1, name.size() - 2);
  if (name.empty()) {
    LogGrammar(ReportClassError, u"No specified start symbol",
               std::u16string(u"Please assign the ") + kQuote + u"Start Symbol" + kQuote +
                   u" parameter to the start symbol's name");
    return;
  }
  const std::int32_t index = FindSymbol(name, SymbolKindNonterminal);
  if (index >= 0) {
    // The start symbol is kept as a table position, so it has to be looked up after SortSymbols
    // has moved the symbols to their final places.
    Tables().SetStartSymbolIndex(index);
  } else {
    LogGrammar(ReportClassError, u"Invalid start symbol",
               std::u16string(u"Please assign the ") + kQuote + u"Start Symbol" + kQuote +
                   u" parameter to the start symbols's name");
  }
}

// A terminal that rules use but nothing defines gets its own name as literal text, so a terminal
// named while matches the text while. The virtual test comes first because virtual terminals also
// have the kind SymbolKindTerminal and must stay without a definition.
void DeclareVirtualAndLiteralTerminals() {
  for (const SymbolPtr& symbol : Tables().SymbolTable()) {
    if (!symbol) continue;
    if (symbol->IsVirtual()) {
      LogGrammar(ReportClassDetails, symbol->Name() + u" is a virtual terminal",
                 u"This terminal was entered into the symbol table, but not the Deterministic Finite Automata. "
                 u"As a result, tokens must be created at runtime by the developer or a specialized version of "
                 u"the Engine.");
    } else if (symbol->Kind() == SymbolKindTerminal && !symbol->Definition()) {
      symbol->SetDefinition(NewSingleItemRegExp(symbol->Name(), SetItemTypeLiteralText, u""));
      LogGrammar(ReportClassDetails, symbol->Name() + u" was implicitly defined",
                 u"The terminal was implicitly declared as " + ParserBase::TerminalText(symbol->Name()));
    }
  }
}

// Compares in upper case, so "true" and "True" both pass. ApplyParameterDefaults has already
// filled unset values with accepted ones, so an error here comes from text the grammar gave.
void CheckParameterValues() {
  const std::u16string caseSensitive = Text::Upper(Parameter(u"Case Sensitive"));
  if (caseSensitive != u"TRUE" && caseSensitive != u"FALSE") {
    LogGrammar(ReportClassError, u"Invalid Parameter Value",
               std::u16string(u"The ") + kQuote + u"Case Sensitive" + kQuote +
                   u" parameter must be either True or False.");
  }
  const std::u16string mapping = Text::Upper(Parameter(u"Character Mapping"));
  if (mapping != u"WINDOWS-1252" && mapping != u"UNICODE" && mapping != u"ANSI") {
    LogGrammar(ReportClassError, u"Invalid Parameter Value",
               std::u16string(u"The ") + kQuote + u"Character Mapping" + kQuote +
                   u" parameter must be either Unicode, Windows-1252, or ANSI (same as Windows-1252).");
  }
}

// Runs after the defaults are applied, so an unnamed grammar reaches the tables as "(Untitled)".
// Start Symbol is copied as written, with its angle brackets if it has them; the engine's start
// position is set separately by FindStartSymbol.
void CopyParametersToTables() {
  for (const char16_t* name : {u"Name", u"Version", u"Author", u"About", u"Case Sensitive", u"Start Symbol"}) {
    Tables().SetParameter(name, Parameter(name));
  }
}

// Virtual terminals are counted, as they have the terminal kind. Whitespace and the comment
// symbols have been given other kinds by now and are left out.
void LogTerminalCount() {
  std::int32_t count = 0;
  for (const SymbolPtr& symbol : Tables().SymbolTable()) {
    if (symbol && symbol->Kind() == SymbolKindTerminal) ++count;
  }
  LogGrammar(ReportClassDetails, u"The grammar contains a total of " + Text::FromInt(count) + u" formal terminals.");
}

// The exchange sort that fixes the table order: for i, every later j whose
// symbol sorts before i's is swapped in. Its exact swaps decide the order of
// symbols that compare equal.
void ExchangeSort(std::vector<SymbolPtr>& items) {
  const std::size_t n = items.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      // Swapping can reverse equal symbols, which a stable sort would not do. With X1 and X2 equal
      // and Y before both, X1 X2 Y becomes Y X2 X1 at i = 0, and the tie at i = 1 swaps nothing.
      if (CompareSymbols(*items[i], *items[j]) == 1) std::swap(items[i], items[j]);
    }
  }
}

}  // namespace

// Clear() must come first, since the reader adds to the tables and log that it resets.
// CompleteAnalysis() follows even when the reader has logged errors; these then keep
// CheckGrammar() from running.
void AnalyzeGrammar(std::u16string_view grammarText) {
  Clear();
  BuildPhase() = BuildPhaseAnalyzingGrammar;
  ProgressCounter() = 0;
  Grammar::DoParse(grammarText);
  CompleteAnalysis();
}

// The phase ends as analyzed on failure too, so success has to be read from HasErrors() and the
// table limits. The implicit declarations come before the checks because they set the table
// positions, the start symbol and the special kinds that the checks use.
void CompleteAnalysis() {
  // A full table ends the step; the implicit whitespace may be what fills it.
  if (!TableLimitReached()) DoImplicitDeclarations();
  if (!TableLimitReached()) {
    CheckParameterValues();
    CopyParametersToTables();
    LogTerminalCount();
    // Any error in the log stops here, including one from the reader, the start symbol lookup or
    // the parameter check, so the grammar checks work on a model that had no error so far.
    if (!HasErrors()) CheckGrammar();
    if (!HasErrors()) LogGrammar(ReportClassSuccess, u"The grammar was successfully analyzed");
  }
  BuildPhase() = BuildPhaseGrammarAnalyzed;
}

void Clear() {
  BuilderState& st = State();
  st.SymbolLimitReached = st.RuleLimitReached = st.SetLimitReached = false;
  // The index maps keys to positions in the tables about to be emptied. It is made again when the
  // NewSymbol calls below look for equal symbols.
  internal::DropIndex();
  CharacterSets().Clear();
  DefinePredefinedSets();
  // HasErrors() and HasWarnings() count entries of this log, so clearing it also resets the error
  // state that gates the build steps.
  BuildLog().Clear();
  VORNParser& tables = Tables();
  tables.Clear();
  // -1 stands for no start symbol until FindStartSymbol sets a position; MarkReachable ignores
  // such an index.
  tables.SetStartSymbolIndex(-1);
  tables.SetInitialDFAState(0);
  tables.SetInitialLALRState(0);
  GrammarParameters().ClearValues();
  NewSymbol(u"EOF", SymbolKindEnd);
  NewSymbol(u"Error", SymbolKindError);
}

// The order matters. Special kinds are set before sorting because the kind decides the sort rank;
// the start symbol is found after sorting because it is stored as a position; literal definitions
// come before the priorities because SetTerminalPriorities skips symbols without a definition.
// Exceptions are handed to the internal error hook and do not reach the caller.
void DoImplicitDeclarations() {
  try {
    ApplyParameterDefaults();
    DeclareWhitespace();
    // Leaves the symbols unsorted and their table indexes unset; CompleteAnalysis() tests the
    // limit again and then skips the checks that need them.
    if (TableLimitReached()) return;
    SetSpecialKind(u"Comment Start", SymbolKindCommentStart);
    SetSpecialKind(u"Comment End", SymbolKindCommentEnd);
    SetSpecialKind(u"Comment Line", SymbolKindCommentLine);
    SortSymbols();
    FindStartSymbol();
    DeclareVirtualAndLiteralTerminals();
    SetTerminalPriorities();
  } catch (...) {
    Hooks::InternalError(u"Builder", u"DoImplicitDeclarations", true, u"");
  }
}

// Gives the first position whose name matches without regard to case and whose kind is exactly the
// one asked for, or -1. Because the kind counts, a terminal that SetSpecialKind has changed is no
// longer found as SymbolKindTerminal.
std::int32_t FindSymbol(std::u16string_view name, std::int32_t kind) {
  const SymbolList& table = Tables().SymbolTable();
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    const Symbol* s = table.Get(i);
    if (s && s->Kind() == kind && Text::EqualNoCase(s->Name(), name)) return i;
  }
  return -1;
}

// Does nothing and returns -1 when the grammar has no such terminal; Get(-1) then yields no
// symbol.
std::int32_t SetSpecialKind(std::u16string_view name, std::int32_t kind) {
  const std::int32_t index = FindSymbol(name, SymbolKindTerminal);
  if (Symbol* s = Tables().SymbolTable().Get(index)) {
    s->SetKind(kind);
    // The kind is part of the symbol's key in the model index, so the entry stored under the old
    // kind would be wrong from here on.
    internal::DropIndex();
  }
  return index;
}

// Orders the symbol table by groups: end and error, whitespace, comment symbols, terminals,
// nonterminals. A kind not listed gets 0 and sorts ahead of them all.
int KindSortRank(std::int32_t kind) {
  switch (kind) {
    case SymbolKindEnd:
    case SymbolKindError:
      return 1;
    case SymbolKindWhitespace:
      return 2;
    case SymbolKindCommentStart:
    case SymbolKindCommentEnd:
    case SymbolKindCommentLine:
      return 3;
    case SymbolKindTerminal:
      return 4;
    case SymbolKindNonterminal:
      return 5;
    default:
      return 0;
  }
}

// Rank decides first and the name breaks ties within a rank, so a terminal precedes a nonterminal
// whatever their names. The result must be exactly -1, 0 or 1, since ExchangeSort tests for 1.
int CompareSymbols(const Symbol& a, const Symbol& b) {
  const int rankA = KindSortRank(a.Kind());
  const int rankB = KindSortRank(b.Kind());
  if (rankA != rankB) return rankA < rankB ? -1 : 1;
  const int byName = Text::CompareNames(a.Name(), b.Name());
  return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
}

void SortSymbols() {
  // Sorting moves symbols, which would leave the index pointing at wrong positions.
  internal::DropIndex();
  std::vector<SymbolPtr>& items = Tables().SymbolTable().Items();
  // An empty slot cannot be ordered; it is dropped (nothing adds one).
  std::erase(items, nullptr);
  // Without ties every correct sort gives the exchange sort's order, so the
  // quick sort serves; the exchange sort itself runs only when two symbols
  // compare equal, which the model's own operations never produce.
  std::vector<SymbolPtr> sorted = items;
  // Works on a copy, so that items still has its original order if the exchange sort has to run
  // after all.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const SymbolPtr& a, const SymbolPtr& b) { return CompareSymbols(*a, *b) < 0; });
  bool tied = false;
  // Sorting has put equal symbols side by side, so comparing neighbours finds any tie.
  for (std::size_t i = 1; i < sorted.size() && !tied; ++i) tied = CompareSymbols(*sorted[i - 1], *sorted[i]) == 0;
  if (tied) {
    ExchangeSort(items);
  } else {
    items = std::move(sorted);
  }
  // The checks use a symbol's TableIndex as its position in the table, so it must be rewritten
  // whenever the order changes. Rules are not moved; they just receive their current position.
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetTableIndex(static_cast<std::int32_t>(i));
  RuleList& rules = Tables().RuleTable();
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    if (Rule* r = rules.Get(i)) r->SetTableIndex(i);
  }
}

// A check that logs an error reports all its findings, and then the later checks are skipped.
// Warnings do not stop the sequence, so unused symbols do not prevent the recursion check.
void CheckGrammar() {
  for (void (*check)() : {CheckIllegalSymbols, CheckUndefinedRules, CheckUnusedSymbols, CheckRecursiveRules}) {
    if (HasErrors()) return;
    check();
  }
}

// Rule bodies may hold terminals and nonterminals only. A body that uses Comment Start, for
// example, is caught because that terminal was given its special kind earlier. A symbol that
// occurs twice is logged twice.
void CheckIllegalSymbols() {
  for (const RulePtr& rule : Tables().RuleTable()) {
    if (!rule) continue;
    for (const SymbolPtr& symbol : rule->Body()) {
      if (!symbol || symbol->Kind() == SymbolKindNonterminal || symbol->Kind() == SymbolKindTerminal) continue;
      LogGrammar(ReportClassError, u"Illegal symbol",
                 u"The symbol '" + symbol->Name() + u"' is not allowed in rules.");
    }
  }
}

// Marks the head of each rule by its TableIndex and then reads the marks by table position. The
// two agree because SortSymbols has set the indexes.
void CheckUndefinedRules() {
  const SymbolList& symbols = Tables().SymbolTable();
  std::vector<bool> defined(static_cast<std::size_t>(symbols.Count()), false);
  for (const RulePtr& rule : Tables().RuleTable()) {
    if (!rule || !rule->RuleNonterminal()) continue;
    const std::int32_t head = rule->RuleNonterminal()->TableIndex();
    if (InRange(head, defined.size())) defined[static_cast<std::size_t>(head)] = true;
  }
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const Symbol* s = symbols.Get(i);
    if (s && s->Kind() == SymbolKindNonterminal && !defined[static_cast<std::size_t>(i)]) {
      LogGrammar(ReportClassError, u"Undefined rule: <" + s->Name() + u">");
    }
  }
}

void CheckUnusedSymbols() {
  try {
    const SymbolList& symbols = Tables().SymbolTable();
    std::vector<bool> reached(static_cast<std::size_t>(symbols.Count()), false);
    MarkReachable(reached, Tables().StartSymbolIndex());
    for (std::int32_t i = 0; i < symbols.Count(); ++i) {
      const Symbol* s = symbols.Get(i);
      if (s && s->Kind() == SymbolKindNonterminal && !reached[static_cast<std::size_t>(i)]) {
        LogGrammar(ReportClassWarning, u"Unreachable rule: <" + s->Name() + u">",
                   u"The rule <" + s->Name() + u"> cannot be reached from the " + kQuote + u"Start Symbol" + kQuote +
                       u".");
      }
    }
    // Looks at the plain terminal kind alone, since whitespace and comment symbols cannot stand in
    // rules and would always seem unused. A terminal that occurs just in unreachable rules is
    // reported as well.
    for (std::int32_t i = 0; i < symbols.Count(); ++i) {
      const Symbol* s = symbols.Get(i);
      if (s && s->Kind() == SymbolKindTerminal && !reached[static_cast<std::size_t>(i)]) {
        LogGrammar(ReportClassWarning, u"Unused terminal: " + s->Name(),
                   u"The terminal " + s->Name() + u" is defined but not used.");
      }
    }
  } catch (...) {
    Hooks::InternalError(u"Builder", u"CheckUnusedSymbols", true, u"");
  }
}

// Sets reached for index and whatever its rules lead to. With S ::= A x, A ::= S y and B ::= z,
// starting at S marks S and x, then A and y; S is not taken up again, and B and z stay unmarked.
void MarkReachable(std::vector<bool>& reached, std::int32_t index) {
  // Also guards the direct use of index below, as when there is no start symbol and it is -1.
  if (!InRange(index, reached.size())) return;
  // The rules of each head, in table order, so that every nonterminal's rules
  // are found without a scan of the whole table.
  const RuleList& rules = Tables().RuleTable();
  std::vector<std::vector<const Rule*>> rulesOf(reached.size());
  for (const RulePtr& rule : rules) {
    if (!rule || !rule->RuleNonterminal()) continue;
    const std::int32_t head = rule->RuleNonterminal()->TableIndex();
    if (InRange(head, reached.size())) rulesOf[static_cast<std::size_t>(head)].push_back(rule.get());
  }
  // An explicit stack: a chain of rules may be as long as the grammar.
  std::vector<bool> visited(reached.size(), false);
  std::vector<std::int32_t> pending{index};
  visited[static_cast<std::size_t>(index)] = true;
  while (!pending.empty()) {
    const auto current = static_cast<std::size_t>(pending.back());
    pending.pop_back();
    for (const Rule* rule : rulesOf[current]) {
      // A nonterminal is marked when its rules are walked, not when it is seen in a body, so one
      // without rules stays unmarked.
      reached[current] = true;
      for (const SymbolPtr& symbol : rule->Body()) {
        if (!symbol) continue;
        const std::int32_t i = symbol->TableIndex();
        if (!InRange(i, reached.size())) continue;
        const auto at = static_cast<std::size_t>(i);
        if (symbol->Kind() == SymbolKindNonterminal) {
          if (!reached[at] && !visited[at]) {
            // Set on pushing rather than on popping, so a nonterminal enters the stack once even
            // if many bodies name it before its turn. This also ends the walk on recursive rules.
            visited[at] = true;
            pending.push_back(i);
          }
        } else if (symbol->Kind() == SymbolKindTerminal) {
          reached[at] = true;
        }
      }
    }
  }
}

// Looks at direct recursion within a single rule; cycles through several rules are not followed.
// The rule E ::= E + E has n = 3 with the head at positions 0 and 2 and gives a warning, while E
// ::= E + T gives none. An empty body matches neither case.
void CheckRecursiveRules() {
  for (const RulePtr& rule : Tables().RuleTable()) {
    if (!rule || !rule->RuleNonterminal()) continue;
    const std::int32_t head = rule->RuleNonterminal()->TableIndex();
    const std::int32_t n = rule->SymbolCount();
    const auto isHead = [&](std::int32_t position) {
      const Symbol* s = rule->Body().Get(position);
      return s && s->TableIndex() == head;
    };
    if (n == 1 && isHead(0)) {
      LogGrammar(ReportClassError, u"The rule " + rule->NameText() + u" is defined as itself",
                 u"This rule is defined using the form <A> ::= <A>.",
                 u"This will eventually lead to a shift-reduce error.");
    } else if (n >= 2 && isHead(0) && isHead(n - 1)) {
      LogGrammar(ReportClassWarning, u"The rule " + rule->NameText() + u" is both left and right recursive.",
                 u"This rule is defined using the form <A> ::= <A> .. <A>.",
                 u"This will eventually lead to a shift-reduce error.");
    }
  }
}

// The log is shared by the build steps, so ComputeDFA() and ComputeLALR() also use this to stop
// after errors of an earlier step.
bool HasErrors() { return BuildLog().ClassCount(ReportClassError) > 0; }

bool HasWarnings() { return BuildLog().ClassCount(ReportClassWarning) > 0; }

// Replaces priorities still at kAutoPriority: variable-length sequences get
// kVariableLengthPriority and the others 0. Priorities set before are kept, and such sequences do
// not count for the log line, which appears at most once per terminal.
void SetTerminalPriorities() {
  for (const SymbolPtr& symbol : Tables().SymbolTable()) {
    if (!symbol || !symbol->UsesDFA() || !symbol->Definition()) continue;
    const RegExp& definition = *symbol->Definition();
    bool variable = false;
    for (std::int32_t i = 0; i < definition.Count(); ++i) {
      RegExpSeq* seq = definition.Member(i).get();
      if (!seq || seq->Priority() != kAutoPriority) continue;
      if (seq->IsVariableLength()) {
        seq->SetPriority(kVariableLengthPriority);
        variable = true;
      } else {
        seq->SetPriority(0);
      }
    }
    if (variable) LogGrammar(ReportClassDetails, symbol->Name() + u" is variable length.");
  }
}

}  // namespace Builder
