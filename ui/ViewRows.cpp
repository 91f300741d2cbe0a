/*
 * Turns the build log, the grammar tables and the parser states into plain rows of text cells for
 * list windows. The row functions read their source, skip entries that are missing or not to be
 * shown, and build the cells through Row, which also sets style and icon. Rows that lead somewhere
 * or stand for an object also get a Tag and a Value or Item, so a window can act on a row without
 * parsing its text. LogTarget does the same for a log entry, giving the place it points to.
 * Nothing is kept between calls, so rows must be built again after the tables change.
 */
#include "ui/ViewRows.h"

#include <limits>
#include <optional>

#include "compiler/Builder.h"
#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "engine/Utility.h"

namespace ViewRowBuilder {

namespace {

// Sets are shown whole up to this many characters.
constexpr std::int32_t kSetTextLimit = 1024;

// Passes the cells through NonEmptyText, so an empty cell becomes a single blank. Tag, Value, Code
// and Item are left for the caller to set.
ViewRow Row(std::vector<std::u16string> cells, std::u16string style = {}, ViewIcon icon = ViewIcon::None) {
  ViewRow row;
  row.Cells.reserve(cells.size());
  for (std::u16string& cell : cells) row.Cells.push_back(NonEmptyText(std::move(cell)));
  row.Style = std::move(style);
  row.Icon = icon;
  return row;
}

struct LogLook {
  const char16_t* style;
  ViewIcon icon;
};

// A class without a case here gets neither style nor icon, but its row is still shown.
LogLook LookOfClass(std::int32_t classID) {
  switch (classID) {
    case ReportClassSuccess:
    case ReportClassComplete:
      return {u"LogSuccess", ViewIcon::Success};
    case ReportClassWarning:
      return {u"LogWarning", ViewIcon::Warning};
    case ReportClassError:
      return {u"LogError", ViewIcon::Error};
    case ReportClassDetails:
      return {u"LogInfo", ViewIcon::Info};
    default:
      return {u"", ViewIcon::None};
  }
}

// A whole decimal number with blanks around it, in the 32-bit range.
std::optional<std::int32_t> WholeNumber(std::u16string_view text) {
  const std::u16string trimmed = Text::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  std::size_t i = 0;
  const bool negative = trimmed[0] == u'-';
  if (trimmed[0] == u'-' || trimmed[0] == u'+') i = 1;
  // A sign alone is no number.
  if (i == trimmed.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < trimmed.size(); ++i) {
    // Unlike ColorFromText, which stops at the first other character, this refuses the whole text:
    // "12a" gives nothing, not 12.
    if (trimmed[i] < u'0' || trimmed[i] > u'9') return std::nullopt;
    value = value * 10 + (trimmed[i] - u'0');
    // One above the 32-bit maximum is let through for the sake of -2147483648; without the minus
    // sign it is refused after the loop. The early return also keeps value from overflowing on
    // long input.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

const LRState* StateAt(const LRStateList& states, std::int32_t state) { return states.Get(state); }

// The note of a state and the empty row after it, when it has one.
void AddNoteRows(const LRState& state, ViewRows& rows) {
  if (state.Note.empty()) return;
  switch (state.NoteType) {
    case LRNoteTypeShiftReduceFixed:
      rows.push_back(Row({state.Note}, u"Warning", ViewIcon::Warning));
      break;
    case LRNoteTypeConflict:
      rows.push_back(Row({state.Note}, u"Conflict", ViewIcon::Conflict));
      break;
    default:
      rows.push_back(Row({state.Note}, u"Info", ViewIcon::Info));
      break;
  }
  rows.emplace_back();
}

const char16_t* ActionStyle(std::int32_t code) {
  switch (code) {
    case LRActionShift:
      return u"Shift";
    case LRActionReduce:
      return u"Reduce";
    case LRActionGoto:
      return u"Goto";
    case LRActionAccept:
      return u"Accept";
    default:
      return u"";
  }
}

// The name of a section or class number; a text (the start-up log's) as it is.
std::u16string NumberName(const ::Value& value, std::u16string (*name)(std::int32_t)) {
  if (IsInteger(value)) return name(IntegerOf(value));
  return Utility::ValueText(value);
}

}  // namespace

std::u16string NonEmptyText(std::u16string text) {
  if (text.empty()) return u" ";
  return text;
}

ViewRows LogRows(const Report& log, bool showDetails) {
  ViewRows rows;
  rows.reserve(log.Items().size());
  for (const ReportItemPtr& item : log.Items()) {
    if (!item) continue;
    // A class held as text counts as 0 for the filter and the look, while its cell still shows the
    // text through NumberName.
    const std::int32_t classID = IsInteger(item->ClassID) ? IntegerOf(item->ClassID) : 0;
    if (classID == ReportClassDetails && !showDetails) continue;
    const LogLook look = LookOfClass(classID);
    ViewRow row = Row({NumberName(item->SectionID, Builder::ReportSectionName),
                       NumberName(item->ClassID, Builder::ReportClassName), item->TargetIndex, item->Title},
                      look.style, look.icon);
    row.Tag = ViewTag::LogEntry;
    // The row carries the log entry itself, which is what LogDescription and LogTarget need when
    // the row is chosen.
    row.Item = item;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::u16string LogDescription(const ReportItem& item) {
  if (item.Description.empty() && item.About.empty()) return item.Title;
  // The two parts are joined with a blank and then trimmed, so when one is empty no stray blank is
  // left at that end.
  return item.Title + u"\r\n" + Text::Trim(item.Description + u" " + item.About);
}

// Gives an empty jump when the section is not a number, the index is not a whole number or the
// section has no place to show. State numbers are passed on without a range check, so the receiver
// has to compare them with its table.
LogJump LogTarget(const ReportItem& item) {
  if (!IsInteger(item.SectionID)) return {};
  const std::optional<std::int32_t> number = WholeNumber(item.TargetIndex);
  if (!number) return {};
  switch (IntegerOf(item.SectionID)) {
    case ReportSectionGrammar:
      // Grammar lines count from 1, so 0 and below lead nowhere; for the state sections below, 0
      // is a valid number.
      if (*number > 0) return {LogJump::GrammarLine, *number};
      return {};
    case ReportSectionDFAStates:
      return {LogJump::DFAState, *number};
    case ReportSectionLALRStates:
      return {LogJump::LALRState, *number};
    default:
      return {};
  }
}

ViewRow RuleRow(const Rule& rule, std::int32_t index) {
  return Row({Text::FromInt(index), rule.NameText(), u"::=", rule.DefinitionText()});
}

ViewRows RuleRows(const VORNParser& tables) {
  ViewRows rows;
  const RuleList& rules = tables.RuleTable();
  rows.reserve(rules.Items().size());
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    // The row shows the table position i, so a missing rule leaves a gap in the numbers and does
    // not shift those after it.
    if (const Rule* rule = rules.Get(i)) rows.push_back(RuleRow(*rule, i));
  }
  return rows;
}

ViewRows UsageRuleRows(const VORNParser& tables, std::int32_t symbolIndex) {
  ViewRows rows;
  const RuleList& rules = tables.RuleTable();
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const Rule* rule = rules.Get(i);
    if (!rule) continue;
    for (const SymbolPtr& symbol : rule->Body()) {
      if (symbol && symbol->TableIndex() == symbolIndex) {
        rows.push_back(RuleRow(*rule, i));
        // One use is enough: a rule with the symbol twice in its body, such as E + E, is listed
        // once.
        break;
      }
    }
  }
  return rows;
}

// An index without a symbol gives the caption with no name after the colon.
std::u16string UsageCaption(const VORNParser& tables, std::int32_t symbolIndex) {
  const Symbol* symbol = tables.SymbolTable().Get(symbolIndex);
  return u"Rules that use: " + (symbol ? symbol->Text() : std::u16string());
}

ViewRows SymbolRows(const VORNParser& tables, std::int32_t kind) {
  ViewRows rows;
  for (const SymbolPtr& symbol : tables.SymbolTable()) {
    // Symbols with table index -1 are left out, as the index is both the first cell and the row's
    // Value.
    if (!symbol || symbol->TableIndex() == -1 || symbol->Kind() != kind) continue;
    ViewRow row = Row({Text::FromInt(symbol->TableIndex()),
                       kind == SymbolKindTerminal ? symbol->Name() : symbol->Text()});
    row.Tag = ViewTag::Symbol;
    row.Value = symbol->TableIndex();
    rows.push_back(std::move(row));
  }
  return rows;
}

// Shared by the set list and the DFA edges, so the same set reads alike in both.
std::u16string CharactersText(const NumberSet& characters) {
  return ParserBase::CharSetText(characters, true, kSetTextLimit, u"", -1);
}

ViewRows CharacterSetRows(const FACharacterSetList& sets) {
  ViewRows rows;
  for (const FACharacterSetPtr& set : sets) {
    if (!set || set->Name.empty() || !set->Visible) continue;
    rows.push_back(Row({set->Name, CharactersText(set->Characters)}));
  }
  return rows;
}

ViewRows ParameterRows(const VariableList& parameters) {
  ViewRows rows;
  for (const VariablePtr& variable : parameters.Items()) {
    if (!variable) continue;
    std::u16string value = Utility::ValueText(variable->Value);
    // Parameters without a value get no row. The test has to come before Row, which would turn the
    // empty text into a blank.
    if (value.empty()) continue;
    rows.push_back(Row({variable->Name, std::move(value)}));
  }
  return rows;
}

std::int32_t DFAStateCount(const VORNParser& tables) { return tables.DFATable().Count(); }

// The list of states comes first, and the count of the tables serves only when that list is empty.
// The LALR row functions below read the list alone, so this count can be above 0 while they have
// no states to draw on.
std::int32_t LALRStateCount(const LRStateList& states, const VORNParser& tables) {
  if (states.Count() > 0) return states.Count();
  return tables.LALRTables().Count();
}

// An unknown state gives no rows. Otherwise the order is the error row, if there is one, then the
// edges, then the accepted symbols.
ViewRows DFAStateRows(const VORNParser& tables, std::int32_t state) {
  ViewRows rows;
  const FAState* dfa = tables.DFATable().Get(state);
  if (!dfa) return rows;
  // A state should accept one token at most. With two or more the error row comes first, and the
  // loop at the end still lists each of them, which shows the symbols in conflict.
  if (dfa->AcceptList.Count() > 1) {
    rows.push_back(Row({u"ERROR: State accepts multiple tokens"}, u"Conflict", ViewIcon::Conflict));
  }
  for (std::int32_t i = 0; i < dfa->EdgeCount(); ++i) {
    const FAEdge* edge = dfa->Edge(i);
    ViewRow row = Row({u"Goto " + Text::FromInt(edge->Target), CharactersText(edge->Characters)});
    row.Tag = ViewTag::Edge;
    // The target goes into Value as a number, so a jump does not have to read it out of the "Goto"
    // text.
    row.Value = edge->Target;
    rows.push_back(std::move(row));
  }
  for (std::int32_t i = 0; i < dfa->AcceptList.Count(); ++i) {
    const Symbol* symbol = tables.SymbolTable().Get(dfa->AcceptList.Member(i)->SymbolIndex);
    rows.push_back(Row({u"Accept " + (symbol ? symbol->Text() : std::u16string())}, u"Accept"));
  }
  return rows;
}

ViewRows LALRActionRows(const LRStateList& states, std::int32_t state) {
  ViewRows rows;
  const LRState* lr = StateAt(states, state);
  if (!lr) return rows;
  // The note rows come before the actions, so a row's position is not the action's index. Use Tag,
  // Code and Value to tell what a row stands for.
  AddNoteRows(*lr, rows);
  // The note rows already present are counted in, since reserve takes the total and not the number
  // to add.
  rows.reserve(rows.size() + static_cast<std::size_t>(lr->ActionCount()));
  for (std::int32_t i = 0; i < lr->ActionCount(); ++i) {
    const LRAction* action = lr->ActionEntry(i);
    if (!action) continue;
    ViewRow row = Row({action->Text()}, ActionStyle(action->Action));
    row.Tag = ViewTag::Action;
    row.Code = action->Action;
    row.Value = action->Value;
    rows.push_back(std::move(row));
  }
  return rows;
}

ViewRows LALRConfigRows(const LRStateList& states, std::int32_t state, std::u16string_view marker) {
  ViewRows rows;
  const LRState* lr = StateAt(states, state);
  if (!lr) return rows;
  AddNoteRows(*lr, rows);
  // A state can be known without its configurations. The three lines of the notice then take their
  // place, below the note if there is one, so the list is not left blank without a reason.
  if (lr->ConfigCount() == 0) {
    for (const char16_t* line : {u"There are no configurations to display.", u"This information is not saved to the ",
                                 u"Compiled Grammar Table file."}) {
      rows.push_back(Row({line}, u"Production"));
    }
    return rows;
  }
  rows.reserve(rows.size() + static_cast<std::size_t>(lr->ConfigCount()));
  for (std::int32_t i = 0; i < lr->ConfigCount(); ++i) {
    const LRConfigurationPtr config = lr->Config(i);
    if (!config) continue;
    // The marker is handed on to the configuration's text unchanged; the second cell holds the
    // lookahead set as text.
    rows.push_back(Row({config->Text(marker), Builder::LookaheadText(config->LookaheadSet)}, u"Production"));
  }
  return rows;
}

// Unlike the other two LALR lists this one leaves out the state's note, so its rows are prior
// states and nothing else, in the order in which the state holds them.
ViewRows LALRPriorStateRows(const LRStateList& states, std::int32_t state) {
  ViewRows rows;
  const LRState* lr = StateAt(states, state);
  if (!lr) return rows;
  for (const std::int32_t prior : lr->PriorStates.Items()) {
    ViewRow row = Row({u"State " + Text::FromInt(prior)});
    row.Tag = ViewTag::PriorState;
    row.Value = prior;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ViewRowBuilder
