#pragma once
// frmSymbols, the symbol table window: the terminals and the nonterminals on
// two tabs and, below them, the rules that use the symbol last clicked.

#include <QWidget>

class QLabel;
class LayoutFrame;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmSymbols : public QWidget {
  Q_OBJECT

 public:
  explicit frmSymbols(QWidget* parent = nullptr);

  void DisplayData();
  void RefreshControls();

  QTabWidget* TabSymbols = nullptr;
  QTreeWidget* lvTerminals = nullptr;
  QTreeWidget* lvNonterminals = nullptr;
  QLabel* lblUsage = nullptr;
  QTreeWidget* lvRules = nullptr;
  LayoutFrame* lfMain = nullptr;
  LayoutFrame* lfUsage = nullptr;

 private:
  void ShowUsage(std::int32_t index);
  void ClearUsage();
  void LoadUsageRules(QTreeWidget* list, std::int32_t index);
  void LoadTerminals(QTreeWidget* list);
  void LoadNonterminals(QTreeWidget* list);
  void SymbolClicked(QTreeWidgetItem* item);
};
