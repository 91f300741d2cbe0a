/*
 * Tests the Utility helpers for text, file names, files, elapsed time, random numbers and opening
 * documents. The text and name helpers are checked by tables of input and expected output. The
 * file tests work in a temporary folder, and the ShellOpen tests replace the open hook, so no
 * document is really opened. The random generator is shared state, so its tests reset or seed it
 * before drawing numbers.
 */
#include "engine/Utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/Hooks.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::u16string>;

TEST(Utility, ColorAndHex) {
  // Red is taken from the lowest byte, so the byte order is the reverse of the HTML text: 255
  // gives FF0000, and 0x123456 would read 563412.
  EXPECT_EQ(Utility::ColorToHTML(255), u"#FF0000");
  EXPECT_EQ(Utility::ColorToHTML(65280), u"#00FF00");
  EXPECT_EQ(Utility::ColorToHTML(0x7F123456), u"#563412");  // the high byte is ignored
  EXPECT_EQ(Utility::ColorToHTML(-1), u"#FFFFFF");
  struct Case {
    std::int32_t value;
    const char16_t* hex;
  } cases[] = {{0, u"00"}, {10, u"0A"}, {255, u"FF"}, {256, u"100"}, {32767, u"7FFF"}, {-1, u"FFFF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Pads to two digits but doesn't cut to two: 10 gives 0A and 256 gives 100. The value -1 shows
    // as 16 bits, FFFF.
    EXPECT_EQ(Utility::Hex2(c.value), c.hex);
  }
}

TEST(Utility, HTMLText) {
  // emptyFlag turns an empty text into &nbsp;, and blankFlag does the same for each space. A \r\n
  // pair counts as one break, so \r\r\n gives two. The apostrophe and 0x7F pass through unchanged.
  struct Case {
    std::u16string text;
    bool emptyFlag, blankFlag;
    std::u16string html;
  } cases[] = {
      {u"", true, false, u"&nbsp;"},
      {u"", false, true, u""},
      {u"a b", false, false, u"a b"},
      {u"a b", false, true, u"a&nbsp;b"},
      {u"<\"&'>", false, false, u"&lt;&quot;&amp;'&gt;"},
      {u"1\r\n2\n3\r4\n\n5", false, false, u"1<br>2<br>3<br>4<br><br>5"},
      {u"\r\r\n", false, false, u"<br><br>"},
      {u"\t~\x7f\u00e9\u00a0\u0095\ufffd", false, false, u"&#9;~\x7f&#233;&nbsp;&middot;&#65533;"},
      // A surrogate pair is one character; a lone half is no character.
      {u"\U0001F600", false, false, u"&#128512;"},
      {u"a\xD83Dz", false, false, u"a&#65533;z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Utility::HTMLText(c.text, c.emptyFlag, c.blankFlag), c.html);
  }
}

TEST(Utility, XMLText) {
  // Differs from HTMLText in that line ends become character references, not br tags, and 0x7F is
  // escaped. A surrogate pair gives one reference, but its halves in the wrong order give two
  // replacement characters.
  struct Case {
    std::u16string text;
    std::u16string xml;
  } cases[] = {
      {u"", u""},
      {u"it's <a & \"b\">", u"it's &lt;a &amp; &quot;b&quot;&gt;"},
      {u"~\x7f", u"~&#127;"},
      {u"\t\r\n", u"&#9;&#13;&#10;"},
      {u"\u00e9\u20ac", u"&#233;&#8364;"},
      {u"\U0001F600", u"&#128512;"},
      {u"\U0010FFFF", u"&#1114111;"},
      // Characters XML 1.0 forbids never appear as references.
      {std::u16string(1, u'\0') + u"\x01\x0b\x1f", u"&#65533;&#65533;&#65533;&#65533;"},
      {u"\xD83D", u"&#65533;"},
      {u"\xDE00\xD83D", u"&#65533;&#65533;"},
      {u"\ufffe\uffff\ufffd", u"&#65533;&#65533;&#65533;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Utility::XMLText(c.text), c.xml);
  }
}

TEST(Utility, Padding) {
  EXPECT_EQ(Utility::PadRight(u"abc", 5), u"abc  ");
  EXPECT_EQ(Utility::PadRight(u"abcdef", 5), u"abcdef");
  EXPECT_EQ(Utility::PadLeft(u"abc", 5), u"  abc");
  EXPECT_EQ(Utility::PadLeft(u"abcdef", 5), u"abcdef");
  // A width below the length, even a negative one, leaves the text whole.
  EXPECT_EQ(Utility::PadRight(u"abc", -3), u"abc");
  EXPECT_EQ(Utility::PadLeft(u"", 2), u"  ");
}

TEST(Utility, SplitText) {
  // An opening quote continues the current item and a closing quote ends it, so x"y z"w splits
  // into "xy z" and w. A quoted empty item is kept even with skipEmpty. A delimiter at the end
  // adds no further empty item: 1,,2, gives three. Delimiters match by case, and an empty one
  // leaves the text in one piece.
  struct Case {
    std::u16string text, delimiter;
    bool skipEmpty;
    std::u16string open, close;
    Items items;
  } cases[] = {
      {u"a  \"b c\" d", u" ", true, u"\"", u"\"", {u"a", u"b c", u"d"}},
      {u"x\"y z\"w", u" ", true, u"\"", u"\"", {u"xy z", u"w"}},
      {u"a \"\" b", u" ", true, u"\"", u"\"", {u"a", u"", u"b"}},
      {u"1,,2,", u",", false, u"", u"", {u"1", u"", u"2"}},
      {u",", u",", false, u"", u"", {u""}},
      {u"", u",", false, u"", u"", {}},
      {u"a::b::::c", u"::", true, u"", u"", {u"a", u"b", u"c"}},
      // The closing quote ends the item, so the delimiter after it ends another.
      {u"[a,b],c", u",", false, u"[", u"]", {u"a,b", u"", u"c"}},
      {u"[a,b],c", u",", true, u"[", u"]", {u"a,b", u"c"}},
      {u"open \"never closed", u" ", true, u"\"", u"\"", {u"open", u"never closed"}},
      {u"A a", u"a", false, u"", u"", {u"A "}},
      {u"abc", u"", false, u"", u"", {u"abc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Utility::SplitText(c.text, c.delimiter, c.skipEmpty, c.open, c.close), c.items);
  }
}

TEST(Utility, NameArithmetic) {
  // Both slashes count as separators, even mixed in one path. A dot counts only after the last
  // separator, so /my.dir/file has no extension. FolderOf drops the final separator except where
  // it is the whole folder, as in /file.
  struct Case {
    const char16_t* path;
    const char16_t* name;
    const char16_t* extension;
    const char16_t* folder;
    const char16_t* withoutExtension;
  } cases[] = {
      {u"/dir/file.txt", u"file.txt", u"txt", u"/dir", u"/dir/file"},
      {u"C:\\dir\\file.txt", u"file.txt", u"txt", u"C:\\dir", u"C:\\dir\\file"},
      {u"/dir/", u"", u"", u"/dir", u"/dir/"},
      {u"file", u"file", u"", u"", u"file"},
      {u"a.b.txt", u"a.b.txt", u"txt", u"", u"a.b"},
      {u"file.", u"file.", u"", u"", u"file"},
      {u".txt", u".txt", u"txt", u"", u""},
      {u"/my.dir/file", u"file", u"", u"/my.dir", u"/my.dir/file"},
      {u"C:\\my.dir\\file", u"file", u"", u"C:\\my.dir", u"C:\\my.dir\\file"},
      {u"/file", u"file", u"", u"/", u"/file"},
      {u"\\file", u"file", u"", u"\\", u"\\file"},
      {u"dir\\sub/x.y", u"x.y", u"y", u"dir\\sub", u"dir\\sub/x"},
      {u"", u"", u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.path));
    EXPECT_EQ(Utility::FileNameOf(c.path), c.name);
    EXPECT_EQ(Utility::ExtensionOf(c.path), c.extension);
    EXPECT_EQ(Utility::FolderOf(c.path), c.folder);
    EXPECT_EQ(Utility::RemoveExtension(c.path), c.withoutExtension);
  }
}

TEST(Utility, FileExistsAnswersForThePathAsGiven) {
  TempFolder dir;
  PutBytes(dir.File("a.txt"), "x");
  PutBytes(dir.File(".hidden"), "x");
  fs::create_directory(dir.File("sub"));
  EXPECT_TRUE(Utility::FileExists(dir.Name("a.txt")));
  EXPECT_TRUE(Utility::FileExists(dir.Name(".hidden")));
  EXPECT_FALSE(Utility::FileExists(dir.Name("A.TXT")));
  EXPECT_FALSE(Utility::FileExists(dir.Name("sub")));
  EXPECT_FALSE(Utility::FileExists(dir.Name("missing")));
  EXPECT_FALSE(Utility::FileExists(u""));
  // The path has a NUL after a valid name. A system call would stop reading there and find a.txt,
  // so the helper has to refuse the path itself.
  EXPECT_FALSE(Utility::FileExists(dir.Name("a.txt") + u'\0'));

  // A relative path is taken from the current folder.
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process. The two results are stored and the old folder
  // restored before anything is checked.
  fs::current_path(dir.Path());
  const bool relative = Utility::FileExists(u"a.txt");
  const bool bare = Utility::FolderHasFile(u"", u"A.txt");
  fs::current_path(before);
  EXPECT_TRUE(relative);
  EXPECT_TRUE(bare);
}

TEST(Utility, FolderHasFileIgnoresCaseFoldersAndHiddenFiles) {
  TempFolder dir;
  PutBytes(dir.File("VORN Documentation.chm"), "x");
  PutBytes(dir.File(".secret"), "x");
  fs::create_directory(dir.File("folder"));
  const std::u16string folder = Text::FromUtf8(dir.Path().string());
  EXPECT_TRUE(Utility::FolderHasFile(folder, u"vorn documentation.CHM"));
  // The whole name must match, extension included; only case is ignored.
  EXPECT_FALSE(Utility::FolderHasFile(folder, u"VORN Documentation"));
  EXPECT_FALSE(Utility::FolderHasFile(folder, u"folder"));
  EXPECT_FALSE(Utility::FolderHasFile(folder, u".secret"));
  EXPECT_FALSE(Utility::FolderHasFile(folder + u"/missing", u"x"));
  EXPECT_FALSE(Utility::FolderHasFile(folder, u""));
}

TEST(Utility, DeleteFileRemovesFilesOnlyAndNeverFails) {
  TempFolder dir;
  PutBytes(dir.File("a.txt"), "x");
  fs::create_directory(dir.File("sub"));
  Utility::DeleteFile(dir.Name("a.txt"));
  Utility::DeleteFile(dir.Name("sub"));
  Utility::DeleteFile(dir.Name("missing"));
  Utility::DeleteFile(dir.Name("no/folder/x"));
  Utility::DeleteFile(u"");
  // The folder is left in place, and the missing, nested and empty names have neither thrown nor
  // changed anything.
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"sub"});
}

TEST(Utility, ElapsedTimeText) {
  using std::chrono::seconds;
  // An arbitrary start, as the text depends only on the difference between the two times.
  const auto t0 = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 30);
  // Part seconds are cut off, not rounded: 1999 ms gives 1 Second. Hours don't roll over into
  // days, and just the value 1 takes the singular. 3723 seconds are 3600 + 2 * 60 + 3.
  struct Case {
    std::chrono::system_clock::duration span;
    const char16_t* text;
  } cases[] = {
      {seconds(3723), u"1 Hour 2 Minutes 3 Seconds"},
      {seconds(61), u"0 Hours 1 Minute 1 Second"},
      {seconds(0), u"0 Hours 0 Minutes 0 Seconds"},
      {std::chrono::milliseconds(1999), u"0 Hours 0 Minutes 1 Second"},
      {seconds(2 * 3600 + 59 * 60 + 59), u"2 Hours 59 Minutes 59 Seconds"},
      {seconds(100 * 3600), u"100 Hours 0 Minutes 0 Seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Utility::ElapsedTimeText(t0, t0 + c.span), c.text);
  }
}

TEST(Utility, RandomIntegerCoversItsRangeEvenly) {
  Utility::Reset();
  std::map<std::int32_t, int> seen;
  for (int i = 0; i < 60000; ++i) ++seen[Utility::RandomInteger(1, 6)];
  // An ASSERT, because begin and rbegin below may not be dereferenced on an empty map.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.rbegin()->first, 6);
  // 60000 draws over six values average 10000 each with a standard deviation of about 91, so a
  // margin of 600 practically never fails by chance.
  for (const auto& [value, count] : seen) EXPECT_NEAR(count, 10000, 600) << value;

  EXPECT_EQ(Utility::RandomInteger(4, 4), 4);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t wide = Utility::RandomInteger(INT32_MIN, INT32_MAX);
    (void)wide;  // the widest range must not overflow (the sanitizers watch this)
    // Bounds in the wrong order are accepted, and the result still lies between them.
    const std::int32_t reversed = Utility::RandomInteger(9, 7);
    ASSERT_GE(reversed, 7);
    ASSERT_LE(reversed, 9);
  }
}

TEST(Utility, RandomSequenceRepeatsForASeed) {
  Utility::Randomize(42);
  std::vector<std::int32_t> first, second;
  for (int i = 0; i < 20; ++i) first.push_back(Utility::RandomInteger(0, 1000000));
  Utility::Randomize(42);
  for (int i = 0; i < 20; ++i) second.push_back(Utility::RandomInteger(0, 1000000));
  EXPECT_EQ(first, second);
  // Later tests should not go on drawing from the seeded sequence.
  Utility::Reset();
}

// Stands in for the program that opens documents: it records the paths it receives and returns
// answer, read at the time of the call, so a test can change it midway. The hook captures this, so
// a Recorder must not be copied or moved while the hook is installed. restore is constructed
// before the constructor body sets the hook.
struct Recorder {
  Hooks::ScopedHooks restore;
  std::vector<std::u16string> opened;
  bool answer = true;
  Recorder() {
    Hooks::SetOpenDocumentHook([this](const std::u16string& target) {
      opened.push_back(target);
      return answer;
    });
  }
};

// ShellOpen returns 100 when the hook accepts the path, 31 when it declines, and 2 when the file
// is missing or the name is empty. In the last case the hook isn't called, so four calls leave two
// recorded paths. A name is joined to a non-empty folder with a slash.
TEST(Utility, ShellOpenGoesThroughTheOpenHook) {
  TempFolder dir;
  PutBytes(dir.File("help.chm"), "x");
  const std::u16string folder = Text::FromUtf8(dir.Path().string());
  Recorder rec;
  EXPECT_EQ(Utility::ShellOpen(u"help.chm", folder), 100);
  EXPECT_EQ(Utility::ShellOpen(folder + u"/help.chm", u""), 100);
  EXPECT_EQ(Utility::ShellOpen(u"missing.chm", folder), 2);
  EXPECT_EQ(Utility::ShellOpen(u"", folder), 2);
  EXPECT_EQ(rec.opened, (Items{folder + u"/help.chm", folder + u"/help.chm"}));

  rec.answer = false;
  EXPECT_EQ(Utility::ShellOpen(u"help.chm", folder), 31);
  // A name that would mean something to a shell reaches the hook as one
  // path, unchanged.
  PutBytes(dir.File("a; rm -rf x $(y).chm"), "x");
  rec.answer = true;
  EXPECT_EQ(Utility::ShellOpen(u"a; rm -rf x $(y).chm", folder), 100);
  EXPECT_EQ(rec.opened.back(), folder + u"/a; rm -rf x $(y).chm");
}

TEST(Utility, ShellOpenFailsWithoutAHook) {
  TempFolder dir;
  PutBytes(dir.File("help.chm"), "x");
  Hooks::ScopedHooks restore;
  Hooks::SetOpenDocumentHook(nullptr);
  // The file exists, so the result can't be the 2 for a missing file. Without a hook the answer is
  // the same 31 as for a hook that declines.
  EXPECT_EQ(Utility::ShellOpen(dir.Name("help.chm"), u""), 31);
}

}  // namespace
