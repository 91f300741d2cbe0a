/*
 * Lists Builder's character sets by name and content. Construction leaves the list empty;
 * DisplayData fills it from the current sets, and RefreshControls reapplies the table font without
 * reloading.
 */
#include "ui/frmSets.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "compiler/Builder.h"
#include "ui/ViewRows.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"

frmSets::frmSets(QWidget* parent) : QWidget(parent) {
  lvCharSets = TableWindow::NewList(this, "lvCharSets", {{"Name", 2469}, {"Characters", 10583}});
  TableWindow::SetUp(this, "frmSets", "Character Sets", lvCharSets);
  RefreshControls();
}

void frmSets::DisplayData() { LoadSets(lvCharSets); }

void frmSets::RefreshControls() { TableWindow::ApplyTablesFont(lvCharSets); }

void frmSets::LoadSets(QTreeWidget* list) {
  // Holds back the list's signals until the fill is done.
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::CharacterSetRows(Builder::CharacterSets()));
}
