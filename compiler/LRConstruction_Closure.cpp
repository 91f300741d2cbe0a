// Nullable flags, First sets, closure templates and the closure of a set
// (see note [construction] in LRConstruction.cpp).

#include <algorithm>

#include "compiler/Builder.h"
#include "compiler/LRConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace LRConstruction {
namespace {

// Works out the grammar facts that building the states rests on: nullable flags, First sets and,
// per nonterminal, a closure template whose lookaheads are computed once. PrepareConstruction runs
// these steps in dependency order, since First needs the nullable flags and the templates need
// both. CompleteClosure then extends a set by merging the templates of the nonterminals that its
// configurations have next. The results live in the shared ModuleState, indexed by symbol or rule
// TableIndex, until FinishConstruction drops them. PartialClosure and CompleteClosure share one
// scratch slot map, so neither may run while the other is still using it.
const SymbolList& Symbols() { return ParserBase::GrammarTables().SymbolTable(); }
const RuleList& Rules() { return ParserBase::GrammarTables().RuleTable(); }

bool IsNonterminal(const Symbol* s) { return s && s->Kind() == SymbolKindNonterminal; }

SymbolScratch& Scratch() { return State().scratch; }

// True when every body symbol of rule from `from` on is nullable.
bool NullableFrom(const Rule& rule, std::int32_t from) {
  const ModuleState& st = State();
  // A start at or past the end of the body leaves nothing to test, so an empty rest counts as
  // nullable. Callers rely on this when the next symbol is the last one.
  for (std::int32_t i = std::max(from, 0); i < rule.SymbolCount(); ++i) {
    if (!st.nullable[static_cast<std::size_t>(rule.Body().Get(i)->TableIndex())]) return false;
  }
  return true;
}

// First of the body of rule from `from` on, and whether all of it is nullable.
bool FirstFrom(const Rule& rule, std::int32_t from, LRLookaheadSet& out) {
  const ModuleState& st = State();
  for (std::int32_t i = std::max(from, 0); i < rule.SymbolCount(); ++i) {
    const auto x = static_cast<std::size_t>(rule.Body().Get(i)->TableIndex());
    // The union comes before the nullable test, so the symbol that stops the scan still
    // contributes. For a body B C d with only B nullable, out gains First(B) and First(C), and d
    // is not reached. What out held before is kept.
    out.UnionWith(st.first[x]);
    if (!st.nullable[x]) return false;
  }
  return true;
}

}  // namespace

// Needs tables that passed CheckTables, because heads and body symbols are dereferenced and used
// as indexes without further tests.
void PrepareConstruction() {
  ModuleState& st = State();
  LRConfigSetLookup::Clear();
  const std::int32_t symbolCount = Symbols().Count();
  st.rulesByHead.assign(static_cast<std::size_t>(symbolCount), {});
  for (std::int32_t r = 0; r < Rules().Count(); ++r) {
    // Rules are visited in index order, so each head's list ascends. RefreshClosure takes the
    // front of such a list as the head's representative item.
    st.rulesByHead[static_cast<std::size_t>(Rules().Get(r)->RuleNonterminal()->TableIndex())].push_back(r);
  }
  SetBuildPhase(BuildPhaseFirstSets);
  ComputeFirstSets();
  SetBuildPhase(BuildPhasePartialClosures);
  ComputePartialClosures();
  // The per-state lists start empty, so links or stale marks of an earlier construction cannot be
  // applied to new states that reuse the same numbers.
  st.bucketSources.assign(static_cast<std::size_t>(symbolCount), {});
  st.touchedBuckets.clear();
  st.links.clear();
  st.propagationQueue.clear();
  st.closureStale.clear();
}

// A worklist over rules: a rule's head becomes nullable when the last of its
// body symbols does (only heads ever become nullable).
void ComputeNullable() {
  ModuleState& st = State();
  const RuleList& rules = Rules();
  const auto symbolCount = static_cast<std::size_t>(Symbols().Count());
  st.nullable.assign(symbolCount, 0);
  // A rule is listed once per occurrence of a symbol, to match the count in remaining. For A ::= B
  // B the count starts at 2, and B becoming nullable takes it down twice, to 0.
  std::vector<std::vector<std::int32_t>> occurrences(symbolCount);
  std::vector<std::int32_t> remaining(static_cast<std::size_t>(rules.Count()));
  std::vector<std::int32_t> work;
  auto makeNullable = [&](std::int32_t symbol) {
    // A symbol enters the worklist at most once. A second entry, say for a head with two empty
    // rules, would count the same occurrences down again and could make a rule look nullable too
    // early.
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
    // Rules with an empty body start the process. A rule with a terminal in its body never reaches
    // 0, because terminals are never put on the worklist.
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
  st.first.assign(static_cast<std::size_t>(symbolCount), LRLookaheadSet());
  for (std::int32_t i = 0; i < symbolCount; ++i) {
    // Any symbol that is not a nonterminal is its own First set; nonterminals start empty and grow
    // only through feeds.
    if (Symbols().Get(i)->Kind() != SymbolKindNonterminal) st.first[static_cast<std::size_t>(i)].Add(i);
  }
  std::vector<std::vector<std::int32_t>> feeds(static_cast<std::size_t>(symbolCount));
  for (std::int32_t r = 0; r < rules.Count(); ++r) {
    const Rule& rule = *rules.Get(r);
    const std::int32_t head = rule.RuleNonterminal()->TableIndex();
    for (std::int32_t i = 0; i < rule.SymbolCount(); ++i) {
      const std::int32_t x = rule.Body().Get(i)->TableIndex();
      // A head feeding itself would add nothing. The same head may be listed twice under x, which
      // is harmless because the second union reports no growth.
      if (x != head) feeds[static_cast<std::size_t>(x)].push_back(head);
      // The break follows the entry for x, so the first symbol that is not nullable still feeds
      // the head, while those behind it do not.
      if (!st.nullable[static_cast<std::size_t>(x)]) break;
    }
  }
  std::vector<char> queued(static_cast<std::size_t>(symbolCount), 1);
  std::deque<std::int32_t> work;
  for (std::int32_t i = 0; i < symbolCount; ++i) work.push_back(i);
  while (!work.empty()) {
    const auto x = static_cast<std::size_t>(work.front());
    work.pop_front();
    // The flag is cleared before the heads are fed, so that if x grows again later it is queued
    // again and its new symbols are passed on.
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

LRLookaheadSet LookaheadFirst(const LRConfiguration& c) {
  LRLookaheadSet r;
  if (!c.ParentRule) return r;
  // Position is the index of the next symbol, so the scan starts one behind it. For A ::= x B C at
  // Position 1 with lookahead z, C nullable and First(C) = {c}, the result is {c, z}; were C not
  // nullable, it would be {c}.
  if (FirstFrom(*c.ParentRule, c.Position + 1, r)) r.UnionWith(c.LookaheadSet);
  return r;
}

// Tells whether the configuration's own lookaheads reach the closure of its next symbol.
// RefreshClosure skips kernel items for which this is false, since their growth cannot change the
// closure.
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
  // Both tables are indexed by TableIndex over all symbols; those that are not nonterminals keep a
  // null template and an empty group list.
  st.templates.assign(static_cast<std::size_t>(symbols.Count()), nullptr);
  st.templateGroups.assign(static_cast<std::size_t>(symbols.Count()), {});
  std::int32_t j = 0;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (!IsNonterminal(symbols.Get(i))) continue;
    ++j;
    SetProgressText(Text::FromInt(j) + u" of " + Text::FromInt(n));
    Hooks::Yield();
    st.templates[static_cast<std::size_t>(i)] = PartialClosure(*symbols.Get(i));
  }
}

// The items of one head in a template get the same lookaheads and the same
// InheritLookahead, so the closure passes and the inherit passes run over the
// heads (the nonterminals of the template) instead of the items:
//   La(B) = union over rules A ::= B rest of the template, of First(rest),
//           and of La(A) when rest is nullable;
//   B inherits when it is the template's nonterminal, or some inheriting A
//           has a rule A ::= B rest with rest nullable.
// Both are least fixed points of the item passes, taken with worklists.
LRConfigSetPtr PartialClosure(const Symbol& nonterminal) {
  ModuleState& st = State();
  const RuleList& rules = Rules();
  SymbolScratch& scratch = Scratch();
  scratch.Prepare(Symbols().Count());
  struct Node {
    std::int32_t head;
    LRLookaheadSet lookahead;
    bool inherit = false;
    bool queued = false;
    std::vector<std::int32_t> passesTo;  // heads that take in this one's lookaheads
  };
  std::vector<Node> nodes;
  auto nodeFor = [&](std::int32_t head) -> std::int32_t {
    // A negative slot means the head has no node yet. The reference points into the scratch map,
    // not into nodes, so it survives the push_back below.
    std::int32_t& slot = scratch.slot[static_cast<std::size_t>(head)];
    if (slot < 0) {
      slot = static_cast<std::int32_t>(nodes.size());
      scratch.used.push_back(head);
      nodes.push_back(Node{head, LRLookaheadSet(), false, false, {}});
    }
    return slot;
  };
  const std::int32_t self = nonterminal.TableIndex();
  if (self < 0 || self >= static_cast<std::int32_t>(st.rulesByHead.size())) return std::make_shared<LRConfigSet>();
  nodeFor(self);
  // nodes grows while it is walked, so the loop goes by index and reads the size each time; it
  // ends when no rule brings in a new head.
  for (std::size_t a = 0; a < nodes.size(); ++a) {
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(nodes[a].head)]) {
      const Rule& rule = *rules.Get(r);
      const Symbol* next = rule.Body().Get(0);
      if (!IsNonterminal(next)) continue;
      // nodeFor may reallocate nodes, so no reference to a node is held across this call.
      const std::int32_t b = nodeFor(next->TableIndex());
      LRLookaheadSet first;
      const bool nullableRest = FirstFrom(rule, 1, first);
      nodes[static_cast<std::size_t>(b)].lookahead.UnionWith(first);
      if (nullableRest) nodes[a].passesTo.push_back(b);
    }
  }
  std::vector<std::int32_t> work;
  for (std::size_t a = 0; a < nodes.size(); ++a) {
    nodes[a].queued = true;
    work.push_back(static_cast<std::int32_t>(a));
  }
  while (!work.empty()) {
    // References into nodes are fine from here on, as no more nodes are added.
    Node& a = nodes[static_cast<std::size_t>(work.back())];
    work.pop_back();
    a.queued = false;
    for (std::int32_t b : a.passesTo) {
      Node& into = nodes[static_cast<std::size_t>(b)];
      if (&into != &a && into.lookahead.UnionWith(a.lookahead) && !into.queued) {
        into.queued = true;
        work.push_back(b);
      }
    }
  }
  // Node 0 is the template's own nonterminal, added first. Take E ::= E + T, E ::= T and T ::= id:
  // E gets {+} from its first rule and passes it to T, as nothing follows T in the second. T
  // therefore inherits too, and closing E with lookahead z gives both heads {+, z}.
  nodes[0].inherit = true;
  work.push_back(0);
  while (!work.empty()) {
    const Node& a = nodes[static_cast<std::size_t>(work.back())];
    work.pop_back();
    for (std::int32_t b : a.passesTo) {
      if (!nodes[static_cast<std::size_t>(b)].inherit) {
        nodes[static_cast<std::size_t>(b)].inherit = true;
        work.push_back(b);
      }
    }
  }
  scratch.Release();

  std::vector<std::pair<std::int32_t, std::int32_t>> items;  // rule, node
  for (std::size_t a = 0; a < nodes.size(); ++a) {
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(nodes[a].head)]) {
      items.emplace_back(r, static_cast<std::int32_t>(a));
    }
  }
  // Restores rule order across the heads; RefreshClosure's binary search needs closure items that
  // ascend by rule.
  std::sort(items.begin(), items.end());
  auto d = std::make_shared<LRConfigSet>();
  for (const auto& [r, a] : items) {
    auto c = NewConfiguration(rules.Member(r), 0, nodes[static_cast<std::size_t>(a)].lookahead);
    c->InheritLookahead = nodes[static_cast<std::size_t>(a)].inherit;
    d->AppendSorted(std::move(c));
  }
  if (st.templateGroups.size() <= static_cast<std::size_t>(self)) st.templateGroups.resize(static_cast<std::size_t>(self) + 1);
  std::vector<TemplateGroup>& groups = st.templateGroups[static_cast<std::size_t>(self)];
  groups.clear();
  // The lookaheads are moved out of the nodes, so this has to come after the items are built from
  // them.
  for (Node& a : nodes) groups.push_back(TemplateGroup{a.head, std::move(a.lookahead), a.inherit});
  return d;
}

// One pass over the configurations present: the templates are closed
// already. Contributions are collected per head (see PartialClosure) and
// merged into s at once.
void CompleteClosure(LRConfigSet& s) {
  ModuleState& st = State();
  const RuleList& rules = Rules();
  SymbolScratch& scratch = Scratch();
  scratch.Prepare(Symbols().Count());
  std::vector<LRLookaheadSet> collected;
  const std::int32_t n = s.Count();
  for (std::int32_t i = 0; i < n; ++i) {
    const LRConfiguration& c = *s.Get(i);
    const SymbolPtr next = c.NextSymbol();
    if (!IsNonterminal(next.get())) continue;
    const auto& groups = st.templateGroups[static_cast<std::size_t>(next->TableIndex())];
    if (groups.empty()) continue;
    const LRLookaheadSet la = LookaheadFirst(c);
    for (const TemplateGroup& g : groups) {
      std::int32_t& slot = scratch.slot[static_cast<std::size_t>(g.head)];
      if (slot < 0) {
        slot = static_cast<std::int32_t>(collected.size());
        scratch.used.push_back(g.head);
        // The first configuration to reach a head opens its set and later ones add to it. Only
        // heads that inherit take in la, the lookaheads that depend on the configuration being
        // closed.
        collected.push_back(g.inherit ? g.lookahead.Union(la) : g.lookahead);
      } else {
        LRLookaheadSet& into = collected[static_cast<std::size_t>(slot)];
        into.UnionWith(g.lookahead);
        if (g.inherit) into.UnionWith(la);
      }
    }
  }
  // No configuration has a nonterminal next, so s is already closed and no slot is in use.
  if (scratch.used.empty()) return;
  std::vector<std::pair<std::int32_t, std::int32_t>> items;  // rule, collected slot
  for (std::int32_t head : scratch.used) {
    for (std::int32_t r : st.rulesByHead[static_cast<std::size_t>(head)]) {
      // All rules of a head point to one collected set, which gives their items equal lookaheads.
      // RefreshClosure depends on that when it tests just the head's first item.
      items.emplace_back(r, scratch.slot[static_cast<std::size_t>(head)]);
    }
  }
  // Has to wait until the slots have been copied into items above.
  scratch.Release();
  std::sort(items.begin(), items.end());
  LRConfigSet t;
  for (const auto& [r, slot] : items) {
    auto c = NewConfiguration(rules.Member(r), 0, collected[static_cast<std::size_t>(slot)]);
    c->Modified = true;
    t.AppendSorted(std::move(c));
  }
  s.UnionWith(t);
}

// After this LookaheadFirst and NullableAfterNext must not be called until PrepareConstruction has
// run again, since they index these vectors.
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
    // Emptying the set itself frees its items even if another shared pointer to the template is
    // still held.
    if (t) t->Clear();
  }
  st.templates.clear();
  st.templates.shrink_to_fit();
  st.templateGroups.clear();
  st.templateGroups.shrink_to_fit();
}

// BuildLALR calls this both after a full run and when the start symbol has an empty First set. It
// drops working data only: the state table and the conflict table stay.
void FinishConstruction() {
  ModuleState& st = State();
  LRConfigSetLookup::Clear();
  EraseFirstNullable();
  ClearPartialClosures();
  st.bucketSources.clear();
  st.touchedBuckets.clear();
  st.rulesByHead.clear();
  st.links.clear();
  st.links.shrink_to_fit();
  st.propagationQueue.clear();
  st.closureStale.clear();
  st.closureStale.shrink_to_fit();
}

}  // namespace LRConstruction
