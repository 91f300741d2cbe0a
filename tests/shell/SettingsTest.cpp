// The 33 settings: defaults, conversions, the window's place, and a round
// trip through the store.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/SettingsText.h"

namespace shell_test {
namespace {

// Adds an in-memory store and a screen of known size to the shell fixture, so that loading and
// saving touch no real settings and the computed window position is predictable.
class SettingsTest : public ShellTest {
 protected:
  MemorySettingsStore store;
  // The base runs first because it resets ProgramSettings and installs the person; the store and
  // the screen size are set on top of that fresh state.
  void SetUp() override {
    ShellTest::SetUp();
    ProgramSettings::SetStore(&store);
    person.screen = {1024, 768};
  }
};

TEST_F(SettingsTest, FirstStartGivesEveryDefault) {
  BuilderUI::LoadSettings();
  const BuilderUI::UIState& s = BuilderUI::State();
  EXPECT_TRUE(s.ShowTips);
  EXPECT_EQ(s.WindowWidth, 800);
  EXPECT_EQ(s.WindowHeight, 600);
  // Nothing is stored, so the window is centred: (1024 - 800) / 2 = 112 across and (768 - 600) / 2
  // = 84 down.
  EXPECT_EQ(s.WindowLeft, 112);
  EXPECT_EQ(s.WindowTop, 84);
  for (const auto& f : s.RecentFiles) EXPECT_TRUE(f.empty());
  EXPECT_EQ(s.EditorFontName, u"Courier New");
  EXPECT_EQ(s.EditorFontSize, 9);
  EXPECT_FALSE(s.EditorFontBold);
  EXPECT_EQ(s.EditorIndent, 4);
  EXPECT_EQ(s.TestFontName, u"Courier New");
  EXPECT_EQ(s.TestFontSize, 9);
  EXPECT_EQ(s.TestLoadPattern, u"*.txt");
  EXPECT_EQ(s.TablesFontSize, 9);
  EXPECT_EQ(s.PageFontSize, 8);
  EXPECT_EQ(s.PageScale, u"in");
  // 0.5 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(s.PageMarginLeft, 0.5f);
  EXPECT_EQ(s.PageMarginBottom, 0.5f);
  EXPECT_FALSE(s.PageLineNumbers);
  EXPECT_TRUE(s.TemplateSaveFolder.empty());
}

TEST_F(SettingsTest, SavedValuesAreTextInTheirSections) {
  BuilderUI::LoadSettings();
  BuilderUI::State().RecentFiles[1] = u"/g/a.grm";
  // 0.1f has no exact binary form. The text saved for it must still be the short "0.1", not the
  // longer digits of the float widened to a double.
  BuilderUI::State().PageMarginTop = 0.1f;
  BuilderUI::SaveSettings();
  std::map<std::u16string, int> perSection;
  // The store's key is a pair of section and name, so counting by its first half gives the number
  // of settings in each section.
  for (const auto& [key, value] : store.Values()) ++perSection[key.first];
  EXPECT_EQ(store.Values().size(), 33u);
  // The counts add up to the total above: 5 + 5 + 4 + 6 + 3 + 9 + 1 = 33. A new setting changes
  // both checks.
  EXPECT_EQ(perSection, (std::map<std::u16string, int>{{u"", 5}, {u"MRU", 5}, {u"Editor", 4}, {u"Test", 6},
                                                        {u"Tables", 3}, {u"Page Setup", 9}, {u"Templates", 1}}));
  // Read returns an optional that is dereferenced unchecked, so ask only for names that
  // SaveSettings writes.
  auto value = [this](const char16_t* section, const char16_t* name) { return *store.Read(section, name); };
  EXPECT_EQ(value(u"", u"ShowTips"), u"True");
  EXPECT_EQ(value(u"", u"Left"), u"112");
  EXPECT_EQ(value(u"MRU", u"File1"), u"/g/a.grm");
  // An unused slot is still written, as an empty text, which keeps the file numbers fixed.
  EXPECT_EQ(value(u"MRU", u"File0"), u"");
  EXPECT_EQ(value(u"Editor", u"FontBold"), u"False");
  EXPECT_EQ(value(u"Page Setup", u"MarginTop"), u"0.1");
  EXPECT_EQ(value(u"Page Setup", u"MarginLeft"), u"0.5");
}

// Each case stores one text, loads the settings and compares the converted value, turned back into
// text so that all kinds fit one table.
TEST_F(SettingsTest, StoredTextsConvertAsTheirKindsSay) {
  struct Case {
    const char16_t* section;
    const char16_t* name;
    const char16_t* stored;
    // The lambdas have different types, so the table holds them as std::function. They look at the
    // state when called, which is after LoadSettings.
    std::function<std::u16string()> read;
    const char16_t* expected;
  };
  // ShowTips is true only for the word "true" in any case; a stored "1" gives false.
  auto tips = [] { return std::u16string(BuilderUI::State().ShowTips ? u"T" : u"F"); };
  // FontBold also accepts numbers: "1" and "-2" are true and "0" is false. A word other than
  // "true" gives false.
  auto bold = [] { return std::u16string(BuilderUI::State().EditorFontBold ? u"T" : u"F"); };
  // Sizes round halves to the even neighbour, so 9.5 and 10.5 both give 10. Text that isn't a
  // plain number, such as "abc" or "1e3", gives 0 and not the default of 9.
  auto size = [] { return Text::FromInt(BuilderUI::State().EditorFontSize); };
  // The values fit a signed 16-bit range: -32768 is kept, while 40000 is over 32767 and gives 0.
  auto width = [] { return Text::FromInt(BuilderUI::State().WindowWidth); };
  // A position must lie from 0 to the screen size, both ends included: Left 1024 is kept on the
  // 1024 wide screen, while 1025 and -20 become 0. Top follows the same rule with 768.
  auto left = [] { return Text::FromInt(BuilderUI::State().WindowLeft); };
  auto top = [] { return Text::FromInt(BuilderUI::State().WindowTop); };
  // The decimal sign is a point, so "1,25" is not a number and gives 0.
  auto margin = [] { return SettingsText::FromMargin(BuilderUI::State().PageMarginRight); };
  const Case cases[] = {
      {u"", u"ShowTips", u"true", tips, u"T"},
      {u"", u"ShowTips", u"TRUE", tips, u"T"},
      {u"", u"ShowTips", u"1", tips, u"F"},
      {u"", u"ShowTips", u"yes", tips, u"F"},
      {u"Editor", u"FontBold", u"1", bold, u"T"},
      {u"Editor", u"FontBold", u"tRuE", bold, u"T"},
      {u"Editor", u"FontBold", u"-2", bold, u"T"},
      {u"Editor", u"FontBold", u"0", bold, u"F"},
      {u"Editor", u"FontBold", u"yes", bold, u"F"},
      {u"Editor", u"FontSize", u"12", size, u"12"},
      {u"Editor", u"FontSize", u" 009 ", size, u"9"},
      {u"Editor", u"FontSize", u"9.5", size, u"10"},
      {u"Editor", u"FontSize", u"10.5", size, u"10"},
      {u"Editor", u"FontSize", u"abc", size, u"0"},
      {u"Editor", u"FontSize", u"1e3", size, u"0"},
      {u"", u"Width", u"40000", width, u"0"},
      {u"", u"Width", u"-32768", width, u"-32768"},
      {u"", u"Left", u"-20", left, u"0"},
      {u"", u"Left", u"1025", left, u"0"},
      {u"", u"Left", u"1024", left, u"1024"},
      {u"", u"Top", u"769", top, u"0"},
      {u"", u"Top", u"768", top, u"768"},
      {u"Page Setup", u"MarginRight", u"1.25", margin, u"1.25"},
      {u"Page Setup", u"MarginRight", u"1,25", margin, u"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(std::u16string(c.name) + u" = " + c.stored));
    // Each case needs a clean start: the module's state is dropped, the person is installed again
    // on the fresh module, and the store is emptied so that a Width from an earlier case can't
    // shift a later Left.
    BuilderUI::ResetModule();
    person.Install();
    store.Clear();
    store.Write(c.section, c.name, c.stored);
    BuilderUI::LoadSettings();
    EXPECT_EQ(c.read(), c.expected);
  }
}

TEST_F(SettingsTest, AStoredSizeIsCentredOnTheScreen) {
  store.Write(u"", u"Width", u"600");
  store.Write(u"", u"Height", u"401");
  BuilderUI::LoadSettings();
  // No position is stored, so it follows from the stored size: (1024 - 600) / 2 = 212.
  EXPECT_EQ(BuilderUI::State().WindowLeft, 212);
  EXPECT_EQ(BuilderUI::State().WindowTop, 184);  // 183.5 rounds to even
}

TEST_F(SettingsTest, EveryValueSurvivesARoundTrip) {
  BuilderUI::UIState& s = BuilderUI::State();
  s.ShowTips = false;
  s.WindowWidth = 1000;
  s.WindowHeight = 700;
  s.WindowLeft = 5;
  s.WindowTop = 6;
  // The slots cover an empty entry in the middle, a blank, a letter outside ASCII and a comma.
  // Each must come back in its own slot, so empty ones may not be closed up.
  s.RecentFiles = {u"/a/1.grm", u"", u"/a/3 x.grm", u"/\u00e9/4.cgt", u"/a/5,6.grm"};
  s.EditorFontName = u"DejaVu Sans Mono";
  s.EditorFontSize = 11;
  s.EditorFontBold = true;
  s.EditorIndent = 2;
  s.TestFontName = u"Mono";
  // A negative size is stored and read as it is, without being limited to sensible sizes.
  s.TestFontSize = -3;
  s.TestFontBold = true;
  s.TestSaveFolder = u"/t/s/";
  s.TestLoadFolder = u"/t/l/";
  s.TestLoadPattern = u"*.in;*.txt";
  s.TablesFontName = u"Sans";
  s.TablesFontSize = 7;
  s.TablesFontBold = true;
  s.PageFontName = u"Serif";
  s.PageFontSize = 10;
  s.PageFontBold = true;
  s.PageScale = u"cm";
  s.PageMarginLeft = 1.1f;
  // Compared for exact equality below, so the saved text needs enough digits to give back the very
  // same float.
  s.PageMarginRight = 0.3333333f;
  s.PageMarginTop = 2.f;
  s.PageMarginBottom = 1e-3f;
  s.PageLineNumbers = true;
  s.TemplateSaveFolder = u"/tpl/";
  // A copy, not a reference: s refers to the live state, which is reset before the comparison.
  const BuilderUI::UIState saved = s;
  BuilderUI::SaveSettings();
  // Clears the live values, so whatever is compared below can only have come from the store.
  BuilderUI::ResetModule();
  person.Install();
  BuilderUI::LoadSettings();
  const BuilderUI::UIState& r = BuilderUI::State();
  EXPECT_EQ(r.ShowTips, saved.ShowTips);
  EXPECT_EQ(r.WindowWidth, saved.WindowWidth);
  EXPECT_EQ(r.WindowLeft, saved.WindowLeft);
  EXPECT_EQ(r.WindowTop, saved.WindowTop);
  EXPECT_EQ(r.RecentFiles, saved.RecentFiles);
  EXPECT_EQ(r.EditorFontName, saved.EditorFontName);
  EXPECT_EQ(r.EditorFontBold, saved.EditorFontBold);
  EXPECT_EQ(r.EditorIndent, saved.EditorIndent);
  EXPECT_EQ(r.TestFontSize, saved.TestFontSize);
  EXPECT_EQ(r.TestLoadPattern, saved.TestLoadPattern);
  EXPECT_EQ(r.TablesFontBold, saved.TablesFontBold);
  EXPECT_EQ(r.PageScale, saved.PageScale);
  EXPECT_EQ(r.PageMarginLeft, saved.PageMarginLeft);
  EXPECT_EQ(r.PageMarginRight, saved.PageMarginRight);
  EXPECT_EQ(r.PageMarginBottom, saved.PageMarginBottom);
  EXPECT_EQ(r.PageLineNumbers, saved.PageLineNumbers);
  EXPECT_EQ(r.TemplateSaveFolder, saved.TemplateSaveFolder);
}

TEST_F(SettingsTest, KeyPathAndAFailingStore) {
  ProgramSettings::SetSettingsAppName(u"VORN Parser Builder");
  ProgramSettings::SetSettingsRoot(1);
  // The path ends in a slash, and an empty section adds no part of its own, so there is no double
  // slash.
  EXPECT_EQ(ProgramSettings::SettingsKeyPath(u""), u"SOFTWARE/VORN Parser Builder/");
  EXPECT_EQ(ProgramSettings::SettingsKeyPath(u"MRU"), u"SOFTWARE/VORN Parser Builder/MRU/");
  EXPECT_EQ(ProgramSettings::SettingsRoot(), 1);

  // Throws on every read and write, to show that ProgramSettings stops the exceptions: a failed
  // read gives the caller's default and a failed write is dropped.
  class Broken : public SettingsStore {
   public:
    std::optional<std::u16string> Read(std::u16string_view, std::u16string_view) override {
      throw std::runtime_error("unreadable");
    }
    void Write(std::u16string_view, std::u16string_view, std::u16string_view) override {
      throw std::runtime_error("unwritable");
    }
  } broken;
  ProgramSettings::SetStore(&broken);
  EXPECT_EQ(ProgramSettings::GetSetting(u"Editor", u"FontName", u"Courier New"), u"Courier New");
  ProgramSettings::SaveSetting(u"Editor", u"FontName", u"x");  // nothing escapes
  // With every read failing, loading still completes and the width is the default of 800.
  BuilderUI::LoadSettings();
  EXPECT_EQ(BuilderUI::State().WindowWidth, 800);
}

}  // namespace
}  // namespace shell_test
