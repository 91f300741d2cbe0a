#pragma once
// The pictures of the about box, the tip of the day and the revision history,
// drawn by the program itself so they look the same on every desktop.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace InfoPictures {

// A tall picture for the left edge of the about box: a parse tree growing
// out of a row of tokens.
QPixmap AboutPicture(QSize size);
// The header of the tip window: a light bulb beside "Did you know...".
QPixmap TipHeader(int width);
// The revision tree's pictures: 1 version, 2 fix, 3 addition, 4 change.
QIcon RevisionIcon(int image);

}  // namespace InfoPictures
