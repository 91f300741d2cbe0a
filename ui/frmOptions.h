#pragma once
// The options dialog: the fonts of the grammar editor, the table windows and
// the test window, each with a preview, and the reset of the recent-files
// list. It works on BuilderUI's settings; they reach the settings file when
// the main window unloads.

#include <QDialog>

class FontChooser;
class QPushButton;
class QTabWidget;
class QWidget;

class frmOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptions(QWidget* mainWindow);

  QTabWidget* tsMain = nullptr;
  QWidget* fraEditor = nullptr;
  QWidget* fraTables = nullptr;
  QWidget* fraTest = nullptr;
  QWidget* fraReset = nullptr;
  FontChooser* Editor = nullptr;  // cboEditorFontName, cboEditorFontSize, chkEditorFontBold, lblEditorPreview
  FontChooser* Tables = nullptr;  // cboTableFontName, ...
  FontChooser* Test = nullptr;    // cboTestFontName, ...
  QPushButton* cmdResetMRU = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void cmdOkClick();
  void cmdResetMRUClick();
};

// The options dialog over the main window, without waiting; an open one is
// brought to the front.
void ShowOptions(QWidget* mainWindow);
