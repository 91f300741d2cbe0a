#pragma once
// Pictures of the test windows for a person to look at: saved only when
// VORN_SCREENSHOTS names a folder.

#include <QString>
#include <QWidget>

#include <cstdlib>

namespace test_shots {

inline void Screenshot(QWidget& widget, const char* name) {
  if (const char* folder = std::getenv("VORN_SCREENSHOTS")) {
    widget.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromLatin1(name));
  }
}

}  // namespace test_shots
