/*
 * Paints the shell's small pictures with QPainter at run time, so no image file is loaded. The
 * public functions work alike: they fill a fresh pixmap, paint on it from back to front and return
 * the result by value. They share nothing but constant colours, so they can be called in any
 * order, though QPixmap needs the application object to exist first.
 */
#include "shell/qt/InfoPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace InfoPictures {
namespace {

const QColor kInk(40, 56, 96);
const QColor kLeaf(64, 140, 96);
const QColor kToken(216, 132, 40);

QPixmap Blank(QSize size, const QColor& fill) {
  QPixmap pixmap(size);
  pixmap.fill(fill);
  return pixmap;
}

}  // namespace

QPixmap AboutPicture(QSize size) {
  QPixmap pixmap = Blank(size, Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(226, 236, 250));
  sky.setColorAt(1, QColor(250, 252, 255));
  p.fillRect(pixmap.rect(), sky);

  const double w = size.width();
  const double h = size.height();
  // Nodes of a small tree: the root at the top, tokens along the bottom.
  const QPointF root(w * 0.5, h * 0.14);
  // Positions are fractions of the size, so the tree stretches with it: at 200 by 400 the root
  // lies at (100, 56) and mid[0] at (60, 152).
  const QPointF mid[2] = {{w * 0.3, h * 0.38}, {w * 0.7, h * 0.38}};
  const QPointF low[3] = {{w * 0.18, h * 0.62}, {w * 0.45, h * 0.62}, {w * 0.8, h * 0.62}};
  const QPointF tok[5] = {{w * 0.12, h * 0.86}, {w * 0.3, h * 0.86}, {w * 0.5, h * 0.86},
                          {w * 0.7, h * 0.86}, {w * 0.88, h * 0.86}};
  // The edges go first so that the nodes, painted later, cover the line ends at their centres.
  p.setPen(QPen(kInk, 2));
  for (const QPointF& m : mid) p.drawLine(root, m);
  p.drawLine(mid[0], low[0]);
  p.drawLine(mid[0], low[1]);
  p.drawLine(mid[1], low[2]);
  p.drawLine(low[0], tok[0]);
  p.drawLine(low[0], tok[1]);
  p.drawLine(low[1], tok[2]);
  p.drawLine(low[2], tok[3]);
  p.drawLine(low[2], tok[4]);

  // The radius follows the width but stays at 4 or more: width 200 gives 16, while width 40 gives
  // 3.2 and is raised to 4.
  const double r = std::max(4.0, w * 0.08);
  auto node = [&](const QPointF& c, const QColor& color) {
    p.setBrush(color);
    p.setPen(QPen(color.darker(140), 1.5));
    p.drawEllipse(c, r, r);
  };
  node(root, kInk);
  for (const QPointF& m : mid) node(m, kLeaf);
  for (const QPointF& l : low) node(l, kLeaf);
  for (const QPointF& t : tok) {
    p.setBrush(kToken);
    p.setPen(QPen(kToken.darker(140), 1.5));
    p.drawRoundedRect(QRectF(t.x() - r, t.y() - r * 0.8, 2 * r, 1.6 * r), 2, 2);
  }
  return pixmap;
}

QPixmap TipHeader(int width) {
  const int height = 48;
  QPixmap pixmap = Blank(QSize(width, height), Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The bulb.
  QRadialGradient glow(QPointF(24, 20), 16);
  glow.setColorAt(0, QColor(255, 248, 180));
  glow.setColorAt(1, QColor(244, 200, 40));
  p.setBrush(glow);
  p.setPen(QPen(QColor(150, 110, 20), 1.5));
  p.drawEllipse(QPointF(24, 19), 12, 12);
  p.setBrush(QColor(150, 150, 160));
  p.setPen(QPen(QColor(90, 90, 100), 1));
  // The base starts at y 30, one pixel above the bottom of the glass (19 + 12 = 31), and is
  // painted later so that it hides the join.
  p.drawRect(QRectF(18.5, 30, 11, 9));
  p.drawLine(QPointF(18.5, 33), QPointF(29.5, 33));
  p.drawLine(QPointF(18.5, 36), QPointF(29.5, 36));
  // The title.
  QFont font(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
  font.setStyleHint(QFont::SansSerif);
  p.setFont(font);
  p.setPen(kInk);
  // The text starts right of the bulb and keeps 4 pixels free at the right: width 300 gives a box
  // from 48 to 296.
  p.drawText(QRect(48, 0, width - 52, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Did you know..."));
  return pixmap;
}

QIcon RevisionIcon(int image) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case 1: {  // version: a small box with a lid
      p.setBrush(QColor(120, 150, 210));
      p.setPen(QPen(kInk, 1));
      // Half-pixel edges under a pen 1 wide cover whole pixels (2.5 covers 2 to 3), which keeps
      // the outline sharp despite antialiasing.
      p.drawRect(QRectF(2.5, 5.5, 11, 8));
      p.setBrush(QColor(160, 186, 232));
      p.drawRect(QRectF(1.5, 3.5, 13, 3));
      break;
    }
    case 2: {  // fix: a check mark
      p.setPen(QPen(QColor(40, 130, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPainterPath path;
      path.moveTo(3, 8.5);
      path.lineTo(6.5, 12);
      path.lineTo(13, 4);
      p.drawPath(path);
      break;
    }
    case 3: {  // addition: a plus
      p.setBrush(QColor(60, 140, 220));
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(6.5, 2, 3, 12), 1, 1);
      p.drawRoundedRect(QRectF(2, 6.5, 12, 3), 1, 1);
      break;
    }
    // Any number other than 1 to 3, 0 and negatives included, ends up here.
    default: {  // change: a pencil
      p.setPen(QPen(QColor(150, 90, 20), 1));
      p.setBrush(QColor(240, 180, 60));
      QPolygonF body;
      body << QPointF(4, 12) << QPointF(11, 3) << QPointF(13, 5) << QPointF(6, 14);
      p.drawPolygon(body);
      p.setBrush(QColor(80, 60, 40));
      QPolygonF tip;
      tip << QPointF(4, 12) << QPointF(6, 14) << QPointF(2.5, 14.5);
      p.drawPolygon(tip);
      break;
    }
  }
  return QIcon(pixmap);
}

}  // namespace InfoPictures
