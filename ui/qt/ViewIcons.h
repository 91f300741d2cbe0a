#pragma once
// The small pictures of the log and state views and of their toolbars, drawn
// by the program itself (16 x 16 pixels), so they look the same everywhere.

#include <QIcon>

#include "ui/ViewRows.h"

namespace ViewIcons {

// The picture of a row; a null icon for ViewIcon::None.
QIcon RowIcon(ViewIcon icon);
QIcon Help();
QIcon Back();
QIcon Forward();

}  // namespace ViewIcons
