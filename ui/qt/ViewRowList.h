#pragma once
// Puts the rows that ui/ViewRows.h builds into a list through the shared list
// routines, and reads back what a row stands for.

#include <QMetaType>

#include "ui/ViewRows.h"

class QTreeWidget;
class QTreeWidgetItem;

// What a list row stands for, kept as its tag.
struct ViewRowTag {
  ViewTag Tag = ViewTag::None;
  std::int32_t Code = 0;
  std::int32_t Value = 0;
  ReportItemPtr Item;
};
Q_DECLARE_METATYPE(ViewRowTag)

namespace ViewRowList {

// ListViewSetup, ListViewClear, one row each, ListViewDeselectAll.
void Fill(QTreeWidget* list, const ViewRows& rows);
// The tag of a row; an empty tag (ViewTag::None) for a row without one or
// for no row.
ViewRowTag TagOf(const QTreeWidgetItem* item);
// The tag of the selected row, or an empty tag when none is selected.
ViewRowTag SelectedTag(const QTreeWidget* list);

}  // namespace ViewRowList
