/*
 * Compares items by core and then by lookaheads, reads symbols from the rule body relative to the
 * dot, and renders an item as text.
 */
#include "compiler/LRConfiguration.h"

std::int32_t LRConfiguration::CompareTo(const LRConfiguration& production) const {
  if (!IsEqualTo(production)) return 4;
  if (LookaheadSet.IsEqualSet(production.LookaheadSet)) return 2;
  if (LookaheadSet.IsProperSubsetOf(production.LookaheadSet)) return 1;
  return 3;
}

SymbolPtr LRConfiguration::NextSymbol() const {
  if (!ParentRule || IsComplete()) return nullptr;
  return ParentRule->Symbols(Position);
}

SymbolPtr LRConfiguration::Lookahead(std::int32_t offset) const {
  if (!ParentRule || SymbolCount() - offset - 1 < Position) return nullptr;
  return ParentRule->Symbols(Position + offset + 1);
}

// Without a rule the head is empty and the body has no symbols, so the text is <> ::= followed by
// the marker.
std::u16string LRConfiguration::Text(std::u16string_view marker) const {
  const SymbolPtr& head = ParentRule ? ParentRule->RuleNonterminal() : nullptr;
  std::u16string out = u"<" + (head ? head->Name() : std::u16string()) + u"> ::= ";
  const std::int32_t count = SymbolCount();
  for (std::int32_t i = 0; i < count; ++i) {
    if (i == Position) {
      out += marker;
      out += u' ';
    }
    const Symbol* s = ParentRule->Body().Get(i);
    if (s) out += s->Text();
    out += u' ';
  }
  // The loop places the marker only in front of a symbol, so a dot at the end is added here.
  if (IsComplete()) {
    out += marker;
    out += u' ';
  }
  while (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}
