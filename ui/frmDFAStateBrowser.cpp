/*
 * Shows one DFA state as a list of rows and follows an edge on a double-click. ShowState asks the
 * base class's navigator for the current state and lets lvLoadDFA fill the list with rows built
 * from the grammar tables. Each row carries a tag, which EdgeDoubleClicked reads back to learn
 * where to jump.
 */
#include "ui/frmDFAStateBrowser.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "engine/VORNParser.h"
#include "ui/ViewRows.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"
#include "ui/qt/ViewsShell.h"

frmDFAStateBrowser::frmDFAStateBrowser(QWidget* parent) : StateBrowser(parent, 10) {
  setObjectName(QStringLiteral("frmDFAStateBrowser"));
  setWindowTitle(QStringLiteral("DFA State Browser"));
  lvDFAState = TableWindow::NewList(this, "lvDFAState", {{"Action(s)", 2400}, {"Characters", 9000}});
  lvDFAState->setIconSize(QSize(16, 16));
  Arrange(lvDFAState, 50, 0);
  connect(lvDFAState, &QTreeWidget::itemDoubleClicked, this, &frmDFAStateBrowser::EdgeDoubleClicked);
  // Comes after lvDFAState is set, because ShowState and ApplyTablesFont use the list without
  // testing the pointer.
  RefreshControls();
}

std::int32_t frmDFAStateBrowser::StateCount() const { return ViewRowBuilder::DFAStateCount(ParserBase::GrammarTables()); }

void frmDFAStateBrowser::ShowState() {
  if (Navigator().HasStates()) {
    SetTitle(QStringLiteral("DFA State %1").arg(CurrentState()));
    lvLoadDFA(lvDFAState, CurrentState());
  } else {
    SetTitle(QStringLiteral("There are currently no DFA states"));
    BuilderUI::ListViewClear(lvDFAState);
    BuilderUI::ListViewDeselectAll(lvDFAState);
  }
}

void frmDFAStateBrowser::ApplyTablesFont() { TableWindow::ApplyTablesFont(lvDFAState); }

void frmDFAStateBrowser::lvLoadDFA(QTreeWidget* grid, std::int32_t stateNumber) {
  const QSignalBlocker blocker(grid);
  ViewsShell::Guarded(u"BuilderUI", u"lvLoadDFA", [&] {
    ViewRowList::Fill(grid, ViewRowBuilder::DFAStateRows(ParserBase::GrammarTables(), stateNumber));
  });
}

void frmDFAStateBrowser::EdgeDoubleClicked() {
  ViewsShell::Quietly([&] {
    const ViewRowTag tag = ViewRowList::SelectedTag(lvDFAState);
    // Value is a state number only under the Edge tag; a double-click on a row with another tag
    // leaves the browser where it is.
    if (tag.Tag == ViewTag::Edge) Jump(tag.Value);
  });
}
