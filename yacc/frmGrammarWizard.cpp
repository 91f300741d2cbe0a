/*
 * Builds the pages that ask about a new grammar and turns the answers into grammar text. The
 * constructor adds one frame per step, fills it with radio buttons and combo boxes, and sets the
 * defaults before it connects signals and shows the first step. Next walks the steps through the
 * base class; on the last one it reads the controls with CurrentChoices, stores the generated text
 * in the shared PendingGrammarText and accepts the dialog. Cancel empties that same text, so a
 * cancelled run leaves no grammar behind.
 */
#include "yacc/frmGrammarWizard.h"

#include <QButtonGroup>
#include <QLabel>

#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "yacc/ImportWizard.h"

namespace {

// The frame owns the button and the group makes it exclusive with its siblings. Rows are 28 pixels
// apart from y = 16, so row 2 sits at y = 72.
QRadioButton* Option(QWidget* frame, QButtonGroup* group, const char* name, const char* caption, int row) {
  auto* b = new QRadioButton(QString::fromUtf8(caption), frame);
  b->setObjectName(name);
  b->setGeometry(12, 16 + row * 28, 340, 24);
  group->addButton(b);
  return b;
}

}  // namespace

frmGrammarWizard::frmGrammarWizard(QWidget* parent)
    : WizardDialog("frmGrammarWizard", QStringLiteral("Create a New Grammar Wizard"), GrammarWizardSteps::kSteps,
                   &GrammarWizardSteps::StepTitle, &GrammarWizardSteps::StepDescription, parent) {
  // The order of these calls is the order of the steps: the introduction becomes step 0 and the
  // expressions step 4.
  AddStepFrame("fraStepIntroduction", false);
  QFrame* line = AddStepFrame("fraStepLineBased", true);
  QFrame* ids = AddStepFrame("fraStepIdentifiers", true);
  QFrame* strings = AddStepFrame("fraStepStrings", true);
  QFrame* exps = AddStepFrame("fraStepExpressions", true);

  auto* g1 = new QButtonGroup(line);
  optLineBasedYes = Option(line, g1, "optLineBasedYes", "Yes - The grammar is line based", 0);
  optLineBasedNo = Option(line, g1, "optLineBasedNo", "No - New line characters are just whitespace", 1);
  auto* g2 = new QButtonGroup(ids);
  optIDNone = Option(ids, g2, "optIDNone", "Do not automatically create identifiers", 0);
  optIDBasic = Option(ids, g2, "optIDBasic", "Create basic identifiers", 1);
  optIDStandard = Option(ids, g2, "optIDStandard", "Create standard identifiers - e.g. C++, Visual Basic", 2);
  optIDCOBOL = Option(ids, g2, "optIDCOBOL", "Create COBOL-style identifiers ", 3);
  auto* g3 = new QButtonGroup(strings);
  optStringsNone = Option(strings, g3, "optStringsNone", "No - Do not create string declarations", 0);
  optStringsYes = Option(strings, g3, "optStringsYes", "Yes - Create string declarations", 1);
  auto* lblDelimiter = new QLabel(QStringLiteral("String Delimiter"), strings);
  lblDelimiter->setGeometry(40, 80, 110, 22);
  cboStringDelimiter = new QComboBox(strings);
  cboStringDelimiter->setObjectName("cboStringDelimiter");
  cboStringDelimiter->setFont(FixedFont());
  cboStringDelimiter->setGeometry(160, 80, 90, 24);
  auto* lblEscape = new QLabel(QStringLiteral("Escape Character"), strings);
  lblEscape->setGeometry(40, 110, 110, 22);
  cboStringEscape = new QComboBox(strings);
  cboStringEscape->setObjectName("cboStringEscape");
  cboStringEscape->setGeometry(160, 110, 90, 24);
  auto* g4 = new QButtonGroup(exps);
  optExpNone = Option(exps, g4, "optExpNone", "Do not automatically create expressions", 0);
  optExpMathOnly = Option(exps, g4, "optExpMathOnly", "Create basic mathematical expressions", 1);
  optExpFull = Option(exps, g4, "optExpFull", "Create mathematical and comparison expressions", 2);

  // Form_Load
  cboStringDelimiter->addItems({QStringLiteral("\""), QStringLiteral("'")});
  // The item texts are themselves the values CurrentChoices passes on, so rewording one changes
  // what the generator receives.
  cboStringEscape->addItems({QtText::ToQString(GrammarWizard::kNoEscape), QStringLiteral("\\")});
  optLineBasedNo->setChecked(true);
  optIDStandard->setChecked(true);
  optStringsYes->setChecked(true);
  optExpNone->setChecked(true);
  cboStringDelimiter->setCurrentIndex(0);
  cboStringEscape->setCurrentIndex(0);
  // The two string options exclude each other, so this one button toggles on a change in either
  // direction and a single connection is enough.
  connect(optStringsNone, &QRadioButton::toggled, this, &frmGrammarWizard::StringsChanged);
  connect(cmdNext, &QPushButton::clicked, this, &frmGrammarWizard::Next);
  connect(cmdCancel, &QPushButton::clicked, this, &frmGrammarWizard::Cancel);
  // Must follow the creation of the controls, because it calls RefreshControls.
  ShowCurrentStep();
  SetEnabled(true);
}

// Unlike QWidget::setEnabled, this leaves the dialog itself enabled: it records the flag, which
// reject also consults, and lets RefreshControls apply it.
void frmGrammarWizard::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshControls();
}

GrammarWizard::Choices frmGrammarWizard::CurrentChoices() const {
  GrammarWizard::Choices c;
  c.LineBased = optLineBasedYes->isChecked();
  // Standard identifiers are the fallback when none of the other three buttons is checked.
  c.Identifiers = optIDNone->isChecked()    ? GrammarWizard::kIDNone
                  : optIDBasic->isChecked() ? GrammarWizard::kIDBasic
                  : optIDCOBOL->isChecked() ? GrammarWizard::kIDCOBOL
                                            : GrammarWizard::kIDStandard;
  c.Strings = optStringsYes->isChecked();
  // Delimiter and escape are filled in even when Strings is false.
  c.Delimiter = QtText::FromQString(cboStringDelimiter->currentText());
  c.Escape = QtText::FromQString(cboStringEscape->currentText());
  c.Expressions = optExpMathOnly->isChecked() ? GrammarWizard::kExpMathOnly
                  : optExpFull->isChecked()   ? GrammarWizard::kExpFull
                                              : GrammarWizard::kExpNone;
  return c;
}

void frmGrammarWizard::RefreshControls() {
  cmdCancel->setEnabled(enabled_);
  cmdNext->setEnabled(enabled_);
  cmdLast->setEnabled(enabled_ && step_ > 0);
  // Disabling a frame disables its children without losing their own state: combo boxes turned off
  // by StringsChanged stay off when the frame is enabled again.
  for (QFrame* f : frames_) f->setEnabled(enabled_);
}

void frmGrammarWizard::StringsChanged() {
  const bool on = optStringsYes->isChecked();
  cboStringDelimiter->setEnabled(on);
  cboStringEscape->setEnabled(on);
}

void frmGrammarWizard::Next() {
  // False means that the wizard only moved to another step; the rest runs on the last one.
  if (!NextStep()) return;
  {
    // The inner block ends the scope before accept, so the controls are enabled again when the
    // dialog closes.
    WizardDisabledScope disabled([this](bool on) { SetEnabled(on); });
    BuilderUI::State().PendingGrammarText = GrammarWizard::GenerateGrammar(CurrentChoices());
  }
  accept();
}

void frmGrammarWizard::Cancel() {
  BuilderUI::State().PendingGrammarText.clear();
  // Calls the QDialog version directly, since the inherited reject would call Cancel again without
  // end.
  QDialog::reject();
}
