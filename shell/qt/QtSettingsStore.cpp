/*
 * Keeps the shell's settings as text in a QSettings INI file, turning a section and name into one
 * QSettings key. Reads and writes build that key the same way, so a written value is found again;
 * Sync pushes pending changes to disk.
 */
#include "shell/qt/QtSettingsStore.h"

#include "shell/qt/QtText.h"

namespace {

// Section "Window" with name "Left" gives "Window/Left"; an empty section gives plain "Left".
QString Key(std::u16string_view section, std::u16string_view name) {
  const QString value = QtText::ToQString(name);
  return section.empty() ? value : QtText::ToQString(section) + QLatin1Char('/') + value;
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("VORN Parser Builder"),
                                            QStringLiteral("VORN Parser Builder"))) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<std::u16string> QtSettingsStore::Read(std::u16string_view section, std::u16string_view name) {
  const QString key = Key(section, name);
  // Tells a missing entry, which gives nullopt, from one stored as empty text.
  if (!settings_->contains(key)) return std::nullopt;
  const QVariant value = settings_->value(key);
  // A list or another kind written by some other tool is no text.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return QtText::FromQString(value.toString());
}

void QtSettingsStore::Write(std::u16string_view section, std::u16string_view name, std::u16string_view value) {
  // This changes the value in memory; the file follows at Sync or when QSettings saves by itself.
  settings_->setValue(Key(section, name), QtText::ToQString(value));
}

void QtSettingsStore::Sync() { settings_->sync(); }
