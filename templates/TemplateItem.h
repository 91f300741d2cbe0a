#pragma once
// The tree of a program template (.pgt): text lines, one-line directives,
// blocks and closing lines, as ProgramTemplate::ReadTemplateItem builds it.
//
// A text item has an empty Name and holds its line with CR LF. A named item
// (directive, block, closing line) holds no text of its own; its Text is the
// text of its children joined in order, so a one-line directive's Text is its
// argument and a block's Text is its text lines without the directive lines.
// ErrorText is empty unless reading the item failed.
//
// Items own their children by value. Trees may be arbitrarily deep (a file of
// unclosed blocks), so neither Text nor the destructor recurses.

#include <cstdint>
#include <string>
#include <vector>

class TemplateItem;

// 0-based; Member out of range gives nullptr, SetMember out of range does nothing.
class TemplateItemList {
 public:
  // Defined after TemplateItem, which must be complete for them.
  void Clear();
  std::int32_t Count() const;
  const TemplateItem* Member(std::int32_t index) const;
  TemplateItem* Member(std::int32_t index);
  void SetMember(std::int32_t index, TemplateItem item);
  void Add(TemplateItem item);

  std::vector<TemplateItem>::const_iterator begin() const;
  std::vector<TemplateItem>::const_iterator end() const;

 private:
  friend class TemplateItem;
  std::vector<TemplateItem> items_;
};

class TemplateItem {
 public:
  TemplateItem() = default;
  explicit TemplateItem(std::u16string name) : Name(std::move(name)) {}
  ~TemplateItem();
  TemplateItem(TemplateItem&&) noexcept = default;
  TemplateItem& operator=(TemplateItem&& other) noexcept;
  TemplateItem(const TemplateItem&) = delete;
  TemplateItem& operator=(const TemplateItem&) = delete;

  // A text item holding text.
  static TemplateItem TextItem(std::u16string text);

  std::u16string Name;       // "" for a text item; upper case otherwise
  std::u16string ErrorText;  // "" unless reading failed

  void AddItem(TemplateItem item) { children_.Add(std::move(item)); }
  bool ReadError() const { return !ErrorText.empty(); }
  bool IsText() const { return Name.empty(); }

  std::u16string Text() const;
  // Stored only while Name is empty; a named item ignores it.
  void SetText(std::u16string text);

  std::int32_t ItemCount() const { return children_.Count(); }
  const TemplateItem* Item(std::int32_t index) const { return children_.Member(index); }
  const TemplateItemList& Items() const { return children_; }

 private:
  void ReleaseChildren() noexcept;

  std::u16string text_;
  TemplateItemList children_;
};

inline void TemplateItemList::Clear() { items_.clear(); }
inline std::int32_t TemplateItemList::Count() const { return static_cast<std::int32_t>(items_.size()); }
inline std::vector<TemplateItem>::const_iterator TemplateItemList::begin() const { return items_.begin(); }
inline std::vector<TemplateItem>::const_iterator TemplateItemList::end() const { return items_.end(); }
