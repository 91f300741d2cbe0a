#pragma once
// frmError: the error window, one instance for the whole program, shown
// without waiting by the error reporter (through QtDialogs). Only its Close
// button closes it; closing it after a critical report ends the program
// (BuilderUI::ErrorWindowClosed).

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmError : public QDialog {
  Q_OBJECT

 public:
  explicit frmError(QWidget* parent = nullptr);

  // The Part's write-only properties.
  void SetCritical(bool critical) { critical_ = critical; }
  void SetErrorDescription(const QString& text);
  void SetMessage(const QString& text);
  bool Critical() const { return critical_; }

  // Centres the window on the screen and clears the critical flag: what the
  // window does when it is loaded.
  void Load();

  QLabel* lblErrDescription = nullptr;
  QPlainTextEdit* txtMessage = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void CloseWindow();

  bool critical_ = false;
  bool closing_ = false;
};
