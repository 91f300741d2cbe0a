// Lookahead propagation and the Reduce actions with their conflicts (see
// note [fast paths] in LRConstruction.cpp).

#include "compiler/LRConstruction_internal.h"
#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace LRConstruction {
void RefreshClosure(std::int32_t stateIndex) {
  ModuleState& st = State();
  LRState* s = st.stateTable.Get(stateIndex);
  if (!s || static_cast<std::size_t>(stateIndex) >= st.closureStale.size() ||
      !st.closureStale[static_cast<std::size_t>(stateIndex)]) {
    return;
  }
  st.closureStale[static_cast<std::size_t>(stateIndex)] = 0;
  LRConfigSet& set = s->ConfigSet();
  const std::int32_t kernel = set.KernelCount();
  const std::int32_t count = set.Count();
  // What a closure item receives from a kernel item is fixed when the state
  // is made, except the kernel item's own lookaheads, which reach the heads
  // that inherit them when the rest after the next symbol is nullable. All
  // items of one head hold the same set (see PartialClosure), so the first
  // one tells whether anything is new. The closure range ascends by rule.
  auto itemOfRule = [&](std::int32_t rule) -> LRConfiguration* {
    std::int32_t lo = kernel, hi = count;
    while (lo < hi) {
      const std::int32_t mid = lo + (hi - lo) / 2;
      if (set.Get(mid)->RuleIndex() < rule) lo = mid + 1;
      else hi = mid;
    }
    LRConfiguration* c = set.Get(lo);
    return c && c->RuleIndex() == rule ? c : nullptr;
  };
  for (std::int32_t i = 0; i < kernel; ++i) {
    const LRConfiguration& c = *set.Get(i);
    const SymbolPtr next = c.NextSymbol();
    if (!next || next->Kind() != SymbolKindNonterminal || c.LookaheadSet.Empty()) continue;
    if (!NullableAfterNext(c)) continue;
    for (const TemplateGroup& g : st.templateGroups[static_cast<std::size_t>(next->TableIndex())]) {
      if (!g.inherit) continue;
      const std::vector<std::int32_t>& headRules = st.rulesByHead[static_cast<std::size_t>(g.head)];
      if (headRules.empty()) continue;
      LRConfiguration* firstItem = itemOfRule(headRules.front());
      if (!firstItem || !firstItem->LookaheadSet.UnionWith(c.LookaheadSet)) continue;
      for (std::size_t r = 1; r < headRules.size(); ++r) {
        if (LRConfiguration* item = itemOfRule(headRules[r])) item->LookaheadSet = firstItem->LookaheadSet;
      }
    }
  }
}

void PropagateLookaheads(std::int32_t stateIndex) {
  ModuleState& st = State();
  LRState* s = st.stateTable.Get(stateIndex);
  if (!s) return;
  RefreshClosure(stateIndex);
  const LRConfigSet& set = s->ConfigSet();
  if (static_cast<std::int32_t>(st.links.size()) <= stateIndex) return;
  for (const SuccessorLink& link : st.links[static_cast<std::size_t>(stateIndex)]) {
    LRState& target = *st.stateTable.Get(link.target);
    if (!target.ConfigSet().Get(link.dest)->LookaheadSet.UnionWith(set.Get(link.source)->LookaheadSet)) continue;
    st.closureStale[static_cast<std::size_t>(link.target)] = 1;
    if (!target.Modified) {
      target.Modified = true;
      st.propagationQueue.push_back(link.target);
    }
  }
  AddProgressAnalyzed(1);
}

void AddReductions() {
  ModuleState& st = State();
  const SymbolList& symbols = ParserBase::GrammarTables().SymbolTable();
  // First action per symbol index of the state at hand, marked by state.
  std::vector<std::int32_t> firstAction(static_cast<std::size_t>(symbols.Count()), -1);
  std::vector<std::int32_t> mark(static_cast<std::size_t>(symbols.Count()), -1);
  for (std::int32_t si = 0; si < st.stateTable.Count(); ++si) {
    LRState& s = *st.stateTable.Get(si);
    LRActionTable& table = *s.ActionTable();
    for (std::int32_t a = 0; a < table.Count(); ++a) {
      const std::int32_t x = table.Item(a)->SymbolIndex();
      if (x >= 0 && x < symbols.Count() && mark[static_cast<std::size_t>(x)] != si) {
        mark[static_cast<std::size_t>(x)] = si;
        firstAction[static_cast<std::size_t>(x)] = a;
      }
    }
    const LRConfigSet& set = s.ConfigSet();
    // Room for a Reduce on every lookahead of every completed item: the
    // table then grows once, not by doubling (the tables of a large grammar
    // hold about a million actions).
    std::int32_t reduces = 0;
    for (std::int32_t ci = 0; ci < set.Count(); ++ci) {
      if (set.Get(ci)->IsComplete()) reduces += set.Get(ci)->LookaheadSet.Count();
    }
    if (reduces > 0) table.Reserve(table.Count() + reduces);
    for (std::int32_t ci = 0; ci < set.Count(); ++ci) {
      const LRConfiguration& c = *set.Get(ci);
      if (!c.IsComplete()) continue;
      const std::int32_t rule = c.RuleIndex();
      SymbolList sr, rr;
      for (std::int32_t k : c.LookaheadSet.Items()) {
        const auto x = static_cast<std::size_t>(k);
        const SymbolPtr symbol = symbols.Member(k);
        if (!symbol) continue;
        const std::int32_t first = mark[x] == si ? firstAction[x] : -1;
        if (first < 0) {
          // ActionAdd on a symbol without actions.
          mark[x] = si;
          firstAction[x] = table.Count();
          table.Add(symbol, LRActionReduce, rule);
          continue;
        }
        const LRAction& present = *table.Item(first);
        if (present.Action == LRActionReduce && present.Value == rule) continue;
        const std::int32_t code = ConflictType(present.Action, LRActionReduce);
        if (code == LRConflictShiftReduce) {
          sr.Add(symbol);
          continue;
        }
        table.Add(symbol, LRActionReduce, rule);
        s.SetConflict(code);
        if (code == LRConflictReduceReduce) rr.Add(symbol);
      }
      const std::u16string target = Text::FromInt(si);
      if (sr.Count() > 0) {
        LogEntry(2, u"A Shift-Reduce Conflict was fixed",
                 ParserBase::SymbolListNames(sr, u", ", u"'", u"'") + u" can follow a completed rule and also be shifted.", target,
                 ConflictResolution(LRConflictShiftReduce));
        s.Note = u"WARNING: A SHIFT-REDUCE CONFLICT WAS FIXED: " + ParserBase::SymbolListText(sr, u", ");
        s.NoteType = LRNoteTypeShiftReduceFixed;
      }
      if (rr.Count() > 0) {
        LogEntry(3, u"Reduce-Reduce Conflict", ParserBase::SymbolListNames(rr, u", ", u"'", u"'") + u" can follow more than one completed rule.",
                 target, ConflictDescription(LRConflictReduceReduce));
        s.Note = u"CONFLICT: " + Text::Upper(ConflictName(LRConflictReduceReduce)) + u": " + ParserBase::SymbolListText(rr, u", ");
        s.NoteType = LRNoteTypeConflict;
      }
    }
  }
}

}  // namespace LRConstruction
