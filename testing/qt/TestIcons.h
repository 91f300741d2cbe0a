#pragma once
// The pictures of the test windows, drawn by the program itself: the row and
// tree images of the test window (keys "accept", "error", "token read",
// "shift", "reduce", "lt", indexes 1 to 6), the four test commands ("start",
// "step", "all", "stop") and the wizard's side picture. An unknown key gives
// an empty icon.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <cstdint>

namespace TestIcons {

QIcon DataIcon(const QString& key);
// By index 1 to 6; empty for any other index.
QIcon DataIcon(std::int32_t index);
QIcon ControlIcon(const QString& key);
// The wizard's side picture, width x height pixels.
QPixmap WizardPicture(int width, int height);

}  // namespace TestIcons
