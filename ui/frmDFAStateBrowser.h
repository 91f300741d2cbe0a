#pragma once
// frmDFAStateBrowser: one state of the tokenizer's automaton at a time, its
// edges with their characters and the terminals it accepts; a double-click
// on an edge follows it.

#include "ui/qt/StateBrowser.h"

class QTreeWidget;
class QTreeWidgetItem;

class frmDFAStateBrowser : public StateBrowser {
  Q_OBJECT

 public:
  explicit frmDFAStateBrowser(QWidget* parent = nullptr);

  QTreeWidget* lvDFAState = nullptr;

 protected:
  std::int32_t StateCount() const override;
  void ShowState() override;
  void ApplyTablesFont() override;

 private:
  void lvLoadDFA(QTreeWidget* grid, std::int32_t stateNumber);
  void EdgeDoubleClicked();
};
