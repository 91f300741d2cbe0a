/*
 * Shows the page settings in a modal dialog and stores them when OK is pressed. The constructor
 * fills the controls from BuilderUI's state, MarginChanged checks each margin box as its text
 * changes, and cmdOkClick reads all controls back and ends the dialog. Cancel leaves the state as
 * it was, since nothing is written before OK. ShowPageSetup owns the dialog and waits until it is
 * finished.
 */
#include "ui/frmPageSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "ui/PrinterControl.h"
#include "ui/qt/FontChooser.h"
#include "ui/qt/WindowRoutines.h"

namespace {

// Six significant digits hide the noise of widening a float: 0.7f becomes 0.699999988 as a double
// and is shown as "0.7". QString::number always writes a decimal point, whatever the user's
// locale.
QString MarginText(float margin) { return QString::number(static_cast<double>(margin), 'g', 6); }

// Converts what the box holds at the moment of the call. MarginChanged has by then put "0" in
// place of text it refused.
float MarginValue(const QLineEdit* box) {
  return static_cast<float>(Text::LeadingNumber(QtText::FromQString(box->text())));
}

}  // namespace

frmPageSetup::frmPageSetup(QWidget* mainWindow) : QDialog(mainWindow) {
  // Busy lasts for the constructor alone and is over before ShowPageSetup runs the dialog.
  BuilderUI::BusyScope busy;
  setObjectName(QStringLiteral("frmPageSetup"));
  setWindowTitle(QStringLiteral("Page Setup"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  fraFont = new QGroupBox(QStringLiteral("Font"), this);
  fraFont->setObjectName(QStringLiteral("fraFont"));
  Font = new FontChooser(fraFont, QStringLiteral("cboFontName"), QStringLiteral("cboFontSize"),
                         QStringLiteral("chkFontBold"), QStringLiteral("lblPreview"),
                         QStringLiteral("<S> ::= print <E>"));

  auto* fraMargins = new QGroupBox(QStringLiteral("Margins"), this);
  fraMargins->setObjectName(QStringLiteral("fraMargins"));
  cboScale = new QComboBox(fraMargins);
  cboScale->setObjectName(QStringLiteral("cboScale"));
  // Order and wording both matter: the constructor selects by index (0 inches, 1 centimetres),
  // while cmdOkClick compares the text "Centimeters".
  cboScale->addItems({QStringLiteral("Inches"), QStringLiteral("Centimeters")});
  auto margin = [&](const char* name) {
    auto* box = new QLineEdit(fraMargins);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(80);
    return box;
  };
  txtMarginLeft = margin("txtMarginLeft");
  txtMarginRight = margin("txtMarginRight");
  txtMarginTop = margin("txtMarginTop");
  txtMarginBottom = margin("txtMarginBottom");
  auto* marginLayout = new QFormLayout(fraMargins);
  marginLayout->addRow(QStringLiteral("Scale:"), cboScale);
  marginLayout->addRow(QStringLiteral("Left:"), txtMarginLeft);
  marginLayout->addRow(QStringLiteral("Right:"), txtMarginRight);
  marginLayout->addRow(QStringLiteral("Top:"), txtMarginTop);
  marginLayout->addRow(QStringLiteral("Bottom:"), txtMarginBottom);

  auto* fraOptions = new QGroupBox(QStringLiteral("Options"), this);
  fraOptions->setObjectName(QStringLiteral("fraOptions"));
  chkLineNumbers = new QCheckBox(QStringLiteral("Print Line Numbers"), fraOptions);
  chkLineNumbers->setObjectName(QStringLiteral("chkLineNumbers"));
  auto* optionsLayout = new QVBoxLayout(fraOptions);
  optionsLayout->addWidget(chkLineNumbers);

  cmdOk = new QPushButton(QStringLiteral("OK"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* right = new QVBoxLayout;
  right->addWidget(fraMargins);
  right->addWidget(fraOptions);
  auto* top = new QHBoxLayout;
  top->addWidget(fraFont, 1);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  const BuilderUI::UIState& s = BuilderUI::State();
  Font->Show(s.PageFontName, s.PageFontSize, s.PageFontBold);
  // Any stored scale other than exactly "cm" is shown as inches.
  cboScale->setCurrentIndex(s.PageScale == u"cm" ? 1 : 0);
  txtMarginLeft->setText(MarginText(s.PageMarginLeft));
  txtMarginRight->setText(MarginText(s.PageMarginRight));
  txtMarginTop->setText(MarginText(s.PageMarginTop));
  txtMarginBottom->setText(MarginText(s.PageMarginBottom));
  chkLineNumbers->setChecked(s.PageLineNumbers);

  // Connected after the boxes are filled, so loading the stored margins does not run the check or
  // raise its message.
  for (QLineEdit* box : {txtMarginLeft, txtMarginRight, txtMarginTop, txtMarginBottom}) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { MarginChanged(box); });
  }
  connect(cmdOk, &QPushButton::clicked, this, &frmPageSetup::cmdOkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Ties the dialog to its layout's size hint, so it cannot be resized by hand and follows its
  // contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Runs on every change of the text, thus at each keystroke and not just when the box is left.
void frmPageSetup::MarginChanged(QLineEdit* box) {
  if (PrinterControl::MarginTextValid(QtText::FromQString(box->text()))) return;
  BuilderUI::Dialogs().ShowMessage(
      BuilderUI::MessageRequest{u"Invalid margin size", u"", BuilderUI::MessageIconCritical, BuilderUI::MessageButtonsOK});
  // setText emits textChanged again, so this method is entered a second time with "0". It must be
  // a text that MarginTextValid accepts, or the message would come back without end.
  box->setText(QStringLiteral("0"));
}

void frmPageSetup::cmdOkClick() {
  BuilderUI::UIState& s = BuilderUI::State();
  s.PageFontName = Font->Name(s.PageFontName);
  s.PageFontSize = Font->Size();
  s.PageFontBold = Font->Bold();
  // Margins are stored as bare numbers beside their scale, with no conversion: 1.5 typed under
  // Centimeters is kept as 1.5 and "cm".
  s.PageScale = cboScale->currentText() == QStringLiteral("Centimeters") ? u"cm" : u"in";
  s.PageMarginLeft = MarginValue(txtMarginLeft);
  s.PageMarginRight = MarginValue(txtMarginRight);
  s.PageMarginTop = MarginValue(txtMarginTop);
  s.PageMarginBottom = MarginValue(txtMarginBottom);
  s.PageLineNumbers = chkLineNumbers->isChecked();
  accept();
}

void ShowPageSetup(QWidget* mainWindow) {
  BuilderUI::RunGuarded(u"frmPageSetup", u"Form_Load", false, [&] {
    // The dialog lives on the stack while exec() blocks. It must not be given WA_DeleteOnClose as
    // the options dialog is, because Qt would then delete an object it did not allocate.
    frmPageSetup dialog(mainWindow);
    BuilderUI::CenterInMDI(&dialog, mainWindow);
    dialog.exec();
  });
}
