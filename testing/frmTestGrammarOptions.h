#pragma once
// frmTestGrammarOptions ("Test Grammar Options"): the fixed dialog that sets
// how many times one test run recovers from an error by itself. The limit
// is TestGrammar's; OK is disabled while a run is in progress, so a new
// limit takes effect with the next run.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmTestGrammarOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmTestGrammarOptions(QWidget* parent = nullptr);

  void RefreshControls();

  QGroupBox* fraRecovery;
  QLabel* lblText;
  QLabel* lblPrompt;
  QComboBox* cboRecoveryLimit;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void cmdOK_Click();
};
