/*
 * Lists the grammar parameters held by Builder in two columns. The constructor creates an empty
 * list and sets its font; rows arrive with DisplayData, while RefreshControls renews the font and
 * leaves the rows alone.
 */
#include "ui/frmParameters.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "compiler/Builder.h"
#include "ui/ViewRows.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"

frmParameters::frmParameters(QWidget* parent) : QWidget(parent) {
  lvParameters = TableWindow::NewList(this, "lvParameters", {{"Name", 3881}, {"Value", 10583}});
  TableWindow::SetUp(this, "frmParameters", "Parameters", lvParameters);
  RefreshControls();
}

void frmParameters::DisplayData() { LoadParameters(lvParameters); }

void frmParameters::RefreshControls() { TableWindow::ApplyTablesFont(lvParameters); }

void frmParameters::LoadParameters(QTreeWidget* list) {
  // The list's own signals stay blocked until the function returns.
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::ParameterRows(Builder::GrammarParameters()));
}
