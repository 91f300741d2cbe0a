#pragma once
// The YACC / Bison import wizard: introduction, the file, the renaming of
// rule names and the layout style; Finish imports the file and leaves the
// grammar text (or a comment on the failure) in PendingGrammarText.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "yacc/qt/WizardDialog.h"

class frmImportYACC : public WizardDialog {
  Q_OBJECT

 public:
  explicit frmImportYACC(QWidget* parent = nullptr);

  void EnableControls(bool enabled);

  QLineEdit* txtYACCFile = nullptr;
  QPushButton* cmdBrowse = nullptr;
  QCheckBox* chkConvertUnderscores = nullptr;
  QCheckBox* chkConvertCaseChanges = nullptr;
  QRadioButton* optStyleUniformIndentation = nullptr;
  QRadioButton* optStyleNameIndentation = nullptr;

 protected:
  void RefreshControls() override;
  void Cancel() override;

 private:
  void Browse();
  void Next();
  void RunImport();

  QFrame* fraStepStyle_ = nullptr;
};
