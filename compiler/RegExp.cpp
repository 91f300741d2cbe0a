#include "compiler/RegExp.h"

#include <vector>

// note [flat walks]
// Parentheses may nest as deep as the grammar text likes, and the grammar
// reader builds the tree on the heap, so nothing here may recurse once per
// nesting level: the variable-length test walks the tree with an explicit
// stack, and a RegExp takes apart the subtrees that only it holds before they
// are destroyed, so that their destructors find nothing left to release.

namespace {

bool KleeneRepeats(const std::u16string& kleene) { return kleene == u"*" || kleene == u"+"; }

bool AnyVariableLength(std::vector<const RegExp*> pending) {
  while (!pending.empty()) {
    const RegExp* exp = pending.back();
    pending.pop_back();
    for (std::int32_t i = 0; i < exp->Count(); ++i) {
      const auto seq = exp->Member(i);
      if (!seq) continue;
      for (std::int32_t j = 0; j < seq->Count(); ++j) {
        const auto item = seq->Member(j);
        if (!item) continue;
        if (KleeneRepeats(item->Kleene)) return true;
        if (const auto* nested = dynamic_cast<const RegExp*>(item->Data.get())) pending.push_back(nested);
      }
    }
  }
  return false;
}

}  // namespace

RegExp::~RegExp() {
  // See note [flat walks]. Only subtrees held by nobody else are taken apart;
  // a shared one dies later with its last holder, which flattens it then.
  std::vector<std::shared_ptr<RegExpSeq>> seqs = std::move(items_.Items());
  items_.Clear();
  while (!seqs.empty()) {
    std::shared_ptr<RegExpSeq> seq = std::move(seqs.back());
    seqs.pop_back();
    if (!seq || seq.use_count() != 1) continue;
    for (auto& item : seq->items_.Items()) {
      if (!item || item.use_count() != 1) continue;
      auto nested = std::dynamic_pointer_cast<RegExp>(item->Data);
      if (!nested) continue;
      item->Data.reset();
      if (nested.use_count() != 1) continue;
      for (auto& inner : nested->items_.Items()) seqs.push_back(std::move(inner));
      nested->items_.Clear();
    }
  }
}

bool RegExp::IsVariableLength() const { return AnyVariableLength({this}); }

bool RegExpSeq::IsVariableLength() const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    const auto item = Member(i);
    if (item && item->IsVariableLength()) return true;
  }
  return false;
}

bool RegExpItem::IsVariableLength() const {
  if (KleeneRepeats(Kleene)) return true;
  if (const auto* nested = dynamic_cast<const RegExp*>(Data.get())) return nested->IsVariableLength();
  return false;
}
