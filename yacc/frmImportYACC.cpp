/*
 * Collects a file name, two naming options and a layout style over four steps, then hands them to
 * ImportWizard::ImportFile. RefreshControls is the single place that derives the state of the
 * buttons and the cursor from enabled_, the current step and the file name; it runs on step
 * changes, on edits of the name and whenever EnableControls changes the flag. Browse and the final
 * import hold the wizard disabled while they run.
 */
#include "yacc/frmImportYACC.h"

#include <QApplication>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/qt/QtText.h"
#include "yacc/ImportWizard.h"

namespace {

// Gives a new control its parent, which then owns it, and returns it with its own type so that
// creation and assignment fit in one expression.
template <class T>
T* Control(QWidget* parent, const char* name, T* control) {
  control->setParent(parent);
  control->setObjectName(name);
  return control;
}

}  // namespace

frmImportYACC::frmImportYACC(QWidget* parent)
    : WizardDialog("frmImportYACC", QStringLiteral("Import a YACC / Bison Grammar"), ImportWizard::kSteps,
                   &ImportWizard::StepTitle, &ImportWizard::StepDescription, parent) {
  AddStepFrame("fraStepIntroduction", false);
  QFrame* source = AddStepFrame("fraStepSource", true);
  QFrame* names = AddStepFrame("fraStepRuleNames", true);
  fraStepStyle_ = AddStepFrame("fraStepStyle", true);

  txtYACCFile = Control(source, "txtYACCFile", new QLineEdit);
  txtYACCFile->setFont(FixedFont());
  txtYACCFile->setGeometry(12, 40, 256, 24);
  cmdBrowse = Control(source, "cmdBrowse", new QPushButton(QStringLiteral("Browse")));
  cmdBrowse->setGeometry(276, 39, 74, 26);
  // A push button in a dialog is auto-default unless told otherwise, and Enter in the file field
  // could then press Browse.
  cmdBrowse->setAutoDefault(false);

  chkConvertUnderscores = Control(names, "chkConvertUnderscores", new QCheckBox(QStringLiteral("Convert underscores to spaces")));
  chkConvertUnderscores->setGeometry(12, 24, 330, 24);
  chkConvertCaseChanges =
      Control(names, "chkConvertCaseChanges", new QCheckBox(QStringLiteral("Insert a space when the typecase changes")));
  chkConvertCaseChanges->setGeometry(12, 54, 330, 24);

  optStyleUniformIndentation = Control(fraStepStyle_, "optStyleUniformIndentation",
                                       new QRadioButton(QStringLiteral("All rules have a uniform indentation")));
  optStyleUniformIndentation->setGeometry(12, 24, 340, 24);
  optStyleNameIndentation = Control(fraStepStyle_, "optStyleNameIndentation",
                                    new QRadioButton(QStringLiteral("Indentation is based on the width of the rule's name")));
  optStyleNameIndentation->setGeometry(12, 54, 340, 24);

  // Form_Load
  optStyleUniformIndentation->setChecked(true);
  chkConvertUnderscores->setChecked(true);
  chkConvertCaseChanges->setChecked(true);
  // Connected once every control exists, because RefreshControls uses the style frame and the file
  // field without null checks.
  connect(txtYACCFile, &QLineEdit::textChanged, this, &frmImportYACC::RefreshControls);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmImportYACC::Browse);
  connect(cmdNext, &QPushButton::clicked, this, &frmImportYACC::Next);
  connect(cmdCancel, &QPushButton::clicked, this, &frmImportYACC::Cancel);
  ShowCurrentStep();
  EnableControls(true);
}

void frmImportYACC::EnableControls(bool enabled) {
  enabled_ = enabled;
  RefreshControls();
}

void frmImportYACC::RefreshControls() {
  const bool e = enabled_;
  fraStepStyle_->setEnabled(e);
  cmdCancel->setEnabled(e);
  cmdBrowse->setEnabled(e);
  cmdLast->setEnabled(e && step_ > 0);
  const bool noFile = Text::Trim(QtText::FromQString(txtYACCFile->text())).empty();
  // Step 1 is the file page. With a blank name Next is off there but still on at step 0, so the
  // introduction can be left.
  cmdNext->setEnabled(e && !(step_ == 1 && noFile));
  if (e) {
    unsetCursor();
  } else {
    setCursor(Qt::WaitCursor);
  }
}

void frmImportYACC::Browse() {
  WizardDisabledScope disabled([this](bool on) { EnableControls(on); });
  FileDialog::Request request;
  request.DefaultExt = u"y";
  request.Filter = u"YACC / Bison Grammar|*.y;*.yacc|All Files|*.*";
  request.FileName = u"";
  request.Title = u"Please select the YACC / Bison file";
  request.Owner = this;
  // Setting the text can trigger RefreshControls while the wizard is still disabled; Next gets its
  // final state when the scope ends and refreshes once more.
  txtYACCFile->setText(QtText::ToQString(FileDialog::ShowOpen(request)));
}

void frmImportYACC::Next() {
  if (!NextStep()) return;
  // Checked again before importing; a blank name shows the message and leaves the wizard open on
  // its last step.
  if (Text::Trim(QtText::FromQString(txtYACCFile->text())).empty()) {
    BuilderUI::MessageRequest box;
    box.Text = u"Please select a YACC file";
    box.Icon = BuilderUI::MessageIconInformation;
    BuilderUI::Dialogs().ShowMessage(box);
    return;
  }
  {
    WizardDisabledScope disabled([this](bool on) { EnableControls(on); });
    RunImport();
  }
  accept();
}

void frmImportYACC::RunImport() {
  // Style 0 is uniform indentation, 1 is indentation by the width of the rule's name.
  const std::int32_t style = optStyleUniformIndentation->isChecked() ? 0 : 1;
  ImportWizard::ImportFile(QtText::FromQString(txtYACCFile->text()), style, chkConvertUnderscores->isChecked(),
                           chkConvertCaseChanges->isChecked());
}

void frmImportYACC::Cancel() {
  BuilderUI::State().PendingGrammarText.clear();
  // Bypasses WizardDialog::reject, which would lead straight back here.
  QDialog::reject();
}
