#pragma once
// frmSets, the character set window: the grammar's own named sets with their
// characters.

#include <QWidget>

class QTreeWidget;

class frmSets : public QWidget {
  Q_OBJECT

 public:
  explicit frmSets(QWidget* parent = nullptr);

  void DisplayData();
  void RefreshControls();

  QTreeWidget* lvCharSets = nullptr;

 private:
  void LoadSets(QTreeWidget* list);
};
