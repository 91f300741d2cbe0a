#pragma once
// ProgramSettings: the settings store, one value at a time, as text. Values
// sit in sections ("" the top level, "MRU", "Editor", "Test", "Tables",
// "Page Setup", "Templates") under value names ("Width", "File0").
//
// The store behind it is a SettingsStore: the program sets a QSettings INI
// store (shell/qt/QtSettingsStore.h); until then, and in tests, an in-memory
// store. Reading never fails (a missing or unreadable value gives the
// default); writing never reports anything.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when there is none or it cannot be read.
  virtual std::optional<std::u16string> Read(std::u16string_view section, std::u16string_view name) = 0;
  virtual void Write(std::u16string_view section, std::u16string_view name, std::u16string_view value) = 0;
};

// Values in memory, keyed by section and name exactly as given.
class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::u16string> Read(std::u16string_view section, std::u16string_view name) override;
  void Write(std::u16string_view section, std::u16string_view name, std::u16string_view value) override;
  const std::map<std::pair<std::u16string, std::u16string>, std::u16string>& Values() const { return values_; }
  void Clear() { values_.clear(); }

 private:
  std::map<std::pair<std::u16string, std::u16string>, std::u16string> values_;
};

namespace ProgramSettings {

// Kept as given; the store is always the current user's.
void SetSettingsRoot(std::int32_t choice);
std::int32_t SettingsRoot();
void SetSettingsAppName(std::u16string_view name);
std::u16string SettingsAppName();
// "SOFTWARE/" + application name + "/" (+ section + "/" when not empty): the
// name of a section's place, for messages.
std::u16string SettingsKeyPath(std::u16string_view section);

// Not owned; nullptr restores the module's own in-memory store.
void SetStore(SettingsStore* store);
SettingsStore& Store();

std::u16string GetSetting(std::u16string_view section, std::u16string_view name, std::u16string_view defaultValue);
void SaveSetting(std::u16string_view section, std::u16string_view name, std::u16string_view value);

// Fresh module state (root 0, no name, the own store emptied and in use).
void Reset();

}  // namespace ProgramSettings
