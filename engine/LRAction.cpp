/*
 * Gives actions their display texts and finds actions within a state's table. The instance name
 * methods pass their code to the static ones, and Text and TextShort add the value to the name.
 */
#include "engine/LRAction.h"

#include "engine/Text.h"

std::u16string LRAction::ActionName(std::int32_t code) {
  switch (code) {
    case LRActionShift: return u"Shift";
    case LRActionReduce: return u"Reduce Rule";
    case LRActionGoto: return u"Goto";
    case LRActionAccept: return u"Accept";
    case LRActionError: return u"Error";
    default: return u"";
  }
}

std::u16string LRAction::ActionNameShort(std::int32_t code) {
  switch (code) {
    case LRActionShift: return u"s";
    case LRActionReduce: return u"r";
    case LRActionGoto: return u"g";
    case LRActionAccept: return u"a";
    case LRActionError: return u"Error";
    default: return u"";
  }
}

std::u16string LRAction::ActionName() const { return ActionName(Action); }
std::u16string LRAction::ActionNameShort() const { return ActionNameShort(Action); }

std::u16string LRAction::Text() const {
  // An action without a symbol contributes an empty text, so the result then starts with the
  // blank.
  std::u16string out = (symbol_ ? symbol_->Text() : std::u16string()) + u" " + ActionName();
  // Before :: the lookup skips functions, so Text here is the namespace and not this method.
  if (Action != LRActionAccept && Action != LRActionError) out += u" " + Text::FromInt(Value);
  return out;
}

std::u16string LRAction::TextShort() const {
  std::u16string out = ActionNameShort();
  if (Action != LRActionAccept && Action != LRActionError) out += Text::FromInt(Value);
  return out;
}

std::int32_t LRActionTable::ActionIndexForSymbol(std::int32_t symbolIndex) const {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // SymbolIndex gives -1 for an action without a symbol; the first test keeps a search for -1
    // from matching it.
    if (actions_[i].Symbol() && actions_[i].SymbolIndex() == symbolIndex) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void LRActionTable::Add(SymbolPtr theSymbol, std::int32_t theAction, std::int32_t theValue) {
  // Duplicates are not looked for. Growing past the reserved room moves the actions and
  // invalidates pointers obtained from Item.
  actions_.emplace_back(std::move(theSymbol), theAction, theValue);
}

LRAction* LRActionTable::Item(std::int32_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &actions_[static_cast<std::size_t>(index)];
}

const LRAction* LRActionTable::Item(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &actions_[static_cast<std::size_t>(index)];
}
