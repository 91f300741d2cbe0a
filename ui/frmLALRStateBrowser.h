#pragma once
// frmLALRStateBrowser: one state of the LALR(1) construction at a time, on
// three tabs: its actions, its configurations and the states that lead into
// it. A double-click on a shift or goto, or on a prior state, goes there.

#include "ui/qt/StateBrowser.h"

class QTabWidget;
class QTreeWidget;

class frmLALRStateBrowser : public StateBrowser {
  Q_OBJECT

 public:
  explicit frmLALRStateBrowser(QWidget* parent = nullptr);

  QTabWidget* tsBrowser = nullptr;
  QTreeWidget* lvActions = nullptr;
  QTreeWidget* lvConfigs = nullptr;
  QTreeWidget* lvPriorStates = nullptr;

 protected:
  std::int32_t StateCount() const override;
  void ShowState() override;
  void ApplyTablesFont() override;

 private:
  void lvLoadLRActions(QTreeWidget* grid, std::int32_t stateNumber);
  void lvLoadLRConfigs(QTreeWidget* grid, std::int32_t stateNumber, std::u16string_view marker);
  void lvLoadLRPriorStates(QTreeWidget* grid, std::int32_t stateNumber);
  void ActionDoubleClicked();
  void PriorStateDoubleClicked();
};
