/*
 * Runs the LR construction and hands its result to the engine, or goes the other way and wraps
 * loaded engine tables in LR states. Both directions share the action tables by pointer, so a
 * change made through a state shows in the engine's table too. The links back to prior states are
 * derived from the actions and must be recomputed when these change. Messages go to the build log
 * under the LALR section, and errors there decide whether the engine's tables are filled.
 */
#include <chrono>

#include "compiler/Builder.h"
#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"

namespace Builder {
namespace {

void LogLALR(std::int32_t reportClass, std::u16string_view title, std::u16string_view description = {}) {
  BuildLog().AddMember(::Value(std::int32_t{ReportSectionLALRStates}), ::Value(reportClass), title, description);
}

}  // namespace

void ComputeLALR() {
  const auto started = std::chrono::system_clock::now();
  // The construction's initial state is state 0, whatever a table file
  // loaded before may have named.
  ParserBase::GrammarTables().SetInitialLALRState(0);
  LRConstruction::BuildLALR();
  // Done before the error test, so the states have their links even when the build failed.
  ComputePriorStates();
  LogLALR(ReportClassDetails, u"LALR computation took: " + Utility::ElapsedTimeText(started, std::chrono::system_clock::now()));
  // On errors the states stay available, but the engine's LALR tables are not replaced.
  if (HasErrors()) return;
  LRStateList& states = LRConstruction::LRStateTable();
  LogLALR(ReportClassSuccess, u"The LALR Table was succesfully created",
          u"The table contains a total of " + Text::FromInt(states.Count()) + u" states");
  VORNParser& tables = ParserBase::GrammarTables();
  LRActionTableList& lalr = tables.LALRTables();
  // Sized first, so that each state number has a slot for SetMember to fill.
  lalr.ReDimension(states.Count());
  for (std::int32_t n = 0; n < states.Count(); ++n) lalr.SetMember(n, states.Get(n)->ActionTable());
  ReportActionTotals();
}

void LoadLRStatesFromTables() {
  LRConstruction::Clear();
  LRStateList& states = LRConstruction::LRStateTable();
  LRActionTableList& lalr = ParserBase::GrammarTables().LALRTables();
  for (std::int32_t n = 0; n < lalr.Count(); ++n) {
    auto state = std::make_shared<LRState>();
    // An empty entry gets a table of its own, shared with the engine as well.
    if (!lalr.Get(n)) lalr.SetMember(n, std::make_shared<LRActionTable>());
    state->SetActionTable(lalr.Member(n));
    states.Add(std::move(state));
  }
}

// All links are cleared in a pass of their own, since a state may add itself to any other, earlier
// or later. A shift from state 2 to state 5 puts 2 into the PriorStates of 5.
void ComputePriorStates() {
  LRStateList& states = LRConstruction::LRStateTable();
  for (const LRStatePtr& s : states) {
    if (s) s->PriorStates.Clear();
  }
  for (std::int32_t i = 0; i < states.Count(); ++i) {
    LRState* s = states.Get(i);
    if (!s) continue;
    for (std::int32_t a = 0; a < s->ActionCount(); ++a) {
      const LRAction* action = s->ActionEntry(a);
      // In Shift and Goto actions Value is a state number; in the others it must not be used as
      // one.
      if (action->Action != LRActionShift && action->Action != LRActionGoto) continue;
      LRState* target = states.Get(action->Value);
      if (target) target->PriorStates.Add(i);
    }
  }
}

// Counts the engine's tables rather than the LR states, so it also works on tables that were
// loaded. Empty entries and other action kinds are passed over.
void ReportActionTotals() {
  std::int64_t shifts = 0, reduces = 0, gotos = 0, accepts = 0;
  for (const LRActionTablePtr& table : ParserBase::GrammarTables().LALRTables()) {
    if (!table) continue;
    for (const LRAction& a : table->Actions()) {
      switch (a.Action) {
        case LRActionShift: ++shifts; break;
        case LRActionReduce: ++reduces; break;
        case LRActionGoto: ++gotos; break;
        case LRActionAccept: ++accepts; break;
        default: break;
      }
    }
  }
  LogLALR(ReportClassDetails, u"Total actions: " + Text::FromInt(shifts) + u" Shifts, " + Text::FromInt(reduces) +
                                  u" Reduces, " + Text::FromInt(gotos) + u" Gotos, " + Text::FromInt(accepts) +
                                  u" Accepts.");
}

}  // namespace Builder
