#pragma once
// The new-grammar wizard: is the language line based, which identifiers,
// which strings, which expressions; Finish leaves the starter grammar in
// PendingGrammarText.

#include <QComboBox>
#include <QRadioButton>

#include "yacc/GrammarWizard.h"
#include "yacc/qt/WizardDialog.h"

class frmGrammarWizard : public WizardDialog {
  Q_OBJECT

 public:
  explicit frmGrammarWizard(QWidget* parent = nullptr);

  void SetEnabled(bool enabled);
  // The choices the controls show.
  GrammarWizard::Choices CurrentChoices() const;

  QRadioButton* optLineBasedYes = nullptr;
  QRadioButton* optLineBasedNo = nullptr;
  QRadioButton* optIDNone = nullptr;
  QRadioButton* optIDBasic = nullptr;
  QRadioButton* optIDStandard = nullptr;
  QRadioButton* optIDCOBOL = nullptr;
  QRadioButton* optStringsNone = nullptr;
  QRadioButton* optStringsYes = nullptr;
  QComboBox* cboStringDelimiter = nullptr;
  QComboBox* cboStringEscape = nullptr;
  QRadioButton* optExpNone = nullptr;
  QRadioButton* optExpMathOnly = nullptr;
  QRadioButton* optExpFull = nullptr;

 protected:
  void RefreshControls() override;
  void Cancel() override;

 private:
  void StringsChanged();
  void Next();
};
