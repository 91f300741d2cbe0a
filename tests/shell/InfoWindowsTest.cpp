/*
 * Checks the text rules for tips and the revision history without opening a window. The tip tests
 * write small files into a temporary folder, load them through TipFiles and compare the trimmed
 * texts; the history tests feed literal strings to RevisionHistory and then walk its built-in
 * list. The tests share no state, so they can run in any order.
 */
#include "shell/InfoWindows.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Text.h"
#include "tests/engine/TempFolder.h"

namespace {

// Binary mode keeps each \r\n exactly as given. The stream is a temporary, so the file is flushed
// and closed before Put returns and the loader can read it.
void Put(const TempFolder& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(folder.File(name), std::ios::binary) << bytes;
}

}  // namespace

TEST(TipFilesTest, ReadsTxtFilesSortedByNameTrimmedAndSkipsEmptyOnes) {
  TempFolder folder;
  // Written before a.txt, so the sorted result can't simply be the order of creation.
  Put(folder, "b.txt", "\r\n\r\n  Second tip,\r\non two lines.  \r\n\r\n");
  Put(folder, "a.txt", "First tip.\n");
  Put(folder, "c.txt", "\r\n   \r\n\r\n");  // blank lines only: no tip
  Put(folder, "d.doc", "Not a tip.");
  std::u16string error;
  const auto tips = TipFiles::LoadTips(Text::FromUtf8(folder.Path().string()), error);
  EXPECT_EQ(error, u"");
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0], u"First tip.");
  EXPECT_EQ(tips[1], u"Second tip,\r\non two lines.");
}

TEST(TipFilesTest, MissingFolderGivesNoTipsAndNoError) {
  TempFolder folder;
  std::u16string error;
  EXPECT_TRUE(TipFiles::LoadTips(Text::FromUtf8((folder.Path() / "tips").string()), error).empty());
  EXPECT_EQ(error, u"");
}

TEST(TipFilesTest, TrimAndNextTip) {
  EXPECT_EQ(TipFiles::TrimTip(u" \r\n\n "), u"");
  // Blanks and breaks at the end go, but the leading tab and the indent of the second line stay.
  EXPECT_EQ(TipFiles::TrimTip(u"\ta\r\n b \n"), u"\ta\r\n b");
  EXPECT_EQ(TipFiles::NextTip(1, 1), 1);  // one tip: Next shows it again
  EXPECT_EQ(TipFiles::NextTip(2, 3), 3);
  // Tips are numbered from 1, so the one after the last of three is 1, not 0.
  EXPECT_EQ(TipFiles::NextTip(3, 3), 1);
}

// The two functions differ at the edges: ItemText leaves a final "!" alone but turns an empty text
// into ".", while ItemDetails adds a stop after "!" and leaves an empty text empty.
TEST(RevisionHistoryTest, FullStopRules) {
  struct Case {
    const char16_t* in;
    const char16_t* text;
    const char16_t* details;
  } cases[] = {
      {u"Added", u"Added.", u"Added."},
      {u"Done.", u"Done.", u"Done."},
      {u"Wow!", u"Wow!", u"Wow!."},
      {u"", u".", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.in));
    EXPECT_EQ(RevisionHistory::ItemText(c.in), c.text);
    EXPECT_EQ(RevisionHistory::ItemDetails(c.in), c.details);
  }
  EXPECT_EQ(RevisionHistory::VersionDetails(u"May 1, 2026", u"Notes"), u"Released May 1, 2026\r\nNotes");
  // Without a date the whole "Released" line goes, including its break.
  EXPECT_EQ(RevisionHistory::VersionDetails(u"", u"Notes"), u"Notes");
}

TEST(RevisionHistoryTest, HistoryIsNewestFirstWithDatedVersionsAndItems) {
  const auto& history = RevisionHistory::History();
  ASSERT_GE(history.size(), 2u);
  EXPECT_EQ(history.front().Label, u"Version 1.0");
  for (const auto& version : history) {
    SCOPED_TRACE(Text::ToUtf8(version.Label));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(version.Label.rfind(u"Version ", 0), 0u);
    EXPECT_FALSE(version.ReleaseDate.empty());
    EXPECT_FALSE(version.Items.empty());
  }
  EXPECT_EQ(RevisionHistory::ImageOf(RevisionHistory::ItemKind::Addition), 3);
  EXPECT_EQ(RevisionHistory::ImageOf(RevisionHistory::ItemKind::Change), 4);
  EXPECT_EQ(RevisionHistory::ImageOf(RevisionHistory::ItemKind::Fix), 2);
}
