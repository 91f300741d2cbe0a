/*
 * Shows one LR state on three tabs and moves to another state on a double-click. ShowState runs
 * for the current state of the base class's navigator and refills all three lists through the
 * lvLoad methods, which take their rows from ViewRowBuilder. The double-click handlers read the
 * selected row's tag and pass its state number to Jump.
 */
#include "ui/frmLALRStateBrowser.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "compiler/LRConstruction.h"
#include "engine/VORNParser.h"
#include "ui/ViewRows.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"
#include "ui/qt/ViewsShell.h"

namespace {

void Empty(QTreeWidget* list) {
  BuilderUI::ListViewClear(list);
  BuilderUI::ListViewDeselectAll(list);
}

}  // namespace

frmLALRStateBrowser::frmLALRStateBrowser(QWidget* parent) : StateBrowser(parent, 1) {
  setObjectName(QStringLiteral("frmLALRStateBrowser"));
  setWindowTitle(QStringLiteral("LALR State Browser"));
  tsBrowser = new QTabWidget(this);
  tsBrowser->setObjectName(QStringLiteral("tsBrowser"));
  lvActions = TableWindow::NewList(tsBrowser, "lvActions", {{"Action", 9000}});
  lvConfigs = TableWindow::NewList(tsBrowser, "lvConfigs", {{"Configuration", 6600}, {"Lookahead", 4800}});
  lvPriorStates = TableWindow::NewList(tsBrowser, "lvPriorStates", {{"State Number", 3000}});
  for (QTreeWidget* list : {lvActions, lvConfigs, lvPriorStates}) list->setIconSize(QSize(16, 16));
  tsBrowser->addTab(lvActions, QStringLiteral("Actions"));
  tsBrowser->addTab(lvConfigs, QStringLiteral("Configurations"));
  tsBrowser->addTab(lvPriorStates, QStringLiteral("Prior States"));
  Arrange(tsBrowser, 75, 32);
  // Only the actions and the prior states have rows that lead to a state, so lvConfigs gets no
  // handler.
  connect(lvActions, &QTreeWidget::itemDoubleClicked, this, &frmLALRStateBrowser::ActionDoubleClicked);
  connect(lvPriorStates, &QTreeWidget::itemDoubleClicked, this, &frmLALRStateBrowser::PriorStateDoubleClicked);
  // Has to follow the creation of the tabs and lists, which ShowState and ApplyTablesFont use
  // without testing the pointers.
  RefreshControls();
}

std::int32_t frmLALRStateBrowser::StateCount() const {
  // The count comes from the engine's tables when the builder holds no LR states, whereas the
  // three loaders read only LRStateTable. In that case the title still names a state, but its
  // lists have no rows.
  return ViewRowBuilder::LALRStateCount(LRConstruction::LRStateTable(), ParserBase::GrammarTables());
}

void frmLALRStateBrowser::ShowState() {
  // Every change of state shows the actions first.
  tsBrowser->setCurrentIndex(0);
  if (Navigator().HasStates()) {
    SetTitle(QStringLiteral("LALR State %1").arg(CurrentState()));
    // All three lists are filled at each change of state, not when a tab is opened, so no tab can
    // show rows of an earlier state.
    lvLoadLRActions(lvActions, CurrentState());
    lvLoadLRConfigs(lvConfigs, CurrentState(), ViewRowBuilder::kConfigMarker);
    lvLoadLRPriorStates(lvPriorStates, CurrentState());
  } else {
    SetTitle(QStringLiteral("There are currently no LALR states"));
    for (QTreeWidget* list : {lvActions, lvConfigs, lvPriorStates}) Empty(list);
  }
}

void frmLALRStateBrowser::ApplyTablesFont() {
  for (QTreeWidget* list : {lvActions, lvConfigs, lvPriorStates}) TableWindow::ApplyTablesFont(list);
}

void frmLALRStateBrowser::lvLoadLRActions(QTreeWidget* grid, std::int32_t stateNumber) {
  // Keeps the list's signals quiet while its rows are replaced; the blocker's destructor restores
  // them on every way out, an exception included.
  const QSignalBlocker blocker(grid);
  ViewsShell::Guarded(u"BuilderUI", u"lvLoadLRActions", [&] {
    ViewRowList::Fill(grid, ViewRowBuilder::LALRActionRows(LRConstruction::LRStateTable(), stateNumber));
  });
}

// marker is only a view, so its text must live through the call; the constant kConfigMarker does.
void frmLALRStateBrowser::lvLoadLRConfigs(QTreeWidget* grid, std::int32_t stateNumber, std::u16string_view marker) {
  const QSignalBlocker blocker(grid);
  ViewsShell::Guarded(u"BuilderUI", u"lvLoadLRConfigs", [&] {
    ViewRowList::Fill(grid, ViewRowBuilder::LALRConfigRows(LRConstruction::LRStateTable(), stateNumber, marker));
  });
}

void frmLALRStateBrowser::lvLoadLRPriorStates(QTreeWidget* grid, std::int32_t stateNumber) {
  const QSignalBlocker blocker(grid);
  ViewsShell::Guarded(u"BuilderUI", u"lvLoadLRPriorStates", [&] {
    ViewRowList::Fill(grid, ViewRowBuilder::LALRPriorStateRows(LRConstruction::LRStateTable(), stateNumber));
  });
}

void frmLALRStateBrowser::ActionDoubleClicked() {
  ViewsShell::Quietly([&] {
    const ViewRowTag tag = ViewRowList::SelectedTag(lvActions);
    // Value is a state for a shift or a goto, but may be a rule for other actions. Without the
    // test on Code, a double-click on a reduction by rule 5 would open state 5, which has nothing
    // to do with it.
    if (tag.Tag == ViewTag::Action && (tag.Code == LRActionShift || tag.Code == LRActionGoto)) Jump(tag.Value);
  });
}

void frmLALRStateBrowser::PriorStateDoubleClicked() {
  ViewsShell::Quietly([&] {
    const ViewRowTag tag = ViewRowList::SelectedTag(lvPriorStates);
    if (tag.Tag == ViewTag::PriorState) Jump(tag.Value);
  });
}
