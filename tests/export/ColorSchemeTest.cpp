/*
 * Checks how web page colour schemes are parsed, written, found and named on disk. A scheme
 * travels from the structure through SchemeFileText and SaveSchemeFile to an ini file, and back
 * through ReadSchemeFile, which must give an equal structure. Reading is more lenient than
 * writing: odd lines are skipped, absent keys keep their defaults, and only a scheme without a
 * name is refused. LoadPresets and SaveFolder depend on the folders set in ErrorReporter, which
 * the SchemeFolders fixture points at temporary ones. The last test holds the installed scheme
 * files to the exact written form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "export/WebPageColorScheme.h"
#include "shell/ErrorReporter.h"
#include "tests/engine/TempFolder.h"

namespace {

// Packs red in the lowest byte, then green, then blue: Rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Grey stands for text that cannot be read as three numbers. Each number must first fit the range
// -32768 to 32767 and is then limited to 0 to 255, so -32768 gives 0 while -32769 turns the whole
// colour grey. Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. One comma after the
// third number is allowed, but a fourth number is not, and neither is an exponent.
TEST(ColorSchemes, ParseRGB) {
  const std::int32_t grey = Rgb(128, 128, 128);
  const struct {
    std::u16string text;
    std::int32_t expected;
  } cases[] = {
      {u"255, 255, 255", Rgb(255, 255, 255)},
      {u"1,2,3", Rgb(1, 2, 3)},
      {u"  10 ,  20  , 30 ", Rgb(10, 20, 30)},
      {u"300, -5, 12", Rgb(255, 0, 12)},
      {u"1, 2, 3,", Rgb(1, 2, 3)},
      {u"2.5, 3.5, 0.4", Rgb(2, 4, 0)},
      {u"+7, 0, 0", Rgb(7, 0, 0)},
      {u"1, 2", grey},
      {u"1, 2, 3, 4", grey},
      {u"red, green, blue", grey},
      {u"1,,3", grey},
      {u"12abc, 0, 0", grey},
      {u"40000, 0, 0", grey},
      {u"-32769, 0, 0", grey},
      {u"-32768, 0, 0", Rgb(0, 0, 0)},
      {u"", grey},
      {u"1e2, 0, 0", grey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(ColorSchemes::ParseRGB(c.text), c.expected);
  }
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::FormatRGB(Rgb(255, 0, 12))), "255, 0, 12");
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::FormatRGB(0)), "0, 0, 0");
}

WebPageColorScheme Sample() {
  WebPageColorScheme s;
  s.Name = u"Deep ]Sea[";
  s.Comment = u"Blues and greys";
  std::int32_t n = 1;
  // The counter gives each of the fifteen colours its own value, from 1, 254, 3 to 15, 240, 45, so
  // two keys swapped in the file would show. The order of this list is not the order in the file:
  // the header border is fourth here and comes second there.
  for (std::int32_t* c : {&s.BackgroundColor, &s.HeaderTextColor, &s.HeaderBackColor, &s.HeaderBorderColor,
                          &s.SectionTextColor, &s.TerminalColor, &s.NonterminalColor, &s.DefaultTextColor,
                          &s.TableBorderColor, &s.TableTitleTextColor, &s.TableTitleBackColor,
                          &s.TableColumnTextColor, &s.TableColumnBackColor, &s.TableGridLineColor,
                          &s.TableBodyBackColor}) {
    *c = Rgb(n, 255 - n, n * 3);
    ++n;
  }
  return s;
}

// The closing bracket is dropped from the section line, where it would end the name early, and
// kept in the Name line. Text Color holds DefaultTextColor, the eighth colour set in Sample. Blank
// lines count towards the twenty-one.
TEST(ColorSchemes, FileHoldsTheTwentyOneLines) {
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::SchemeFileText(Sample())),
            "[Deep Sea[]\r\n"
            "Name                    = Deep ]Sea[\r\n"
            "Comment                 = Blues and greys\r\n"
            "\r\n"
            "Background Color        = 1, 254, 3\r\n"
            "Header Border Color     = 4, 251, 12\r\n"
            "Header Text Color       = 2, 253, 6\r\n"
            "Header Back Color       = 3, 252, 9\r\n"
            "\r\n"
            "Section Text Color      = 5, 250, 15\r\n"
            "Text Color              = 8, 247, 24\r\n"
            "Terminal Text Color     = 6, 249, 18\r\n"
            "Nonterminal text Color  = 7, 248, 21\r\n"
            "\r\n"
            "Table Border Color      = 9, 246, 27\r\n"
            "Table Title Text Color  = 10, 245, 30\r\n"
            "Table Title Back Color  = 11, 244, 33\r\n"
            "Table Column Text Color = 12, 243, 36\r\n"
            "Table Column Back Color = 13, 242, 39\r\n"
            "Table Gridline Color    = 14, 241, 42\r\n"
            "Table Body Back Color   = 15, 240, 45\r\n");
}

TEST(ColorSchemes, WrittenSchemesReadBackUnchanged) {
  TempFolder dir;
  // Sample's name loses its bracket in the section line, so equality after reading depends on the
  // Name line coming later and replacing it.
  WebPageColorScheme s = Sample();
  // SaveSchemeFile takes its target from the scheme, so FileName must be set before the call.
  s.FileName = dir.Name("sea.ini");
  ASSERT_TRUE(ColorSchemes::SaveSchemeFile(s));
  const auto back = ColorSchemes::ReadSchemeFile(s.FileName);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, s);
  WebPageColorScheme d = ColorSchemes::DefaultScheme();
  d.FileName = dir.Name("d.ini");
  ASSERT_TRUE(ColorSchemes::SaveSchemeFile(d));
  EXPECT_EQ(ColorSchemes::ReadSchemeFile(d.FileName), d);
  // The folder "missing" does not exist; saving does not create it and reports false.
  d.FileName = dir.Name("missing/d.ini");
  EXPECT_FALSE(ColorSchemes::SaveSchemeFile(d));
}

// Lines may end in CR LF, LF or CR alone, and keys match without regard to case or to blanks
// around the equals sign. A key must match as a whole: in the [K] row, Text Color leaves the
// terminal colour at its default, although "Terminal Text Color" ends the same way.
TEST(ColorSchemes, FilesAreReadLoosely) {
  const WebPageColorScheme defaults;
  const struct {
    const char* what;
    std::u16string text;
    bool listed;
    std::u16string name;
    std::int32_t background;
    std::int32_t terminal;
  } cases[] = {
      {"section line alone", u"[Blue]\r\n", true, u"Blue", defaults.BackgroundColor, defaults.TerminalColor},
      {"empty section, no name", u"[]\r\nComment = x\r\n", false, u"", 0, 0},
      {"no name at all", u"Background Color = 1, 2, 3\r\n", false, u"", 0, 0},
      {"lower-case key without blanks", u"[A]\nbackground color=1,2,3\nTERMINAL TEXT COLOR = 9, 9, 9\n", true, u"A",
       Rgb(1, 2, 3), Rgb(9, 9, 9)},
      {"lines of other forms are skipped", u"=x\r\n[no end\r\nnothing here\r\nName = N\r\n", true, u"N",
       defaults.BackgroundColor, defaults.TerminalColor},
      {"the later name wins", u"Name = First\r\n[Second]\r\n", true, u"Second", defaults.BackgroundColor,
       defaults.TerminalColor},
      {"a key twice keeps the last", u"[K]\rText Color = 1,1,1\rbackground color = 5,5,5\rBackground Color = 6,6,6\r",
       true, u"K", Rgb(6, 6, 6), defaults.TerminalColor},
      {"a bad colour is grey", u"[G]\r\nBackground Color = white\r\n", true, u"G", Rgb(128, 128, 128),
       defaults.TerminalColor},
      {"blanks in the section name stay", u"[ Two Words ]\r\n", true, u" Two Words ", defaults.BackgroundColor,
       defaults.TerminalColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto scheme = ColorSchemes::ParseSchemeFile(c.text);
    ASSERT_EQ(scheme.has_value(), c.listed);
    // Rows that are not listed have no scheme to look at, so their name and colours in the table
    // are only fillers.
    if (!scheme) continue;
    EXPECT_EQ(Text::ToUtf8(scheme->Name), Text::ToUtf8(c.name));
    EXPECT_EQ(scheme->BackgroundColor, c.background);
    EXPECT_EQ(scheme->TerminalColor, c.terminal);
    // No row sets this key, so it shows that absent keys keep the default.
    EXPECT_EQ(scheme->HeaderBackColor, defaults.HeaderBackColor);
  }
}

// Gives each test an empty program folder and an empty user folder. The folder setting is shared
// through ErrorReporter, so TearDown resets it to keep these paths from reaching other tests.
class SchemeFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ErrorReporter::SetFolders(Text::FromUtf8(program.Path().string()), Text::FromUtf8(user.Path().string()));
  }
  void TearDown() override { ErrorReporter::Reset(); }
  // Creates Colors only when a scheme is put there, so a test that never calls this starts without
  // that folder.
  void Put(const TempFolder& root, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(root.File("Colors"));
    PutBytes(root.Path() / "Colors" / name, text);
  }
  // As members of the fixture, the folders exist before SetUp reads their paths and outlast
  // TearDown.
  TempFolder program, user;
};

// Files are listed by name within a folder, not by creation: b.ini is written first, yet Alpha
// precedes Beta. The program's schemes come before the user's. Left out are the file without a
// name, the one with another extension and the one starting with a dot, while .INI in capitals is
// accepted.
TEST_F(SchemeFolders, PresetsComeFromBothFoldersAfterTheBuiltInOne) {
  Put(program, "b.ini", "[Beta]\r\n");
  Put(program, "a.ini", "[Alpha]\r\n");
  Put(program, "none.ini", "no name here\r\n");
  Put(program, "other.txt", "[Other]\r\n");
  Put(program, ".hidden.ini", "[Hidden]\r\n");
  Put(user, "mine.INI", "[Mine]\r\n");
  const auto presets = ColorSchemes::LoadPresets();
  std::vector<std::string> names;
  for (const auto& p : presets) names.push_back(Text::ToUtf8(p.Name));
  EXPECT_EQ(names, (std::vector<std::string>{"(Default)", "Alpha", "Beta", "Mine"}));
  // An empty FileName marks the built-in scheme, which has no file behind it.
  EXPECT_TRUE(presets[0].FileName.empty());
  EXPECT_EQ(Text::ToUtf8(presets[3].FileName), (user.Path() / "Colors" / "mine.INI").string());
  ASSERT_NE(ColorSchemes::FindScheme(presets, u"mINE"), nullptr);
  EXPECT_EQ(ColorSchemes::FindScheme(presets, u"mINE")->Name, u"Mine");
  EXPECT_EQ(ColorSchemes::FindScheme(presets, u"Gamma"), nullptr);
}

// Without a program Colors folder new schemes go to the user's, made when
// missing; with one they go there.
TEST_F(SchemeFolders, NewSchemesGoWhereTheyCanBeWritten) {
  // SaveFolder does more than return a path: this call also creates the user's Colors folder, as
  // the next line checks.
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::SaveFolder()), (user.Path() / "Colors").string());
  EXPECT_TRUE(std::filesystem::is_directory(user.File("Colors")));
  std::filesystem::create_directories(program.File("Colors"));
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::SaveFolder()), (program.Path() / "Colors").string());
  // Both Colors folders now exist but hold no files, so only the built-in scheme is left.
  EXPECT_EQ(ColorSchemes::LoadPresets().size(), 1u);
}

TEST(ColorSchemes, FilePathOfANameMadeSafe) {
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::SchemeFilePath(u"/c", u"Deep Sea")), "/c/Deep Sea.ini");
  EXPECT_EQ(Text::ToUtf8(ColorSchemes::SchemeFilePath(u"/c", u"a/b:c.d")), "/c/abcd.ini");
  EXPECT_EQ(ColorSchemes::SchemeFilePath(u"/c", u"../.."), u"");
  EXPECT_EQ(ColorSchemes::SchemeFilePath(u"/c", u"  "), u"");
  EXPECT_EQ(ColorSchemes::SchemeFilePath(u"/c", u"?*"), u"");
}

}  // namespace

namespace {

// The schemes beside the program read back as written, each under its own
// name, and none of them is the built-in one.
TEST(ShippedSchemes, ReadBackExactlyAsTheyAreWritten) {
  const std::filesystem::path folder = std::filesystem::path(VORN_BIN_DIR) / "Colors";
  std::vector<std::string> names;
  // Every entry in the folder is checked, so a stray file that is not a scheme fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    const auto scheme = ColorSchemes::ReadSchemeFile(Text::FromUtf8(entry.path().string()));
    ASSERT_TRUE(scheme.has_value());
    // The comparison is byte for byte, so a scheme edited by hand must keep the written key order,
    // padding and CR LF line ends.
    EXPECT_EQ(Text::ToUtf8(ColorSchemes::SchemeFileText(*scheme)), GetBytes(entry.path()));
    EXPECT_EQ(entry.path().filename().string(), Text::ToUtf8(scheme->Name) + ".ini");
    EXPECT_FALSE(scheme->Comment.empty());
    EXPECT_NE(*scheme, WebPageColorScheme{});
    names.push_back(Text::ToUtf8(scheme->Name));
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(names.size(), 3u);
}

}  // namespace
