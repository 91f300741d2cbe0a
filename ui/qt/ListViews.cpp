#include "ui/qt/ListViews.h"

#include <QAbstractItemView>
#include <QFont>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <typeinfo>

#include "engine/Hooks.h"
#include "ui/UIStylesheet.h"
#include "ui/qt/QtColor.h"

namespace BuilderUI {

namespace {

constexpr const char* kCheckBoxesProperty = "vornListCheckBoxes";

// Draws a selected row as unselected while its list has no focus.
class HiddenSelectionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    if (view != nullptr && !view->hasFocus()) option->state &= ~QStyle::State_Selected;
  }
};

// Builds the row before it joins the list, so the list sees one insertion.
QTreeWidgetItem* AppendRow(QTreeWidget* list, Style* style, bool checked, const QIcon& icon, const QVariant& tag,
                           bool withExtras, const ListCells& cells) {
  auto* item = new QTreeWidgetItem();
  // Every row of a list with check boxes has one; other lists draw none.
  if (ListViewShowsCheckBoxes(list)) item->setCheckState(0, withExtras && checked ? Qt::Checked : Qt::Unchecked);
  if (withExtras) {
    if (tag.isValid()) item->setData(0, Qt::UserRole, tag);
    if (!icon.isNull()) item->setIcon(0, icon);
  }
  if (!cells.empty()) {
    QBrush brush;
    QFont font;
    if (style != nullptr) {
      brush = QBrush(QtColor::ToQColor(style->ForeColor(), list->palette()));
      // Only the weight is set, so the row keeps the list's own font.
      font.setBold(style->Bold());
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const int column = static_cast<int>(k);
      item->setText(column, NonEmptyText(cells[k].Text()));
      if (style != nullptr) {
        item->setForeground(column, brush);
        item->setFont(column, font);
      }
    }
  }
  list->addTopLevelItem(item);
  return item;
}

QTreeWidgetItem* AddRowGuarded(const char16_t* procedure, QTreeWidget* list, std::u16string_view styleName,
                               bool checked, const QIcon& icon, const QVariant& tag, bool withExtras,
                               const ListCells& cells) {
  try {
    if (list == nullptr) {
      Hooks::InternalError(u"BuilderUI", procedure, false, u"");
      return nullptr;
    }
    Style* style = styleName.empty() ? nullptr : UIStylesheet().Item(styleName);
    return AppendRow(list, style, checked, icon, tag, withExtras, cells);
  } catch (...) {
    Hooks::InternalError(u"BuilderUI", procedure, false, u"");
    return nullptr;
  }
}

}  // namespace

QString NonEmptyText(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

void ListViewSetup(QTreeWidget* list) {
  if (list == nullptr) return;
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setExpandsOnDoubleClick(false);
  list->setUniformRowHeights(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSortingEnabled(false);
  list->setAlternatingRowColors(false);
  // Only the list's own default delegate is replaced; a window's own
  // delegate stays.
  QAbstractItemDelegate* current = list->itemDelegate();
  if (current == nullptr || typeid(*current) == typeid(QStyledItemDelegate))
    list->setItemDelegate(new HiddenSelectionDelegate(list));
}

void ListViewSetCheckBoxes(QTreeWidget* list, bool show) {
  if (list != nullptr) list->setProperty(kCheckBoxesProperty, show);
}

bool ListViewShowsCheckBoxes(const QTreeWidget* list) {
  return list != nullptr && list->property(kCheckBoxesProperty).toBool();
}

void ListViewClear(QTreeWidget* list) {
  if (list == nullptr) return;
  if (list->updatesEnabled()) {
    list->setUpdatesEnabled(false);
    // A fill runs inside one event; whatever happens to it, the list paints
    // again once control is back in the event loop.
    QTimer::singleShot(0, list, [guarded = QPointer<QTreeWidget>(list)] {
      if (guarded != nullptr && !guarded->updatesEnabled()) guarded->setUpdatesEnabled(true);
    });
  }
  list->clear();
}

QTreeWidgetItem* ListViewAddRow(QTreeWidget* list, const ListCells& cells) {
  return AddRowGuarded(u"ListViewAddRow", list, {}, false, QIcon(), QVariant(), false, cells);
}

QTreeWidgetItem* ListViewAddEx(QTreeWidget* list, std::u16string_view styleName, bool checked, const QIcon& icon,
                               const QVariant& tag, const ListCells& cells) {
  return AddRowGuarded(u"ListViewAddEx", list, styleName, checked, icon, tag, true, cells);
}

void ListViewDeselectAll(QTreeWidget* list) {
  if (list == nullptr) return;
  list->clearSelection();
  list->setUpdatesEnabled(true);
  list->viewport()->update();
}

}  // namespace BuilderUI
