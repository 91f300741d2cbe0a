// The lookup index of the grammar model (see note [model index] in
// Builder_internal.h).

#include "compiler/Builder_internal.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace Builder::internal {

namespace {

// Writes the low half first: 70000, or 0x11170, becomes 0x1170 and 0x0001. Two units for any value
// keep number fields at a fixed width within a key.
void AppendNumber(std::u16string& key, std::int32_t n) {
  const auto u = static_cast<std::uint32_t>(n);
  key.push_back(static_cast<char16_t>(u & 0xFFFF));
  key.push_back(static_cast<char16_t>(u >> 16));
}

// Length, folded name and kind: no two different symbols share a key, and
// keys of symbol sequences cannot run into each other.
void AppendSymbolKey(std::u16string& key, const Symbol& s) {
  AppendNumber(key, static_cast<std::int32_t>(s.Name().size()));
  for (char16_t c : s.Name()) key.push_back(Text::FoldCase(c));
  AppendNumber(key, s.Kind());
}

std::u16string SymbolKey(const Symbol& s) {
  std::u16string key;
  AppendSymbolKey(key, s);
  return key;
}

// Empty for a rule that equals no rule (an empty head or body slot).
std::u16string RuleKey(const Rule& rule) {
  if (!rule.RuleNonterminal()) return {};
  std::u16string key;
  AppendSymbolKey(key, *rule.RuleNonterminal());
  AppendNumber(key, rule.SymbolCount());
  for (const SymbolPtr& s : rule.Body()) {
    if (!s) return {};
    AppendSymbolKey(key, *s);
  }
  return key;
}

// Makes the index on first use and again after DropIndex().
ModelIndex& Index() {
  auto& index = State().Index;
  if (!index) index = std::make_shared<ModelIndex>();
  return *index;
}

const SymbolList& Symbols() { return ParserBase::GrammarTables().SymbolTable(); }
const RuleList& Rules() { return ParserBase::GrammarTables().RuleTable(); }

void IndexSymbolAt(ModelIndex& index, std::int32_t pos) {
  // emplace keeps an existing entry, so with ascending positions a key maps to its first symbol,
  // as a search from the front would find.
  if (const Symbol* s = Symbols().Get(pos)) index.symbols.emplace(SymbolKey(*s), pos);
}

void RebuildSymbols(ModelIndex& index) {
  index.symbols.clear();
  for (std::int32_t i = 0; i < Symbols().Count(); ++i) IndexSymbolAt(index, i);
  index.symbolMark.Take(Symbols());
}

// Every symbol lookup passes through here, so a table that no longer matches the mark is indexed
// anew before it is searched.
ModelIndex& SymbolIndex() {
  ModelIndex& index = Index();
  if (!index.symbolMark.Matches(Symbols())) RebuildSymbols(index);
  return index;
}

void IndexRuleAt(ModelIndex& index, std::int32_t pos) {
  const Rule* r = Rules().Get(pos);
  if (!r || !r->RuleNonterminal()) return;
  // Stores the first rule of each head. A rule with an empty body slot is entered here but not in
  // rules, so it counts for FirstRulePositionFor though it equals no rule.
  index.heads.emplace(SymbolKey(*r->RuleNonterminal()), pos);
  const std::u16string key = RuleKey(*r);
  if (!key.empty()) index.rules.emplace(key, pos);
}

void RebuildRules(ModelIndex& index) {
  index.rules.clear();
  index.heads.clear();
  for (std::int32_t i = 0; i < Rules().Count(); ++i) IndexRuleAt(index, i);
  index.ruleMark.Take(Rules());
}

ModelIndex& RuleIndex() {
  ModelIndex& index = Index();
  if (!index.ruleMark.Matches(Rules())) RebuildRules(index);
  return index;
}

// Looks key up in map; a hit that check refuses rebuilds and looks again.
template <class Rebuild, class Check>
std::int32_t Lookup(ModelIndex& index, std::unordered_map<std::u16string, std::int32_t> ModelIndex::*map,
                    const std::u16string& key, Rebuild rebuild, Check check) {
  auto it = (index.*map).find(key);
  // A miss is final and causes no rebuild. Code that changes a name or kind in place must
  // therefore call DropIndex(), as SetSpecialKind does, or the changed entry may not be found.
  if (it == (index.*map).end()) return -1;
  if (check(it->second)) return it->second;
  rebuild(index);
  it = (index.*map).find(key);
  return it == (index.*map).end() ? -1 : it->second;
}

}  // namespace

std::int32_t EqualSymbolPosition(const Symbol& symbol) {
  return Lookup(SymbolIndex(), &ModelIndex::symbols, SymbolKey(symbol), RebuildSymbols, [&](std::int32_t pos) {
    const Symbol* s = Symbols().Get(pos);
    return s && s->IsEqual(symbol);
  });
}

// With a mark at 10 symbols and a table of 11, just position 10 is indexed. Any other difference
// means the table changed in between, and the whole index is rebuilt.
void SymbolAppended() {
  ModelIndex& index = Index();
  if (index.symbolMark.count != Symbols().Count() - 1) {
    RebuildSymbols(index);
    return;
  }
  IndexSymbolAt(index, Symbols().Count() - 1);
  index.symbolMark.Take(Symbols());
}

std::int32_t EqualRulePosition(const Rule& rule) {
  const std::u16string key = RuleKey(rule);
  // A rule with an empty head or body slot has no key, so it is never taken for a duplicate.
  if (key.empty()) return -1;
  return Lookup(RuleIndex(), &ModelIndex::rules, key, RebuildRules, [&](std::int32_t pos) {
    const Rule* r = Rules().Get(pos);
    return r && r->IsEqual(rule);
  });
}

// The kind is part of the key, so a terminal does not find the rules of a nonterminal with the
// same name.
std::int32_t FirstRulePositionFor(const Symbol& symbol) {
  return Lookup(RuleIndex(), &ModelIndex::heads, SymbolKey(symbol), RebuildRules, [&](std::int32_t pos) {
    const Rule* r = Rules().Get(pos);
    return r && r->RuleNonterminal() && r->RuleNonterminal()->IsEqual(symbol);
  });
}

// The counterpart of SymbolAppended() for rules; call it after each single Add to the rule table.
void RuleAppended() {
  ModelIndex& index = Index();
  if (index.ruleMark.count != Rules().Count() - 1) {
    RebuildRules(index);
    return;
  }
  IndexRuleAt(index, Rules().Count() - 1);
  index.ruleMark.Take(Rules());
}

// Needed whenever symbols are moved or changed in place. The next lookup builds a new index from
// the tables.
void DropIndex() { State().Index.reset(); }

}  // namespace Builder::internal
