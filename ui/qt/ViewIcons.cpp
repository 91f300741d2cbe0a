/*
 * Paints small icons from shapes in code, on a square of 16 units with y growing downwards. Badge
 * draws a coloured disc and hands the painter to a callback for the white sign; the warning
 * triangle, the conflict octagon and the history arrows have outlines of their own. RowIcon
 * chooses among the row icons by value.
 */
#include "ui/qt/ViewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "ui/qt/DrawnIcon.h"

namespace ViewIcons {

namespace {

constexpr int kSize = 16;

// A round badge in colour with a white sign drawn by sign.
template <class Sign>
QIcon Badge(const QColor& colour, Sign sign) {
  return DrawnIcon([&](QPainter& p) {
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The disc's brush is cleared because drawPath fills even an open path, which would turn the
    // hook in Help into a blob.
    p.setBrush(Qt::NoBrush);
    sign(p);
  });
}

QIcon WarningIcon() {
  return DrawnIcon([&](QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(240, 190, 30));
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.8, 14.3), QPointF(1.2, 14.3)}));
    // The round cap makes drawPoint below leave a round dot as wide as the stroke.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12.2));
  });
}

QIcon ConflictIcon() {
  return DrawnIcon([&](QPainter& p) {
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(200, 20, 20));
    // A square from 1.5 to 14.5 with 3.5 cut off each corner, giving the 5 and 11; drawPolygon
    // closes the last side.
    QPolygonF octagon;
    for (const QPointF& point : {QPointF(5, 1.5), QPointF(11, 1.5), QPointF(14.5, 5), QPointF(14.5, 11),
                                 QPointF(11, 14.5), QPointF(5, 14.5), QPointF(1.5, 11), QPointF(1.5, 5)}) {
      octagon << point;
    }
    p.drawPolygon(octagon);
    // The flat cap ends the bar exactly at 4.5 and 11.5; a round one would lengthen it by 1.1 at
    // each end.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
  });
}

QIcon Arrow(bool forward) {
  return DrawnIcon([&](QPainter& p) {
    p.setPen(QPen(QColor(20, 70, 140), 1));
    p.setBrush(QColor(60, 130, 210));
    QPolygonF arrow({QPointF(1.5, 8), QPointF(8, 2), QPointF(8, 5.5), QPointF(14.5, 5.5), QPointF(14.5, 10.5),
                     QPointF(8, 10.5), QPointF(8, 14)});
    if (forward) {
      // The points describe the left arrow; mirroring about x = 8 takes the tip from 1.5 to 14.5
      // and leaves the points at 8 in place.
      for (QPointF& point : arrow) point.setX(kSize - point.x());
    }
    p.drawPolygon(arrow);
  });
}

}  // namespace

QIcon RowIcon(ViewIcon icon) {
  switch (icon) {
    case ViewIcon::Success:
      return Badge(QColor(30, 140, 50), [](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
      });
    case ViewIcon::Error:
      return Badge(QColor(190, 30, 30), [](QPainter& p) {
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
      });
    case ViewIcon::Warning:
      return WarningIcon();
    case ViewIcon::Info:
      return Badge(QColor(40, 90, 180), [](QPainter& p) {
        p.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
        p.drawPoint(QPointF(8, 4.8));
      });
    case ViewIcon::Conflict:
      return ConflictIcon();
    default:
      // A null icon, which BuilderUI::ListViewAddEx leaves out of the row.
      return QIcon();
  }
}

QIcon Help() {
  return Badge(QColor(40, 90, 180), [](QPainter& p) {
    // The first curve arches from the left over the top to the right, the second bends back to the
    // middle at (8, 9.8), and the dot sits below it.
    QPainterPath hook;
    hook.moveTo(5.6, 6.2);
    hook.cubicTo(5.6, 3.2, 10.6, 3.2, 10.4, 6.2);
    hook.cubicTo(10.3, 7.8, 8, 8, 8, 9.8);
    p.drawPath(hook);
    p.drawPoint(QPointF(8, 12.3));
  });
}

QIcon Back() { return Arrow(false); }

QIcon Forward() { return Arrow(true); }

}  // namespace ViewIcons
