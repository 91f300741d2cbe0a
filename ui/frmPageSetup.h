#pragma once
// Page setup for printing the grammar: the print font, the margins in inches
// or centimetres and the line numbers, kept in BuilderUI's settings.

#include <QDialog>

class FontChooser;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmPageSetup : public QDialog {
  Q_OBJECT

 public:
  explicit frmPageSetup(QWidget* mainWindow);

  QGroupBox* fraFont = nullptr;
  FontChooser* Font = nullptr;  // cboFontName, cboFontSize, chkFontBold, lblPreview
  QComboBox* cboScale = nullptr;
  QLineEdit* txtMarginLeft = nullptr;
  QLineEdit* txtMarginRight = nullptr;
  QLineEdit* txtMarginTop = nullptr;
  QLineEdit* txtMarginBottom = nullptr;
  QCheckBox* chkLineNumbers = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void cmdOkClick();
  void MarginChanged(QLineEdit* box);
};

// The page setup, modal over the main window.
void ShowPageSetup(QWidget* mainWindow);
