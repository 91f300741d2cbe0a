/*
 * Builds the font controls and keeps a preview label in step with them. Picking a name or size, or
 * clicking Bold, calls Preview directly, while a change of the size text goes through SizeChanged,
 * which refuses a bad size first. The controls themselves hold the choice: Show writes it, and
 * Name, Size and Bold read it back.
 */
#include "ui/qt/FontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "ui/PrinterControl.h"
#include "ui/qt/WindowRoutines.h"

// The frame is the parent of this object and its controls, so they are deleted with it. It must
// not have a layout yet, because the grid is installed as its layout.
FontChooser::FontChooser(QWidget* frame, const QString& nameList, const QString& sizeBox, const QString& boldBox,
                         const QString& preview, const QString& previewText)
    : QObject(frame) {
  NameList = new QComboBox(frame);
  NameList->setObjectName(nameList);
  NameList->setEditable(false);
  SizeBox = new QComboBox(frame);
  SizeBox->setObjectName(sizeBox);
  SizeBox->setEditable(true);
  // Without NoInsert, pressing Enter would add the typed size to the list.
  SizeBox->setInsertPolicy(QComboBox::NoInsert);
  SizeBox->setCompleter(nullptr);  // the text is checked as typed, never completed
  BoldBox = new QCheckBox(QStringLiteral("Bold"), frame);
  BoldBox->setObjectName(boldBox);

  PreviewBox = new QFrame(frame);
  PreviewBox->setFrameShape(QFrame::StyledPanel);
  // The white Window colour set below is painted only because the frame fills its own background.
  PreviewBox->setAutoFillBackground(true);
  QPalette white = PreviewBox->palette();
  white.setColor(QPalette::Window, Qt::white);
  PreviewBox->setPalette(white);
  PreviewBox->setMinimumHeight(70);
  PreviewLabel = new QLabel(previewText, PreviewBox);
  PreviewLabel->setObjectName(preview);
  PreviewLabel->setTextFormat(Qt::PlainText);
  PreviewLabel->setAlignment(Qt::AlignCenter);
  auto* previewLayout = new QGridLayout(PreviewBox);
  previewLayout->addWidget(PreviewLabel, 0, 0);

  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Font:"), frame), 0, 0);
  grid->addWidget(NameList, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Size:"), frame), 1, 0);
  grid->addWidget(SizeBox, 1, 1);
  grid->addWidget(BoldBox, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Preview:"), frame), 2, 0, Qt::AlignTop);
  grid->addWidget(PreviewBox, 2, 1, 1, 3);
  // Spare width goes to column 3, which only the name list and the preview span, so the size box
  // and Bold stay compact.
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(2, 1);

  BuilderUI::FillFontNames(NameList);
  NameList->model()->sort(0);
  BuilderUI::FillFontSizes(SizeBox);

  // Connected after the lists are filled, so that filling them cannot trigger a preview or the
  // size check.
  connect(NameList, &QComboBox::activated, this, &FontChooser::Preview);
  connect(SizeBox, &QComboBox::activated, this, &FontChooser::Preview);
  connect(SizeBox, &QComboBox::editTextChanged, this, &FontChooser::SizeChanged);
  connect(BoldBox, &QCheckBox::clicked, this, &FontChooser::Preview);
}

void FontChooser::Show(const std::u16string& name, std::int16_t size, bool bold) {
  // Clears the choice left by an earlier Show, so a name the list lacks does not leave the old
  // font selected.
  NameList->setCurrentIndex(-1);
  BuilderUI::SetComboText(NameList, QtText::ToQString(name), QString());
  SizeBox->setEditText(QString::number(size));
  BoldBox->setChecked(bold);
  // setChecked does not raise clicked, so this call is what brings the bold setting into the
  // preview.
  Preview();
}

std::u16string FontChooser::Name(const std::u16string& stored) const {
  if (NameList->currentIndex() < 0) return stored;
  return QtText::FromQString(NameList->currentText());
}

std::int16_t FontChooser::Size() const {
  // The fallback of 8 matches the size that SizeChanged puts in the box after a refusal.
  return PrinterControl::FontSizeFromText(QtText::FromQString(SizeBox->currentText())).value_or(8);
}

bool FontChooser::Bold() const { return BoldBox->isChecked(); }

void FontChooser::Preview() {
  const auto size = PrinterControl::FontSizeFromText(QtText::FromQString(SizeBox->currentText()));
  // With no name chosen or an invalid size, the label keeps the font it last had.
  if (NameList->currentIndex() < 0 || NameList->currentText().isEmpty() || !size) return;
  PreviewLabel->setFont(BuilderUI::ControlFont(NameList->currentText(), *size, BoldBox->isChecked()));
}

void FontChooser::SizeChanged(const QString& text) {
  if (!PrinterControl::FontSizeFromText(QtText::FromQString(text))) {
    BuilderUI::Dialogs().ShowMessage(
        BuilderUI::MessageRequest{u"Invalid font size", u"", BuilderUI::MessageIconCritical, BuilderUI::MessageButtonsOK});
    SizeBox->setEditText(QStringLiteral("8"));  // raises this again, and passes
    // The nested call has already previewed size 8, so the refused text must not go on to Preview.
    return;
  }
  Preview();
}
