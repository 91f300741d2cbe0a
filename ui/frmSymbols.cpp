#include "ui/frmSymbols.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/VORNParser.h"
#include "shell/qt/QtText.h"
#include "ui/ViewRows.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewRowList.h"

namespace {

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
  TabSymbols->setMinimumHeight(100);

  lfUsage = new QWidget(this);
  lfUsage->setObjectName(QStringLiteral("lfUsage"));
  lblUsage = new QLabel(lfUsage);
  lblUsage->setObjectName(QStringLiteral("lblUsage"));
  lblUsage->setTextFormat(Qt::PlainText);
  QFont usageFont(QStringLiteral("Courier New"));
  usageFont.setPointSizeF(8.25);
  usageFont.setStyleHint(QFont::TypeWriter);
  lblUsage->setFont(usageFont);
  lblUsage->setFixedHeight(32);
  lvRules = TableWindow::NewList(lfUsage, "lvRules", {{"Index", 2646}, {"Name", 3528}, {"::=", 882}, {"Definition", 10583}});
  TableWindow::CentreColumn(lvRules, kDefinedAs);
  lvRules->setMinimumHeight(50);
  auto* usage = new QVBoxLayout(lfUsage);
  usage->setContentsMargins(0, 0, 0, 0);
  usage->setSpacing(4);
  usage->addWidget(lblUsage);
  usage->addWidget(lvRules, 1);
  lfUsage->setMinimumHeight(100);

  // The boundary between the tabs and the usage area can be dragged.
  lfMain = new QSplitter(Qt::Vertical, this);
  lfMain->setObjectName(QStringLiteral("lfMain"));
  lfMain->setChildrenCollapsible(false);
  lfMain->addWidget(TabSymbols);
  lfMain->addWidget(lfUsage);
  lfMain->setStretchFactor(0, 3);
  lfMain->setStretchFactor(1, 2);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->addWidget(lfMain);

  connect(lvTerminals, &QTreeWidget::itemClicked, this, &frmSymbols::SymbolClicked);
  connect(lvNonterminals, &QTreeWidget::itemClicked, this, &frmSymbols::SymbolClicked);
  ClearUsage();
  RefreshControls();
}

void frmSymbols::DisplayData() {
  LoadNonterminals(lvNonterminals);
  LoadTerminals(lvTerminals);
  ClearUsage();
}

void frmSymbols::RefreshControls() {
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
  const ViewRowTag tag = ViewRowList::TagOf(item);
  if (tag.Tag == ViewTag::Symbol) ShowUsage(tag.Value);
}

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
  TableWindow::CentreColumn(list, kDefinedAs);
}
