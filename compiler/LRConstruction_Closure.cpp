// Nullable flags, First sets, closure templates and the closure of a set
// (see note [construction] in LRConstruction.cpp).

#include <algorithm>

#include "compiler/LRConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace LRConstruction {
namespace {

const SymbolList& Symbols() { return ParserBase::GrammarTables().SymbolTable(); }
const RuleList& Rules() { return ParserBase::GrammarTables().RuleTable(); }

bool IsNonterminal(const Symbol* s) { return s && s->Kind() == SymbolKindNonterminal; }

RuleScratch& Scratch() { return State().scratch; }

// True when every body symbol of rule from `from` on is nullable.
bool NullableFrom(const Rule& rule, std::int32_t from) {
  const ModuleState& st = State();
  for (std::int32_t i = std::max(from, 0); i < rule.SymbolCount(); ++i) {
    if (!st.nullable[static_cast<std::size_t>(rule.Body().Get(i)->TableIndex())]) return false;
  }
  return true;
}

// First of the body of rule from `from` on, and whether all of it is nullable.
bool FirstFrom(const Rule& rule, std::int32_t from, NumberSet& out) {
  const ModuleState& st = State();
  for (std::int32_t i = std::max(from, 0); i < rule.SymbolCount(); ++i) {
    const auto x = static_cast<std::size_t>(rule.Body().Get(i)->TableIndex());
    out.UnionWith(st.first[x]);
    if (!st.nullable[x]) return false;
  }
  return true;
}

}  // namespace

void PrepareConstruction() {
  ModuleState& st = State();
  LRConfigSetLookup::Clear();
  const std::int32_t symbolCount = Symbols().Count();
  st.rulesByHead.assign(static_cast<std::size_t>(symbolCount), {});
  for (std::int32_t r = 0; r < Rules().Count(); ++r) {
    st.rulesByHead[static_cast<std::size_t>(Rules().Get(r)->RuleNonterminal()->TableIndex())].push_back(r);
  }
  SetBuildPhase(7);
  ComputeFirstSets();
  SetBuildPhase(8);
  ComputePartialClosures();
  st.buckets.assign(static_cast<std::size_t>(symbolCount), nullptr);
  st.bucketSources.assign(static_cast<std::size_t>(symbolCount), {});
  st.touchedBuckets.clear();
  st.links.clear();
  st.propagationQueue.clear();
}

// A worklist over rules: a rule's head becomes nullable when the last of its
// body symbols does (only heads ever become nullable).
void ComputeNullable() {
  ModuleState& st = State();
  const RuleList& rules = Rules();
  const auto symbolCount = static_cast<std::size_t>(Symbols().Count());
  st.nullable.assign(symbolCount, 0);
  std::vector<std::vector<std::int32_t>> occurrences(symbolCount);
  std::vector<std::int32_t> remaining(static_cast<std::size_t>(rules.Count()));
  std::vector<std::int32_t> work;
  auto makeNullable = [&](std::int32_t symbol) {
    if (st.nullable[static_cast<std::size_t>(symbol)]) return;
    st.nullable[static_cast<std::size_t>(symbol)] = 1;
    work.push_back(symbol);
  };
  for (std::int32_t r = 0; r < rules.Count(); ++r) {
    const Rule& rule = *rules.Get(r);
    remaining[static_cast<std::size_t>(r)] = rule.SymbolCount();
    for (std::int32_t i = 0; i < rule.SymbolCount(); ++i) {
      occurrences[static_cast<std::size_t>(rule.Body().Get(i)->TableIndex())].push_back(r);
    }
  }
  for (std::int32_t r = 0; r < rules.Count(); ++r) {
    if (remaining[static_cast<std::size_t>(r)] == 0) makeNullable(rules.Get(r)->RuleNonterminal()->TableIndex());
  }
  while (!work.empty()) {
    const std::int32_t symbol = work.back();
    work.pop_back();
    for (std::int32_t r : occurrences[static_cast<std::size_t>(symbol)]) {
      if (--remaining[static_cast<std::size_t>(r)] == 0) makeNullable(rules.Get(r)->RuleNonterminal()->TableIndex());
    }
  }
}

// First(head) takes in First of each body symbol up to the first one that is
// not nullable; a worklist over symbols carries growth to the heads.
void ComputeFirstSets() {
  ModuleState& st = State();
  ComputeNullable();
  const RuleList& rules = Rules();
  const std::int32_t symbolCount = Symbols().Count();
  st.first.assign(static_cast<std::size_t>(symbolCount), NumberSet());
  for (std::int32_t i = 0; i < symbolCount; ++i) {
    if (Symbols().Get(i)->Kind() != SymbolKindNonterminal) st.first[static_cast<std::size_t>(i)].Add(i);
  }
  std::vector<std::vector<std::int32_t>> feeds(static_cast<std::size_t>(symbolCount));
  for (std::int32_t r = 0; r < rules.Count(); ++r) {
    const Rule& rule = *rules.Get(r);
    const std::int32_t head = rule.RuleNonterminal()->TableIndex();
    for (std::int32_t i = 0; i < rule.SymbolCount(); ++i) {
      const std::int32_t x = rule.Body().Get(i)->TableIndex();
      if (x != head) feeds[static_cast<std::size_t>(x)].push_back(head);
      if (!st.nullable[static_cast<std::size_t>(x)]) break;
    }
  }
  std::vector<char> queued(static_cast<std::size_t>(symbolCount), 1);
  std::deque<std::int32_t> work;
  for (std::int32_t i = 0; i < symbolCount; ++i) work.push_back(i);
  while (!work.empty()) {
    const auto x = static_cast<std::size_t>(work.front());
    work.pop_front();
    queued[x] = 0;
    if (st.first[x].Empty()) continue;
    for (std::int32_t head : feeds[x]) {
      const auto h = static_cast<std::size_t>(head);
      if (st.first[h].UnionWith(st.first[x]) && !queued[h]) {
        queued[h] = 1;
        work.push_back(head);
      }
    }
  }
  LogEntry(4, u"The temporary First and Nullable tables were successfully created");
}

NumberSet LookaheadFirst(const LRConfiguration& c) {
  NumberSet r;
  if (!c.ParentRule) return r;
  if (FirstFrom(*c.ParentRule, c.Position + 1, r)) r.UnionWith(c.LookaheadSet);
  return r;
}

bool NullableAfterNext(const LRConfiguration& c) {
  return c.ParentRule && NullableFrom(*c.ParentRule, c.Position + 1);
}

bool InheritsThroughRest(const LRConfiguration& c) { return c.InheritLookahead && NullableAfterNext(c); }

void ComputePartialClosures() {
  ModuleState& st = State();
  const SymbolList& symbols = Symbols();
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (IsNonterminal(symbols.Get(i))) ++n;
  }
  st.templates.assign(static_cast<std::size_t>(symbols.Count()), nullptr);
  std::int32_t j = 0;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (!IsNonterminal(symbols.Get(i))) continue;
    ++j;
    SetProgressText(Text::FromInt(j) + u" of " + Text::FromInt(n));
    Hooks::Yield();
    st.templates[static_cast<std::size_t>(i)] = PartialClosure(*symbols.Get(i));
  }
}

// The closure passes and the inherit passes of the template, each as a
// worklist over the items: an item is worked on again whenever its lookahead
// set grows or it starts to inherit.
LRConfigSetPtr PartialClosure(const Symbol& nonterminal) {
  const ModuleState& st = State();
  const RuleList& rules = Rules();
  RuleScratch& scratch = Scratch();
  scratch.Prepare(rules.Count());
  struct Item {
    std::int32_t rule;
    NumberSet lookahead;
    bool inherit;
  };
  std::vector<Item> items;
  std::vector<std::int32_t> work;
  std::vector<char> queued;
  auto itemFor = [&](std::int32_t rule) -> std::int32_t {
    std::int32_t& slot = scratch.slot[static_cast<std::size_t>(rule)];
    if (slot < 0) {
      slot = static_cast<std::int32_t>(items.size());
      scratch.used.push_back(rule);
      items.push_back({rule, NumberSet(), false});
      queued.push_back(0);
    }
    return slot;
  };
  auto enqueue = [&](std::int32_t item) {
    if (queued[static_cast<std::size_t>(item)]) return;
    queued[static_cast<std::size_t>(item)] = 1;
    work.push_back(item);
  };
  const std::int32_t head = nonterminal.TableIndex();
  if (head >= 0 && head < static_cast<std::int32_t>(st.rulesByHead.size())) {
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(head)]) {
      const std::int32_t it = itemFor(r);
      items[static_cast<std::size_t>(it)].inherit = true;
      enqueue(it);
    }
  }
  while (!work.empty()) {
    const std::int32_t q = work.back();
    work.pop_back();
    queued[static_cast<std::size_t>(q)] = 0;
    const Rule& rule = *rules.Get(items[static_cast<std::size_t>(q)].rule);
    const Symbol* next = rule.Body().Get(0);
    if (!IsNonterminal(next)) continue;
    NumberSet la;
    if (FirstFrom(rule, 1, la)) la.UnionWith(items[static_cast<std::size_t>(q)].lookahead);
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(next->TableIndex())]) {
      const std::size_t before = items.size();
      const std::int32_t it = itemFor(r);
      const bool grew = items[static_cast<std::size_t>(it)].lookahead.UnionWith(la);
      if (grew || items.size() != before) enqueue(it);
    }
  }
  // Inherit: an item inherits when an inheriting item has its head next and
  // nothing but nullable symbols after it.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].inherit) work.push_back(static_cast<std::int32_t>(i));
  }
  while (!work.empty()) {
    const std::int32_t q = work.back();
    work.pop_back();
    const Rule& rule = *rules.Get(items[static_cast<std::size_t>(q)].rule);
    const Symbol* next = rule.Body().Get(0);
    if (!IsNonterminal(next) || !NullableFrom(rule, 1)) continue;
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(next->TableIndex())]) {
      Item& h = items[static_cast<std::size_t>(scratch.slot[static_cast<std::size_t>(r)])];
      if (!h.inherit) {
        h.inherit = true;
        work.push_back(scratch.slot[static_cast<std::size_t>(r)]);
      }
    }
  }
  scratch.Release();
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rule < b.rule; });
  auto d = std::make_shared<LRConfigSet>();
  for (Item& item : items) {
    auto c = std::make_shared<LRConfiguration>(rules.Member(item.rule), 0, std::move(item.lookahead));
    c->InheritLookahead = item.inherit;
    d->AppendSorted(std::move(c));
  }
  return d;
}

// One pass over the configurations present: the templates are closed
// already. Contributions are collected per rule and merged into s at once.
void CompleteClosure(LRConfigSet& s) {
  const ModuleState& st = State();
  const RuleList& rules = Rules();
  RuleScratch& scratch = Scratch();
  scratch.Prepare(rules.Count());
  std::vector<NumberSet> collected;
  const std::int32_t n = s.Count();
  for (std::int32_t i = 0; i < n; ++i) {
    const LRConfiguration& c = *s.Get(i);
    const SymbolPtr next = c.NextSymbol();
    if (!IsNonterminal(next.get())) continue;
    const LRConfigSetPtr& tmpl = st.templates[static_cast<std::size_t>(next->TableIndex())];
    if (!tmpl || tmpl->Count() == 0) continue;
    const NumberSet la = LookaheadFirst(c);
    for (const LRConfigurationPtr& p : tmpl->Items()) {
      std::int32_t& slot = scratch.slot[static_cast<std::size_t>(p->RuleIndex())];
      if (slot < 0) {
        slot = static_cast<std::int32_t>(collected.size());
        scratch.used.push_back(p->RuleIndex());
        collected.push_back(p->InheritLookahead ? p->LookaheadSet.Union(la) : p->LookaheadSet);
      } else {
        NumberSet& into = collected[static_cast<std::size_t>(slot)];
        into.UnionWith(p->LookaheadSet);
        if (p->InheritLookahead) into.UnionWith(la);
      }
    }
  }
  if (scratch.used.empty()) return;
  std::vector<std::int32_t> order = scratch.used;
  std::sort(order.begin(), order.end());
  LRConfigSet t;
  for (std::int32_t r : order) {
    auto c = std::make_shared<LRConfiguration>(
        rules.Member(r), 0, std::move(collected[static_cast<std::size_t>(scratch.slot[static_cast<std::size_t>(r)])]));
    c->Modified = true;
    t.AppendSorted(std::move(c));
  }
  scratch.Release();
  s.UnionWith(t);
}

void EraseFirstNullable() {
  ModuleState& st = State();
  st.first.clear();
  st.first.shrink_to_fit();
  st.nullable.clear();
  st.nullable.shrink_to_fit();
}

void ClearPartialClosures() {
  ModuleState& st = State();
  for (LRConfigSetPtr& t : st.templates) {
    if (t) t->Clear();
  }
  st.templates.clear();
  st.templates.shrink_to_fit();
}

void FinishConstruction() {
  ModuleState& st = State();
  LRConfigSetLookup::Clear();
  EraseFirstNullable();
  ClearPartialClosures();
  st.buckets.clear();
  st.bucketSources.clear();
  st.touchedBuckets.clear();
  st.rulesByHead.clear();
  st.links.clear();
  st.links.shrink_to_fit();
  st.propagationQueue.clear();
}

}  // namespace LRConstruction
