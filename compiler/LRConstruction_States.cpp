// States: the initial state, finding or adding a state by its core, and the
// expansion of a state into its successors (see note [fast paths] in
// LRConstruction.cpp).

#include <algorithm>

#include "compiler/LRConstruction_internal.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace LRConstruction {

LRStatePtr CreateInitialState(const SymbolPtr& startSymbol) {
  ModuleState& st = State();
  VORNParser& tables = ParserBase::GrammarTables();
  st.startHead = std::make_shared<Symbol>(u"S'", SymbolKindNonterminal);
  st.startRule = std::make_shared<Rule>();
  st.startRule->SetRuleNonterminal(st.startHead);
  st.startRule->AddSymbol(startSymbol);
  st.startRule->AddSymbol(tables.SymbolByKind(SymbolKindEnd));
  auto state = std::make_shared<LRState>();
  state->AddConfig(NewConfiguration(st.startRule, 0));
  state->Expanded = false;
  CompleteClosure(state->ConfigSet());
  return state;
}

std::int32_t FindOrAddState(const LRStatePtr& t) {
  ModuleState& st = State();
  LRConfigSet& set = t->ConfigSet();
  std::int32_t i = LRConfigSetLookup::StateIndex(set);
  if (i < 0) {
    if (st.stateTable.Count() >= kMaxLALRStates) {
      LimitReached(u"Too many LALR states", u"The grammar needs more than " + Text::FromInt(kMaxLALRStates) +
                                                u" LALR states; a table file holds at most " +
                                                Text::FromInt(kMaxLALRStates) + u".");
      return -1;
    }
    if (set.Count() > kMaxTableEntries) {
      LimitReached(u"Too many configurations",
                   u"LALR state " + Text::FromInt(st.stateTable.Count()) + u" needs " + Text::FromInt(set.Count()) +
                       u" configurations; a state holds at most " + Text::FromInt(kMaxTableEntries) + u".");
      return -1;
    }
    t->Expanded = false;
    t->Modified = true;
    i = st.stateTable.Add(t);
    st.closureStale.resize(static_cast<std::size_t>(i) + 1, 0);
    LRConfigSetLookup::Add(t->ConfigSetPtr(), i);
    AddProgressCounter(1);
    return i;
  }
  LRState& existing = *st.stateTable.Get(i);
  if (set.CompareTo(existing.ConfigSet()) == 2) {
    existing.ConfigSet().UnionWith(set);
    existing.Modified = true;
    // A closed set was merged, so the closure follows the kernel still.
  }
  return i;
}

void ExpandState(std::int32_t stateIndex) {
  ModuleState& st = State();
  LRState* s = st.stateTable.Get(stateIndex);
  if (!s) return;
  // The successors take the state's lookaheads as they stand now, so the
  // state needs propagating only when they grow after this.
  RefreshClosure(stateIndex);
  s->Modified = false;
  const SymbolList& symbols = ParserBase::GrammarTables().SymbolTable();
  const LRConfigSet& set = s->ConfigSet();
  st.touchedBuckets.clear();
  for (std::int32_t i = 0; i < set.Count(); ++i) {
    const LRConfiguration& c = *set.Get(i);
    if (c.IsComplete()) continue;
    const auto x = static_cast<std::size_t>(c.ParentRule->Body().Get(c.Position)->TableIndex());
    if (st.bucketSources[x].empty()) st.touchedBuckets.push_back(static_cast<std::int32_t>(x));
    st.bucketSources[x].push_back(i);
  }
  std::sort(st.touchedBuckets.begin(), st.touchedBuckets.end());
  if (static_cast<std::int32_t>(st.links.size()) <= stateIndex) st.links.resize(static_cast<std::size_t>(stateIndex) + 1);
  // Each symbol gets exactly one action here, so a state without actions can
  // take them without the search of ActionAdd.
  const bool fresh = s->ActionCount() == 0;
  if (fresh) s->ActionTable()->Reserve(static_cast<std::int32_t>(st.touchedBuckets.size()));
  std::vector<LRCore> kernel;
  for (std::int32_t x : st.touchedBuckets) {
    std::vector<std::int32_t> sources;
    sources.swap(st.bucketSources[static_cast<std::size_t>(x)]);
    const SymbolPtr symbol = symbols.Member(x);
    if (st.limitReached) continue;
    if (symbol->Kind() == SymbolKindEnd) {
      if (fresh) s->ActionTable()->Add(symbol, LRActionAccept, 0);
      else s->ActionAdd(symbol, LRActionAccept, 0);
      continue;
    }
    // The successors keep the order of their sources, so the bucket is in
    // configuration order as it stands.
    kernel.clear();
    for (std::int32_t i : sources) kernel.push_back({set.Get(i)->RuleIndex(), set.Get(i)->Position + 1});
    std::int32_t v = LRConfigSetLookup::KernelStateIndex(kernel);
    if (v < 0) {
      auto bucket = std::make_shared<LRConfigSet>();
      for (std::int32_t i : sources) {
        const LRConfiguration& c = *set.Get(i);
        bucket->AppendSorted(NewConfiguration(c.ParentRule, c.Position + 1, c.LookaheadSet));
      }
      CompleteClosure(*bucket);
      auto t = std::make_shared<LRState>();
      t->SetConfigSet(bucket);
      v = FindOrAddState(t);
      if (v < 0) continue;
    } else {
      // Only the kernel is merged; the closure follows at its next refresh.
      LRState& target = *st.stateTable.Get(v);
      LRConfigSet& targetSet = target.ConfigSet();
      bool grew = false;
      for (std::size_t k = 0; k < sources.size(); ++k) {
        grew = targetSet.Get(static_cast<std::int32_t>(k))
                   ->LookaheadSet.UnionWith(set.Get(sources[k])->LookaheadSet) ||
               grew;
      }
      if (grew) {
        target.Modified = true;
        st.closureStale[static_cast<std::size_t>(v)] = 1;
      }
    }
    const std::int32_t code = symbol->Kind() == SymbolKindNonterminal ? LRActionGoto : LRActionShift;
    if (fresh) s->ActionTable()->Add(symbol, code, v);
    else s->ActionAdd(symbol, code, v);
    AddProgressAnalyzed(1);
    std::vector<SuccessorLink>& links = st.links[static_cast<std::size_t>(stateIndex)];
    for (std::size_t k = 0; k < sources.size(); ++k) links.push_back({sources[k], v, static_cast<std::int32_t>(k)});
    // Hand the storage back for the next state.
    sources.clear();
    sources.swap(st.bucketSources[static_cast<std::size_t>(x)]);
  }
}

LRStatePtr GotoState(LRState& s, const Symbol& x) {
  auto t = std::make_shared<LRState>();
  const LRConfigSet& set = s.ConfigSet();
  for (const LRConfigurationPtr& c : set.Items()) {
    const SymbolPtr next = c->NextSymbol();
    if (next && next->IsEqual(x)) {
      t->AddConfig(NewConfiguration(c->ParentRule, c->Position + 1, c->LookaheadSet));
    }
  }
  if (t->ConfigCount() > 0) CompleteClosure(t->ConfigSet());
  return t;
}

}  // namespace LRConstruction
