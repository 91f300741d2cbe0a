#include "engine/Rule.h"

std::u16string Rule::Text() const { return NameText() + u" ::= " + DefinitionText(); }

bool Rule::ContainsOneNonterminal() const {
  if (body_.Count() != 1) return false;
  const Symbol* s = body_.Get(0);
  return s && s->Kind() == SymbolKindNonterminal;
}

std::u16string Rule::DefinitionText() const {
  std::u16string out;
  for (const auto& s : body_) {
    if (s) out += s->Text();
    out += u' ';
  }
  while (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

bool Rule::IsEqual(const Rule& other) const {
  if (body_.Count() != other.body_.Count()) return false;
  if (!head_ || !other.head_ || !head_->IsEqual(*other.head_)) return false;
  for (std::int32_t i = 0; i < body_.Count(); ++i) {
    const Symbol* a = body_.Get(i);
    const Symbol* b = other.body_.Get(i);
    if (!a || !b || !a->IsEqual(*b)) return false;
  }
  return true;
}

std::u16string Rule::NameText() const { return u"<" + (head_ ? head_->Name() : std::u16string()) + u">"; }
