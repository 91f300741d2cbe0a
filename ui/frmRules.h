#pragma once
// frmRules, the rule table window: every rule of the engine's rule table; a
// click on a column header sorts the list by that column's text.

#include <QWidget>

class QTreeWidget;

class frmRules : public QWidget {
  Q_OBJECT

 public:
  explicit frmRules(QWidget* parent = nullptr);

  void DisplayData();
  void RefreshControls();

  QTreeWidget* lvRules = nullptr;

 private:
  void LoadRules(QTreeWidget* list);
  void HeaderClicked(int column);

  int sortColumn_ = -1;  // -1 until a header is clicked
};
