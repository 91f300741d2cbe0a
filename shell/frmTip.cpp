/*
 * Shows one tip at a time from a list that the constructor loads once. current_ counts from 1 and
 * picks the tip in tips_; the random start and the Next Tip button both set it and then call
 * DisplayCurrentTip. When loading brings no tips, a single notice takes their place. The check box
 * works directly on the shared BuilderUI state, from which it also takes its first value.
 */
#include "shell/frmTip.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "engine/Utility.h"
#include "shell/BuilderUI.h"
#include "shell/InfoWindows.h"
#include "shell/qt/InfoPictures.h"
#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

frmTip::frmTip(QWidget* mainWindow, const std::u16string& tipFolder) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("frmTip"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);

  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  QPalette white = Picture1->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  Picture1->setPalette(white);
  // The picture and the text box are placed by hand inside this fixed panel, so a change of its
  // size means changing their rectangles too.
  Picture1->setFixedSize(400, 190);

  Image1 = new QLabel(Picture1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(InfoPictures::TipHeader(380));
  Image1->setGeometry(10, 6, 380, 48);

  txtTip = new QTextEdit(Picture1);
  txtTip->setObjectName(QStringLiteral("txtTip"));
  txtTip->setReadOnly(true);
  txtTip->setFrameShape(QFrame::NoFrame);
  txtTip->setAcceptRichText(false);
  txtTip->setGeometry(56, 60, 332, 122);
  // The tip stays selected, as a rich text box keeps it, but like one the
  // selection shows only while the box has the focus.
  QPalette tipPalette = txtTip->palette();
  // An inactive selection gets the panel's white and the tip's own blue, which makes it look like
  // unselected text.
  tipPalette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  tipPalette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0, 0, 160));
  txtTip->setPalette(tipPalette);

  chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
  chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  cmdNextTip = new QPushButton(QStringLiteral("Next Tip"), this);
  cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkLoadTipsAtStartup);
  buttons->addStretch(1);
  buttons->addWidget(cmdNextTip);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture1);
  layout->addLayout(buttons);
  // Ties the dialog's size to what the layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::NextTip);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
  // clicked is sent for the user's clicks only, so the setChecked call below does not run the
  // handler.
  connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, &frmTip::chkLoadTipsAtStartupClick);

  BuilderUI::RunGuarded(u"frmTip", u"Form_Load", false, [&] {
    chkLoadTipsAtStartup->setChecked(BuilderUI::State().ShowTips);
    // The seed has to be set before the random pick below; the time of day lets the first tip
    // differ between openings.
    Utility::Randomize(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    LoadTips(tipFolder.empty() ? Utility::ProgramFolder() + u"/tips" : tipFolder);
    if (!tips_.empty()) {
      current_ = Utility::RandomInteger(1, static_cast<std::int32_t>(tips_.size()));
    } else {
      tips_.push_back(TipFiles::kNoTips);
      current_ = 1;
    }
    DisplayCurrentTip();
  });
  // The size is settled before the window is centred.
  adjustSize();
  BuilderUI::CenterInMDI(this, mainWindow);
}

void frmTip::LoadTips(const std::u16string& folder) {
  std::u16string error;
  // Replaces the whole list. On an error the report follows, and tips_ keeps whatever came back
  // with it.
  tips_ = TipFiles::LoadTips(folder, error);
  if (!error.empty()) BuilderUI::HandleError(u"frmTip", u"LoadTips", false, u"");
}

void frmTip::DisplayCurrentTip() {
  // An index outside the list leaves the present text standing. With 5 tips, 1 to 5 pass, and 3
  // reads tips_[2].
  if (tips_.empty() || current_ < 1 || current_ > static_cast<std::int32_t>(tips_.size())) return;
  txtTip->setPlainText(QtText::CoreToEditor(tips_[static_cast<std::size_t>(current_ - 1)]));
  txtTip->selectAll();
  // The colour applies to the selected text, so selectAll has to come first.
  txtTip->setTextColor(QColor(0, 0, 160));
}

void frmTip::NextTip() {
  current_ = TipFiles::NextTip(current_, static_cast<std::int32_t>(tips_.size()));
  DisplayCurrentTip();
}

// The choice is stored with the click itself, so it holds however the window is closed.
void frmTip::chkLoadTipsAtStartupClick() { BuilderUI::State().ShowTips = chkLoadTipsAtStartup->isChecked(); }
