// The data tables (parameters, terminals, nonterminals, defined sets, rules),
// one table per DFA and per LALR state with links between the states, and the
// build log table.

#include <string>
#include <vector>

#include "compiler/Builder.h"
#include "compiler/LRConstruction.h"
#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/TextWriter.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "export/WebpageExport.h"

namespace WebpageExport {

namespace {

// Passed as argument {0} to the format strings, which write every attribute quote through it.
constexpr char16_t kQuote[] = u"\"";
constexpr std::int32_t kSetTextLimit = 1024;
constexpr std::int32_t kSetTextWidth = 50;

// The characters of a set as the page shows them; an empty set stays empty.
std::u16string CharacterText(const NumberSet& characters) {
  const std::u16string text = ParserBase::CharSetText(characters, true, kSetTextLimit, u"", kSetTextWidth);
  // Escaped would turn an empty text into "&nbsp;", so the empty text is returned before it gets
  // there.
  return text.empty() ? text : Escaped(text);
}

// Opens a table and writes its title row and its row of column heads. titleCell and columns are
// format strings, not plain text: {0} in them becomes the quote. The colspan in titleCell has to
// agree with the number of columns. The table stays open for the caller's rows until TableEnd.
void TableStart(TextWriter& out, std::u16string_view titleCell, std::initializer_list<std::u16string_view> columns) {
  out.WriteLine(u"<table class={0}ssTable{0} cellspacing={0}0{0}>", kQuote);
  out.WriteLine(u"<tr>");
  out.WriteLine(titleCell, kQuote);
  out.WriteLine(u"</tr>");
  out.WriteLine(u"<tr>");
  for (auto column : columns) out.WriteLine(column, kQuote);
  out.WriteLine(u"</tr>");
}

// Closes what TableStart opened, so each caller ends with it, even when it has written no rows.
void TableEnd(TextWriter& out) {
  out.WriteLine(u"</table>");
  WriteSpacer(out);
}

// The value goes into the page as it is, so the caller has to pass it through Escaped first.
void Cell(TextWriter& out, const std::u16string& value) { out.WriteLine(u"  <td class={0}ssCell{0}>{1}</td>", kQuote, value); }

// Serves both symbol tables. With nonterminals false it lists every symbol of another kind, not
// just those of kind terminal.
void WriteSymbolTable(TextWriter& out, bool nonterminals) {
  TableStart(out,
             nonterminals ? u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>Nonterminals</td>"
                          : u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>Terminals</td>",
             {u"  <td class={0}ssCellColumn{0}>Index</td>", u"  <td class={0}ssCellColumn{0}>Name</td>"});
  const SymbolList& symbols = ParserBase::GrammarTables().SymbolTable();
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const Symbol* symbol = symbols.Get(i);
    if (symbol == nullptr || (symbol->Kind() == SymbolKindNonterminal) != nonterminals) continue;
    out.WriteLine(u"<tr>");
    // The index is the position in the whole symbol table, so the numbers in one of the two tables
    // can have gaps.
    Cell(out, Utility::ValueText(i));
    Cell(out, Escaped(symbol->Text()));
    out.WriteLine(u"</tr>");
  }
  TableEnd(out);
}

// Position i holds the anchor of state i: with the prefix "dfa_state_" and a count of 2,
// "dfa_state_0" and "dfa_state_1". SymbolAnchors keeps nonterminals off names of this form, so a
// changed prefix has to be changed in IsStateAnchor too.
std::vector<std::u16string> StateAnchors(std::u16string_view prefix, std::int32_t count) {
  std::vector<std::u16string> anchors;
  anchors.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) anchors.push_back(std::u16string(prefix) + Utility::ValueText(i));
  return anchors;
}

// An index outside the table gives an empty text, which WriteLALRTables takes to mean that there
// is nothing to link to.
std::u16string AnchorAt(const std::vector<std::u16string>& anchors, std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(anchors.size()) ? anchors[static_cast<std::size_t>(index)]
                                                                         : std::u16string();
}

}  // namespace

void WriteParameterTable(TextWriter& out) {
  TableStart(out, u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>Parameters</td>",
             {u"  <td nowrap class={0}ssCellColumn{0}>Name</td>", u"  <td class={0}ssCellColumn{0}>Value</td>"});
  VariableList& parameters = Builder::GrammarParameters();
  for (std::int32_t i = 0; i < parameters.Count(); ++i) {
    const auto parameter = parameters.Member(::Value(i));
    const std::u16string value = parameter ? Utility::ValueText(parameter->Value) : std::u16string();
    // A missing parameter was given an empty value above, so this one test skips it as well as a
    // parameter without a value. The uses of parameter->Name below rely on that.
    if (value.empty()) continue;
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td nowrap class={0}ssCell{0}>{1}</td>", kQuote, Escaped(parameter->Name));
    Cell(out, Escaped(value));
    out.WriteLine(u"</tr>");
  }
  TableEnd(out);
}

void WriteTerminalTable(TextWriter& out) { WriteSymbolTable(out, false); }

void WriteNonterminalTable(TextWriter& out) { WriteSymbolTable(out, true); }

void WriteCharSetTable(TextWriter& out) {
  TableStart(out, u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>Defined Character Sets</td>",
             {u"  <td class={0}ssCellColumn{0}>Name</td>", u"  <td class={0}ssCellColumn{0}>Characters</td>"});
  for (const auto& set : Builder::CharacterSets()) {
    // Sets not marked Visible get no row, nor do empty entries of the list.
    if (!set || !set->Visible) continue;
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td nowrap valign={0}top{0} class={0}ssCell{0}>{1}</td>", kQuote,
                  u"{" + Escaped(set->Name) + u"}");
    Cell(out, CharacterText(set->Characters));
    out.WriteLine(u"</tr>");
  }
  TableEnd(out);
}

void WriteRuleTable(TextWriter& out) {
  TableStart(out, u"  <td colspan={0}4{0} class={0}ssCellTitle{0}>Rules</td>",
             {u"  <td class={0}ssCellColumn{0}>Index</td>", u"  <td class={0}ssCellColumn{0}>Name</td>",
              u"  <td class={0}ssCellColumn{0}>::=</td>", u"  <td class={0}ssCellColumn{0}>Definition</td>"});
  const RuleList& rules = ParserBase::GrammarTables().RuleTable();
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const Rule* rule = rules.Get(i);
    // An empty entry is skipped without renumbering, so the index shown is still the rule's
    // position in the rule table.
    if (rule == nullptr) continue;
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td class={0}ssCell{0} valign={0}top{0}>{1}</td>", kQuote, i);
    Cell(out, Escaped(rule->NameText()));
    out.WriteLine(u"  <td class={0}ssCell{0}>::=</td>", kQuote);
    Cell(out, Escaped(rule->DefinitionText()));
    out.WriteLine(u"</tr>");
  }
  TableEnd(out);
}

// Writes one table per state: a warning row if needed, then the edges, then the accepted tokens.
// Without states nothing at all is written, not even the spacer.
void WriteDFATables(TextWriter& out) {
  const VORNParser& tables = ParserBase::GrammarTables();
  const FAStateList& states = tables.DFATable();
  if (states.Count() == 0) return;
  // All anchors are made before the first table, since an edge may lead to a state further down
  // the page.
  const std::vector<std::u16string> anchors = StateAnchors(u"dfa_state_", states.Count());
  for (std::int32_t n = 0; n < states.Count(); ++n) {
    const FAState* state = states.Get(n);
    out.WriteLine(u"<a name={0}{1}{0}></a>", kQuote, anchors[static_cast<std::size_t>(n)]);
    out.WriteLine(u"<table class={0}ssTable{0} cellspacing={0}0{0}>", kQuote);
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>DFA State {1}</td>", kQuote, n);
    out.WriteLine(u"</tr>");
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td class={0}ssCellColumn{0}>Action</td>", kQuote);
    out.WriteLine(u"  <td class={0}ssCellColumn{0}>Characters</td>", kQuote);
    out.WriteLine(u"</tr>");
    // An empty entry still gets its anchor, title and column heads, so a link to that state has a
    // target.
    if (state != nullptr) {
      // More than one accepted symbol means that the same characters match several tokens. The row
      // only points this out; every one of the symbols is still listed below.
      if (state->AcceptList.Count() > 1) {
        out.WriteLine(u"<tr>");
        out.WriteLine(u"  <td colspan={0}2{0} class={0}ssCellConflict{0}>ERROR: State accepts multiple tokens</td>",
                      kQuote);
        out.WriteLine(u"</tr>");
      }
      for (std::int32_t k = 0; k < state->EdgeCount(); ++k) {
        const FAEdge* edge = state->Edge(k);
        out.WriteLine(u"<tr>");
        out.WriteLine(u"  <td nowrap class={0}ssCellGoto{0}><a href={0}#{1}{0}>Goto {2}</a></td>", kQuote,
                      AnchorAt(anchors, edge->Target), edge->Target);
        out.WriteLine(u"  <td class={0}ssCellGoto{0}>{1}</td>", kQuote, CharacterText(edge->Characters));
        out.WriteLine(u"</tr>");
      }
      for (std::int32_t k = 0; k < state->AcceptList.Count(); ++k) {
        const SymbolPtr symbol = tables.SymbolTableEntry(state->AcceptList.Member(k)->SymbolIndex);
        out.WriteLine(u"<tr>");
        // A symbol index without an entry gives an empty text, which Escaped shows as "&nbsp;"
        // after the word Accept.
        out.WriteLine(u"  <td nowrap class={0}ssCellAccept{0}>Accept {1}</td>", kQuote,
                      Escaped(symbol ? symbol->Text() : std::u16string()));
        out.WriteLine(u"  <td class={0}ssCellAccept{0}>&nbsp;</td>", kQuote);
        out.WriteLine(u"</tr>");
      }
    }
    out.WriteLine(u"</table>");
    out.WriteLine(u"<br>");
    Hooks::Yield();
  }
  WriteSpacer(out);
}

// Works on the states of LRConstruction, not on GrammarTables as the DFA tables do, since it shows
// their notes, configurations and prior states. The first loop settles which states have an
// anchor; the second writes the tables. The marker is handed to each configuration's Text.
void WriteLALRTables(TextWriter& out, std::u16string_view marker, bool showAllConfigurations,
                     bool onlyConflictStates, bool showPriorStates) {
  const LRStateList& states = LRConstruction::LRStateTable();
  if (states.Count() == 0) return;
  // A state left out has no anchor, so what names it is no link.
  std::vector<std::u16string> anchors = StateAnchors(u"lalr_state_", states.Count());
  // Both loops ask this one test, so a state has an anchor exactly when it has a table. With
  // onlyConflictStates any state with a note is kept, also one whose note tells of a fixed
  // shift-reduce conflict.
  auto written = [&](std::int32_t n) {
    const LRState* state = states.Get(n);
    return state != nullptr && !(onlyConflictStates && state->Note.empty());
  };
  // This pass has to be complete before any table is written, because a state can link forward as
  // well as back. With three states of which only state 1 has a note, the anchors become "",
  // "lalr_state_1" and "".
  for (std::int32_t n = 0; n < states.Count(); ++n) {
    if (!written(n)) anchors[static_cast<std::size_t>(n)].clear();
  }
  for (std::int32_t n = 0; n < states.Count(); ++n) {
    LRState* state = states.Get(n);
    if (!written(n)) {
      // Yield is called for the states left out too, so it runs once per state whatever the
      // options are.
      Hooks::Yield();
      continue;
    }
    out.WriteLine(u"<a name={0}{1}{0}></a>", kQuote, anchors[static_cast<std::size_t>(n)]);
    out.WriteLine(u"<table class={0}ssTable{0} cellspacing={0}0{0}>", kQuote);
    out.WriteLine(u"<tr>");
    out.WriteLine(u"  <td colspan={0}2{0} class={0}ssCellTitle{0}>LALR State {1}</td>", kQuote, n);
    out.WriteLine(u"</tr>");
    const bool hasNote = !state->Note.empty();
    const bool priors = showPriorStates && state->PriorStates.Count() > 0;
    // The note and the prior states share one heading, which is written when there is either of
    // them.
    if (hasNote || priors) {
      out.WriteLine(u"<tr>");
      out.WriteLine(u"  <td colspan={0}2{0} class={0}ssCellColumn{0}>Notes</td>", kQuote);
      out.WriteLine(u"</tr>");
    }
    // A shift-reduce conflict that was resolved is shown as a warning, a remaining one as a
    // conflict.
    if (hasNote && (state->NoteType == LRNoteTypeShiftReduceFixed || state->NoteType == LRNoteTypeConflict)) {
      out.WriteLine(u"<tr>");
      out.WriteLine(state->NoteType == LRNoteTypeShiftReduceFixed
                        ? u"  <td colspan={0}2{0} class={0}ssCellWarning{0}>{1}</td>"
                        : u"  <td colspan={0}2{0} class={0}ssCellConflict{0}>{1}</td>",
                    kQuote, Escaped(state->Note));
      out.WriteLine(u"</tr>");
    }
    if (priors) {
      out.WriteLine(u"<tr>");
      out.WriteText(u"  <td colspan={0}2{0} class={0}ssCellPriorStates{0}>Prior States: ", kQuote);
      for (std::int32_t k = 0; k < state->PriorStates.Count(); ++k) {
        const std::int32_t p = state->PriorStates.Member(k);
        const std::u16string anchor = AnchorAt(anchors, p);
        // A prior state that was left out is still named, as a plain number without a link.
        if (anchor.empty()) {
          out.WriteText(u"{0} ", p);
        } else {
          out.WriteText(u"<a href={0}#{1}{0}>{2}</a> ", kQuote, anchor, p);
        }
      }
      out.WriteText(u"  </td>");
      out.WriteLine(u"</tr>");
    }
    if (state->ConfigCount() > 0) {
      out.WriteLine(u"<tr>");
      out.WriteLine(u"  <td class={0}ssCellColumn{0}>Configuration</td>", kQuote);
      out.WriteLine(u"  <td class={0}ssCellColumn{0}>Lookahead</td>", kQuote);
      out.WriteLine(u"</tr>");
      for (std::int32_t k = 0; k < state->ConfigCount(); ++k) {
        const auto config = state->Config(k);
        // Without showAllConfigurations, a configuration with its marker at the start is hidden.
        // One of an empty rule is kept, because there the start is also the end. So "E ::= E . +
        // T" is shown and "E ::= . E + T" is not, with the dot as marker.
        if (!config || !(showAllConfigurations || config->Position != 0 || config->SymbolCount() == 0)) continue;
        out.WriteLine(u"<tr>");
        out.WriteLine(u"  <td class={0}ssCell{0} nowrap>{1}</td>", kQuote, Escaped(config->Text(marker)));
        Cell(out, Escaped(Builder::LookaheadText(config->LookaheadSet)));
        out.WriteLine(u"</tr>");
      }
    }
    if (state->ActionCount() > 0) {
      out.WriteLine(u"<tr>");
      out.WriteLine(u"  <td colspan={0}2{0} class={0}ssCellColumn{0}>Actions</td>", kQuote);
      out.WriteLine(u"</tr>");
      for (std::int32_t k = 0; k < state->ActionCount(); ++k) {
        const LRAction* action = state->ActionEntry(k);
        if (action == nullptr) continue;
        const std::u16string text = Escaped(action->Text());
        // Looked up for every action, but used only when toState is true below. A reduce whose
        // Value is 3 would otherwise be linked to state 3, though it does not lead to a state.
        const std::u16string target = AnchorAt(anchors, action->Value);
        // The text was escaped before this, so the link's own markup stays markup. A target
        // without a table leaves the plain text.
        const std::u16string linked =
            target.empty() ? text : u"<a href=\"#" + target + u"\">" + text + u"</a>";
        const char16_t* cellClass = nullptr;
        switch (action->Action) {
          case LRActionShift:
            cellClass = u"ssCellShift";
            break;
          case LRActionReduce:
            cellClass = u"ssCellReduce";
            break;
          case LRActionGoto:
            cellClass = u"ssCellGoto";
            break;
          case LRActionAccept:
            cellClass = u"ssCellAccept";
            break;
          // The continue goes on to the next action, not just out of the switch, so cellClass is
          // set whenever a row is written.
          default:
            continue;  // an error action has no row
        }
        const bool toState = action->Action == LRActionShift || action->Action == LRActionGoto;
        out.WriteLine(u"<tr>");
        out.WriteLine(u"  <td colspan={0}2{0} class={0}{1}{0}>{2}</td>", kQuote, cellClass, toState ? linked : text);
        out.WriteLine(u"</tr>");
      }
    }
    out.WriteLine(u"</table>");
    out.WriteLine(u"<br>");
    Hooks::Yield();
  }
  // One spacer after the last table; between the states there is only the line break.
  WriteSpacer(out);
}

// Lists the items of the build log in the log's own order. An empty field still fills its cell, as
// Escaped makes it "&nbsp;".
void WriteLogTable(TextWriter& out, bool showDetails) {
  TableStart(out, u"  <td colspan={0}4{0} class={0}ssCellTitle{0}>Log</td>",
             {u"  <td class={0}ssCellColumn{0}>Section</td>", u"  <td class={0}ssCellColumn{0}>Type</td>",
              u"  <td class={0}ssCellColumn{0}>Line/State</td>", u"  <td class={0}ssCellColumn{0}>Name</td>"});
  for (const ReportItemPtr& item : Builder::BuildLog().Items()) {
    // Only items of the class Details depend on showDetails; those of all other classes are always
    // listed.
    if (IntegerOf(item->ClassID) == ReportClassDetails && !showDetails) continue;
    out.WriteLine(u"<tr>");
    Cell(out, Escaped(Builder::ReportSectionName(IntegerOf(item->SectionID))));
    Cell(out, Escaped(Builder::ReportClassName(IntegerOf(item->ClassID))));
    Cell(out, Escaped(item->TargetIndex));
    Cell(out, Escaped(item->Title));
    out.WriteLine(u"</tr>");
  }
  TableEnd(out);
}

}  // namespace WebpageExport
