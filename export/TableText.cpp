/*
 * Lists the grammar tables, LR states and build log as text, reading them from their global owners
 * on every call. The Has tests feed TableChoices only; the writers do not consult them, and over
 * an empty table their loops simply emit nothing. Where a column depends on the content, a first
 * pass measures the widest entry and a second pass writes. Null entries are passed over or written
 * as a bare heading, yet they still use up their number, so a printed index can be looked up in
 * the table.
 */
#include "export/TableText.h"

#include <algorithm>
#include <string>

#include "compiler/Builder.h"
#include "compiler/LRConstruction.h"
#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"

namespace Builder {

namespace {

// Sets larger than this are written as their size.
constexpr std::int32_t kSetTextLimit = 1024;

// Defined sets and DFA edges both come through here, so one size limit governs both listings.
std::u16string SetText(const NumberSet& characters) {
  return ParserBase::CharSetText(characters, true, kSetTextLimit, u"", -1);
}

// Index 12 becomes "12", three blanks of padding and three of gap, so the text after it starts
// behind eight characters.
std::u16string IndexColumn(std::int32_t index) { return Utility::PadRight(Utility::ValueText(index), 5) + u"   "; }

// A symbol is skipped when being a nonterminal differs from the flag, so each symbol lands in
// exactly one of the two listings. The number printed is the symbol's own table index, not a
// running count, so either listing may show gaps.
void WriteSymbols(TextStream& stream, bool nonterminals) {
  for (const SymbolPtr& symbol : ParserBase::GrammarTables().SymbolTable()) {
    if (!symbol || (symbol->Kind() == SymbolKindNonterminal) != nonterminals) continue;
    stream.WriteLine(IndexColumn(symbol->TableIndex()) + symbol->Text());
  }
}

}  // namespace

bool HasSymbols() { return ParserBase::GrammarTables().SymbolTableCount() > 0; }
bool HasRules() { return ParserBase::GrammarTables().RuleTableCount() > 0; }
bool HasDFA() { return ParserBase::GrammarTables().DFATable().Count() > 0; }
bool HasCharacterSets() { return CharacterSets().Count() > 0; }
bool HasLALR() { return LRConstruction::LRStateTable().Count() > 0; }

// The braces fill TableChoiceEnabling by position, so their order must follow the order of its
// fields; HasSymbols stands twice because terminals and nonterminals share one table. With no LR
// states, LALR and LALROptions are both false even if lalrTicked is true. LogDetails depends on no
// table.
TableChoiceEnabling TableChoices(bool enabled, bool lalrTicked, bool logTicked) {
  const bool lalr = enabled && HasLALR();
  return {enabled && HasSymbols(), enabled && HasSymbols(),       enabled && HasRules(),
          enabled && HasCharacterSets(), enabled && HasDFA(), lalr, lalr && lalrTicked, enabled && logTicked};
}

void WriteTerminals(TextStream& stream) { WriteSymbols(stream, false); }

void WriteNonterminals(TextStream& stream) { WriteSymbols(stream, true); }

void WriteRules(TextStream& stream) {
  const RuleList& rules = ParserBase::GrammarTables().RuleTable();
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    if (const Rule* rule = rules.Get(i)) stream.WriteLine(IndexColumn(i) + rule->Text());
  }
}

void WriteDefinedSets(TextStream& stream) {
  std::size_t width = 0;
  for (const auto& set : CharacterSets()) {
    // The 2 counts the braces: with sets named Digit and Id the width is 7, and "{Id}" is padded
    // by three blanks. This filter must match the one in the writing loop, or hidden names would
    // widen the column.
    if (set && set->Visible && !set->Name.empty()) width = std::max(width, set->Name.size() + 2);
  }
  for (const auto& set : CharacterSets()) {
    if (!set || !set->Visible || set->Name.empty()) continue;
    stream.WriteLine(Utility::PadRight(u"{" + set->Name + u"}", static_cast<std::int32_t>(width)) + u"     " +
                     SetText(set->Characters));
  }
}

void WriteDFAStates(TextStream& stream, std::int32_t padding) {
  const VORNParser& tables = ParserBase::GrammarTables();
  // A negative padding counts as 0; cast to size_t unclamped, it would ask for an enormous string.
  const std::u16string indent(static_cast<std::size_t>(std::max(padding, 0)), u' ');
  const FAStateList& states = tables.DFATable();
  for (std::int32_t i = 0; i < states.Count(); ++i) {
    const FAState* state = states.Get(i);
    stream.WriteLine(u"State " + Utility::ValueText(i));
    // A null state keeps its heading and its closing blank lines, but has no details.
    if (state != nullptr) {
      if (state->AcceptList.Count() > 1) stream.WriteLine(indent + u"ERROR: State accepts multiple tokens");
      for (std::int32_t k = 0; k < state->EdgeCount(); ++k) {
        const FAEdge* edge = state->Edge(k);
        stream.WriteLine(indent + u"Goto " + Utility::PadRight(Utility::ValueText(edge->Target), 10) + u"   " +
                         SetText(edge->Characters));
      }
      for (std::int32_t k = 0; k < state->AcceptList.Count(); ++k) {
        // An accepted index without a symbol still gets its Accept line, with nothing after the
        // word.
        const SymbolPtr symbol = tables.SymbolTableEntry(state->AcceptList.Member(k)->SymbolIndex);
        stream.WriteLine(indent + u"Accept " + (symbol ? symbol->Text() : std::u16string()));
      }
    }
    stream.WriteLine(u"");
    stream.WriteLine(u"");
    Hooks::Yield();
  }
}

void WriteLALRStates(TextStream& stream, std::u16string_view marker, std::int32_t padding, bool allConfigurations,
                     bool lookaheadSets, bool onlyConflictStates, bool priorStates) {
  const LRStateList& states = LRConstruction::LRStateTable();
  if (states.Count() == 0) return;
  const std::u16string indent(static_cast<std::size_t>(std::max(padding, 0)), u' ');

  // The column of the lookahead lists, over every configuration, listed or not.
  std::int32_t width = 0;
  for (const LRStatePtr& state : states) {
    if (!state) continue;
    for (std::int32_t k = 0; k < state->ConfigCount(); ++k) {
      if (const auto config = state->Config(k)) {
        // Measured on the same Text(marker) that is printed below, so a longer marker widens the
        // column too.
        width = std::max(width, static_cast<std::int32_t>(config->Text(marker).size()));
      }
    }
  }

  for (std::int32_t i = 0; i < states.Count(); ++i) {
    LRState* state = states.Get(i);
    if (state == nullptr) continue;
    // The note serves as the conflict flag: a state with an empty note is left out here. The state
    // numbers that remain are still table positions.
    if (onlyConflictStates && state->Note.empty()) continue;
    stream.WriteLine(u"State " + Utility::ValueText(i));
    if (!state->Note.empty()) {
      stream.WriteLine(indent + state->Note);
      stream.WriteLine(u"");
    }
    if (priorStates && state->PriorStates.Count() > 0) {
      stream.WriteLine(indent + u"Prior States: " + ParserBase::NumberListText(state->PriorStates, u", "));
      stream.WriteLine(u"");
    }
    for (std::int32_t k = 0; k < state->ConfigCount(); ++k) {
      const auto config = state->Config(k);
      // With allConfigurations off, a rule of three symbols is listed with its dot at 1, 2 or 3
      // but not at 0. The SymbolCount test is needed for empty rules: their dot has nowhere to
      // move, so the position test alone would hide them for good.
      if (config &&
          (allConfigurations || config->Position != 0 || config->SymbolCount() == 0)) {
        if (lookaheadSets) {
          stream.WriteLine(indent + Utility::PadRight(config->Text(marker), width) + u"        " +
                           LookaheadText(config->LookaheadSet));
        } else {
          stream.WriteLine(indent + config->Text(marker));
        }
      }
      Hooks::Yield();
    }
    // Tests the configurations the state has, not those listed, so the blank line appears even
    // when the filter above dropped them all.
    if (state->ConfigCount() > 0) stream.WriteLine(u"");
    for (std::int32_t k = 0; k < state->ActionCount(); ++k) {
      if (const LRAction* action = state->ActionEntry(k)) stream.WriteLine(indent + action->Text());
    }
    stream.WriteLine(u"");
    stream.WriteLine(u"");
  }
}

void WriteLog(TextStream& stream, bool details) {
  for (const ReportItemPtr& item : BuildLog().Items()) {
    if (IntegerOf(item->ClassID) == ReportClassDetails && !details) continue;
    // The three padded columns take 15, 10 and 8 characters, so titles line up after 33 as long as
    // no value is wider than its column.
    stream.WriteLine(Utility::PadRight(ReportSectionName(IntegerOf(item->SectionID)), 15) +
                     Utility::PadRight(ReportClassName(IntegerOf(item->ClassID)), 10) +
                     Utility::PadRight(item->TargetIndex, 8) + item->Title);
  }
}

}  // namespace Builder
