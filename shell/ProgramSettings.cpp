/*
 * Sends each read and write of a setting to the store in use: the one given to SetStore, or the
 * module's own memory store while that pointer is null. Exceptions from a store end here, so a
 * reader gets its default and a writer learns nothing. The root and the application name do not
 * affect where values go; the name only shapes the text of SettingsKeyPath.
 */
#include "shell/ProgramSettings.h"

namespace {

struct SettingsModule {
  std::int32_t root = 0;
  std::u16string appName;
  MemorySettingsStore own;
  SettingsStore* store = nullptr;
};

// Built on the first call, so it is ready even for code that runs during static initialisation
// elsewhere.
SettingsModule& S() {
  static SettingsModule module;
  return module;
}

}  // namespace

std::optional<std::u16string> MemorySettingsStore::Read(std::u16string_view section, std::u16string_view name) {
  const auto it = values_.find({std::u16string(section), std::u16string(name)});
  // Only a key never written gives nothing. A stored "" is found, and GetSetting then returns it
  // rather than the default.
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::Write(std::u16string_view section, std::u16string_view name, std::u16string_view value) {
  values_[{std::u16string(section), std::u16string(name)}] = std::u16string(value);
}

namespace ProgramSettings {

void SetSettingsRoot(std::int32_t choice) { S().root = choice; }
std::int32_t SettingsRoot() { return S().root; }
void SetSettingsAppName(std::u16string_view name) { S().appName = name; }
std::u16string SettingsAppName() { return S().appName; }

std::u16string SettingsKeyPath(std::u16string_view section) {
  std::u16string path = u"SOFTWARE/" + S().appName + u"/";
  if (!section.empty()) {
    path += section;
    path += u'/';
  }
  return path;
}

void SetStore(SettingsStore* store) { S().store = store; }
SettingsStore& Store() { return S().store != nullptr ? *S().store : S().own; }

std::u16string GetSetting(std::u16string_view section, std::u16string_view name, std::u16string_view defaultValue) {
  try {
    if (auto value = Store().Read(section, name)) return *value;
  } catch (...) {
  }
  return std::u16string(defaultValue);
}

void SaveSetting(std::u16string_view section, std::u16string_view name, std::u16string_view value) {
  try {
    Store().Write(section, name, value);
  } catch (...) {
  }
}

void Reset() {
  // A store set from outside is only let go and keeps its values; the own store is emptied even
  // when it was not in use.
  S().root = 0;
  S().appName.clear();
  S().own.Clear();
  S().store = nullptr;
}

}  // namespace ProgramSettings
