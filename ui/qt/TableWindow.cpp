/*
 * Builds the lists and the surrounding frame for table windows. NewList makes a list that is
 * already set up as read-only, and SetUp or CoverWindow fits the frame to the window. CentreColumn
 * and ApplyTablesFont work on the list's present rows and columns.
 */
#include "ui/qt/TableWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/qt/LayoutFrame.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/ViewsShell.h"

namespace TableWindow {

QTreeWidget* NewList(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, int>> columns) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QStringList labels;
  for (const auto& column : columns) labels << QString::fromLatin1(column.first);
  list->setHeaderLabels(labels);
  int i = 0;
  // Widths arrive in twips: 1500 / 15 gives 100 pixels.
  for (const auto& column : columns) list->setColumnWidth(i++, column.second / 15);
  BuilderUI::ListViewSetup(list);
  return list;
}

void CoverWindow(QWidget* window, QWidget* frame) {
  // Constructing the layout installs it on window, and a widget holds just one, so call this once
  // per window.
  auto* cover = new QVBoxLayout(window);
  cover->setContentsMargins(0, 0, 0, 0);
  cover->addWidget(frame);
}

void SetUp(QWidget* window, const char* name, const char* caption, QTreeWidget* list) {
  window->setObjectName(QString::fromLatin1(name));
  window->setWindowTitle(QString::fromLatin1(caption));
  auto* layout = new LayoutFrame(window);
  layout->setObjectName(QStringLiteral("Layout"));
  layout->AddColumn(LayoutMeasure::Fill, 0, false, 50 * 15);
  layout->AddRow(LayoutMeasure::Fill, 0, false, 50 * 15);
  layout->Link(list, 0, 0);
  layout->SetMargin(120);
  CoverWindow(window, layout);
}

void CentreColumn(QTreeWidget* list, int column) {
  list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
  // Alignment belongs to each item, so rows added later are not centred until this runs again.
  for (int i = 0; i < list->topLevelItemCount(); ++i) list->topLevelItem(i)->setTextAlignment(column, Qt::AlignCenter);
}

void ApplyTablesFont(QTreeWidget* list) {
  // Set before measuring, so that a header inheriting the list's font is measured in the new one.
  list->setFont(ViewsShell::TablesFont());
  // A column never hides its own caption, whatever the font.
  const QFontMetrics metrics(list->header()->font());
  for (int i = 0; i < list->columnCount(); ++i) {
    // A caption 60 wide with an average character of 7 needs 60 + 14 + 8 = 82: a column of 70
    // grows to 82, one of 120 stays. Columns are never narrowed here, so widths the user enlarged
    // survive.
    const int needed = metrics.horizontalAdvance(list->headerItem()->text(i)) + 2 * metrics.averageCharWidth() + 8;
    if (list->columnWidth(i) < needed) list->setColumnWidth(i, needed);
  }
}

}  // namespace TableWindow
