#pragma once
// The about box: the product's name, version and credit, and a few words
// about the program.

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;
class QTextEdit;
class QWidget;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* mainWindow);

  QLabel* imgMe = nullptr;
  QLabel* lblApplicationName = nullptr;
  QLabel* lblApplicationInfo = nullptr;
  QTextEdit* txtAbout = nullptr;
  QFrame* Line1 = nullptr;
  QWidget* picFooter = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the about box modally over the main window; failures are passed over.
void ShowAbout(QWidget* mainWindow);
