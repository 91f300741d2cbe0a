/*
 * Lays out the error window in code: a white band with the sign, heading and description, a
 * read-only message below it and a Close button at the foot. The window is not modal, so whoever
 * shows it goes on running and learns of its end through BuilderUI::ErrorWindowClosed, which
 * closeEvent calls. Texts go in through the two setters and can be replaced while the window is
 * open; Load centres the window and clears the critical flag.
 */
#include "shell/frmError.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "shell/BuilderUI.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr int kWidth = 405;
constexpr int kHeight = 244;
constexpr int kBandHeight = 64;

QFont DialogFont(bool bold) { return BuilderUI::SmallFont(QStringLiteral("Arial"), bold); }

// The window's own error sign: a red disc with a white cross.
QPixmap ErrorIcon(int size) {
  QPixmap pixmap(size, size);
  // A new QPixmap has undefined contents; clearing it lets the band show through around the disc.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(128, 0, 0), 1.5));
  painter.setBrush(QColor(200, 30, 30));
  // The inset keeps the outline inside the picture: at size 32 the disc spans 1.5 to 30.5, and
  // half the pen width adds 0.75 on each side.
  painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
  painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
  // At size 32 the cross runs from 10.24 to 21.76, with strokes 4 pixels wide.
  const qreal a = size * 0.32, b = size * 0.68;
  painter.drawLine(QPointF(a, a), QPointF(b, b));
  painter.drawLine(QPointF(a, b), QPointF(b, a));
  return pixmap;
}

// The parent owns the line and deletes it, so callers may ignore the result.
QFrame* Line(QWidget* parent, int top) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(0, top, kWidth, 2);
  return line;
}

}  // namespace

// With CustomizeWindowHint, only the title bar parts named here are asked for. No close button is
// among them, which leaves the Close button as the window's own way out.
frmError::frmError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmError"));
  setWindowTitle(QStringLiteral("An Error Has Occurred"));
  setFixedSize(kWidth, kHeight);
  setFont(DialogFont(false));
  setModal(false);

  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("picBand"));
  band->setGeometry(0, 0, kWidth, kBandHeight);
  band->setAutoFillBackground(true);
  QPalette white = band->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  band->setPalette(white);

  auto* icon = new QLabel(band);
  icon->setObjectName(QStringLiteral("imgError"));
  icon->setPixmap(ErrorIcon(32));
  icon->setGeometry(12, 12, 32, 32);

  auto* heading = new QLabel(QStringLiteral("An error has occurred in the VORN Parser Builder"), band);
  heading->setObjectName(QStringLiteral("lblTitle"));
  heading->setFont(DialogFont(true));
  heading->setTextFormat(Qt::PlainText);
  heading->setGeometry(56, 10, kWidth - 66, 16);

  lblErrDescription = new QLabel(band);
  lblErrDescription->setObjectName(QStringLiteral("lblErrDescription"));
  // Plain text keeps Qt from reading markup into an error text, so a symbol such as <Expr> shows
  // as written.
  lblErrDescription->setTextFormat(Qt::PlainText);
  lblErrDescription->setWordWrap(true);
  lblErrDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblErrDescription->setGeometry(56, 28, kWidth - 66, kBandHeight - 30);

  Line(this, kBandHeight);

  txtMessage = new QPlainTextEdit(this);
  txtMessage->setObjectName(QStringLiteral("txtMessage"));
  txtMessage->setReadOnly(true);
  txtMessage->setFrameShape(QFrame::NoFrame);
  txtMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The viewport would otherwise fill itself with the base colour; with the transparent style
  // sheet, the message appears directly on the window's background.
  txtMessage->viewport()->setAutoFillBackground(false);
  txtMessage->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
  // Spans 72 to 194 (244 - 64 - 58 = 122 high), 6 pixels above the lower line at 200.
  txtMessage->setGeometry(12, kBandHeight + 8, kWidth - 24, kHeight - kBandHeight - 58);

  Line(this, kHeight - 44);

  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(kWidth - 92, kHeight - 34, 80, 25);
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &frmError::CloseWindow);
}

void frmError::SetErrorDescription(const QString& text) { lblErrDescription->setText(text); }

void frmError::SetMessage(const QString& text) { txtMessage->setPlainText(text); }

void frmError::Load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The screen's origin is added because it need not be 0, 0. On a 1920 by 1080 screen at 0, 0
    // the window goes to 757, 418. With no screen it stays where it is.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  // A critical flag set before Load is lost, so it has to be set afterwards.
  critical_ = false;
}

void frmError::CloseWindow() { close(); }

// Does not call QDialog::closeEvent, which goes through reject and ignores the event if the dialog
// is still visible; with the empty reject below, the window could then not be closed.
void frmError::closeEvent(QCloseEvent* event) {
  // The Close button and a close request of the desktop end alike. Closing
  // (not hiding) lets the program end when no other window is open.
  event->accept();
  // Should ErrorWindowClosed lead to another close of this window, the inner event is accepted but
  // the notice is not sent twice.
  if (closing_) return;
  closing_ = true;
  BuilderUI::ErrorWindowClosed();
  closing_ = false;
}

void frmError::reject() {}  // Escape does not close it: only the Close button does
