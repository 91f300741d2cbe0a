#pragma once
// frmLog, the build log window: one row per entry of the build log, the
// description of the chosen entry below the list, and a double-click that
// goes to the grammar line or the state an entry is about.

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class LayoutFrame;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmLog : public QWidget {
  Q_OBJECT

 public:
  explicit frmLog(QWidget* parent = nullptr);

  // Reloads the list from the build log and enables the window.
  void DisplayData();
  // Enabling from the busy state, and the tables font.
  void RefreshControls();

  QCheckBox* chkShowDetails = nullptr;
  QToolBar* tbHelp = nullptr;
  QTreeWidget* lvLog = nullptr;
  QPlainTextEdit* txtDescription = nullptr;
  LayoutFrame* Layout = nullptr;

 private:
  void LoadLog();
  void EnableControls(bool enabled);
  void ShowDetailsClicked();
  void LogClicked();
  void LogDoubleClicked();
  void HelpClicked();

  bool controlsEnabled_ = false;
};
