// The grammar definitions of the Builder module: parameters, symbols and
// rules, entered into the tables of ParserBase::GrammarTables().

#include "compiler/Builder.h"
#include "compiler/Builder_internal.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace Builder {

namespace {

struct ParameterDefinition {
  const char16_t* name;
  const char16_t* description;
};

constexpr ParameterDefinition kParameters[] = {
    {u"Name", u"The name of the grammar."},
    {u"Version", u"The version of the grammar. \u00A0 This can contain any alphanumeric string."},
    {u"Author", u"The author(s) who wrote the grammar."},
    {u"About", u"A short description of the grammar."},
    {u"Start Symbol",
     u"The starting symbol in the grammar. An 'accepted' grammar will reduce to this nonterminal."},
    {u"Auto Whitespace",
     u"This parameter is set to 'True' by default, but can be changed to 'False'. When 'False', the system "
     u"will not automatically create a whitespace terminal unless it is manually defined."},
    {u"Character Mapping",
     u"This parameter controls whether the Builder will create additional set entries for ANSI-Unicode "
     u"character mapping."},
    {u"Case Sensitive",
     u"When this parameter is set 'True', the system will construct case sensitive tokenizer tables"},
    {u"Virtual Terminals",
     u"Virtual Terminals are added to the symbol table, but not recognized by the tokenizer."},
};

// Appends symbol to the table and the index when the table has room; logs the
// limit otherwise.
void AppendSymbol(SymbolPtr symbol) {
  VORNParser& tables = ParserBase::GrammarTables();
  if (tables.SymbolTableCount() >= kMaxSymbols) {
    internal::LogTableLimit(State().SymbolLimitReached, u"The symbol table would exceed the limit of 32767 symbols");
    return;
  }
  tables.SymbolTable().Add(std::move(symbol));
  // Must follow the Add directly: it indexes the last entry of the table and expects exactly one
  // new one.
  internal::SymbolAppended();
}

}  // namespace

VariableList& GrammarParameters() { return State().GrammarParameters; }

// Values start out empty, which ApplyParameterDefaults later takes to mean unset.
void DefineParameters() {
  for (const auto& p : kParameters) GrammarParameters().Add(p.name, std::u16string(), p.description);
}

// Callers must go on with the returned symbol, which is the table's own object when an equal one
// exists. That one takes over the new definition if it had none; otherwise the new definition is
// dropped. When the table is full, the given symbol is returned without being entered, and the
// limit flag tells of it.
SymbolPtr AddSymbol(SymbolPtr theSymbol) {
  if (!theSymbol) return nullptr;
  const std::int32_t index = internal::EqualSymbolPosition(*theSymbol);
  if (index < 0) {
    AppendSymbol(theSymbol);
    return theSymbol;
  }
  SymbolPtr existing = ParserBase::GrammarTables().SymbolTable().Member(index);
  if (!existing->Definition()) existing->SetDefinition(theSymbol->Definition());
  return existing;
}

SymbolPtr NewSymbol(std::u16string_view name, std::int32_t kind, std::shared_ptr<RegExp> definition) {
  auto symbol = std::make_shared<Symbol>(Text::Trim(name), kind);
  symbol->SetDefinition(std::move(definition));
  return AddSymbol(std::move(symbol));
}

// An equal symbol already in the table is left as it is and gives false. True means there was no
// such symbol, even if a full table kept the new one out.
bool AddVirtualTerminal(std::u16string_view name) {
  auto symbol = std::make_shared<Symbol>(Text::Trim(name), SymbolKindTerminal);
  symbol->SetIsVirtual(true);
  if (internal::EqualSymbolPosition(*symbol) >= 0) return false;
  AppendSymbol(std::move(symbol));
  return true;
}

bool DefineTerminal(std::u16string_view name, std::shared_ptr<RegExp> definition) {
  auto symbol = std::make_shared<Symbol>(std::u16string(name), SymbolKindTerminal);
  symbol->SetDefinition(std::move(definition));
  const SymbolList& table = ParserBase::GrammarTables().SymbolTable();
  if (const Symbol* existing = table.Get(internal::EqualSymbolPosition(*symbol))) {
    // A terminal entered earlier without a definition may still receive one, through AddSymbol
    // below. A second definition is refused, and so is one for a virtual terminal, which has none
    // on purpose.
    if (existing->IsVirtual() || existing->Definition()) return false;
  }
  AddSymbol(std::move(symbol));
  return true;
}

// False means an empty pointer or a duplicate. A rule stopped by a limit gives true, as the limit
// is logged here and the caller need not report it as a duplicate.
bool AddRule(RulePtr theRule) {
  if (!theRule) return false;
  RuleList& rules = ParserBase::GrammarTables().RuleTable();
  // Comes before the limit tests, so repeating a rule in a full table still counts as a duplicate.
  if (internal::EqualRulePosition(*theRule) >= 0) return false;
  if (rules.Count() >= kMaxRules) {
    internal::LogTableLimit(State().RuleLimitReached, u"The rule table would exceed the limit of 32767 rules");
    return true;
  }
  // A body of exactly kMaxRuleLength symbols is allowed, hence > here; the table test above uses
  // >= because one more rule is about to be added.
  if (theRule->SymbolCount() > kMaxRuleLength) {
    State().RuleLimitReached = true;
    internal::LogGrammar(ReportClassError,
                         u"The rule " + theRule->NameText() + u" would exceed the limit of 32767 symbols");
    return true;
  }
  rules.Add(std::move(theRule));
  internal::RuleAppended();
  return true;
}

// Looks up the head by name and kind in the model index, without scanning the rules.
bool HasRulesFor(const Symbol& theSymbol) { return internal::FirstRulePositionFor(theSymbol) >= 0; }

}  // namespace Builder
