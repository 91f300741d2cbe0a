/*
 * Builds the complete splash window in its constructor and moves it to the middle of the primary
 * screen, so the caller only has to show it. The window has a fixed size and its labels have fixed
 * rectangles, so a longer text wraps inside its label and moves nothing else.
 */
#include "shell/frmSplash.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "shell/Product.h"
#include "shell/qt/QtText.h"
#include "ui/qt/Pictures.h"

namespace {

// The parent owns the label and deletes it. The place is in the parent's pixels, and the points
// may be fractional, as in 20.25.
QLabel* SplashLabel(QWidget* parent, const char* name, double points, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: rgb(48, 48, 48); background: transparent;"));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(400, 250);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setStyleSheet(QStringLiteral("frmSplash { border: 1px solid rgb(128, 128, 128); }"));

  picSplash = new QLabel(this);
  picSplash->setObjectName(QStringLiteral("picSplash"));
  picSplash->setGeometry(0, 0, 120, 250);
  picSplash->setPixmap(ProgramPicture(QStringLiteral("splash")).pixmap(120, 250));
  // Stretches the picture to the label's 120 by 250 pixels, even if the pixmap comes in a smaller
  // size.
  picSplash->setScaledContents(true);

  lblApplicationName = SplashLabel(this, "lblApplicationName", 20.25, QRect(136, 28, 252, 90));
  lblApplicationNameFull = SplashLabel(this, "lblApplicationNameFull", 12, QRect(136, 130, 252, 50));
  lblVersion = SplashLabel(this, "lblVersion", 12, QRect(136, 196, 252, 28));

  // The load: the labels' texts.
  lblApplicationName->setText(QStringLiteral("VORN\nParser Builder"));
  lblApplicationNameFull->setText(QtText::ToQString(Builder::ProductDescription()));
  lblVersion->setText(QStringLiteral("Version ") + QtText::ToQString(Builder::VersionText()));

  // Without a screen the position is left alone. On an available area of 1920 by 1040 at the
  // origin the centres are (959, 519) and (199, 124), so the window goes to (760, 395).
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}
