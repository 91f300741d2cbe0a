/*
 * Stores the template tree and walks it without recursion, both to join its text and to destroy
 * it. An item owns its children through a TemplateItemList, whose vector TemplateItem reaches
 * directly as a friend. Destruction and move assignment both go through ReleaseChildren, so that a
 * deep tree cannot exhaust the call stack.
 */
#include "templates/TemplateItem.h"

#include <utility>

// The pointer leads into the vector, so it holds only until the list is next changed; an Add may
// move the items elsewhere.
const TemplateItem* TemplateItemList::Member(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &items_[static_cast<std::size_t>(index)];
}

TemplateItem* TemplateItemList::Member(std::int32_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &items_[static_cast<std::size_t>(index)];
}

void TemplateItemList::SetMember(std::int32_t index, TemplateItem item) {
  if (index < 0 || index >= Count()) return;
  items_[static_cast<std::size_t>(index)] = std::move(item);
}

void TemplateItemList::Add(TemplateItem item) { items_.push_back(std::move(item)); }

TemplateItem TemplateItem::TextItem(std::u16string text) {
  TemplateItem item;
  item.text_ = std::move(text);
  return item;
}

TemplateItem::~TemplateItem() { ReleaseChildren(); }

TemplateItem& TemplateItem::operator=(TemplateItem&& other) noexcept {
  // Without this test, assigning an item to itself would release the very children it is meant to
  // keep.
  if (this != &other) {
    // The old subtree must go before the vector is overwritten, or the vector would destroy it
    // level within level. The item moved from must therefore not lie inside this subtree.
    ReleaseChildren();
    Name = std::move(other.Name);
    ErrorText = std::move(other.ErrorText);
    text_ = std::move(other.text_);
    children_.items_ = std::move(other.children_.items_);
  }
  return *this;
}

// Takes the subtree apart one level at a time: every item is emptied of its
// children before it is destroyed, so destruction never nests.
void TemplateItem::ReleaseChildren() noexcept {
  std::vector<TemplateItem> pending = std::move(children_.items_);
  children_.items_.clear();
  while (!pending.empty()) {
    // The children are taken out before pop_back, so the destructor that runs there finds an empty
    // list and returns at once. They then join pending and are taken apart in later passes.
    std::vector<TemplateItem> grandchildren = std::move(pending.back().children_.items_);
    pending.back().children_.items_.clear();
    pending.pop_back();
    for (TemplateItem& child : grandchildren) pending.push_back(std::move(child));
  }
}

std::u16string TemplateItem::Text() const {
  if (Name.empty()) return text_;
  // Depth first, left to right, with an explicit stack of (item, next child).
  std::u16string out;
  // A named child adds its own children's text at its place: the children "a", a named item
  // holding "b" and "c", and "d" give "abcd".
  std::vector<std::pair<const TemplateItem*, std::int32_t>> stack{{this, 0}};
  while (!stack.empty()) {
    auto& [item, next] = stack.back();
    if (next >= item->ItemCount()) {
      stack.pop_back();
      continue;
    }
    // next is advanced before emplace_back, which may move the stack's storage and leave item and
    // next dangling. The parent thus resumes at its following child once this one is popped.
    const TemplateItem* child = item->Item(next++);
    if (child->Name.empty()) {
      out += child->text_;
    } else {
      stack.emplace_back(child, 0);
    }
  }
  return out;
}

void TemplateItem::SetText(std::u16string text) {
  if (Name.empty()) text_ = std::move(text);
}
