#include "compiler/LRConstruction.h"

#include <algorithm>
#include <memory>

#include "compiler/Builder.h"
#include "compiler/LRConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Limits.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

// note [construction]
// The construction follows the classic LALR(1) scheme over closure templates:
// every nonterminal's closure is computed once with the lookaheads generated
// inside it and a flag on the items that inherit the lookahead of whatever
// configuration is closed; states are created breadth first from the initial
// state, a successor whose core equals an existing state's is merged into it;
// lookaheads are then propagated along the successor links until nothing
// grows; last the Reduce actions are added from the complete configurations.
//
// The state numbering, the configurations and the actions depend only on the
// cores (the LR(0) automaton); the lookaheads are the least fixed point of
// the propagation and so do not depend on the order in which states are
// visited. That freedom is what the fast paths below use.
//
// note [fast paths]
// - The lookup from a core to its state hashes the kernel (the part of a set
//   that is not closure), so a successor that already has a state is found
//   before its closure is computed; only its kernel lookaheads are merged.
// - A state's closure items follow from its kernel. What a closure item
//   receives is fixed when the state is made, except the lookaheads of the
//   kernel items whose rest after the next symbol is nullable; so a kernel
//   that grows only marks the closure stale, and the closure is brought up
//   to date (RefreshClosure) before the state is expanded or propagated.
// - A state is expanded with its lookaheads as they stand, so it has
//   something to pass on only when they grow after its expansion: Modified
//   marks exactly those states, and propagation is a worklist over them.
//   Each state remembers, for every configuration with a next symbol, the
//   configuration of the successor state that it feeds (SuccessorLink), so
//   no successor set is ever rebuilt.
// - The items of one head in a closure template, and so in a state's
//   closure, share their lookaheads and their inheriting. Templates are
//   computed over the heads (see PartialClosure), closures collect per head
//   and merge once, and a refresh tests one item per head.
// - Symbols are identified by TableIndex. The construction checks first that
//   every symbol stands at its index and that no two symbols are equal, so
//   this is the same as the name-and-kind equality of Symbol::IsEqual.

namespace LRConstruction {
namespace {

std::unique_ptr<ModuleState>& StatePointer() {
  static std::unique_ptr<ModuleState> state;
  return state;
}

// The conflict table, tried in this order.
struct ConflictTableRow {
  const char16_t* name;
  std::int32_t actionA, actionB, code;
};
constexpr ConflictTableRow kConflictTable[] = {
    {u"Reduce-Reduce", LRActionReduce, LRActionReduce, LRConflictReduceReduce},
    {u"Shift-Shift", LRActionShift, LRActionShift, LRConflictShiftShift},
    {u"Shift-Reduce", LRActionShift, LRActionReduce, LRConflictShiftReduce},
};

// A fresh module state has the table already, so nothing classifies
// conflicts as None for want of a set-up.
void FillConflictTable(ModuleState& st) {
  st.conflicts.clear();
  for (const ConflictTableRow& row : kConflictTable) st.conflicts.push_back({row.name, row.actionA, row.actionB, row.code});
}

// Every symbol and rule at the position of its index, rules made of the
// table's symbols, no two symbols equal by name and kind, an end symbol.
bool CheckTables() {
  VORNParser& tables = ParserBase::GrammarTables();
  const SymbolList& symbols = tables.SymbolTable();
  const RuleList& rules = tables.RuleTable();
  const std::u16string title = u"Invalid grammar tables";
  if (symbols.Count() > kMaxSymbols) {
    LimitReached(u"Too many symbols", u"The grammar has " + Text::FromInt(symbols.Count()) +
                                          u" symbols; a table file holds at most " + Text::FromInt(kMaxSymbols) +
                                          u".");
    return false;
  }
  if (rules.Count() > kMaxRules) {
    LimitReached(u"Too many rules", u"The grammar has " + Text::FromInt(rules.Count()) +
                                        u" rules; a table file holds at most " + Text::FromInt(kMaxRules) + u".");
    return false;
  }
  auto tableSymbol = [&](const Symbol* s) {
    if (!s) return false;
    const Symbol* t = symbols.Get(s->TableIndex());
    return t && (t == s || t->IsEqual(*s));
  };
  std::vector<std::pair<std::int32_t, std::u16string>> keys;
  keys.reserve(static_cast<std::size_t>(symbols.Count()));
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const Symbol* s = symbols.Get(i);
    if (!s || s->TableIndex() != i) {
      LogEntry(3, title, u"Symbol " + Text::FromInt(i) + u" does not stand at the position of its table index.");
      return false;
    }
    keys.emplace_back(s->Kind(), Text::Fold(s->Name()));
  }
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) {
    LogEntry(3, title, u"The symbol table holds two equal symbols.");
    return false;
  }
  for (std::int32_t r = 0; r < rules.Count(); ++r) {
    const Rule* rule = rules.Get(r);
    bool ok = rule && rule->TableIndex() == r && tableSymbol(rule->RuleNonterminal().get());
    for (std::int32_t i = 0; ok && i < (rule ? rule->SymbolCount() : 0); ++i) ok = tableSymbol(rule->Body().Get(i));
    if (!ok) {
      LogEntry(3, title, u"Rule " + Text::FromInt(r) +
                             u" does not stand at the position of its table index or uses a symbol that is "
                             u"not in the symbol table.");
      return false;
    }
  }
  if (!tables.SymbolByKind(SymbolKindEnd)) {
    LogEntry(3, title, u"The symbol table has no end symbol.");
    return false;
  }
  return true;
}

}  // namespace

ModuleState& State() {
  std::unique_ptr<ModuleState>& state = StatePointer();
  if (!state) {
    state = std::make_unique<ModuleState>();
    FillConflictTable(*state);
  }
  return *state;
}

void Setup() {
  Report& boot = Builder::BootLog();
  boot.AddMember(::Value(std::u16string(u"Setup")), ::Value(std::u16string(u"LRConstruction")), u"Started");
  FillConflictTable(State());
  boot.AddMember(::Value(std::u16string(u"Setup")), ::Value(std::u16string(u"LRConstruction")), u"Completed");
}

void Clear() {
  // Take the states out first, so nothing sees the table while it is torn down.
  LRStateList old;
  std::swap(old.Items(), State().stateTable.Items());
  old.Clear();
}

void Reset() {
  StatePointer().reset();
  LRConfigSetLookup::Clear();
}

LRStateList& LRStateTable() { return State().stateTable; }

std::u16string ConflictName(std::int32_t code) {
  switch (code) {
    case LRConflictShiftShift: return u"Shift-Shift";
    case LRConflictShiftReduce: return u"Shift-Reduce";
    case LRConflictReduceReduce: return u"Reduce-Reduce";
    case LRConflictAcceptReduce: return u"Accept-Reduce";
    case LRConflictNone: return u"None";
    default: return u"Unknown";
  }
}

std::u16string ConflictDescription(std::int32_t code) {
  switch (code) {
    case LRConflictShiftShift:
    case LRConflictAcceptReduce:
      return u"This NEVER happens";
    case LRConflictShiftReduce:
      return u"A Shift-Reduce Conflict is caused when the system cannot "
             u"determine whether to advance (shift) one rule or complete "
             u"(reduce) another. This means that the *same* text can be parsed "
             u"into two or more distrinct trees at the same time. "
             u"The grammar is ambigious. "
             u"Please see the documentation for more information.";
    case LRConflictReduceReduce:
      return u"A Reduce-Reduce error is a caused when a grammar allows "
             u"two or more rules to be reduced at the same time, for the "
             u"same token. "
             u"The grammar is ambigious. "
             u"Please see the documentation for more information.";
    case LRConflictNone: return u"There is no conflict.";
    default: return u"Unknown";
  }
}

std::u16string ConflictResolution(std::int32_t code) {
  switch (code) {
    case LRConflictShiftReduce:
      return u"The conflict was resolved by selecting the 'shift' action over the 'reduce'. "
             u"Be careful, some parts grammar may not be accessable. "
             u"It is recommended that you attempt to remove all conflicts.";
    case LRConflictNone: return u"";
    default: return u"This conflict is cannot be automatically resolved";
  }
}

std::int32_t ConflictType(std::int32_t actionA, std::int32_t actionB) {
  for (const ConflictRow& row : State().conflicts) {
    if ((row.actionA == actionA && row.actionB == actionB) || (row.actionA == actionB && row.actionB == actionA)) {
      return row.code;
    }
  }
  return LRConflictNone;
}

void AddConflictType(std::u16string name, std::int32_t actionA, std::int32_t actionB, std::int32_t code) {
  State().conflicts.push_back({std::move(name), actionA, actionB, code});
}

void LimitReached(const std::u16string& title, const std::u16string& description) {
  ModuleState& st = State();
  if (st.limitReached) return;
  st.limitReached = true;
  LogEntry(3, title, description);
}

void BuildLALR() {
  ModuleState& st = State();
  VORNParser& tables = ParserBase::GrammarTables();
  const std::int32_t startIndex = tables.StartSymbolIndex();
  const SymbolPtr start = tables.SymbolTableEntry(startIndex);
  if (!start) {
    LogEntry(3, u"Start symbol is invalid or missing");
    return;
  }
  Clear();
  st.limitReached = false;
  if (!CheckTables()) return;
  PrepareConstruction();
  if (st.first[static_cast<std::size_t>(startIndex)].Empty()) {
    LogEntry(3, u"Rule <" + start->Name() + u"> does not produce any terminals.");
    FinishConstruction();
    return;
  }
  SetBuildPhase(BuildPhaseLALRStates);
  SetProgressCounter(0);
  SetProgressAnalyzed(0);
  FindOrAddState(CreateInitialState(start));

  // Expansion passes: states appended during a pass are expanded in the next,
  // which numbers the states breadth first.
  bool expanded = true;
  while (expanded && !st.limitReached) {
    expanded = false;
    const std::int32_t n = st.stateTable.Count();
    for (std::int32_t i = 0; i < n && !st.limitReached; ++i) {
      LRState& s = *st.stateTable.Get(i);
      if (!s.Expanded) {
        s.Expanded = true;
        ExpandState(i);
        expanded = true;
      }
      Hooks::Yield();
    }
  }

  if (!st.limitReached) {
    // Only states whose lookaheads grew after their expansion (Modified) have
    // something to pass on; Modified doubles as "queued".
    st.propagationQueue.clear();
    for (std::int32_t i = 0; i < st.stateTable.Count(); ++i) {
      if (st.stateTable.Get(i)->Modified) st.propagationQueue.push_back(i);
    }
    while (!st.propagationQueue.empty()) {
      const std::int32_t i = st.propagationQueue.front();
      st.propagationQueue.pop_front();
      st.stateTable.Get(i)->Modified = false;
      PropagateLookaheads(i);
      Hooks::Yield();
    }
    // Nothing propagates any more: the links go before the Reduce actions
    // take their room.
    std::vector<std::vector<SuccessorLink>>().swap(st.links);
    AddReductions();
  }
  FinishConstruction();
  // A table beyond the limits is of no use to anyone.
  if (st.limitReached) Clear();
}

void LogEntry(std::int32_t reportClass, std::u16string title, std::u16string description, std::u16string targetIndex,
              std::u16string about) {
  Builder::BuildLog().AddMember(::Value(std::int32_t{ReportSectionLALRStates}), ::Value(reportClass), title,
                                description, targetIndex, about);
}

void SetBuildPhase(std::int32_t phase) { Builder::BuildPhase() = phase; }
void SetProgressText(std::u16string text) { Builder::ProgressText() = std::move(text); }
void SetProgressCounter(std::int32_t value) { Builder::ProgressCounter() = value; }
void AddProgressCounter(std::int32_t delta) { Builder::ProgressCounter() += delta; }
void SetProgressAnalyzed(std::int32_t value) { Builder::ProgressAnalyzed() = value; }
void AddProgressAnalyzed(std::int32_t delta) { Builder::ProgressAnalyzed() += delta; }

}  // namespace LRConstruction
