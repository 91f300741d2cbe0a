/*
 * Runs the grammar analysis of `Builder` on small grammars and compares the log, symbol table,
 * parameters and build phase with exact expectations. Tests enter parameters, rules and terminals
 * through the fixture helpers and `Builder`, then call either `CompleteAnalysis` or a single step
 * such as `SetTerminalPriorities`, `SortSymbols` or `MarkReachable`. State sits behind static
 * calls on `Builder` and `ParserBase`, so table-driven tests call `Fresh` at the start of each
 * case before entering anything. Table indices are meaningful only after `SortSymbols` has run,
 * either directly or within the full analysis.
 */
#include <gtest/gtest.h>

#include <random>

#include "GrammarFixture.h"
#include "engine/Hooks.h"
#include "engine/ParserBase.h"

namespace {

using grammar_fixture::GrammarTest;
using Lines = std::vector<std::string>;

// Log entries are compared as whole strings: the class, a title and, where there is one, a
// description after " | ". Any change in wording or punctuation in the analysis therefore has to
// be mirrored here.
const std::string kNoStart =
    "Error: No specified start symbol | Please assign the \"Start Symbol\" parameter to the start symbol's name";
const std::string kInvalidStart =
    "Error: Invalid start symbol | Please assign the \"Start Symbol\" parameter to the start symbols's name";
const std::string kImplicitWhitespace =
    "Details: Whitespace was implicitly defined | The special terminal 'Whitespace' was implicitly defined as "
    "'{Whitespace}+'";
const std::string kSuccess = "Success: The grammar was successfully analyzed";

// Formal terminals exclude EOF, Error, Whitespace and the comment terminals. An empty grammar thus
// counts 0, and the sound grammar counts 3, for ';', '=' and id.
std::string TerminalCount(int n) {
  return "Details: The grammar contains a total of " + std::to_string(n) + " formal terminals.";
}

// One alternative per entry: a literal (fixed) or a repeated set.
std::shared_ptr<RegExp> Alternatives(std::initializer_list<std::pair<const char16_t*, std::int32_t>> alts) {
  // A leading brace selects the set form, and the last character is then dropped unchecked, so
  // such an entry must end in a closing brace. "{Letter}" has 8 characters, and substr(1, 6)
  // leaves "Letter", which gets the "+" repeat.
  auto exp = std::make_shared<RegExp>();
  for (const auto& [text, priority] : alts) {
    auto seq = Builder::NewSingleItemRegExp(text, SetItemTypeLiteralText, u"")->Member(0);
    if (text[0] == u'{') {
      seq = Builder::NewSingleItemRegExp(std::u16string(text).substr(1, std::u16string(text).size() - 2),
                                         SetItemTypeSetName, u"+")
                ->Member(0);
    }
    // The priority belongs to the alternative as a whole, not to its item. With `kAutoPriority`
    // the choice is left to `SetTerminalPriorities`; another value is kept as given.
    seq->SetPriority(priority);
    exp->Add(seq);
  }
  return exp;
}

class Analysis : public GrammarTest {
 protected:
  // A small sound grammar: <S> ::= <S> ';' <Stm> | <Stm>; <Stm> ::= id '=' id.
  static void SoundGrammar() {
    Param(u"Start Symbol", u"<S>");
    AddRule(u"S", {u"<S>", u";", u"<Stm>"});
    AddRule(u"S", {u"<Stm>"});
    AddRule(u"Stm", {u"id", u"=", u"id"});
    // Without this definition id would be declared implicitly as the literal text "id". Being a
    // repeated set, it also produces the "variable length" entry that the success test expects.
    Builder::DefineTerminal(u"id", Alternatives({{u"{Letter}", kAutoPriority}}));
  }
};

TEST_F(Analysis, EmptyGrammarTakesDefaultsAndLacksAStartSymbol) {
  Builder::CompleteAnalysis();
  // The order is part of the check: implicit declarations are logged first, then the start symbol
  // error, then the terminal count. The count appears even though the analysis failed, but the
  // success line does not.
  EXPECT_EQ(Log(), (Lines{kImplicitWhitespace, kNoStart, TerminalCount(0)}));
  EXPECT_EQ(ParamValue(u"Name"), u"(Untitled)");
  EXPECT_EQ(ParamValue(u"Author"), u"(Unknown)");
  EXPECT_EQ(ParamValue(u"Version"), u"(Not Specified)");
  EXPECT_EQ(ParamValue(u"Auto Whitespace"), u"True");
  EXPECT_EQ(ParamValue(u"Case Sensitive"), u"False");
  EXPECT_EQ(ParamValue(u"Character Mapping"), u"Windows-1252");
  EXPECT_EQ(ParamValue(u"About"), u"");
  EXPECT_EQ(ParamValue(u"Start Symbol"), u"");
  EXPECT_EQ(ParamValue(u"Virtual Terminals"), u"");
  EXPECT_EQ(Symbols(), (Lines{"0 (EOF)", "1 (Error)", "2 (Whitespace)"}));
  // The phase records that the analysis ran to its end, not that the grammar is sound, so callers
  // have to ask `HasErrors` as well.
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseGrammarAnalyzed);
  EXPECT_TRUE(Builder::HasErrors());
  EXPECT_FALSE(Builder::HasWarnings());
  // The implicit whitespace keeps priority 0 although it repeats.
  const auto ws = ParserBase::GrammarTables().SymbolTableEntry(2);
  // `SetTerminalPriorities` would give a repeating alternative with automatic priority 10001. The
  // 0 here, together with the lack of a "variable length" entry in the log, shows that this
  // definition is exempt.
  EXPECT_EQ(ws->Definition()->Member(0)->Priority(), 0);
  EXPECT_TRUE(ws->Definition()->IsVariableLength());
}

TEST_F(Analysis, SoundGrammarSucceedsAndFillsTheEngine) {
  SoundGrammar();
  Param(u"Name", u"Demo");
  Param(u"Author", u"Me");
  Param(u"About", u"A test");
  // The leading space is deliberate input: the value must arrive in the tables untrimmed.
  Param(u"Version", u" 1.0");
  Param(u"Character Mapping", u"unicode");
  Builder::CompleteAnalysis();
  // The literal terminals in table order, then the priorities.
  EXPECT_EQ(Log(), (Lines{kImplicitWhitespace,
                          "Details: ; was implicitly defined | The terminal was implicitly declared as ';'",
                          "Details: = was implicitly defined | The terminal was implicitly declared as '='",
                          "Details: id is variable length.", TerminalCount(3), kSuccess}));
  const VORNParser& tables = ParserBase::GrammarTables();
  EXPECT_EQ(tables.Parameter(u"Name"), u"Demo");
  EXPECT_EQ(tables.Parameter(u"Version"), u" 1.0");
  EXPECT_EQ(tables.Parameter(u"Author"), u"Me");
  EXPECT_EQ(tables.Parameter(u"About"), u"A test");
  EXPECT_EQ(tables.Parameter(u"Case Sensitive"), u"False");
  EXPECT_EQ(tables.Parameter(u"Start Symbol"), u"<S>");
  EXPECT_EQ(Symbols(), (Lines{"0 (EOF)", "1 (Error)", "2 (Whitespace)", "3 ';'", "4 '='", "5 id", "6 <S>",
                              "7 <Stm>"}));
  // Nonterminals sort behind the three special symbols and the three terminals, so <S> lands on 6,
  // the first index after them.
  EXPECT_EQ(tables.StartSymbolIndex(), 6);
  for (std::int32_t i = 0; i < tables.RuleTableCount(); ++i) {
    EXPECT_EQ(tables.RuleTableEntry(i)->TableIndex(), i);
  }
  // Rule text puts quotes around '=' but leaves id bare, since id consists of letters only.
  EXPECT_EQ(tables.RuleTableEntry(2)->Text(), u"<Stm> ::= id '=' id");
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseGrammarAnalyzed);
  EXPECT_FALSE(Builder::HasErrors());
}

TEST_F(Analysis, ParameterDefaultsOnlyForBlankValues) {
  Param(u"Name", u"   ");
  Param(u"Author", u" Someone ");
  // Running only this step shows that defaults are filled in here. Blankness is judged with spaces
  // ignored, so "   " is replaced, while " Someone " is kept with its spaces.
  Builder::DoImplicitDeclarations();
  EXPECT_EQ(ParamValue(u"Name"), u"(Untitled)");
  EXPECT_EQ(ParamValue(u"Author"), u" Someone ");
}

// Outer spaces, letter case and a matching pair of angle brackets do not matter for the lookup.
// Spaces inside the brackets do, and a lone "<" is not stripped. A value with nothing left, such
// as "<>", counts as missing rather than invalid.
TEST_F(Analysis, StartSymbolForms) {
  struct Case {
    const char16_t* value;
    bool found;
    std::string error;
  } cases[] = {
      {u"<Program>", true, ""},
      {u"Program", true, ""},
      {u"program", true, ""},
      {u"  <Program>  ", true, ""},
      {u"< Program >", false, kInvalidStart},
      {u"<Program", false, kInvalidStart},
      {u"<>", false, kNoStart},
      {u"  ", false, kNoStart},
      {u"Stm", false, kInvalidStart},  // a terminal, not a nonterminal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.value));
    Fresh();
    // Stm has no brackets and no definition, so it becomes an implicit terminal. That gives the
    // last case a name which exists, but as the wrong kind of symbol.
    AddRule(u"Program", {u"Stm"});
    Param(u"Start Symbol", c.value);
    Builder::CompleteAnalysis();
    const auto& tables = ParserBase::GrammarTables();
    if (c.found) {
      // A fatal assertion is needed because the next line uses the index to read the table, and a
      // failed lookup leaves -1.
      ASSERT_GE(tables.StartSymbolIndex(), 0);
      EXPECT_EQ(tables.SymbolTableEntry(tables.StartSymbolIndex())->Name(), u"Program");
      EXPECT_EQ(Log(ReportClassError), Lines{});
    } else {
      EXPECT_EQ(tables.StartSymbolIndex(), -1);
      EXPECT_EQ(Log(ReportClassError), Lines{c.error});
    }
    // Trimming and bracket removal serve the lookup only; the parameter itself keeps what the
    // grammar said.
    EXPECT_EQ(tables.Parameter(u"Start Symbol"), c.value);
  }
}

// A terminal named whitespace in the grammar wins whatever "Auto Whitespace" says, and keeps its
// own spelling. Otherwise the symbol is created only for "True" in any letter case, or for a blank
// value, which falls back to the default True. "yes" acts like "False" and raises no error, unlike
// a bad "Case Sensitive" value.
TEST_F(Analysis, WhitespaceDefinedByTheGrammar) {
  struct Case {
    const char16_t* autoWhitespace;
    bool userDefined;
    std::vector<std::string> symbols;
    bool logged;
  } cases[] = {
      {u"False", true, {"0 (EOF)", "1 (Error)", "2 (whitespace)", "3 <S>"}, false},
      {u"True", true, {"0 (EOF)", "1 (Error)", "2 (whitespace)", "3 <S>"}, false},
      {u"yes", false, {"0 (EOF)", "1 (Error)", "2 <S>"}, false},
      {u"false", false, {"0 (EOF)", "1 (Error)", "2 <S>"}, false},
      {u"TRUE", false, {"0 (EOF)", "1 (Error)", "2 (Whitespace)", "3 <S>"}, true},
      {u"", false, {"0 (EOF)", "1 (Error)", "2 (Whitespace)", "3 <S>"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.autoWhitespace));
    Fresh();
    Param(u"Auto Whitespace", c.autoWhitespace);
    Param(u"Start Symbol", u"S");
    // An empty rule body adds no terminals, so <S> is the only symbol besides the special ones.
    AddRule(u"S", {});
    const auto mine = Builder::NewSingleItemRegExp(u"Space", SetItemTypeSetName, u"+");
    if (c.userDefined) Builder::DefineTerminal(u"whitespace", mine);
    Builder::CompleteAnalysis();
    EXPECT_EQ(Symbols(), c.symbols);
    // The emptiness test must come first, as front() on an empty vector is undefined. Looking only
    // at the first entry suffices because the whitespace declaration is logged before the others.
    const bool logged = !Log().empty() && Log().front() == kImplicitWhitespace;
    EXPECT_EQ(logged, c.logged);
    EXPECT_FALSE(Builder::HasErrors());
    if (c.userDefined) {
      // Comparing the pointers proves that the grammar's own definition object is still in place,
      // not an equal one built by the analysis.
      EXPECT_EQ(ParserBase::GrammarTables().SymbolTableEntry(2)->Definition(), mine);
    }
  }
}

// Both parameters ignore letter case but not surrounding spaces, so "true " and " ANSI" are
// rejected. The checks are independent: "yes" with "UTF-8" yields two errors, always the case
// error first.
TEST_F(Analysis, ParameterValueChecks) {
  const std::string badCase =
      "Error: Invalid Parameter Value | The \"Case Sensitive\" parameter must be either True or False.";
  const std::string badMapping =
      "Error: Invalid Parameter Value | The \"Character Mapping\" parameter must be either Unicode, "
      "Windows-1252, or ANSI (same as Windows-1252).";
  struct Case {
    const char16_t* caseSensitive;
    const char16_t* mapping;
    std::vector<std::string> errors;
  } cases[] = {
      {u"true", u"Unicode", {}},
      {u"FALSE", u"ansi", {}},
      {u"False", u"windows-1252", {}},
      {u"true ", u"Unicode", {badCase}},
      {u"yes", u"UTF-8", {badCase, badMapping}},
      {u"True", u" ANSI", {badMapping}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.caseSensitive) + "/" + Text::ToUtf8(c.mapping));
    Fresh();
    Param(u"Case Sensitive", c.caseSensitive);
    Param(u"Character Mapping", c.mapping);
    Param(u"Start Symbol", u"S");
    AddRule(u"S", {});
    Builder::CompleteAnalysis();
    EXPECT_EQ(Log(ReportClassError), c.errors);
    // The value reaches the engine unchanged.
    EXPECT_EQ(ParserBase::GrammarTables().Parameter(u"Case Sensitive"), c.caseSensitive);
  }
}

TEST_F(Analysis, ImplicitTerminalsVirtualAndLiteral) {
  Param(u"Start Symbol", u"S");
  Builder::AddVirtualTerminal(u"Indent");
  AddRule(u"S", {u"Indent", u"if", u"it's", u"a b", u"<S>"});
  Builder::DefineTerminal(u"Comment Line", Alternatives({{u"//", kAutoPriority}}));
  Builder::DefineTerminal(u"Comment Start", Alternatives({{u"/*", kAutoPriority}}));
  Builder::CompleteAnalysis();
  // Entries follow the sorted symbol table, which ignores case: a b, if, Indent, it's. The
  // declared text is quoted when it holds a space, while an apostrophe is doubled without adding
  // outer quotes, giving it''s. The total of 4 includes the virtual terminal.
  EXPECT_EQ(Log(ReportClassDetails),
            (Lines{kImplicitWhitespace,
                   "Details: a b was implicitly defined | The terminal was implicitly declared as 'a b'",
                   "Details: if was implicitly defined | The terminal was implicitly declared as if",
                   "Details: Indent is a virtual terminal | This terminal was entered into the symbol table, but "
                   "not the Deterministic Finite Automata. As a result, tokens must be created at runtime by the "
                   "developer or a specialized version of the Engine.",
                   "Details: it's was implicitly defined | The terminal was implicitly declared as it''s",
                   TerminalCount(4)}));
  const auto ifSymbol = Find(u"if", SymbolKindTerminal);
  ASSERT_NE(ifSymbol->Definition(), nullptr);
  const auto seq = ifSymbol->Definition()->Member(0);
  // An implicit literal is a single fixed text without a repeat, so its automatic priority comes
  // out as 0.
  EXPECT_EQ(seq->Priority(), 0);
  const auto set = ObjectAs<SetItem>(seq->Member(0)->Data);
  EXPECT_EQ(set->ItemType, SetItemTypeLiteralText);
  EXPECT_EQ(set->Text, u"if");
  EXPECT_EQ(seq->Member(0)->Kleene, u"");
  // The missing definition is what marks a terminal as virtual. Code that walks terminal
  // definitions has to allow for null here.
  EXPECT_EQ(Find(u"Indent", SymbolKindTerminal)->Definition(), nullptr);
  // Comment terminals change kind and leave the terminal count.
  EXPECT_NE(Find(u"Comment Line", SymbolKindCommentLine), nullptr);
  EXPECT_NE(Find(u"Comment Start", SymbolKindCommentStart), nullptr);
  // Defining Comment Start alone neither creates its partner nor raises a warning.
  EXPECT_EQ(Find(u"Comment End", SymbolKindCommentEnd), nullptr);
  EXPECT_EQ(Log(ReportClassWarning), Lines{});
}

TEST_F(Analysis, SymbolOrder) {
  Param(u"Start Symbol", u"b");
  AddRule(u"b", {u"<A>", u"zeta", u"Alpha", u"+", u"-", u"(", u"9x", u"<a1>"});
  AddRule(u"A", {u"::="});
  AddRule(u"a1", {u"::="});
  Builder::DefineTerminal(u"Comment Start", Alternatives({{u"/*", 0}}));
  Builder::DefineTerminal(u"Comment End", Alternatives({{u"*/", 0}}));
  Builder::DefineTerminal(u"Comment Line", Alternatives({{u"//", 0}}));
  Builder::CompleteAnalysis();
  // Special symbols come first, then comment terminals, ordinary terminals and nonterminals, each
  // group by name without regard to case. The comment kinds share one rank, which puts End, Line
  // and Start in alphabetical order. Punctuation does not follow character codes: '-' precedes '('
  // and '::=' precedes '+'.
  EXPECT_EQ(Symbols(), (Lines{"0 (EOF)", "1 (Error)", "2 (Whitespace)", "3 (Comment End)", "4 (Comment Line)",
                              "5 (Comment Start)", "6 '-'", "7 '('", "8 '::='", "9 '+'", "10 '9x'", "11 Alpha",
                              "12 zeta", "13 <A>", "14 <a1>", "15 <b>"}));
  EXPECT_EQ(Log(ReportClassError), Lines{});
}

// The model's operations never produce two symbols that compare equal, so the
// sort may take a faster road than the exchange sort that fixes the order; on
// any table, tied or not, it must give the exchange sort's order.
TEST_F(Analysis, SortMatchesTheExchangeSortOnAnyTable) {
  // Pairs such as a and A compare equal within one kind, which makes ties likely. Kind 9 is
  // outside the known range and exercises the fallback rank.
  const char16_t* names[] = {u"a", u"A", u"b", u"B", u"a1", u"-", u"_", u"Z", u"z0"};
  const std::int32_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  // The fixed seed lets a failing round be repeated in the same build.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // Even rounds hold only distinct symbols, as the model produces them; odd rounds may contain
    // ties.
    const bool allowTies = round % 2 == 1;
    std::vector<SymbolPtr> input;
    const int n = 2 + static_cast<int>(random() % 12);
    while (static_cast<int>(input.size()) < n) {
      auto s = std::make_shared<Symbol>(names[random() % 9], kinds[random() % 9]);
      bool tie = false;
      for (const auto& other : input) tie = tie || Builder::CompareSymbols(*s, *other) == 0;
      // A rejected draw is simply repeated, so each table still reaches its chosen size of 2 to 13
      // symbols.
      if (!tie || allowTies) input.push_back(s);
    }
    std::vector<SymbolPtr> expected = input;
    // This reference sort is not stable, and the order it gives tied symbols is part of the
    // expectation. For b, B, a of one kind, the first pass swaps b with a and yields a, B, b, so
    // the tied pair ends up reversed. A plain stable sort would fail the odd rounds.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
      for (std::size_t j = i; j < expected.size(); ++j) {
        if (Builder::CompareSymbols(*expected[i], *expected[j]) == 1) std::swap(expected[i], expected[j]);
      }
    }
    ParserBase::GrammarTables().SymbolTable().Items() = input;
    Builder::SortSymbols();
    const auto& sorted = ParserBase::GrammarTables().SymbolTable().Items();
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      // Pointers are compared, not names, so two tied symbols in the wrong order are noticed.
      EXPECT_EQ(sorted[i], expected[i]) << i;
      // Sorting must also renumber the symbols, since the other steps refer to them by table
      // index.
      EXPECT_EQ(sorted[i]->TableIndex(), static_cast<std::int32_t>(i));
    }
  }
}

TEST_F(Analysis, CompareSymbolsAndRanks) {
  const int ranks[] = {5, 4, 2, 1, 3, 3, 3, 1};
  for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(Builder::KindSortRank(kind), ranks[kind]) << kind;
  // Kinds beyond either end of the list get rank 0, ahead of the known ones, instead of reading
  // outside a table.
  EXPECT_EQ(Builder::KindSortRank(8), 0);
  EXPECT_EQ(Builder::KindSortRank(-1), 0);
  const Symbol t(u"Zed", SymbolKindTerminal), n(u"abc", SymbolKindNonterminal);
  // Rank decides before the name: Zed sorts ahead of abc because terminals precede nonterminals.
  EXPECT_EQ(Builder::CompareSymbols(t, n), -1);
  EXPECT_EQ(Builder::CompareSymbols(n, t), 1);
  EXPECT_EQ(Builder::CompareSymbols(Symbol(u"abc", 0), Symbol(u"ABC", 0)), 0);
  // A prefix sorts before the longer name, but the first differing letter outweighs length, so b
  // follows ABC. The results must be exactly -1, 0 or 1, because the reference sort above tests
  // for == 1.
  EXPECT_EQ(Builder::CompareSymbols(Symbol(u"ab", 0), Symbol(u"ABC", 0)), -1);
  EXPECT_EQ(Builder::CompareSymbols(Symbol(u"b", 0), Symbol(u"ABC", 0)), 1);
}

TEST_F(Analysis, IllegalSymbolsStopTheOtherChecks) {
  Param(u"Start Symbol", u"S");
  AddRule(u"S", {u"Whitespace", u"<Undefined>", u"Comment Start", u"Whitespace"});
  Builder::DefineTerminal(u"Comment Start", Alternatives({{u"/*", 0}}));
  Builder::CompleteAnalysis();
  const std::string illegal = "Error: Illegal symbol | The symbol 'Whitespace' is not allowed in rules.";
  // Errors follow the order of the rule body, once per occurrence, so Whitespace is reported
  // twice. <Undefined> has no rule, yet draws no error, because that check is not reached.
  EXPECT_EQ(Log(ReportClassError),
            (Lines{illegal, "Error: Illegal symbol | The symbol 'Comment Start' is not allowed in rules.", illegal}));
  EXPECT_EQ(Log(ReportClassSuccess), Lines{});
}

TEST_F(Analysis, UndefinedRuleStopsTheReachabilityCheck) {
  Param(u"Start Symbol", u"S");
  AddRule(u"S", {u"<B>", u"<C>"});
  AddRule(u"Lost", {u"x"});
  Builder::CompleteAnalysis();
  // All undefined nonterminals are reported in one run. The rule Lost would otherwise earn an
  // unreachable warning, as would its terminal x for being unused, but neither is examined while
  // rules are missing.
  EXPECT_EQ(Log(ReportClassError), (Lines{"Error: Undefined rule: <B>", "Error: Undefined rule: <C>"}));
  EXPECT_EQ(Log(ReportClassWarning), Lines{});
}

TEST_F(Analysis, UnreachableRulesAndUnusedTerminals) {
  Param(u"Start Symbol", u"S");
  AddRule(u"S", {u"y"});
  // The reference of <A> to itself does not make it reachable. As x occurs only in this rule, it
  // counts as unused too.
  AddRule(u"A", {u"<A>", u"x"});
  Builder::NewSymbol(u"spare", SymbolKindTerminal, Alternatives({{u"s", 0}}));
  Builder::CompleteAnalysis();
  EXPECT_EQ(Log(ReportClassWarning),
            (Lines{"Warning: Unreachable rule: <A> | The rule <A> cannot be reached from the \"Start Symbol\".",
                   "Warning: Unused terminal: spare | The terminal spare is defined but not used.",
                   "Warning: Unused terminal: x | The terminal x is defined but not used."}));
  // Warnings do not block success; only errors do.
  EXPECT_EQ(Log(ReportClassSuccess), Lines{kSuccess});
  EXPECT_TRUE(Builder::HasWarnings());
}

TEST_F(Analysis, RecursionChecks) {
  const std::string about = " | about: This will eventually lead to a shift-reduce error.";
  struct Case {
    // An initializer_list only points at its elements. They live as long as `cases` because each
    // entry is initialised in place with braces; filling the entries by copying from a temporary
    // would leave the pointers dangling.
    std::initializer_list<std::u16string_view> body;
    std::string entry;
  } cases[] = {
      {{u"<A>"}, "Error: The rule <A> is defined as itself | This rule is defined using the form <A> ::= <A>." + about},
      {{u"<A>", u"+", u"<A>"},
       "Warning: The rule <A> is both left and right recursive. | This rule is defined using the form <A> ::= <A> .. "
       "<A>." +
           about},
      {{u"<A>", u"<A>"},
       "Warning: The rule <A> is both left and right recursive. | This rule is defined using the form <A> ::= <A> .. "
       "<A>." +
           about},
      {{u"<A>", u"+"}, ""},
      {{u"+", u"<A>"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Fresh();
    Param(u"Start Symbol", u"A");
    AddRule(u"A", {u"a"});
    AddRule(u"A", c.body);
    Builder::CompleteAnalysis();
    Lines found;
    // Only the two recursion messages are collected, so other findings about these tiny grammars
    // do not disturb the comparison, while a duplicate or wrong recursion entry still does.
    for (const auto& line : Log()) {
      if (line.find("recursive") != std::string::npos || line.find("as itself") != std::string::npos) {
        found.push_back(line);
      }
    }
    // An empty expectation stands for no finding: recursion on one side only is accepted. The
    // first and last body symbols decide, so <A> <A> is treated like <A> '+' <A>, while a body of
    // just <A> is an error.
    EXPECT_EQ(found, c.entry.empty() ? Lines{} : Lines{c.entry});
  }
}

TEST_F(Analysis, TerminalPriorities) {
  auto nested = std::make_shared<RegExp>();
  {
    // ( {Letter} {Digit}+ )?
    auto inner = Builder::NewSingleItemRegExp(u"Letter", SetItemTypeSetName, u"");
    // The {Digit}+ item is taken out of a throwaway expression and appended, so that inner becomes
    // one sequence of two items.
    inner->Member(0)->Add(Builder::NewSingleItemRegExp(u"Digit", SetItemTypeSetName, u"+")->Member(0)->Member(0));
    auto item = std::make_shared<RegExpItem>();
    item->Data = inner;
    item->Kleene = u"?";
    auto seq = std::make_shared<RegExpSeq>();
    seq->Add(item);
    seq->SetPriority(kAutoPriority);
    nested->Add(seq);
  }
  // An optional item has a bounded length and so counts as fixed, ending with priority 0.
  auto optionalDigit = Builder::NewSingleItemRegExp(u"Digit", SetItemTypeSetName, u"?");
  optionalDigit->Member(0)->SetPriority(kAutoPriority);
  Builder::DefineTerminal(u"Word", Alternatives({{u"if", kAutoPriority}, {u"{Letter}", kAutoPriority}}));
  // Explicit priorities are left alone even on a repeating alternative, and no "variable length"
  // entry is logged for this terminal.
  Builder::DefineTerminal(u"Fixed", Alternatives({{u"{Letter}", 7}, {u"x", 3}}));
  Builder::DefineTerminal(u"Opt", optionalDigit);
  Builder::DefineTerminal(u"Nested", nested);
  Builder::AddVirtualTerminal(u"Virtual");
  // A nonterminal that carries a definition checks the filter by kind: its priority must remain at
  // the automatic value, -1.
  Builder::NewSymbol(u"Rule", SymbolKindNonterminal, Alternatives({{u"{Letter}", kAutoPriority}}));
  Builder::SetTerminalPriorities();
  // The table was not sorted here, so the entries follow the order of definition: Word before
  // Nested.
  EXPECT_EQ(Log(), (Lines{"Details: Word is variable length.", "Details: Nested is variable length."}));
  const auto priorities = [](const char16_t* name, std::int32_t kind) {
    std::vector<std::int32_t> out;
    const auto def = Find(name, kind)->Definition();
    for (std::int32_t i = 0; i < def->Count(); ++i) out.push_back(def->Member(i)->Priority());
    return out;
  };
  // Each alternative is rated separately: the literal "if" gets 0 and the repeated set 10001.
  EXPECT_EQ(priorities(u"Word", SymbolKindTerminal), (std::vector<std::int32_t>{0, 10001}));
  EXPECT_EQ(priorities(u"Fixed", SymbolKindTerminal), (std::vector<std::int32_t>{7, 3}));
  EXPECT_EQ(priorities(u"Opt", SymbolKindTerminal), (std::vector<std::int32_t>{0}));
  // The outer "?" does not repeat, so the search has to descend into the nested expression to find
  // the "+" on Digit.
  EXPECT_EQ(priorities(u"Nested", SymbolKindTerminal), (std::vector<std::int32_t>{10001}));
  EXPECT_EQ(priorities(u"Rule", SymbolKindNonterminal), (std::vector<std::int32_t>{-1}));
}

TEST_F(Analysis, LongChainOfRulesIsReached) {
  // <N0> ::= <N1> 't0', <N1> ::= <N2> 't1', ... a chain as long as the table
  // allows, entered straight into the tables to keep the test quick.
  VORNParser& tables = ParserBase::GrammarTables();
  const std::int32_t links = 16000;
  std::vector<SymbolPtr> nonterminals, terminals;
  for (std::int32_t i = 0; i <= links; ++i) {
    nonterminals.push_back(std::make_shared<Symbol>(u"N" + Text::FromInt(i), SymbolKindNonterminal));
    terminals.push_back(std::make_shared<Symbol>(u"t" + Text::FromInt(i), SymbolKindTerminal));
    tables.SymbolTable().Add(nonterminals.back());
    tables.SymbolTable().Add(terminals.back());
  }
  for (std::int32_t i = 0; i <= links; ++i) {
    auto rule = std::make_shared<Rule>();
    rule->SetRuleNonterminal(nonterminals[i]);
    // The last rule holds only its terminal, which ends the chain.
    if (i < links) rule->AddSymbol(nonterminals[i + 1]);
    rule->AddSymbol(terminals[i]);
    tables.RuleTable().Add(rule);
  }
  // Symbols added by hand get their final `TableIndex` here. The rules hold pointers to the
  // symbols, so reordering the table does not break them.
  Builder::SortSymbols();
  std::vector<bool> reached(static_cast<std::size_t>(tables.SymbolTableCount()), false);
  // A walk recursing once per nonterminal would go 16001 calls deep on this chain.
  Builder::MarkReachable(reached, nonterminals[0]->TableIndex());
  // Everything is reached: 16001 nonterminals and 16001 terminals, 32002 in all.
  EXPECT_EQ(std::count(reached.begin(), reached.end(), true), 2 * (links + 1));
  // `MarkReachable` only adds marks, so the earlier ones must be cleared before counting again.
  // Starting from the last link then leaves just that nonterminal and its terminal.
  std::fill(reached.begin(), reached.end(), false);
  Builder::MarkReachable(reached, nonterminals[links]->TableIndex());
  EXPECT_EQ(std::count(reached.begin(), reached.end(), true), 2);
  // Out of range: nothing.
  Builder::MarkReachable(reached, -1);
  // The count is the first index past the end. Both calls must leave the two existing marks as
  // they were.
  Builder::MarkReachable(reached, tables.SymbolTableCount());
  EXPECT_EQ(std::count(reached.begin(), reached.end(), true), 2);
}

TEST_F(Analysis, NonterminalWithoutRulesIsNeverFlagged) {
  Param(u"Start Symbol", u"S");
  AddRule(u"S", {u"<E>", u"x"});
  Builder::SortSymbols();
  const auto& tables = ParserBase::GrammarTables();
  std::vector<bool> reached(static_cast<std::size_t>(tables.SymbolTableCount()), false);
  // Marks are set for a nonterminal through its rules. <E> is referred to by S but has none, so it
  // stays unmarked, while the terminal x beside it is marked.
  Builder::MarkReachable(reached, Builder::FindSymbol(u"S", SymbolKindNonterminal));
  EXPECT_TRUE(reached[static_cast<std::size_t>(Builder::FindSymbol(u"S", SymbolKindNonterminal))]);
  EXPECT_TRUE(reached[static_cast<std::size_t>(Builder::FindSymbol(u"x", SymbolKindTerminal))]);
  EXPECT_FALSE(reached[static_cast<std::size_t>(Builder::FindSymbol(u"E", SymbolKindNonterminal))]);
}

TEST_F(Analysis, FindAndSetSpecialKind) {
  Builder::NewSymbol(u"Comment Line", SymbolKindTerminal);
  // Index 2 follows EOF and Error, as no analysis has added Whitespace yet. The lookup ignores
  // case but neither trims spaces nor accepts a different kind.
  EXPECT_EQ(Builder::FindSymbol(u"comment line", SymbolKindTerminal), 2);
  EXPECT_EQ(Builder::FindSymbol(u" Comment Line", SymbolKindTerminal), -1);
  EXPECT_EQ(Builder::FindSymbol(u"Comment Line", SymbolKindNonterminal), -1);
  EXPECT_EQ(Builder::SetSpecialKind(u"Comment Line", SymbolKindCommentLine), 2);
  // The first call turned the terminal into another kind, so a second search for a terminal of
  // that name finds nothing and returns -1. The symbol keeps its index.
  EXPECT_EQ(Builder::SetSpecialKind(u"Comment Line", SymbolKindCommentLine), -1);
  EXPECT_EQ(Builder::FindSymbol(u"Comment Line", SymbolKindCommentLine), 2);
}

TEST_F(Analysis, AnalyzeGrammarStartsFromNothing) {
  SoundGrammar();
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, u"earlier");
  // Rules and log entries entered beforehand must be discarded, not merged with the text passed
  // in.
  Builder::AnalyzeGrammar(u"");
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseGrammarAnalyzed);
  EXPECT_EQ(ParserBase::GrammarTables().RuleTableCount(), 0);
  for (const auto& line : Log()) EXPECT_EQ(line.find("earlier"), std::string::npos);
}

}  // namespace
