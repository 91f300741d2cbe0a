// The dialog requests, filter conversion, the colour palettes and the
// folder choice, and the command line.

#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace shell_test {
namespace {

using DialogsTest = ShellTest;

// A filter alternates description and pattern list at each '|'. Each pair becomes "description
// (patterns)", pairs join with ";;", and the ';' inside a pattern list turns into a blank:
// "*.txt;*.text" gives "(*.txt *.text)".
TEST_F(DialogsTest, FiltersBecomeQtFilters) {
  struct Case {
    const char16_t* filter;
    const char16_t* qt;
  } cases[] = {
      {u"Grammar|*.grm|Text File|*.txt", u"Grammar (*.grm);;Text File (*.txt)"},
      {u"All Files|*.*", u"All Files (*.*)"},
      {u"Log|*.log|Text File|*.txt;*.text", u"Log (*.log);;Text File (*.txt *.text)"},
      {u"Grammar|*.grm|Text File", u"Grammar (*.grm)"},  // a last description alone is dropped
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileDialog::QtFilterText(c.filter), c.qt) << Text::ToUtf8(c.filter);
  // Index 1 is the second pair. Its two patterns must arrive as separate entries, not as one
  // string with the ';' still in it.
  EXPECT_EQ(FileDialog::ParseFilter(u"Log|*.log|Text File|*.txt;*.text")[1],
            (FileDialog::FilterEntry{u"Text File", {u"*.txt", u"*.text"}}));
  // One leading dot is dropped and a suffix without a dot passes through, so callers may give
  // either form.
  EXPECT_EQ(FileDialog::SuffixOf(u".cgt"), u"cgt");
  EXPECT_EQ(FileDialog::SuffixOf(u"xml"), u"xml");
}

TEST_F(DialogsTest, EachRequestCarriesItsOwnOptions) {
  FileDialog::Request save;
  save.Filter = u"XML File|*.xml";
  save.OverwritePrompt = true;
  save.Title = u"Select a name for the XML file";
  // The blanks at both ends are part of the scripted name, so trimming anywhere on the way back
  // would show up below.
  person.fileChoices.push_back(u" /t/name with blanks .xml ");
  EXPECT_EQ(FileDialog::ShowSave(save), u" /t/name with blanks .xml ") << "never trimmed";
  EXPECT_FALSE(FileDialog::Cancelled());
  // File names count from 1. Positions 0 and 2 lie outside the single chosen name and read as
  // empty instead of failing.
  EXPECT_EQ(FileDialog::FileName(1), u" /t/name with blanks .xml ");
  EXPECT_EQ(FileDialog::FileName(0), u"");
  EXPECT_EQ(FileDialog::FileName(2), u"");

  // The one scripted name is used up, so this request gets an empty answer, which counts as
  // cancelled. It must also wipe the name left by the save before it.
  EXPECT_EQ(FileDialog::ShowOpen({}), u"");
  EXPECT_TRUE(FileDialog::Cancelled());
  EXPECT_EQ(FileDialog::FileName(1), u"");
  ASSERT_EQ(person.fileRequests.size(), 2u);
  EXPECT_TRUE(person.fileRequests[0].Save);
  // Nothing of the save dialog leaks into the open dialog after it.
  EXPECT_EQ(person.fileRequests[1], FileDialog::Request());
}

TEST_F(DialogsTest, FolderChoiceEndsInOneSlash) {
  // The answers are taken in this order. A missing slash is added, "/" and "/data/ " style endings
  // are not doubled, and a cancelled choice stays empty, because turning it into "/" would name
  // the root folder.
  person.folderChoices = {u"/home/me", u"/", u"/data/", u""};
  EXPECT_EQ(FolderDialog::BrowseForFolder(nullptr, u"Please select a folder"), u"/home/me/");
  EXPECT_EQ(FolderDialog::BrowseForFolder(nullptr, u"Please select a folder"), u"/");
  EXPECT_EQ(FolderDialog::BrowseForFolder(nullptr, u"Please select a folder"), u"/data/");
  EXPECT_EQ(FolderDialog::BrowseForFolder(nullptr, u"Please select a folder"), u"");
  EXPECT_EQ(person.CallsOf("folder dialog: Please select a folder").size(), 4u);
}

TEST_F(DialogsTest, ColourDialogGetsTheSlotsBeforeEachShowing) {
  // Without a palette chosen, the default palette fills the slots first.
  ColorControl::SetColor(0x123456);
  // No colour is queued, so the dialog reports a cancel and the colour set before it has to
  // survive.
  EXPECT_FALSE(ColorControl::ShowColorDialog(nullptr));
  EXPECT_EQ(ColorControl::GetColor(), 0x123456);
  EXPECT_EQ(person.colourSlots.back(), ColorControl::Palette(0));
  // 255 + 256 * 128 is 33023, or 0x0080FF: the low byte holds 255 and the next one 128.
  EXPECT_EQ(ColorControl::Palette(0)[1], 255 + 256 * 128);

  ColorControl::SetCustomPalette(2);
  // Slots count from 1 to 16. Numbers 0 and 17 are ignored without touching a neighbour, while 16
  // lands in array index 15.
  ColorControl::SetCustomColor(0, 1);
  ColorControl::SetCustomColor(17, 1);
  ColorControl::SetCustomColor(16, 7);
  ColorControl::SetDialogTitle(u"Background");
  person.colourChoices.push_back(0xFF00FF);
  EXPECT_TRUE(ColorControl::ShowColorDialog(nullptr));
  EXPECT_EQ(ColorControl::GetColor(), 0xFF00FF);
  // Palette 2 with one slot replaced is what the dialog must receive. This shows that a chosen
  // palette is not filled in afresh at the showing, which would lose the 7.
  std::array<std::int32_t, 16> expected = ColorControl::Palette(2);
  expected[15] = 7;
  EXPECT_EQ(person.colourSlots.back(), expected);
  EXPECT_EQ(person.calls.back(), "colour dialog: Background");
  EXPECT_EQ(ColorControl::CustomColor(0), 0);

  struct Palette {
    std::int32_t number;
    std::size_t slot;
    std::int32_t colour;
  } palettes[] = {
      {1, 1, 0x800000},          {1, 15, 0xFFFFFF},      {2, 0, 0x0000FF}, {2, 15, 128 * 65536 + 255},
      {3, 0, 0x101010},          {3, 14, 0xF0F0F0},      {3, 15, 0xFFFFFF}, {4, 11, 0},
      {4, 12, 0x404040},         {9, 9, 0x202020},       {0, 14, 0xE0E0E0},
  };
  // The tested slots of palette 3 fit a grey ramp of (slot + 1) * 0x10 per channel: slot 14 gives
  // 0xF0. Slot 15 would give 0x100, too big for a byte, and is 0xFF instead.
  for (const Palette& p : palettes) {
    EXPECT_EQ(ColorControl::Palette(p.number)[p.slot], p.colour) << p.number << " slot " << p.slot;
  }
}

// Switches are taken from the front until the first item that starts with neither '-' nor '+'.
// From there on everything is an argument, so the "-b" after "my grammar.grm" is no switch. A
// leading '/' starts a path, and an empty item counts as an argument.
TEST_F(DialogsTest, CommandLineSwitchesAndArguments) {
  struct Case {
    std::vector<std::u16string> items;
    std::vector<std::u16string> switches;
    std::vector<std::u16string> arguments;
  } cases[] = {
      {{}, {}, {}},
      {{u"-x"}, {u"-x"}, {}},
      {{u"+a", u"-b"}, {u"+a", u"-b"}, {}},
      {{u"-a", u"my grammar.grm", u"-b"}, {u"-a"}, {u"my grammar.grm", u"-b"}},
      {{u"/home/me/g.grm"}, {}, {u"/home/me/g.grm"}},
      {{u""}, {}, {u""}},
  };
  for (const Case& c : cases) {
    // The rows share one parser state, so each call has to replace the switches and arguments of
    // the row before.
    CmdLine::ParseCommandLine(c.items);
    EXPECT_EQ(CmdLine::Switches(), c.switches);
    // The count is asserted before the loop, which asks for arguments by position. Those positions
    // start at 1, hence the i + 1.
    ASSERT_EQ(CmdLine::ArgumentCount(), static_cast<std::int32_t>(c.arguments.size()));
    for (std::size_t i = 0; i < c.arguments.size(); ++i) {
      EXPECT_EQ(CmdLine::Argument(static_cast<std::int32_t>(i + 1), false, u""), c.arguments[i]);
    }
  }
  CmdLine::ParseCommandLine({u"grammar.grm", u"/abs/x.grm", u""});
  // With true as the second parameter the argument comes back as a full path. An absolute path is
  // unchanged, and an empty one stays empty instead of becoming the current folder.
  EXPECT_EQ(CmdLine::Argument(1, true, u""), CmdLine::FullPath(u"grammar.grm"));
  EXPECT_EQ(CmdLine::Argument(2, true, u""), u"/abs/x.grm");
  EXPECT_EQ(CmdLine::Argument(3, true, u""), u"") << "an empty argument opens nothing";
  // Three arguments were parsed, so positions 0 and 4 are just outside the range and give the
  // default.
  EXPECT_EQ(CmdLine::Argument(0, false, u"dflt"), u"dflt");
  EXPECT_EQ(CmdLine::Argument(4, false, u"dflt"), u"dflt");
  // The base folder gets a slash when it lacks one and no second one when it has it. It is ignored
  // for a path that is already absolute.
  EXPECT_EQ(CmdLine::FullPath(u"grammar.grm", u"/work"), u"/work/grammar.grm");
  EXPECT_EQ(CmdLine::FullPath(u"sub/g.grm", u"/work/"), u"/work/sub/g.grm");
  EXPECT_EQ(CmdLine::FullPath(u"/d/g/x.grm", u"/work"), u"/d/g/x.grm");
}

}  // namespace
}  // namespace shell_test
