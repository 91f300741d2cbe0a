#pragma once
// The program's small pictures are drawn in code: a 16 x 16 icon painted by
// draw (any callable taking a QPainter&) on a clear, antialiased surface.

#include <QIcon>
#include <QPainter>
#include <QPixmap>

template <class Draw>
QIcon DrawnIcon(Draw draw) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  painter.end();
  return QIcon(pixmap);
}
