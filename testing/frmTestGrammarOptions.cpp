/*
 * Lets the user choose the recovery limit that TestGrammar holds. The constructor lays out the
 * fixed dialog and fills the list from TestGrammar's range and current limit. Only the OK button
 * writes a value back, and not while a test is running; Cancel just closes.
 */
#include "testing/frmTestGrammarOptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "testing/TestGrammar.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr char16_t kModule[] = u"frmTestGrammarOptions";

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text keeps Qt from guessing that a caption is rich text and interpreting its characters
  // as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

frmTestGrammarOptions::frmTestGrammarOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTestGrammarOptions"));
  setWindowTitle(QStringLiteral("Test Grammar Options"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Sizes are written in units of a fifteenth of a pixel, which makes the dialog 360 by 260
  // pixels. The group box at 120 with width 5160 ends at 5280, leaving the same margin of 120 on
  // the right.
  setFixedSize(5400 / 15, 3900 / 15);

  fraRecovery = new QGroupBox(QStringLiteral("Auto Recovery Limit"), this);
  fraRecovery->setObjectName(QStringLiteral("fraRecovery"));
  BuilderUI::MoveControl(fraRecovery, 120, 60, 5160, 3000);
  lblText = MakeLabel(fraRecovery, "lblText", QString());
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BuilderUI::MoveControl(lblText, 180, 330, 4800, 1860);
  // The range is fixed text here, while the list below runs to kMaxRecoveryLimit; a change of that
  // constant needs a change of this prompt.
  lblPrompt = MakeLabel(fraRecovery, "lblPrompt", QStringLiteral("Please enter a number from 0 to 10:"));
  BuilderUI::MoveControl(lblPrompt, 180, 2400, 3300, 330);
  cboRecoveryLimit = new QComboBox(fraRecovery);
  cboRecoveryLimit->setObjectName(QStringLiteral("cboRecoveryLimit"));
  cboRecoveryLimit->setEditable(true);
  // The user may type a value, but pressing Enter does not add it to the list.
  cboRecoveryLimit->setInsertPolicy(QComboBox::NoInsert);
  BuilderUI::MoveControl(cboRecoveryLimit, 3600, 2340, 1200, 360);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  BuilderUI::MoveControl(cmdOK, 2520, 3240, 1275, 405);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  BuilderUI::MoveControl(cmdCancel, 3960, 3240, 1275, 405);

  connect(cmdOK, &QPushButton::clicked, this, &frmTestGrammarOptions::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  BuilderUI::RunGuarded(kModule, u"Form_Load", false, [&] {
    lblText->setText(QtText::CoreToEditor(
        u"Please enter the maximum number of times that the Test Window will recover from a syntax error or "
        u"lexical error.\r\n\r\nIn the case of a syntax error, one of the expected tokens is pushed onto the front "
        u"of the input. For lexical errors, the error token is popped from the input."));
    // The upper bound is included, so a limit of 10 would give eleven entries, 0 to 10.
    for (int i = 0; i <= TestGrammar::kMaxRecoveryLimit; ++i) cboRecoveryLimit->addItem(QString::number(i));
    BuilderUI::SetComboText(cboRecoveryLimit, QString::number(TestGrammar::RecoveryLimit()), QStringLiteral("0"));
    if (parent) BuilderUI::CenterInMDI(this, parent);
    RefreshControls();
  });
}

// Reads TestRunning at the moment of the call; it must be called again for the button to follow a
// later change.
void frmTestGrammarOptions::RefreshControls() { cmdOK->setEnabled(!BuilderUI::State().TestRunning); }

void frmTestGrammarOptions::cmdOK_Click() {
  BuilderUI::RunGuarded(kModule, u"cmdOK_Click", false, [&] {
    // Checks again at the click, as the button shows only the state at the last refresh. This
    // return leaves just the lambda, so the dialog still closes and the limit stays as it was.
    if (BuilderUI::State().TestRunning) return;
    // The box is editable, so its text may be anything; RecoveryLimitFromText turns it into the
    // number to store.
    TestGrammar::SetRecoveryLimit(TestGrammar::RecoveryLimitFromText(QtText::FromQString(cboRecoveryLimit->currentText())));
  });
  accept();
}
