// The settings: 33 values, read once when the main window loads and written
// once when it unloads, each as text (see note [setting texts]).
//
// note [setting texts]
// Every value is stored as text. Flags are written "True" or "False" and read
// back from either word in any case or from a number (0 is False), except
// ShowTips, which is True only for the word "true" in any case. Integers are
// 16-bit: a decimal text, rounded half to even; a text that does not convert
// or lies outside -32768..32767 leaves the variable as it was (0 at start).
// Margins are the shortest decimal text of the single-precision value, with a
// full stop.

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsText.h"

namespace BuilderUI {

namespace {

enum class Kind { Text, Integer, Flag, TipsFlag, Margin };

using Member = std::variant<std::u16string UIState::*, std::int16_t UIState::*, bool UIState::*, float UIState::*>;

struct Setting {
  const char16_t* section;
  const char16_t* name;
  Kind kind;
  const char16_t* defaultText;  // nullptr: computed (Left, Top)
  Member member;
};

// In the order of reading and writing.
const Setting kSettings[] = {
    {u"", u"ShowTips", Kind::TipsFlag, u"True", &UIState::ShowTips},
    {u"", u"Width", Kind::Integer, u"800", &UIState::WindowWidth},
    {u"", u"Height", Kind::Integer, u"600", &UIState::WindowHeight},
    {u"", u"Left", Kind::Integer, nullptr, &UIState::WindowLeft},
    {u"", u"Top", Kind::Integer, nullptr, &UIState::WindowTop},
    // The five recent files come here (section "MRU").
    {u"Editor", u"FontName", Kind::Text, u"Courier New", &UIState::EditorFontName},
    {u"Editor", u"FontSize", Kind::Integer, u"9", &UIState::EditorFontSize},
    {u"Editor", u"FontBold", Kind::Flag, u"False", &UIState::EditorFontBold},
    {u"Editor", u"Indent", Kind::Integer, u"4", &UIState::EditorIndent},
    {u"Test", u"FontName", Kind::Text, u"Courier New", &UIState::TestFontName},
    {u"Test", u"FontSize", Kind::Integer, u"9", &UIState::TestFontSize},
    {u"Test", u"FontBold", Kind::Flag, u"False", &UIState::TestFontBold},
    {u"Test", u"SaveFolder", Kind::Text, u"", &UIState::TestSaveFolder},
    {u"Test", u"LoadFolder", Kind::Text, u"", &UIState::TestLoadFolder},
    {u"Test", u"LoadPattern", Kind::Text, u"*.txt", &UIState::TestLoadPattern},
    {u"Tables", u"FontName", Kind::Text, u"Courier New", &UIState::TablesFontName},
    {u"Tables", u"FontSize", Kind::Integer, u"9", &UIState::TablesFontSize},
    {u"Tables", u"FontBold", Kind::Flag, u"False", &UIState::TablesFontBold},
    {u"Page Setup", u"FontName", Kind::Text, u"Courier New", &UIState::PageFontName},
    {u"Page Setup", u"FontSize", Kind::Integer, u"8", &UIState::PageFontSize},
    {u"Page Setup", u"FontBold", Kind::Flag, u"False", &UIState::PageFontBold},
    {u"Page Setup", u"Scale", Kind::Text, u"in", &UIState::PageScale},
    {u"Page Setup", u"MarginLeft", Kind::Margin, u"0.5", &UIState::PageMarginLeft},
    {u"Page Setup", u"MarginRight", Kind::Margin, u"0.5", &UIState::PageMarginRight},
    {u"Page Setup", u"MarginTop", Kind::Margin, u"0.5", &UIState::PageMarginTop},
    {u"Page Setup", u"MarginBottom", Kind::Margin, u"0.5", &UIState::PageMarginBottom},
    {u"Page Setup", u"LineNumbers", Kind::Flag, u"False", &UIState::PageLineNumbers},
    {u"Templates", u"SaveFolder", Kind::Text, u"", &UIState::TemplateSaveFolder},
};
constexpr std::size_t kFirstAfterMRU = 5;

void Read(const Setting& setting, std::u16string_view defaultText) {
  UIState& s = State();
  const std::u16string text = ProgramSettings::GetSetting(setting.section, setting.name, defaultText);
  switch (setting.kind) {
    case Kind::Text: s.*std::get<std::u16string UIState::*>(setting.member) = text; break;
    case Kind::Integer:
      if (auto n = SettingsText::ToInteger16(text)) s.*std::get<std::int16_t UIState::*>(setting.member) = *n;
      break;
    case Kind::Flag:
      if (auto b = SettingsText::ToFlag(text)) s.*std::get<bool UIState::*>(setting.member) = *b;
      break;
    case Kind::TipsFlag: s.*std::get<bool UIState::*>(setting.member) = SettingsText::ToTipsFlag(text); break;
    case Kind::Margin:
      if (auto f = SettingsText::ToMargin(text)) s.*std::get<float UIState::*>(setting.member) = *f;
      break;
  }
}

std::u16string Written(const Setting& setting) {
  const UIState& s = State();
  switch (setting.kind) {
    case Kind::Text: return s.*std::get<std::u16string UIState::*>(setting.member);
    case Kind::Integer: return Text::FromInt(s.*std::get<std::int16_t UIState::*>(setting.member));
    case Kind::Flag:
    case Kind::TipsFlag: return s.*std::get<bool UIState::*>(setting.member) ? u"True" : u"False";
    case Kind::Margin: return SettingsText::FromMargin(s.*std::get<float UIState::*>(setting.member));
  }
  return {};
}

std::u16string MRUName(std::int32_t i) { return u"File" + Text::FromInt(i); }

// (screen - size) / 2, rounded half to even.
std::u16string Centred(std::int32_t screen, std::int32_t size) {
  return Text::FromInt(static_cast<std::int64_t>(std::nearbyint((screen - size) / 2.0)));
}

}  // namespace

void LoadSettings() {
  UIState& s = State();
  const ScreenSize screen = Dialogs().Screen();
  for (std::size_t i = 0; i < std::size(kSettings); ++i) {
    if (i == kFirstAfterMRU) {
      for (std::int32_t f = 0; f < kRecentFileCount; ++f) {
        s.RecentFiles[f] = ProgramSettings::GetSetting(u"MRU", MRUName(f), u"");
      }
    }
    const Setting& setting = kSettings[i];
    std::u16string defaultText;
    if (setting.defaultText != nullptr) {
      defaultText = setting.defaultText;
    } else if (std::u16string_view(setting.name) == u"Left") {
      defaultText = Centred(screen.Width, s.WindowWidth);
    } else {
      defaultText = Centred(screen.Height, s.WindowHeight);
    }
    Read(setting, defaultText);
  }
  if (s.WindowLeft < 0 || s.WindowLeft > screen.Width) s.WindowLeft = 0;
  if (s.WindowTop < 0 || s.WindowTop > screen.Height) s.WindowTop = 0;
}

void SaveSettings() {
  for (std::size_t i = 0; i < std::size(kSettings); ++i) {
    if (i == kFirstAfterMRU) {
      for (std::int32_t f = 0; f < kRecentFileCount; ++f) {
        ProgramSettings::SaveSetting(u"MRU", MRUName(f), State().RecentFiles[f]);
      }
    }
    ProgramSettings::SaveSetting(kSettings[i].section, kSettings[i].name, Written(kSettings[i]));
  }
}

}  // namespace BuilderUI
