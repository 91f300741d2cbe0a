/*
 * Turns a picture key into an icon, registering the compiled-in icons once, before the first
 * lookup.
 */
#include "ui/qt/Pictures.h"

static int InitIconResource() {
  Q_INIT_RESOURCE(icons);
  return 1;
}

void LoadProgramPictures() {
  static const int loaded = InitIconResource();
  (void)loaded;
}

QIcon ProgramPicture(const QString& key) {
  LoadProgramPictures();
  return QIcon(QStringLiteral(":/icons/") + key + QStringLiteral(".png"));
}
