#pragma once
// The settings store of the program: a QSettings INI file in the user's
// configuration folder (organisation and application "VORN Parser
// Builder"), or a given INI file (tests). Sections are INI groups; the
// top-level values sit in the file's general section. Every value is
// written and read as text.

#include <QSettings>

#include <memory>

#include "shell/ProgramSettings.h"

class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
  explicit QtSettingsStore(const QString& iniFile);

  std::optional<std::u16string> Read(std::u16string_view section, std::u16string_view name) override;
  void Write(std::u16string_view section, std::u16string_view name, std::u16string_view value) override;
  // Writes what is pending to the file.
  void Sync();
  QString FileName() const { return settings_->fileName(); }

 private:
  std::unique_ptr<QSettings> settings_;
};
