#pragma once
// The rows of the table windows and the state browsers, built from the tables
// as plain records, so that a window only puts them into its list. Each
// builder gives the rows in the order of the table it reads.
//
// A row's cells are the texts of its columns as the list shows them: an
// empty text is already one blank (a row with no cells is an empty line).
// Style names the style of the "UI" stylesheet the row is drawn in; "" and a
// name the stylesheet lacks keep the list's own look. A row's tag says what a
// click or double-click on it reaches.
//
// Builders never fail: a state number outside its table gives no rows, an
// empty slot of a table is skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/LRState.h"
#include "engine/FAState.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"
#include "engine/VariableList.h"

// The small picture of a row.
enum class ViewIcon : std::int32_t { None, Success, Error, Warning, Info, Conflict };

// What a row stands for.
enum class ViewTag : std::int32_t {
  None,
  LogEntry,    // Item is the log entry
  Edge,        // Value is the edge's target state
  Action,      // Code is the action's code, Value its target state or rule
  PriorState,  // Value is the state
  Symbol,      // Value is the symbol's TableIndex
};

struct ViewRow {
  std::vector<std::u16string> Cells;
  std::u16string Style;
  ViewIcon Icon = ViewIcon::None;
  ViewTag Tag = ViewTag::None;
  std::int32_t Code = 0;
  std::int32_t Value = 0;
  ReportItemPtr Item;
};

using ViewRows = std::vector<ViewRow>;

namespace ViewRowBuilder {

// One blank for an empty text: no cell of a list is empty.
std::u16string NonEmptyText(std::u16string text);

// --- Build log ----------------------------------------------------------------

// One row per entry in log order: section, class, target, title; the Details
// entries only when showDetails.
ViewRows LogRows(const Report& log, bool showDetails);
// The text the log window shows below the list for an entry: the title; with
// a description or an about text, the title, CR LF, then both joined by one
// blank, trimmed.
std::u16string LogDescription(const ReportItem& item);

// Where a double-click on a log entry leads.
struct LogJump {
  enum Kind : std::int32_t { None, GrammarLine, DFAState, LALRState };
  Kind Target = None;
  std::int32_t Number = 0;
  bool operator==(const LogJump&) const = default;
};
// A Grammar entry with a line above 0 leads to that line, a DFA or LALR entry
// to its state. The target must be a whole decimal number (blanks around it
// allowed) in the 32-bit range; any other text leads nowhere.
LogJump LogTarget(const ReportItem& item);

// --- Table views --------------------------------------------------------------

// Index, <head>, "::=", the body's symbol texts joined by blanks.
ViewRow RuleRow(const Rule& rule, std::int32_t index);
ViewRows RuleRows(const VORNParser& tables);
// The rules whose body holds the symbol at that TableIndex, each once; the
// head does not count.
ViewRows UsageRuleRows(const VORNParser& tables, std::int32_t symbolIndex);
// "Rules that use: " and the symbol's text; the text of no symbol when the
// index names none.
std::u16string UsageCaption(const VORNParser& tables, std::int32_t symbolIndex);
// The symbols of one kind (terminal or nonterminal) that have a TableIndex:
// the index, and the name of a terminal or the text of a nonterminal.
ViewRows SymbolRows(const VORNParser& tables, std::int32_t kind);
// The visible named sets: name and characters ({Space} for the blank; a set
// of more than 1024 characters gives the "too large" text).
ViewRows CharacterSetRows(const FACharacterSetList& sets);
// The parameters that have a value: name and value.
ViewRows ParameterRows(const VariableList& parameters);

// --- State browsers -----------------------------------------------------------

// The characters of a DFA edge as both the browser and the set view show them.
std::u16string CharactersText(const NumberSet& characters);

std::int32_t DFAStateCount(const VORNParser& tables);
// The builder's LR states, or the engine's LALR tables when there are none.
std::int32_t LALRStateCount(const LRStateList& states, const VORNParser& tables);

// The multiple-accept row when the state accepts more than one symbol, one
// row per edge, one per accept entry.
ViewRows DFAStateRows(const VORNParser& tables, std::int32_t state);

// The note rows of an LR state (the note, then an empty row) followed by its
// actions.
ViewRows LALRActionRows(const LRStateList& states, std::int32_t state);
// The note rows followed by the configurations with marker at the parse
// position and their lookaheads; a state without configurations gives three
// rows saying so.
ViewRows LALRConfigRows(const LRStateList& states, std::int32_t state, std::u16string_view marker);
// "State p" for each state that leads into the state, ascending.
ViewRows LALRPriorStateRows(const LRStateList& states, std::int32_t state);

// The middle dot the LALR browser marks the parse position with.
inline constexpr char16_t kConfigMarker[] = u"\u00B7";

}  // namespace ViewRowBuilder
