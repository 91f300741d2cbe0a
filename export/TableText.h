#pragma once
// The builder's text writers: each table of the current grammar as fixed
// columns of plain text, one call per table, written line by line (CR LF) onto
// a stream the caller opened and closes. They read ParserBase::GrammarTables(),
// Builder::CharacterSets(), LRConstruction::LRStateTable() and
// Builder::BuildLog() and change nothing. Indexes are table positions from 0;
// padding is the number of blanks before each detail line of a state.

#include <cstdint>
#include <string_view>

class TextStream;

namespace Builder {

// Which tables exist: at least one symbol, rule, DFA state, named character
// set or LR state.
bool HasSymbols();
bool HasRules();
bool HasDFA();
bool HasCharacterSets();
bool HasLALR();

// Which table check boxes of the two export dialogs may be used, when the
// dialog's controls may (enabled): a table's box when the table exists, the
// LALR options when the LALR box is ticked too, the log details when the log
// box is.
struct TableChoiceEnabling {
  bool Terminals, Nonterminals, Rules, DefinedSets, DFA, LALR, LALROptions, LogDetails;
};
TableChoiceEnabling TableChoices(bool enabled, bool lalrTicked, bool logTicked);

// Every symbol whose kind is not Nonterminal (WriteTerminals) or is
// (WriteNonterminals): the index padded to 5, 3 blanks, the symbol's Text.
void WriteTerminals(TextStream& stream);
void WriteNonterminals(TextStream& stream);
// Every rule: the index padded to 5, 3 blanks, the rule's Text.
void WriteRules(TextStream& stream);
// Every named visible set: "{name}" padded to the longest such plus 2, 5
// blanks, its characters.
void WriteDefinedSets(TextStream& stream);
// Each DFA state with its edges and accepted symbols.
void WriteDFAStates(TextStream& stream, std::int32_t padding);
// Each LR state with its note, prior states, configurations (the dot shown as
// marker) and actions. Without allConfigurations only the configurations
// whose dot has moved and those of empty rules are listed.
void WriteLALRStates(TextStream& stream, std::u16string_view marker, std::int32_t padding, bool allConfigurations,
                     bool lookaheadSets, bool onlyConflictStates, bool priorStates);
// Each build log entry: section name padded to 15, class name padded to 10,
// target padded to 8, title. Entries of class Details only with details.
void WriteLog(TextStream& stream, bool details);

}  // namespace Builder
