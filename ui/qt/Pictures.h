#pragma once
// The program's pictures (ui/qt/icons.qrc, drawn by tools/make_icons.py):
// toolbar buttons ":/icons/<key>.png", the build states
// ":/icons/state <icon key>.png", the splash and the program's icon.

#include <QIcon>
#include <QString>

// Makes the pictures available; the windows that use them call it first.
void LoadProgramPictures();
// The picture of a key, e.g. "open" or "state grammar ready".
QIcon ProgramPicture(const QString& key);
