#pragma once
// frmParameters, the parameter window: the grammar parameters that have a
// value.

#include <QWidget>

class QTreeWidget;

class frmParameters : public QWidget {
  Q_OBJECT

 public:
  explicit frmParameters(QWidget* parent = nullptr);

  void DisplayData();
  void RefreshControls();

  QTreeWidget* lvParameters = nullptr;

 private:
  void LoadParameters(QTreeWidget* list);
};
