/*
 * Builds the about box in code and runs it modally. The constructor places the controls at fixed
 * coordinates above a footer strip with the Close button, then fills them from the product texts.
 * ShowAbout creates the box, centres it and stays in its event loop until it is closed, all under
 * RunGuarded. A double click on the picture reaches the dialog through an event filter and opens
 * the home page.
 */
#include "shell/frmAbout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "testing/TestGrammarPaths.h"
#include "shell/BuilderUI.h"
#include "shell/Product.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "shell/qt/InfoPictures.h"
#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

frmAbout::frmAbout(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About VORN"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  // Child widgets inherit this palette. Window colours the dialog itself and Base the inside of
  // the text box, so both must be white for the text box to blend in.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  setPalette(white);
  const int width = 460;
  const int height = 330;
  const int footer = 44;
  setFixedSize(width, height);

  imgMe = new QLabel(this);
  imgMe->setObjectName(QStringLiteral("imgMe"));
  imgMe->setGeometry(0, 0, 110, height - footer);
  // Uses the size set just above, 110 by 286 (330 less the footer's 44), so the geometry has to
  // come first.
  imgMe->setPixmap(InfoPictures::AboutPicture(imgMe->size()));
  // QLabel has no signal for a double click, so the dialog watches the label's events in
  // eventFilter.
  imgMe->installEventFilter(this);

  lblApplicationName = new QLabel(this);
  lblApplicationName->setObjectName(QStringLiteral("lblApplicationName"));
  lblApplicationName->setTextFormat(Qt::PlainText);
  lblApplicationName->setFont(BuilderUI::ControlFont(QStringLiteral("Arial"), 12, true));
  lblApplicationName->setGeometry(126, 12, width - 140, 24);

  lblApplicationInfo = new QLabel(this);
  lblApplicationInfo->setObjectName(QStringLiteral("lblApplicationInfo"));
  lblApplicationInfo->setTextFormat(Qt::PlainText);
  lblApplicationInfo->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));
  lblApplicationInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblApplicationInfo->setWordWrap(true);
  lblApplicationInfo->setGeometry(126, 40, width - 140, 64);

  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setGeometry(126, 110, width - 140, 2);
  // The frame has no shape of its own; its filled background, 2 pixels high, is what shows as the
  // grey line.
  Line1->setAutoFillBackground(true);
  QPalette grey = Line1->palette();
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  Line1->setPalette(grey);

  txtAbout = new QTextEdit(this);
  txtAbout->setObjectName(QStringLiteral("txtAbout"));
  txtAbout->setReadOnly(true);
  txtAbout->setFrameShape(QFrame::NoFrame);
  txtAbout->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));
  // Starts 4 pixels left of the labels, which QTextDocument's default margin of 4 makes up, so the
  // texts line up at 126. The height is 330 - 44 - 124 = 162, which ends the box at 280, 6 above
  // the footer.
  txtAbout->setGeometry(122, 118, width - 132, height - footer - 124);

  picFooter = new BuilderUI::DividerBox(this);
  picFooter->setObjectName(QStringLiteral("picFooter"));
  picFooter->setGeometry(0, height - footer, width, footer);
  cmdClose = new QPushButton(QStringLiteral("Close"), picFooter);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));
  // Relative to the footer, the button's parent: it spans 360 to 448, leaving 12 pixels at the
  // right.
  cmdClose->setGeometry(width - 100, 10, 88, 26);
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

  lblApplicationName->setText(QtText::ToQString(Builder::ProductName()));
  lblApplicationInfo->setText(QtText::CoreToEditor(Builder::ProductDescription() + u"\r\nVersion " +
                                                   Builder::VersionText() + u"\r\n\r\n" + Builder::CreditText()));
  txtAbout->setPlainText(QtText::CoreToEditor(Builder::AboutText()));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgMe && event->type() == QEvent::MouseButtonDblClick) {
    TestGrammar::OpenURL(BuilderFrontEnd::HelpAddress(u"homepage"));
    // True ends the event here, so the label never handles it; other events go on to the base
    // class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowAbout(QWidget* mainWindow) {
  BuilderUI::RunGuarded(u"frmAbout", u"Form_Load", false, [&] {
    // Can live on the stack because exec returns only after the box has closed; the box and its
    // child controls are then destroyed when the block ends.
    frmAbout about(mainWindow);
    BuilderUI::CenterInMDI(&about, mainWindow);
    about.exec();
  });
}
