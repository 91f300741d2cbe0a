/*
 * Paints each picture with QPainter from plain shapes, so no image file is read. The row icons are
 * small functions that hand a drawing lambda to DrawnIcon, with coordinates that stay inside a 16
 * by 16 square. DataIcon by key turns the key into an index and calls DataIcon by index, which
 * holds the finished icons. ControlIcon and WizardPicture keep nothing and draw again on each
 * call.
 */
#include "testing/qt/TestIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/qt/DrawnIcon.h"

namespace TestIcons {

namespace {

// Leaves its own pen and brush set on the painter, so a caller has to choose the pen for its mark
// after this call.
void Disc(QPainter& p, const QColor& fill) {
  p.setPen(QPen(fill.darker(140), 1));
  p.setBrush(fill);
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

QIcon Accept() {
  return DrawnIcon([](QPainter& p) {
    Disc(p, QColor(40, 150, 60));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
  });
}

QIcon Error() {
  return DrawnIcon([](QPainter& p) {
    Disc(p, QColor(200, 40, 40));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
  });
}

QIcon TokenRead() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 235));
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
    p.setPen(QPen(QColor(20, 20, 120), 1.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    p.drawLine(QPointF(4.5, 6), QPointF(8.5, 6));
    p.drawLine(QPointF(4.5, 10), QPointF(9.5, 10));
  });
}

QIcon Shift() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 140));
    // The arrow is symmetrical about y = 8: the shaft runs from 6 to 10, the head from 2.5 to
    // 13.5.
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(8, 2.5), QPointF(14, 8), QPointF(8, 13.5),
                             QPointF(8, 10), QPointF(2, 10)}));
  });
}

QIcon Reduce() {
  return DrawnIcon([](QPainter& p) {
    // The lines come first so that the circles drawn later cover their ends.
    p.setPen(QPen(QColor(110, 60, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 3), QPointF(3, 12));
    p.drawLine(QPointF(8, 3), QPointF(8, 12));
    p.drawLine(QPointF(8, 3), QPointF(13, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 80, 30));
    p.drawEllipse(QPointF(8, 3.5), 2.5, 2.5);
    p.setBrush(QColor(230, 200, 150));
    // The x values repeat the lower ends of the three lines, so a circle sits on each.
    for (qreal x : {3.0, 8.0, 13.0}) p.drawEllipse(QPointF(x, 12.5), 2, 2);
  });
}

QIcon Blank() { return DrawnIcon([](QPainter&) {}); }

QIcon Start() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 50));
    p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(13.5, 8), QPointF(4, 14)}));
  });
}

QIcon Step() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 170));
    p.drawPolygon(QPolygonF({QPointF(2.5, 3), QPointF(10, 8), QPointF(2.5, 13)}));
    p.drawRect(QRectF(11, 3, 2.5, 10));
  });
}

QIcon All() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 170));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3), QPointF(8, 8), QPointF(1.5, 13)}));
    p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(14.5, 8), QPointF(8, 13)}));
  });
}

QIcon Stop() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(QPen(QColor(130, 20, 20), 1));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
  });
}

}  // namespace

// Drawn once: a list of a million rows shares six pictures.
QIcon DataIcon(std::int32_t index) {
  // Filled on the first call, not at program start, and in index order: index 1 is icons[0], index
  // 6 is icons[5].
  static const QIcon icons[] = {Accept(), Error(), TokenRead(), Shift(), Reduce(), Blank()};
  if (index < 1 || index > 6) return QIcon();
  return icons[index - 1];
}

QIcon DataIcon(const QString& key) {
  // Must keep the order of the icons array, since the position gives the index: "shift" is at 3,
  // so it asks for index 4. The comparison is case-sensitive.
  static const char* const keys[] = {"accept", "error", "token read", "shift", "reduce", "lt"};
  for (int i = 0; i < 6; ++i) {
    if (key == QLatin1String(keys[i])) return DataIcon(i + 1);
  }
  return QIcon();
}

QIcon ControlIcon(const QString& key) {
  if (key == QLatin1String("start")) return Start();
  if (key == QLatin1String("step")) return Step();
  if (key == QLatin1String("all")) return All();
  if (key == QLatin1String("stop")) return Stop();
  if (key == QLatin1String("lt")) return Blank();
  return QIcon();
}

QPixmap WizardPicture(int width, int height) {
  // A new pixmap has undefined contents; the gradient fill below covers all of it.
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(30, 70, 140));
  sky.setColorAt(1, QColor(90, 150, 210));
  p.fillRect(pixmap.rect(), sky);
  // A stack of sample pages, each with a check mark or a cross.
  for (int i = 0; i < 4; ++i) {
    // Only the page width follows the picture's size, so width must exceed 40. Pages are 34 high
    // but 26 apart, so each covers the lowest 8 units of the one before; the last one ends at y =
    // 152.
    const QRectF page(14 + i * 6, 40 + i * 26, width - 40, 34);
    p.setPen(QPen(QColor(40, 60, 90), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(page);
    p.setPen(QPen(QColor(170, 180, 200), 2));
    // Lines lie 9, 17 and 25 below the page top, above the next page at 26, and stop 20 short of
    // the right edge to leave room for the mark.
    for (int l = 0; l < 3; ++l) {
      p.drawLine(QPointF(page.left() + 6, page.top() + 9 + l * 8), QPointF(page.right() - 20, page.top() + 9 + l * 8));
    }
    const QPointF mark(page.right() - 11, page.top() + 17);
    p.setPen(QPen(i == 2 ? QColor(200, 40, 40) : QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    if (i == 2) {
      p.drawLine(mark + QPointF(-4, -4), mark + QPointF(4, 4));
      p.drawLine(mark + QPointF(4, -4), mark + QPointF(-4, 4));
    } else {
      p.drawPolyline(QPolygonF({mark + QPointF(-5, 0), mark + QPointF(-1, 4), mark + QPointF(5, -5)}));
    }
  }
  return pixmap;
}

}  // namespace TestIcons
