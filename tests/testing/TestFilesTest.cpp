// Testing many files: the wildcard match, the folder listing, the test of
// one file and of a list, and the log of the results.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "engine/TextStream.h"
#include "testing/TestFiles.h"
#include "tests/engine/TempFolder.h"
#include "tests/testing/TestRunFixture.h"

namespace {

using test_run::TestRunTest;
using test_run::U8;
using ::testing::ElementsAre;

// Matching ignores case, accented letters included, and covers the whole name. *.* also takes a
// name without a dot, while *. does not. The pair a*b*c and abcbc needs a second try: with both
// stars empty the c at index 2 leaves "bc" over, so the second star has to stretch over "cb" to
// reach the last c.
TEST(TestFiles, WildcardTable) {
  const struct {
    const char16_t* pattern;
    const char16_t* name;
    bool match;
  } cases[] = {
      {u"*.txt", u"a.txt", true},      {u"*.txt", u"A.TXT", true},        {u"*.txt", u"a.txt.bak", false},
      {u"*.txt", u".txt", true},       {u"*.txt", u"txt", false},         {u"*.*", u"README", true},
      {u"*.*", u"a.b.c", true},        {u"*", u"anything", true},         {u"?.txt", u"a.txt", true},
      {u"?.txt", u"ab.txt", false},    {u"a*b*c", u"aXbYc", true},        {u"a*b*c", u"abcb", false},
      {u"a*b*c", u"abcbc", true},      {u"*a", u"aaaa", true},            {u"t?st*", u"test1.txt", true},
      {u"t?st*", u"tst", false},       {u"x", u"x", true},                {u"x", u"xx", false},
      {u"**.grm", u"g.grm", true},     {u"\u00e9*", u"\u00c9t\u00e9", true}, {u"", u"a", false},
      {u"*.", u"a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TestGrammar::WildcardMatch(c.pattern, c.name), c.match) << U8(c.pattern) << " / " << U8(c.name);
  }
}

// The order ignores case: by character code Z.txt would come first, here it comes last.
TEST(TestFiles, ListingTakesVisibleFilesInNameOrder) {
  TempFolder folder;
  // The name .hidden.txt fits *.txt as far as the wildcard goes, and so does the folder sub.txt
  // made next, so their absence shows that the listing itself leaves out dot files and folders.
  for (const char* name : {"b.txt", "a.TXT", "c.log", ".hidden.txt", "Z.txt"}) PutBytes(folder.File(name), "x");
  std::filesystem::create_directory(folder.File("sub.txt"));
  std::vector<std::u16string> names;
  EXPECT_EQ(TestGrammar::ListTestFiles(Text::FromUtf8(folder.Path().string()), u"*.txt", names), u"");
  EXPECT_THAT(names, ElementsAre(u"a.TXT", u"b.txt", u"Z.txt"));
  // The same vector goes in again and must be replaced, not added to: 4 names are expected, where
  // appending to the 3 from before would give 7. A slash at the end of the folder changes nothing.
  EXPECT_EQ(TestGrammar::ListTestFiles(Text::FromUtf8(folder.Path().string() + "/"), u"*.*", names), u"");
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(TestGrammar::ListTestFiles(Text::FromUtf8(folder.Path().string()), u"*.none", names), u"");
  EXPECT_TRUE(names.empty());
  // A missing folder is no error: like a pattern that fits nothing, it gives an empty text and an
  // empty list.
  EXPECT_EQ(TestGrammar::ListTestFiles(Text::FromUtf8(folder.Path().string() + "/missing"), u"*.*", names), u"");
  EXPECT_TRUE(names.empty());
  // A pattern may not reach into another folder.
  for (const char16_t* pattern : {u"../*.txt", u"sub.txt/*", u"..\\*.*", u"/etc/*"}) {
    EXPECT_NE(TestGrammar::ListTestFiles(Text::FromUtf8(folder.Path().string()), pattern, names), u"")
        << U8(pattern);
    EXPECT_TRUE(names.empty());
  }
}

// Counts this process's open files through Linux's /proc. The iterator's own descriptor may be in
// the count, but it is there in each call, so comparing before and after cancels it out.
std::size_t OpenDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

class TestFilesTest : public TestRunTest {
 protected:
  void SetUp() override {
    TestRunTest::SetUp();
    PutBytes(folder_.File("1 good.txt"), "a + b\r\n+ c\r\n");
    PutBytes(folder_.File("2 syntax.txt"), "a +\r\n+ c\r\n");
    PutBytes(folder_.File("3 lexical.txt"), "a + \r\n$");
    PutBytes(folder_.File("4 empty.txt"), "");
  }
  std::u16string Folder() const { return Text::FromUtf8(folder_.Path().string()); }
  TempFolder folder_;
};

TEST_F(TestFilesTest, EachFileEndsAtItsFirstErrorOrItsAccept) {
  TestGrammar::SetRecoveryLimit(5);  // recovery plays no part
  std::vector<std::u16string> lines;
  TestGrammar::TestFileHooks hooks;
  hooks.LineParsed = [&](const std::u16string& line) { lines.push_back(line); };
  const std::size_t descriptors = OpenDescriptors();
  // Six entries give five results: the one marked false is passed over and never reported as
  // started. 5 gone.txt is not on disk; it gives a result of its own and the file after it still
  // runs. The results follow this order, not the order of the names.
  const std::vector<TestGrammar::TestFileEntry> entries = {
      {u"1 good.txt", true}, {u"2 syntax.txt", true}, {u"3 lexical.txt", true},
      {u"5 gone.txt", true},  {u"4 empty.txt", true},  {u"1 good.txt", false}};
  std::vector<std::string> started;
  hooks.FileStarted = [&](std::int32_t i, const std::u16string& name) {
    started.push_back(std::to_string(i) + ": " + U8(name));
  };
  const TestParseFileList results = TestGrammar::TestFiles(Folder(), entries, hooks);
  EXPECT_EQ(OpenDescriptors(), descriptors);  // every source closed
  EXPECT_THAT(started, ElementsAre("0: 1 good.txt", "1: 2 syntax.txt", "2: 3 lexical.txt", "3: 5 gone.txt",
                                   "4: 4 empty.txt"));
  ASSERT_EQ(results.Count(), 5);
  std::vector<std::string> dump;
  for (std::int32_t i = 0; i < results.Count(); ++i) {
    const TestParseFile& r = *results.Get(i);
    // Line and column are texts and stay empty where there is no position, so an accepted or
    // unopened file shows only the colon between them.
    dump.push_back(U8(r.FileName) + " | " + (r.Accepted ? "accepted" : "failed") + " | " + U8(r.ResultName) + " | " +
                   U8(r.LineNumber) + ":" + U8(r.ColumnNumber) + " | " + U8(r.ParseValue) + " | " +
                   U8(r.Description));
  }
  EXPECT_THAT(dump, ElementsAre("1 good.txt | accepted | Accept | : |  | ",
                                "2 syntax.txt | failed | Syntax Error | 2:1 |  | Expecting one of the following tokens: Id",
                                "3 lexical.txt | failed | Lexical Error | 2:1 | $ | Cannot recognize token",
                                "5 gone.txt | failed | Critical Error | : |  | The file could not be opened.",
                                "4 empty.txt | failed | Syntax Error | 1:1 |  | Expecting one of the following tokens: Id"));
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), u"1");
}

TEST_F(TestFilesTest, AnEarlyErrorInALongFileStillClosesIt) {
  // The error is the third character of about a million, so the test of the file ends with nearly
  // all of it still unread.
  std::string text = "a $";
  while (text.size() < 1000000) text += " + a";
  PutBytes(folder_.File("long.txt"), text);
  const std::size_t descriptors = OpenDescriptors();
  const TestParseFile r = TestGrammar::TestFile(folder_.Name("long.txt"), {});
  EXPECT_EQ(r.ResultName, u"Lexical Error");
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(TestFilesTest, AStopEndsTheCurrentFileWithEmptyFieldsAndStartsNoOther) {
  std::int32_t asked = 0;
  TestGrammar::TestFileHooks hooks;
  // Answers no three times and yes from the fourth question on. The stop has to fall within the
  // first file, so this relies on that file asking at least four times.
  hooks.StopRequested = [&] { return ++asked > 3; };  // during the first file
  const TestParseFileList results =
      TestGrammar::TestFiles(Folder(), {{u"1 good.txt", true}, {u"2 syntax.txt", true}}, hooks);
  ASSERT_EQ(results.Count(), 1);
  const TestParseFile& r = *results.Get(0);
  EXPECT_EQ(r.FileName, u"1 good.txt");
  EXPECT_FALSE(r.Accepted);
  // The joined text is empty only when each of the six fields is.
  EXPECT_EQ(r.ResultName + r.LineNumber + r.ColumnNumber + r.Description + r.ParseValue + r.LALRState, u"");
}

TEST_F(TestFilesTest, WithoutTablesEveryFileIsACriticalError) {
  ParserBase::GrammarTables().Clear();
  ParserBase::GrammarTables().DFATable().Clear();
  const TestParseFileList results = TestGrammar::TestFiles(Folder(), {{u"1 good.txt", true}}, {});
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results.Get(0)->ResultName, u"Critical Error");
  EXPECT_EQ(results.Get(0)->Description, u"Compiled Gramar Table not loaded");
  EXPECT_EQ(results.Get(0)->LineNumber + results.Get(0)->ColumnNumber, u"");
}

TEST_F(TestFilesTest, LogMatchesTheFixture) {
  // The control character is the fifth, which gives column 5 in the log; there it is shown as {#1}
  // instead of as a raw byte.
  PutBytes(folder_.File("6 control.txt"), std::string("a + \x01", 5));
  const TestParseFileList results = TestGrammar::TestFiles(
      Folder(), {{u"1 good.txt", true}, {u"3 lexical.txt", true}, {u"6 control.txt", true}, {u"gone.txt", true}}, {});
  ASSERT_EQ(results.Count(), 4);
  // An accepted file has only its name and result. A failed one has all four further lines, even
  // when they are empty, as for the file that could not be opened.
  const std::string expected =
      "Test File 1\r\n"
      "   File Name   : 1 good.txt\r\n"
      "   Result      : Accept\r\n"
      "\r\n"
      "Test File 2\r\n"
      "   File Name   : 3 lexical.txt\r\n"
      "   Result      : Lexical Error\r\n"
      "   Column      : 1\r\n"
      "   Line        : 2\r\n"
      "   Parse Value : $\r\n"
      "   Description : Cannot recognize token\r\n"
      "\r\n"
      "Test File 3\r\n"
      "   File Name   : 6 control.txt\r\n"
      "   Result      : Lexical Error\r\n"
      "   Column      : 5\r\n"
      "   Line        : 1\r\n"
      "   Parse Value : {#1}\r\n"
      "   Description : Cannot recognize token\r\n"
      "\r\n"
      "Test File 4\r\n"
      "   File Name   : gone.txt\r\n"
      "   Result      : Critical Error\r\n"
      "   Column      : \r\n"
      "   Line        : \r\n"
      "   Parse Value : \r\n"
      "   Description : The file could not be opened.\r\n"
      "\r\n";
  TextStream memory;
  TestGrammar::WriteTestFileLog(memory, results);
  EXPECT_EQ(U8(memory.Text()), expected);
  ASSERT_TRUE(TestGrammar::SaveTestFileLog(folder_.Name("run.log"), results));
  EXPECT_EQ(GetBytes(folder_.File("run.log")), expected);
  EXPECT_FALSE(TestGrammar::SaveTestFileLog(folder_.Name("missing/run.log"), results));
}

TEST(TestFiles, DefaultLogNameDropsOnlyTheFileNamesExtension) {
  using namespace std::chrono;
  const year_month_day date{year{2026}, month{3}, day{7}};
  // The date is padded to two digits, 3 to 03. Only the last extension goes, so calc.v1.grm keeps
  // .v1, and the dot in the folder me.v2 is not taken for one. An empty grammar name leaves just
  // the date part.
  const struct {
    const char16_t* grammar;
    const char16_t* log;
  } cases[] = {
      {u"/home/me/calc.grm", u"/home/me/calc - 2026-03-07"},
      {u"/home/me.v2/calc", u"/home/me.v2/calc - 2026-03-07"},
      {u"/home/me/calc.v1.grm", u"/home/me/calc.v1 - 2026-03-07"},
      {u"", u" - 2026-03-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestGrammar::DefaultTestLogName(c.grammar, date), c.log) << U8(c.grammar);
  EXPECT_EQ(TestGrammar::DefaultTestLogName(u"g.grm", year_month_day{year{2026}, month{12}, day{31}}),
            u"g - 2026-12-31");
}

}  // namespace
