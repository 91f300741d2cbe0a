#include <chrono>

#include "compiler/BuilderLALR.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace Builder {
namespace {

void LogLALR(std::int32_t reportClass, std::u16string_view title, std::u16string_view description = {}) {
  BuildLog().AddMember(::Value(std::int32_t{ReportSectionLALRStates}), ::Value(reportClass), title, description);
}

std::u16string Plural(std::int64_t n, std::u16string_view one, std::u16string_view many) {
  return Text::FromInt(n) + u" " + std::u16string(n == 1 ? one : many);
}

// Until the shared utility lands.
std::u16string ElapsedText(std::chrono::system_clock::time_point start, std::chrono::system_clock::time_point end) {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(end - start).count();
  return Plural(s / 3600, u"Hour", u"Hours") + u" " + Plural((s / 60) % 60, u"Minute", u"Minutes") + u" " +
         Plural(s % 60, u"Second", u"Seconds");
}

}  // namespace

void ComputeLALR() {
  const auto started = std::chrono::system_clock::now();
  // The construction's initial state is state 0, whatever a table file
  // loaded before may have named.
  ParserBase::GrammarTables().SetInitialLALRState(0);
  LRConstruction::BuildLALR();
  ComputePriorStates();
  LogLALR(ReportClassDetails, u"LALR computation took: " + ElapsedText(started, std::chrono::system_clock::now()));
  if (BuildLog().ClassCount(ReportClassError) > 0) return;
  LRStateList& states = LRConstruction::LRStateTable();
  LogLALR(ReportClassSuccess, u"The LALR Table was succesfully created",
          u"The table contains a total of " + Text::FromInt(states.Count()) + u" states");
  VORNParser& tables = ParserBase::GrammarTables();
  LRActionTableList& lalr = tables.LALRTables();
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
      if (action->Action != LRActionShift && action->Action != LRActionGoto) continue;
      LRState* target = states.Get(action->Value);
      if (target) target->PriorStates.Add(i);
    }
  }
}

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
