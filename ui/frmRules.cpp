#include "ui/frmRules.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "engine/VORNParser.h"
#include "ui/ViewRows.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"
#include "ui/qt/ViewsShell.h"

namespace {

// The "::=" column.
constexpr int kDefinedAs = 2;

}  // namespace

frmRules::frmRules(QWidget* parent) : QWidget(parent) {
  lvRules = TableWindow::NewList(this, "lvRules", {{"Index", 1764}, {"Name", 3528}, {"::=", 882}, {"Definition", 10583}});
  TableWindow::SetUp(this, "frmRules", "Rule Table", lvRules);
  TableWindow::CentreColumn(lvRules, kDefinedAs);
  lvRules->header()->setSectionsClickable(true);
  connect(lvRules->header(), &QHeaderView::sectionClicked, this, &frmRules::HeaderClicked);
  RefreshControls();
  // Wide enough that the definitions start inside the list.
  resize(760, 400);
}

void frmRules::DisplayData() { LoadRules(lvRules); }

void frmRules::RefreshControls() { TableWindow::ApplyTablesFont(lvRules); }

void frmRules::LoadRules(QTreeWidget* list) {
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::RuleRows(ParserBase::GrammarTables()));
  TableWindow::CentreColumn(list, kDefinedAs);
  // Sorting stays on, by the last column chosen, while the window is open.
  if (sortColumn_ >= 0) {
    list->setSortingEnabled(true);
    list->sortByColumn(sortColumn_, Qt::AscendingOrder);
  }
  // The list routines switch sorting off, and with it the headers' clicks.
  list->header()->setSectionsClickable(true);
}

void frmRules::HeaderClicked(int column) {
  ViewsShell::Guarded(u"frmRules", u"ColumnClick", [&] {
    sortColumn_ = column;
    lvRules->setSortingEnabled(true);
    lvRules->sortByColumn(column, Qt::AscendingOrder);
  });
}
