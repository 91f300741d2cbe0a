/*
 * Shows the grammar's symbols on two tabs, with an area below for the rules that use the symbol
 * clicked. DisplayData reloads both symbol lists from the parser's tables and empties the usage
 * area. A click goes through SymbolClicked to ShowUsage, which uses the symbol index carried in
 * the row's tag to fill the rule list and its caption.
 */
#include "ui/frmSymbols.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "engine/VORNParser.h"
#include "shell/qt/QtText.h"
#include "ui/ViewRows.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"
#include "ui/qt/ViewsShell.h"
#include "ui/qt/WindowRoutines.h"

namespace {

// Position of "::=" in lvRules, counting from 0: Index, Name, "::=", Definition. It has to follow
// any change to that list's columns.
constexpr int kDefinedAs = 2;

}  // namespace

frmSymbols::frmSymbols(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmSymbols"));
  setWindowTitle(QStringLiteral("Symbol Table"));

  TabSymbols = new QTabWidget(this);
  TabSymbols->setObjectName(QStringLiteral("TabSymbols"));
  lvTerminals = TableWindow::NewList(TabSymbols, "lvTerminals", {{"Index", 2646}, {"Terminal", 8819}});
  lvNonterminals = TableWindow::NewList(TabSymbols, "lvNonterminals", {{"Index", 2646}, {"Nonterminal", 8819}});
  TabSymbols->addTab(lvTerminals, QStringLiteral("Terminals"));
  TabSymbols->addTab(lvNonterminals, QStringLiteral("Nonterminals"));

  lfUsage = new LayoutFrame(this, LayoutProperties::SymbolsUsage());
  lfUsage->setObjectName(QStringLiteral("lfUsage"));
  lblUsage = new QLabel(lfUsage);
  lblUsage->setObjectName(QStringLiteral("lblUsage"));
  // Nonterminals are written like <E>, which Qt's automatic format detection could take for markup
  // and not display.
  lblUsage->setTextFormat(Qt::PlainText);
  lblUsage->setFont(BuilderUI::SmallFont(QStringLiteral("Courier New")));
  lblUsage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lvRules = TableWindow::NewList(lfUsage, "lvRules", {{"Index", 2646}, {"Name", 3528}, {"::=", 882}, {"Definition", 10583}});
  TableWindow::CentreColumn(lvRules, kDefinedAs);
  lfUsage->AddColumn(LayoutMeasure::Fill);
  lfUsage->AddRow(LayoutMeasure::Fixed, 32 * 15);
  lfUsage->AddRow(LayoutMeasure::Fill, 0, false, 50 * 15);
  lfUsage->Link(lblUsage, 0, 0);
  lfUsage->Link(lvRules, 1, 0);
  lfUsage->SetPadding(60);
  lfUsage->SetMargin(0);

  // The boundary between the tabs and the usage area can be dragged.
  lfMain = new LayoutFrame(this);
  lfMain->setObjectName(QStringLiteral("lfMain"));
  lfMain->AddColumn(LayoutMeasure::Fill);
  lfMain->AddRow(LayoutMeasure::Fill, 0, true, 100 * 15);
  lfMain->AddRow(LayoutMeasure::Percent, 40, true, 100 * 15);
  lfMain->Link(TabSymbols, 0, 0);
  lfMain->Link(lfUsage, 1, 0);
  lfMain->SetPadding(240);
  lfMain->SetMargin(120);
  lfMain->SetResizeLines(true);
  TableWindow::CoverWindow(this, lfMain);

  // One handler serves both lists, because the row's tag tells it which symbol was meant.
  connect(lvTerminals, &QTreeWidget::itemClicked, this, &frmSymbols::SymbolClicked);
  connect(lvNonterminals, &QTreeWidget::itemClicked, this, &frmSymbols::SymbolClicked);
  // Needs lblUsage and lvRules, so it can run only after both have been created.
  ClearUsage();
  RefreshControls();
}

void frmSymbols::DisplayData() {
  LoadNonterminals(lvNonterminals);
  LoadTerminals(lvTerminals);
  // The usage shown belongs to a symbol of the tables as they were before; its index may mean
  // another symbol now, so the area returns to its prompt.
  ClearUsage();
}

void frmSymbols::RefreshControls() {
  // lblUsage is left out and keeps the Courier New font given to it in the constructor.
  for (QTreeWidget* list : {lvTerminals, lvNonterminals, lvRules}) TableWindow::ApplyTablesFont(list);
}

void frmSymbols::LoadTerminals(QTreeWidget* list) {
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::SymbolRows(ParserBase::GrammarTables(), SymbolKindTerminal));
}

void frmSymbols::LoadNonterminals(QTreeWidget* list) {
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::SymbolRows(ParserBase::GrammarTables(), SymbolKindNonterminal));
}

void frmSymbols::SymbolClicked(QTreeWidgetItem* item) {
  ViewsShell::Guarded(u"frmSymbols", u"ItemClick", [&] {
    const ViewRowTag tag = ViewRowList::TagOf(item);
    // Rows with another kind of tag are ignored, since their value would not be a symbol index.
    if (tag.Tag == ViewTag::Symbol) ShowUsage(tag.Value);
  });
}

// The index refers to the symbol table, not to the row's position in its tab; each tab lists just
// one kind of symbol, so the two can differ.
void frmSymbols::ShowUsage(std::int32_t index) {
  LoadUsageRules(lvRules, index);
  lblUsage->setText(QtText::ToQString(ViewRowBuilder::UsageCaption(ParserBase::GrammarTables(), index)));
}

void frmSymbols::ClearUsage() {
  lblUsage->setText(QStringLiteral("Rules that use the selected symbol"));
  BuilderUI::ListViewClear(lvRules);
  BuilderUI::ListViewDeselectAll(lvRules);
}

void frmSymbols::LoadUsageRules(QTreeWidget* list, std::int32_t index) {
  const QSignalBlocker blocker(list);
  ViewRowList::Fill(list, ViewRowBuilder::UsageRuleRows(ParserBase::GrammarTables(), index));
  // The constructor centred this column while the list was empty; it is done again here with the
  // new rows in place.
  TableWindow::CentreColumn(list, kDefinedAs);
}
