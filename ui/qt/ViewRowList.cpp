/*
 * Copies view rows into a tree list and later tells which row an item stands for. Fill hands
 * ListViewAddEx a ViewRowTag for each tagged row, and TagOf expects to find it under Qt::UserRole
 * in column 0; SelectedTag goes through TagOf.
 */
#include "ui/qt/ViewRowList.h"

#include <QTreeWidget>

#include <array>

#include "ui/qt/ListViews.h"
#include "ui/qt/ViewIcons.h"

namespace ViewRowList {

void Fill(QTreeWidget* list, const ViewRows& rows) {
  BuilderUI::ListViewSetup(list);
  BuilderUI::ListViewClear(list);
  // One picture of each kind for the whole fill.
  std::array<QIcon, 6> icons;
  // The index is the numeric value of ViewIcon, so row.Icon must lie between 0 and 5.
  for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = ViewIcons::RowIcon(static_cast<ViewIcon>(i));
  BuilderUI::ListCells cells;
  for (const ViewRow& row : rows) {
    cells.clear();
    for (const std::u16string& cell : row.Cells) cells.emplace_back(cell);
    QVariant tag;
    // An untagged row keeps an invalid QVariant, which TagOf turns into an empty tag.
    if (row.Tag != ViewTag::None) tag = QVariant::fromValue(ViewRowTag{row.Tag, row.Code, row.Value, row.Item});
    BuilderUI::ListViewAddEx(list, row.Style, false, icons[static_cast<std::size_t>(row.Icon)], tag, cells);
  }
  BuilderUI::ListViewDeselectAll(list);
}

ViewRowTag TagOf(const QTreeWidgetItem* item) {
  if (item == nullptr) return {};
  const QVariant tag = item->data(0, Qt::UserRole);
  if (!tag.canConvert<ViewRowTag>()) return {};
  return tag.value<ViewRowTag>();
}

ViewRowTag SelectedTag(const QTreeWidget* list) {
  if (list == nullptr) return {};
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return {};
  return TagOf(selected.first());
}

}  // namespace ViewRowList
