/*
 * Tests how the Builder enters parameters, symbols, terminals and rules into the model, without
 * going through the grammar reader. The fixture clears the model before each test; the tests then
 * call the Builder and look at the shared tables and the build log. Some tests write to the tables
 * directly, to fill them to their limits or to change them without the Builder's knowledge. The
 * last test draws random steps and compares the Builder's lookups with plain scans of the tables.
 */
#include <gtest/gtest.h>

#include "GrammarFixture.h"
#include <random>

#include "engine/Limits.h"

namespace {

using grammar_fixture::GrammarTest;

// The tests compare definitions by pointer, so it shows which of two definitions a symbol has
// kept.
std::shared_ptr<RegExp> Literal(const char16_t* text) {
  return Builder::NewSingleItemRegExp(text, SetItemTypeLiteralText, u"");
}

// Gives the live table, not a copy: what is added here skips the duplicate and limit checks of
// Builder::AddSymbol.
SymbolList& Table() { return ParserBase::GrammarTables().SymbolTable(); }

TEST_F(GrammarTest, ParametersInOrderWithDescriptions) {
  const char16_t* names[] = {u"Name",          u"Version",         u"Author",
                             u"About",         u"Start Symbol",    u"Auto Whitespace",
                             u"Character Mapping", u"Case Sensitive", u"Virtual Terminals"};
  Builder::DefineParameters();  // a second call adds nothing
  const VariableList& params = Builder::GrammarParameters();
  ASSERT_EQ(params.Count(), 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(params.Items()[i]->Name, names[i]);
    EXPECT_EQ(TextOf(params.Items()[i]->Value), u"");
    EXPECT_FALSE(params.Items()[i]->Comment.empty());
  }
  // The expected text has a no-break space between two ordinary blanks; an editor that turns it
  // into a plain blank breaks the comparison.
  EXPECT_EQ(params.Items()[1]->Comment,
            u"The version of the grammar. \u00A0 This can contain any alphanumeric string.");
  EXPECT_EQ(params.Items()[7]->Comment,
            u"When this parameter is set 'True', the system will construct case sensitive tokenizer tables");
}

TEST_F(GrammarTest, ClearStartsTheModelAfresh) {
  // Every part of the model first gets a value that differs from its cleared state, so that a part
  // which Clear forgot would show below. For example the start symbol goes from 3 to -1 and the
  // initial states from 5 and 6 to 0.
  Param(u"Name", u"Old");
  Builder::AddUserSet(u"Mine", NumberSet{1});
  Builder::NewSymbol(u"x", SymbolKindTerminal);
  AddRule(u"S", {u"x"});
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassError, u"old");
  VORNParser& tables = ParserBase::GrammarTables();
  tables.SetStartSymbolIndex(3);
  tables.SetInitialDFAState(5);
  tables.SetInitialLALRState(6);
  Builder::Clear();
  // The set Mine was the 63rd; the 62 predefined ones are there again after Clear.
  EXPECT_EQ(Builder::CharacterSets().Count(), 62);
  EXPECT_EQ(Builder::BuildLog().Count(), 0);
  EXPECT_FALSE(Builder::HasErrors());
  EXPECT_EQ(ParamValue(u"Name"), u"");
  EXPECT_EQ(Builder::GrammarParameters().Count(), 9);
  EXPECT_EQ(tables.RuleTableCount(), 0);
  EXPECT_EQ(tables.StartSymbolIndex(), -1);
  EXPECT_EQ(tables.InitialDFAState(), 0);
  EXPECT_EQ(tables.InitialLALRState(), 0);
  // A cleared table is not empty: it holds EOF in place 0 and Error in place 1. Their own
  // TableIndex is still -1, so it cannot be used as the place at this stage.
  EXPECT_EQ(Symbols(), (std::vector<std::string>{"-1 (EOF)", "-1 (Error)"}));
  EXPECT_EQ(tables.SymbolTableEntry(0)->Definition(), nullptr);
}

TEST_F(GrammarTest, NewSymbolTrimsAndMergesByNameAndKind) {
  const auto a = Builder::NewSymbol(u"  Expr ", SymbolKindNonterminal);
  const auto b = Builder::NewSymbol(u"expr", SymbolKindNonterminal);
  const auto c = Builder::NewSymbol(u"expr", SymbolKindTerminal);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a->Name(), u"Expr");
  // EOF and Error from Clear, the nonterminal Expr and the terminal expr make 4; the second
  // nonterminal was merged into the first.
  EXPECT_EQ(Table().Count(), 4);
  // The first definition that is not empty wins; nothing else is taken over.
  const auto def1 = Literal(u"one");
  const auto def2 = Literal(u"two");
  EXPECT_EQ(Builder::NewSymbol(u"expr", SymbolKindTerminal, def1), c);
  EXPECT_EQ(Builder::NewSymbol(u"EXPR", SymbolKindTerminal, def2), c);
  EXPECT_EQ(c->Definition(), def1);
  auto virtualOne = std::make_shared<Symbol>(u"expr", SymbolKindTerminal);
  virtualOne->SetIsVirtual(true);
  EXPECT_EQ(Builder::AddSymbol(virtualOne), c);
  EXPECT_FALSE(c->IsVirtual());
  EXPECT_EQ(Builder::AddSymbol(nullptr), nullptr);
}

TEST_F(GrammarTest, TerminalUsedBeforeItsDefinition) {
  // The rule enters Id as a terminal without a definition. DefineTerminal must fill in that same
  // object, because the rule already points to it.
  AddRule(u"S", {u"Id"});
  const auto used = Find(u"Id", SymbolKindTerminal);
  ASSERT_NE(used, nullptr);
  const auto first = Literal(u"a");
  EXPECT_TRUE(Builder::DefineTerminal(u"Id", first));
  EXPECT_EQ(used->Definition(), first);
  EXPECT_FALSE(Builder::DefineTerminal(u"ID", Literal(u"b")));
  EXPECT_EQ(used->Definition(), first);
  // EOF, Error, Id and S: the refused definition under the name ID added nothing.
  EXPECT_EQ(Table().Count(), 4);
  // The name is taken exactly as given.
  EXPECT_TRUE(Builder::DefineTerminal(u" Id", Literal(u"c")));
  EXPECT_EQ(Table().Count(), 5);
}

TEST_F(GrammarTest, VirtualTerminals) {
  AddRule(u"S", {u"Used"});
  // A terminal that is already in the table is refused, even when it has only been used in a rule
  // and has no definition; it does not become virtual afterwards.
  EXPECT_FALSE(Builder::AddVirtualTerminal(u"Used"));
  EXPECT_FALSE(Find(u"Used", SymbolKindTerminal)->IsVirtual());
  EXPECT_TRUE(Builder::AddVirtualTerminal(u" Indent "));
  const auto indent = Find(u"Indent", SymbolKindTerminal);
  ASSERT_NE(indent, nullptr);
  EXPECT_TRUE(indent->IsVirtual());
  EXPECT_EQ(indent->Definition(), nullptr);
  EXPECT_FALSE(Builder::AddVirtualTerminal(u"indent"));
  // A virtual terminal counts as defined although its definition is null, so a later definition is
  // refused.
  EXPECT_FALSE(Builder::DefineTerminal(u"Indent", Literal(u"x")));
  EXPECT_EQ(indent->Definition(), nullptr);
  // A nonterminal of the same name is no obstacle.
  Builder::NewSymbol(u"Block", SymbolKindNonterminal);
  EXPECT_TRUE(Builder::AddVirtualTerminal(u"Block"));
}

TEST_F(GrammarTest, RulesAreUniqueWithoutRegardToCase) {
  EXPECT_TRUE(AddRule(u"List", {u"<Item>", u","}));
  EXPECT_FALSE(AddRule(u"list", {u"<ITEM>", u","}));
  EXPECT_TRUE(AddRule(u"List", {u",", u"<Item>"}));
  EXPECT_TRUE(AddRule(u"List", {}));
  EXPECT_FALSE(AddRule(u"List", {}));
  // Of the five calls three add a rule: the two orders of the body and the empty body. The order
  // of the symbols counts, the case of their names does not.
  EXPECT_EQ(ParserBase::GrammarTables().RuleTableCount(), 3);
  EXPECT_TRUE(Builder::HasRulesFor(*Find(u"list", SymbolKindNonterminal)));
  // Item is in the symbol table only because a rule body uses it; being used gives a nonterminal
  // no rules of its own.
  EXPECT_FALSE(Builder::HasRulesFor(*Find(u"Item", SymbolKindNonterminal)));
  EXPECT_FALSE(Builder::HasRulesFor(Symbol(u"List", SymbolKindTerminal)));
  EXPECT_FALSE(Builder::AddRule(nullptr));
}

TEST_F(GrammarTest, FullSymbolTableLogsItsLimitOnce) {
  // Filling the table directly reaches the limit without logging it. Each name carries its own
  // place, starting with s2 after EOF and Error, so s5 is in place 5, which the lookup below
  // relies on.
  while (Table().Count() < kMaxSymbols) {
    Table().Add(std::make_shared<Symbol>(u"s" + Text::FromInt(Table().Count()), SymbolKindTerminal));
  }
  // Beyond the limit the caller still gets a usable symbol instead of null, but that symbol is not
  // in the table.
  const auto extra = Builder::NewSymbol(u"Extra", SymbolKindNonterminal);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->Name(), u"Extra");
  // True here means that the name was no duplicate, not that anything was entered.
  EXPECT_TRUE(Builder::AddVirtualTerminal(u"More"));
  EXPECT_TRUE(Builder::DefineTerminal(u"Yet more", Literal(u"y")));
  // An existing symbol is still found.
  EXPECT_EQ(Builder::NewSymbol(u"s5", SymbolKindTerminal), Table().Member(5));
  EXPECT_EQ(Table().Count(), kMaxSymbols);
  EXPECT_TRUE(Builder::TableLimitReached());
  EXPECT_EQ(Log(), (std::vector<std::string>{"Error: The symbol table would exceed the limit of 32767 symbols"}));
  // The analysis ends at once.
  Builder::CompleteAnalysis();
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseGrammarAnalyzed);
}

// Regression: a table filled to the last place by the text left no room for
// the implicit whitespace; the analysis logged it as defined and went on.
TEST_F(GrammarTest, NoRoomForTheImplicitWhitespaceEndsTheAnalysis) {
  while (Table().Count() < kMaxSymbols) {
    Table().Add(std::make_shared<Symbol>(u"s" + Text::FromInt(Table().Count()), SymbolKindTerminal));
  }
  Param(u"Start Symbol", u"s5");
  // A table that is exactly full has not passed the limit yet; the implicit whitespace is the
  // first symbol that finds no place.
  ASSERT_FALSE(Builder::TableLimitReached());
  Builder::CompleteAnalysis();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Error: The symbol table would exceed the limit of 32767 symbols"}));
  EXPECT_EQ(Builder::FindSymbol(u"Whitespace", SymbolKindWhitespace), -1);
  EXPECT_EQ(Builder::BuildPhase(), BuildPhaseGrammarAnalyzed);
}

TEST_F(GrammarTest, FullRuleTableLogsItsLimitOnce) {
  RuleList& rules = ParserBase::GrammarTables().RuleTable();
  const auto head = Sym(u"<S>");
  auto body = Sym(u"x");
  // Each body ends in a terminal of its own, so no two rules are equal, while the repeated x gives
  // many bodies a common start: i = 9 gives x x t9. The terminals are not entered into the symbol
  // table, which would otherwise reach its own limit and log a second error.
  for (std::int32_t i = 0; i < kMaxRules; ++i) {
    auto rule = std::make_shared<Rule>();
    rule->SetRuleNonterminal(head);
    for (std::int32_t k = 0; k < i % 7; ++k) rule->AddSymbol(body);
    rule->AddSymbol(std::make_shared<Symbol>(u"t" + Text::FromInt(i), SymbolKindTerminal));
    rules.Add(rule);
  }
  EXPECT_TRUE(AddRule(u"S", {u"new"}));
  EXPECT_TRUE(AddRule(u"S", {u"newer"}));
  EXPECT_EQ(rules.Count(), kMaxRules);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Error: The rule table would exceed the limit of 32767 rules"}));
}

TEST_F(GrammarTest, OverlongRuleIsRefused) {
  auto rule = std::make_shared<Rule>();
  rule->SetRuleNonterminal(Sym(u"<Long>"));
  const auto x = Sym(u"x");
  // The loop runs up to and including the limit, so the body has one symbol too many.
  for (std::int32_t i = 0; i <= kMaxRuleLength; ++i) rule->AddSymbol(x);
  // As with a full table, the result is true although the rule is left out; false stands for a
  // duplicate or a null rule. Callers learn of the limit from TableLimitReached.
  EXPECT_TRUE(Builder::AddRule(rule));
  EXPECT_EQ(ParserBase::GrammarTables().RuleTableCount(), 0);
  EXPECT_TRUE(Builder::TableLimitReached());
  EXPECT_EQ(Log(), (std::vector<std::string>{"Error: The rule <Long> would exceed the limit of 32767 symbols"}));
}

TEST_F(GrammarTest, LookaheadText) {
  Sym(u"a");
  Sym(u"<b c>");
  // EOF, Error, a and b c have the places 0 to 3. The names come in ascending order of place, not
  // in the order written here, with two blanks between them.
  EXPECT_EQ(Builder::LookaheadText(NumberSet{3, 1}), u"Error  b c");
  EXPECT_EQ(Builder::LookaheadText(NumberSet{0}), u"EOF");
  EXPECT_EQ(Builder::LookaheadText(NumberSet{}), u"");
}

}  // namespace

namespace {

// The lookups of symbols and rules are indexed; whatever happens to the
// tables in between, they must answer as the plain scans of the tables do.
TEST_F(GrammarTest, LookupsAgreeWithTableScans) {
  // A small pool of names makes repeats frequent, and a and A are the same name to the lookups.
  const char16_t* names[] = {u"a", u"A", u"b", u"Whitespace", u"comment line", u"x y"};
  // The fixed seed repeats the same steps on each run, so a step number reported by a failure can
  // be reached again.
  std::mt19937 random(11);
  SymbolList& table = ParserBase::GrammarTables().SymbolTable();
  RuleList& rules = ParserBase::GrammarTables().RuleTable();
  const auto randomSymbol = [&] {
    return std::make_shared<Symbol>(names[random() % 6], static_cast<std::int32_t>(random() % 3));
  };
  // A step enters at most three symbols, a head and two body symbols, so 3000 steps stay below
  // 9000 and the limit of 32767 never affects the results.
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    switch (random() % 9) {
      case 0: {  // a change behind the model's back, as a table load makes
        if (random() % 4 == 0) {
          ParserBase::GrammarTables().Clear();
        }
        // This add makes no duplicate check, so equal symbols can stand in the table more than
        // once. The Builder must then answer with the place that MemberIndex gives.
        table.Add(randomSymbol());
        break;
      }
      case 1:
        // Sorting and SetSpecialKind have no check of their own here; a lookup they left out of
        // date would show in a later step.
        Builder::SortSymbols();
        break;
      case 2:
        Builder::SetSpecialKind(names[random() % 6], SymbolKindWhitespace);
        break;
      case 3: {
        const std::u16string name = names[random() % 6];
        // The expected answer has to be found before the call, since the call itself may add the
        // terminal.
        const bool absent = table.MemberIndex(Symbol(name, SymbolKindTerminal)) < 0;
        EXPECT_EQ(Builder::AddVirtualTerminal(name), absent);
        break;
      }
      case 4:
      case 5: {
        auto rule = std::make_shared<Rule>();
        rule->SetRuleNonterminal(Builder::NewSymbol(names[random() % 6], SymbolKindNonterminal));
        const int length = static_cast<int>(random() % 3);
        for (int k = 0; k < length; ++k) rule->AddSymbol(Builder::AddSymbol(randomSymbol()));
        bool exists = false;
        // Scans the table with IsEqual before AddRule changes it; the result says both what
        // AddRule must return and whether the count grows.
        for (const auto& r : rules) exists = exists || r->IsEqual(*rule);
        const std::int32_t count = rules.Count();
        EXPECT_EQ(Builder::AddRule(rule), !exists);
        EXPECT_EQ(rules.Count(), count + (exists ? 0 : 1));
        break;
      }
      case 6: {
        const Symbol probe(names[random() % 6], SymbolKindNonterminal);
        bool has = false;
        for (const auto& r : rules) has = has || r->RuleNonterminal()->IsEqual(probe);
        EXPECT_EQ(Builder::HasRulesFor(probe), has);
        break;
      }
      // Covers the draws 7 and 8. A known symbol must come back as the object in the table; a new
      // one must be the very object passed in, appended at the end.
      default: {
        const auto s = randomSymbol();
        const std::int32_t expected = table.MemberIndex(*s);
        const SymbolPtr result = Builder::AddSymbol(s);
        if (expected >= 0) {
          EXPECT_EQ(result, table.Member(expected));
        } else {
          EXPECT_EQ(result, s);
          EXPECT_EQ(table.Member(table.Count() - 1), s);
        }
        break;
      }
    }
  }
}

}  // namespace
