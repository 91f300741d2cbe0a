/*
 * Puts TextStream through its two kinds of source, a string held in memory and a file, and checks
 * what it reads, writes and reports on failure. File tests lay down exact bytes in a TempFolder,
 * run the stream over them and compare lines, characters or the bytes left on disk. A replaced
 * file shows its new contents only once the stream is closed or destroyed, so the tests close
 * before they compare. Many tests open one stream several times, which also checks that no state
 * of an earlier source leaks into the next. The folder listing at the end of some tests shows that
 * no helper file stays behind.
 */
#include "engine/TextStream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
// The test that fills up a file needs setrlimit, so it is compiled only where this header exists.
#define VORN_HAVE_RLIMIT 1
#endif

#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Takes int and not char, since 0xFF in a braced list of char would be a narrowing error where
// char is signed. Zero bytes are kept too, which a plain string literal would end at.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Each byte as one character, as an 8-bit file reads.
std::u16string Latin1(const std::string& bytes) {
  std::u16string out;
  // The loop variable must be unsigned: a signed char holding 0xE9 would widen to 0xFFE9 and not
  // to 0x00E9.
  for (unsigned char b : bytes) out.push_back(b);
  return out;
}

// Writes each unit as it stands, so surrogates are neither joined nor checked. U+20AC becomes AC
// 20 in little-endian and 20 AC in big-endian order.
std::string EncodeUtf16(std::u16string_view text, bool little, bool mark) {
  std::string out;
  if (mark) out += little ? Bytes({0xFF, 0xFE}) : Bytes({0xFE, 0xFF});
  for (char16_t c : text) {
    const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
    // The braces make a string of these two characters; with parentheses the first would be taken
    // as a count.
    out += little ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

std::vector<std::u16string> AllLines(TextStream& s) {
  std::vector<std::u16string> lines;
  while (!s.IsEOF()) {
    lines.push_back(s.ReadLine());
    // Turns an endless loop into a failed test when IsEOF never becomes true. The limit must stay
    // above the line count of the largest file read here, which is 30000.
    if (lines.size() > 100000) {
      ADD_FAILURE() << "ReadLine never reached the end";
      break;
    }
  }
  return lines;
}

std::u16string ReadAll(TextStream& s) {
  std::u16string out;
  // The end is a negative number, so the result has to stay a 32-bit integer until it is tested. A
  // zero character is data and does not stop the loop.
  for (std::int32_t c = s.ReadChar(); c >= 0; c = s.ReadChar()) out.push_back(static_cast<char16_t>(c));
  return out;
}

TEST(TextStream, NewStreamIsAnEmptyReadableWritableStringSource) {
  TextStream s;
  EXPECT_EQ(s.SourceKind(), TextStreamSourceString);
  EXPECT_TRUE(s.CanRead());
  EXPECT_TRUE(s.CanWrite());
  EXPECT_EQ(s.CharType(), TextStreamCharTypeAnsi8);
  // Having nothing to read is not an error: the code stays 0, texts come back empty and ReadChar
  // gives -1.
  EXPECT_EQ(s.ErrorCode(), 0);
  EXPECT_TRUE(s.IsEOF());
  EXPECT_EQ(s.ReadText(5), u"");
  EXPECT_EQ(s.NextCharacter(), u"");
  EXPECT_EQ(s.ReadChar(), -1);
}

TEST(TextStream, StringSourceReadsWhatWasGivenThenWhatWasWritten) {
  TextStream s;
  s.SetText(u"abc");
  EXPECT_EQ(s.NextCharacter(), u"a");
  EXPECT_EQ(s.ReadText(2), u"ab");
  s.WriteText(u"de");
  s.WriteLine(u"f");
  // Text gives only what is still unread: c is left of abc, and the written de, f and line break
  // follow it. It consumes nothing, so the next read gets the same text, cut short at the end
  // although 100 characters were asked for.
  EXPECT_EQ(s.Text(), u"cdef\r\n");
  EXPECT_EQ(s.ReadText(100), u"cdef\r\n");
  EXPECT_TRUE(s.IsEOF());
  EXPECT_EQ(s.ReadText(1), u"");
  EXPECT_EQ(s.ReadText(0), u"");
}

// Reading and writing a string source in any mix behaves like a plain queue
// (the buffer compacts itself behind the reader).
TEST(TextStream, StringSourceMatchesAQueueUnderMixedUse) {
  // A fixed seed makes a failure repeat with the same steps.
  std::mt19937 rng(7);
  TextStream s;
  std::u16string model;
  for (int step = 0; step < 20000; ++step) {
    switch (rng() % 4) {
      case 0: {
        // Pieces average about 1500 characters and reads about 1000, so the backlog tends to grow
        // over the run, while large reads near the start still meet an empty or short queue.
        std::u16string piece(rng() % 3000, u'a' + static_cast<char16_t>(step % 26));
        s.WriteText(piece);
        model += piece;
        break;
      }
      case 1: {
        const auto n = static_cast<std::int32_t>(rng() % 2000);
        // Asking for more than is there gives what is left: with 5 characters waiting and n at 8,
        // both sides give 5. A count of 0 gives an empty text.
        const std::u16string expected = model.substr(0, static_cast<std::size_t>(n));
        model.erase(0, expected.size());
        ASSERT_EQ(s.ReadText(n), expected);
        break;
      }
      case 2:
        ASSERT_EQ(s.ReadChar(), model.empty() ? -1 : model[0]);
        if (!model.empty()) model.erase(0, 1);
        break;
      default:
        // Neither call may consume anything, so the model stays unchanged here and the next step
        // would show a lost character.
        ASSERT_EQ(s.PeekChar(), model.empty() ? -1 : model[0]);
        ASSERT_EQ(s.IsEOF(), model.empty());
        break;
    }
  }
  EXPECT_EQ(s.Text(), model);
}

// One text and the lines it must split into, shared by the string and the file tests. A break at
// the very end starts no further line, and an empty text has no lines at all. Characters must stay
// at or below 0xFF, because the 8-bit file test stores each one as a single byte.
struct LineCase {
  const char16_t* text;
  std::vector<std::u16string> lines;
};

// CR LF is one break; a lone CR or LF is one break; LF LF is two.
const LineCase kLineCases[] = {
    {u"a\r\nb", {u"a", u"b"}},
    {u"a\n\nb", {u"a", u"", u"b"}},
    {u"a\r\n\r\nb", {u"a", u"", u"b"}},
    {u"a\rb", {u"a", u"b"}},
    {u"a\nb\n", {u"a", u"b"}},
    {u"a\r\rb", {u"a", u"", u"b"}},
    {u"a\n\rb", {u"a", u"", u"b"}},
    {u"\n", {u""}},
    {u"\r\n\n", {u"", u""}},
    {u"", {}},
    {u"last line without break", {u"last line without break"}},
    {u"x\ty \u00ff\r\n", {u"x\ty \u00ff"}},
};

TEST(TextStream, ReadLineSplitsAStringSource) {
  for (const auto& c : kLineCases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    TextStream s;
    s.SetText(c.text);
    EXPECT_EQ(AllLines(s), c.lines);
    // Past the end ReadLine gives the same empty text as for a blank line, so a reading loop has
    // to ask IsEOF.
    EXPECT_EQ(s.ReadLine(), u"");
  }
}

TEST(TextStream, ReadLineSplitsFilesOfEveryEncodingAlike) {
  TempFolder dir;
  // The expected type in the last field is what the stream must find by itself; the byte order
  // counts only when utf16 is set.
  struct Encoding {
    const char* name;
    bool utf16, little, mark;
    TextStreamCharType detected;
  } encodings[] = {
      {"8-bit", false, false, false, TextStreamCharTypeAnsi8},
      {"UTF-16LE", true, true, true, TextStreamCharTypeUtf16LE},
      {"UTF-16BE", true, false, true, TextStreamCharTypeUtf16BE},
  };
  for (const auto& e : encodings) {
    for (const auto& c : kLineCases) {
      SCOPED_TRACE(std::string(e.name) + ": " + Text::ToUtf8(c.text));
      const std::u16string text = c.text;
      std::string bytes;
      if (e.utf16) {
        bytes = EncodeUtf16(text, e.little, e.mark);
      } else {
        for (char16_t ch : text) bytes.push_back(static_cast<char>(ch));
      }
      PutBytes(dir.File("lines.txt"), bytes);
      TextStream s;
      // Every file is opened with the 8-bit type, so a UTF-16 result can come only from the mark
      // in the file.
      ASSERT_TRUE(s.OpenFile(dir.Name("lines.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
      // A file of one byte or none is too short for a mark, and detection then leaves the type
      // alone. This skips only 8-bit cases, as the UTF-16 files have at least their mark.
      if (bytes.size() >= 2) {
        EXPECT_EQ(s.CharType(), e.detected);
      }
      EXPECT_EQ(AllLines(s), c.lines);
    }
  }
}

TEST(TextStream, ReadTextFileLinesEndsEveryLineWithCrLf) {
  TempFolder dir;
  // LF, CR LF and a lone CR alike; a UTF-16 file is recognised by its mark.
  PutBytes(dir.File("mixed.txt"), "a\nb\r\nc\rd");
  std::u16string text;
  EXPECT_TRUE(ReadTextFileLines(dir.Name("mixed.txt"), text));
  EXPECT_EQ(text, u"a\r\nb\r\nc\r\nd\r\n");
  PutBytes(dir.File("le.txt"), EncodeUtf16(u"x\ny", true, true));
  text.clear();
  EXPECT_TRUE(ReadTextFileLines(dir.Name("le.txt"), text));
  EXPECT_EQ(text, u"x\r\ny\r\n");
  text = u"kept";
  // A file that cannot be opened must leave the caller's text as it was, not empty it.
  EXPECT_FALSE(ReadTextFileLines(dir.Name("missing.txt"), text));
  EXPECT_EQ(text, u"kept");
}

TEST(TextStream, DetectsByteOrderMarks) {
  TempFolder dir;
  const std::string le = Bytes({0xFF, 0xFE, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00});
  PutBytes(dir.File("le.txt"), le);
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("le.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(s.CharType(), TextStreamCharTypeUtf16LE);
  // The length is in bytes and includes the mark: 2 for the mark and 8 for the four units A, CR,
  // LF and B.
  EXPECT_EQ(s.FileLength(), 10);
  EXPECT_EQ(s.ReadLine(), u"A");
  EXPECT_EQ(s.ReadLine(), u"B");
  EXPECT_TRUE(s.IsEOF());

  // The same units without the mark: each byte is one character, zeros included.
  PutBytes(dir.File("plain.txt"), le.substr(2));
  // With detection on, a file without a mark is read as 8-bit even though UTF-16LE is asked for
  // here and was the type of the file before.
  ASSERT_TRUE(s.OpenFile(dir.Name("plain.txt"), TextStreamModeRead, TextStreamCharTypeUtf16LE, true));
  EXPECT_EQ(s.CharType(), TextStreamCharTypeAnsi8);
  EXPECT_EQ(s.ReadText(100), Latin1(le.substr(2)));

  // Big-endian units above 255 pass unchanged, surrogates unjoined.
  PutBytes(dir.File("be.txt"), Bytes({0xFE, 0xFF, 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0x00}));
  ASSERT_TRUE(s.OpenFile(dir.Name("be.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(s.CharType(), TextStreamCharTypeUtf16BE);
  EXPECT_EQ(s.ReadText(10), u"\u20ac\xD83D\xDE00");
}

TEST(TextStream, WithoutDetectionOrForTinyFilesTheCharTypeStays) {
  TempFolder dir;
  PutBytes(dir.File("le.txt"), Bytes({0x41, 0x00, 0xAC, 0x20}));
  TextStream s;
  s.SetCharType(TextStreamCharTypeUtf16LE);
  // When reading without detection, the type set on the stream beforehand holds and the 8-bit type
  // passed here does not replace it.
  ASSERT_TRUE(s.OpenFile(dir.Name("le.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, false));
  EXPECT_EQ(s.CharType(), TextStreamCharTypeUtf16LE);
  EXPECT_EQ(s.ReadText(10), u"A\u20ac");

  PutBytes(dir.File("one.txt"), "x");
  s.SetCharType(TextStreamCharTypeUtf16BE);
  // Detection is on, but one byte cannot hold a mark, so the type set before the call stays.
  ASSERT_TRUE(s.OpenFile(dir.Name("one.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(s.CharType(), TextStreamCharTypeUtf16BE);
  // The type may still be changed after opening. As UTF-16 the single byte would be only half a
  // character.
  s.SetCharType(TextStreamCharTypeAnsi8);
  EXPECT_EQ(s.ReadText(10), u"x");

  PutBytes(dir.File("empty.txt"), "");
  ASSERT_TRUE(s.OpenFile(dir.Name("empty.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_TRUE(s.IsEOF());
  EXPECT_EQ(s.ReadLine(), u"");
}

TEST(TextStream, FileClosesItselfAtItsEndAndPeeksLoseNothing) {
  TempFolder dir;
  PutBytes(dir.File("ab.txt"), "ab");
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("ab.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(s.NextCharacter(), u"a");
  EXPECT_EQ(s.NextCharacter(), u"a");
  EXPECT_EQ(s.ReadText(1), u"a");
  EXPECT_EQ(s.ReadText(5), u"b");
  EXPECT_TRUE(s.IsEOF());
  EXPECT_TRUE(s.IsFileOpen());  // the last byte was read, but no read found nothing yet
  // Only a read that finds nothing closes the file. Reading up to the last byte leaves it open,
  // although IsEOF is already true by then.
  EXPECT_EQ(s.ReadText(1), u"");
  EXPECT_FALSE(s.IsFileOpen());
  EXPECT_TRUE(s.IsEOF());
  // The stream remains a file source after closing itself, and closing it once more succeeds.
  EXPECT_EQ(s.SourceKind(), TextStreamSourceFile);
  EXPECT_EQ(s.Text(), u"");
  EXPECT_TRUE(s.CloseFile());
}

// Regression: a UTF-16 file with an odd last byte must still reach its end.
TEST(TextStream, OddTrailingByteOfUtf16FileEndsCleanly) {
  TempFolder dir;
  PutBytes(dir.File("odd.txt"), Bytes({0xFF, 0xFE, 0x41, 0x00, 0x0A, 0x00, 0x42, 0x00, 0x43}));
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("odd.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  // The last byte, 0x43, is half a unit and is dropped. It must neither appear as a character nor
  // keep IsEOF false, which would trap the loop in AllLines.
  EXPECT_EQ(AllLines(s), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_EQ(s.ReadText(5), u"");
  EXPECT_FALSE(s.IsFileOpen());

  // Opening again starts from the beginning, this time to reach the odd byte through ReadChar
  // instead of ReadLine.
  ASSERT_TRUE(s.OpenFile(dir.Name("odd.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(ReadAll(s), u"A\nB");
}

TEST(TextStream, UnitsStraddlingTheReadBufferJoinCorrectly) {
  TempFolder dir;
  // One 8-bit byte, then UTF-16LE from an odd offset across several chunks.
  std::u16string text;
  // Values run from 0x0100 to 0xD0FF, below the surrogates, and change from one unit to the next,
  // so a byte lost or swapped at a chunk border changes the result.
  for (int i = 0; i < 200000; ++i) text.push_back(static_cast<char16_t>(0x0100 + i % 0xD000));
  PutBytes(dir.File("mixed.bin"), "x" + EncodeUtf16(text, true, false));
  TextStream s;
  // The file begins with 0x78 0x00, which is no mark, so detection settles on 8-bit and the first
  // read takes exactly one byte.
  ASSERT_TRUE(s.OpenFile(dir.Name("mixed.bin"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(s.ReadChar(), u'x');
  // The new type applies from the next unread byte, including bytes already waiting in the buffer.
  s.SetCharType(TextStreamCharTypeUtf16LE);
  EXPECT_EQ(ReadAll(s), text);
  EXPECT_FALSE(s.IsFileOpen());
}

TEST(TextStream, LargeFileReadsBackByCharacterAndByLine) {
  TempFolder dir;
  std::string bytes;
  std::vector<std::u16string> lines;
  for (int i = 0; i < 30000; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 17), static_cast<char>(0xE9));
    lines.push_back(Latin1(line));
    bytes += line + (i % 3 == 0 ? "\r\n" : "\n");
  }
  PutBytes(dir.File("big.txt"), bytes);
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("big.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(AllLines(s), lines);
  ASSERT_TRUE(s.OpenFile(dir.Name("big.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(ReadAll(s), Latin1(bytes));
}

TEST(TextStream, FailedOpensReportACodeAndReadNothing) {
  TempFolder dir;
  fs::create_directory(dir.File("folder"));
  // The same missing folder gives file not found when reading but path not found when writing or
  // appending. A folder in place of a file is an access error in both directions. A name that is
  // empty or has a zero character inside is refused as a bad name, and the listing at the end
  // shows that it was not cut to "a".
  struct Case {
    std::u16string name;
    TextStreamMode mode;
    std::int32_t code;
  } cases[] = {
      {dir.Name("missing.txt"), TextStreamModeRead, TextStreamErrorFileNotFound},
      {dir.Name("no/such/folder.txt"), TextStreamModeRead, TextStreamErrorFileNotFound},
      {dir.Name("folder"), TextStreamModeRead, TextStreamErrorAccess},
      {dir.Name("no-folder/out.txt"), TextStreamModeWrite, TextStreamErrorPathNotFound},
      {dir.Name("no-folder/out.txt"), TextStreamModeAppend, TextStreamErrorPathNotFound},
      {dir.Name("folder"), TextStreamModeWrite, TextStreamErrorAccess},
      {u"", TextStreamModeRead, TextStreamErrorBadFileName},
      {dir.Name("a") + u'\0' + u"b", TextStreamModeWrite, TextStreamErrorBadFileName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.name));
    TextStream s;
    // The text given before the failed open survives it, but the stream is locked: reads give
    // nothing, the write below is dropped, and the text can still be seen through Text.
    s.SetText(u"kept");
    EXPECT_FALSE(s.OpenFile(c.name, c.mode, TextStreamCharTypeAnsi8, true));
    EXPECT_EQ(s.ErrorCode(), c.code);
    EXPECT_EQ(s.ErrorText(), u"Error " + Text::FromInt(c.code));
    EXPECT_FALSE(s.IsFileOpen());
    EXPECT_FALSE(s.CanRead());
    EXPECT_FALSE(s.CanWrite());
    EXPECT_EQ(s.ReadText(4), u"");
    EXPECT_EQ(s.ReadLine(), u"");
    s.WriteText(u"lost");
    EXPECT_EQ(s.SourceKind(), TextStreamSourceString);
    EXPECT_EQ(s.Text(), u"kept");
  }
  EXPECT_TRUE(fs::is_directory(dir.File("folder")));
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"folder"});
}

// Regression: after a failed open, giving the stream a text made it a string
// source that could never be read, so a parser fed a string after a missing
// file saw an empty text.
TEST(TextStream, GivingATextEndsTheLockOutOfAFailedOpen) {
  TextStream s;
  EXPECT_FALSE(s.OpenFile(u"/no/such/file.grm", TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  s.SetText(u"abc");
  EXPECT_TRUE(s.CanRead());
  EXPECT_EQ(s.ReadText(3), u"abc");
  // The failed open had cleared both flags, and SetText brings back writing as well as reading.
  s.WriteText(u"d");
  EXPECT_EQ(s.Text(), u"d");
}

TEST(TextStream, GivingATextClosesAFileAndKeepsTheFlags) {
  TempFolder dir;
  PutBytes(dir.File("in.txt"), "file");
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("in.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_FALSE(s.CanWrite());
  // After a successful open for reading the flags outlive the file. The new text can be read, but
  // CanWrite stays false and the write below is ignored, unlike after a failed open.
  s.SetText(u"text");
  EXPECT_FALSE(s.IsFileOpen());
  EXPECT_EQ(s.SourceKind(), TextStreamSourceString);
  EXPECT_EQ(s.ReadText(10), u"text");
  s.WriteText(u"ignored");
  EXPECT_EQ(s.Text(), u"");
}

// Regression: a stream that can no longer read said it was not at its end, so
// a "read lines until EOF" loop never ended after a failed open of a stream
// that held a text, or on a stream opened for writing after it had read a file.
TEST(TextStream, AStreamThatCannotReadIsAtItsEnd) {
  TempFolder dir;
  PutBytes(dir.File("in.txt"), "some lines\r\nto read\r\n");
  TextStream failed;
  failed.SetText(u"kept");
  EXPECT_FALSE(failed.OpenFile(dir.Name("missing.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_TRUE(failed.IsEOF());
  EXPECT_TRUE(AllLines(failed).empty());

  TextStream reused;
  ASSERT_TRUE(reused.OpenFile(dir.Name("in.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(AllLines(reused).size(), 2u);
  // The stream still has its read of in.txt behind it, and neither writing mode may offer any of
  // that text again. The second round appends to the file the first one made.
  for (TextStreamMode mode : {TextStreamModeWrite, TextStreamModeAppend}) {
    ASSERT_TRUE(reused.OpenFile(dir.Name("out.txt"), mode, TextStreamCharTypeAnsi8, true));
    EXPECT_TRUE(reused.IsEOF());
    EXPECT_TRUE(AllLines(reused).empty());
    EXPECT_TRUE(reused.CloseFile());
  }
}

// The bytes are the whole expected file. The mark field goes in as the last argument of OpenFile,
// which asks for a mark when writing but for detection when reading.
struct WriteCase {
  const char* name;
  TextStreamCharType type;
  bool mark;
  std::u16string text;
  std::string bytes;
};

TEST(TextStream, WritesEachEncoding) {
  const WriteCase cases[] = {
      {"8-bit", TextStreamCharTypeAnsi8, true, u"a\u00e9\r\n", "a\xE9\r\n"},
      {"LE with mark", TextStreamCharTypeUtf16LE, true, u"\u00e9\u20ac", Bytes({0xFF, 0xFE, 0xE9, 0x00, 0xAC, 0x20})},
      {"LE without mark", TextStreamCharTypeUtf16LE, false, u"\u00e9\u20ac", Bytes({0xE9, 0x00, 0xAC, 0x20})},
      {"BE with mark", TextStreamCharTypeUtf16BE, true, u"\u00e9\u20ac", Bytes({0xFE, 0xFF, 0x00, 0xE9, 0x20, 0xAC})},
      // A character above 255 turns an 8-bit file into UTF-16LE with a mark
      // instead of writing it as "?".
      {"8-bit overflow", TextStreamCharTypeAnsi8, false, u"\u00e9\u20ac", Bytes({0xFF, 0xFE, 0xE9, 0x00, 0xAC, 0x20})},
      {"empty", TextStreamCharTypeAnsi8, true, u"", ""},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextStream s;
    // All cases write to one name, so each open after the first also has to replace the longer or
    // shorter file of the case before. The 8-bit cases show that asking for a mark adds none to
    // 8-bit text, and that an empty text leaves an empty file.
    ASSERT_TRUE(s.OpenFile(dir.Name("out.txt"), TextStreamModeWrite, c.type, c.mark));
    EXPECT_TRUE(s.CanWrite());
    EXPECT_FALSE(s.CanRead());
    s.WriteText(c.text);
    EXPECT_EQ(s.ReadText(1), u"");
    EXPECT_TRUE(s.CloseFile());
    EXPECT_EQ(s.ErrorCode(), 0);
    EXPECT_EQ(GetBytes(dir.File("out.txt")), c.bytes);
  }
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"out.txt"});
}

// The switch to UTF-16 converts everything already written, also what had
// left the write buffer, and the text reads back whole with detection.
TEST(TextStream, EightBitOverflowKeepsEveryCharacterOfALargeFile) {
  TempFolder dir;
  std::u16string text;
  // The text runs through all 256 byte values again and again, zeros and line breaks included, and
  // each must grow to two bytes in the conversion.
  for (int i = 0; i < 100000; ++i) text.push_back(static_cast<char16_t>(i % 256));
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("big.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, false));
  s.WriteText(text);
  s.WriteLine(u"\u0100 \u20ac");
  // Once switched, the file stays UTF-16: this character would fit in one byte but has to be
  // written as FF 00.
  s.WriteText(u"\u00ff");
  EXPECT_EQ(s.CharType(), TextStreamCharTypeUtf16LE);
  ASSERT_TRUE(s.CloseFile());
  const std::u16string expected = text + u"\u0100 \u20ac\r\n\u00ff";
  // The mark is there although the open asked for none, since without it the file would be read
  // back as 8-bit.
  EXPECT_EQ(GetBytes(dir.File("big.txt")), EncodeUtf16(expected, true, true));
  ASSERT_TRUE(s.OpenFile(dir.Name("big.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(ReadAll(s), expected);
}

TEST(TextStream, WriteReplacesAndAppendAddsWithoutAMark) {
  TempFolder dir;
  PutBytes(dir.File("f.txt"), "old contents");
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("f.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, true));
  s.WriteLine(u"new");
  EXPECT_EQ(GetBytes(dir.File("f.txt")), "old contents");  // untouched until the new text is complete
  ASSERT_TRUE(s.CloseFile());
  EXPECT_EQ(GetBytes(dir.File("f.txt")), "new\r\n");

  // Appending UTF-16 to an 8-bit file neither converts the old bytes nor puts a mark in the
  // middle. The plus sign goes in as 2B 00 right after them.
  ASSERT_TRUE(s.OpenFile(dir.Name("f.txt"), TextStreamModeAppend, TextStreamCharTypeUtf16LE, true));
  s.WriteText(u"+");
  ASSERT_TRUE(s.CloseFile());
  // The zero byte is added as a counted string, because a literal would end before it.
  EXPECT_EQ(GetBytes(dir.File("f.txt")), "new\r\n+" + std::string(1, '\0'));

  // Appending to a file that does not exist creates it.
  ASSERT_TRUE(s.OpenFile(dir.Name("fresh.txt"), TextStreamModeAppend, TextStreamCharTypeAnsi8, true));
  s.WriteText(u"x");
  ASSERT_TRUE(s.CloseFile());
  EXPECT_EQ(GetBytes(dir.File("fresh.txt")), "x");
  EXPECT_EQ(dir.Listing(), (std::vector<std::string>{"f.txt", "fresh.txt"}));
}

TEST(TextStream, AppendOverflowConvertsTheOldContentsToo) {
  TempFolder dir;
  PutBytes(dir.File("log.txt"), "caf\xE9\r\n");
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("log.txt"), TextStreamModeAppend, TextStreamCharTypeAnsi8, false));
  s.WriteText(u"\u20ac");
  ASSERT_TRUE(s.CloseFile());
  // The old byte E9 has to become the unit E9 00 and a mark has to go in front, so the existing
  // contents are rewritten and not merely added to.
  EXPECT_EQ(GetBytes(dir.File("log.txt")), EncodeUtf16(u"caf\u00e9\r\n\u20ac", true, true));
}

// Regression: appending 8-bit text to a file that a character above 255 had
// turned into UTF-16 put single bytes among the units, and the file no longer
// read back. An 8-bit append to a file with a UTF-16 mark continues in UTF-16.
TEST(TextStream, EightBitAppendToAUtf16FileKeepsItsEncoding) {
  TempFolder dir;
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "LE" : "BE");
    PutBytes(dir.File("log.txt"), EncodeUtf16(u"\u20ac\r\n", little, true));
    TextStream s;
    ASSERT_TRUE(s.OpenFile(dir.Name("log.txt"), TextStreamModeAppend, TextStreamCharTypeAnsi8, true));
    s.WriteLine(u"caf\u00e9");
    ASSERT_TRUE(s.CloseFile());
    // There is one mark at the start and no second one before the added line.
    EXPECT_EQ(GetBytes(dir.File("log.txt")), EncodeUtf16(u"\u20ac\r\ncaf\u00e9\r\n", little, true));
    ASSERT_TRUE(s.OpenFile(dir.Name("log.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
    EXPECT_EQ(AllLines(s), (std::vector<std::u16string>{u"\u20ac", u"caf\u00e9"}));
  }
}

TEST(TextStream, DestroyingAStreamCompletesItsFile) {
  TempFolder dir;
  {
    // The inner block ends the stream before the file is compared, so its destructor has to finish
    // the work that CloseFile does elsewhere.
    TextStream s;
    ASSERT_TRUE(s.OpenFile(dir.Name("d.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, true));
    s.WriteText(u"done");
  }
  EXPECT_EQ(GetBytes(dir.File("d.txt")), "done");
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"d.txt"});
}

TEST(TextStream, ReplacingKeepsPermissionsAndWritesThroughLinks) {
  TempFolder dir;
  PutBytes(dir.File("real.txt"), "old");
  fs::permissions(dir.File("real.txt"), fs::perms::owner_read | fs::perms::owner_write);
  // The target is relative to the folder of the link, not to the working directory.
  fs::create_symlink("real.txt", dir.File("link.txt"));
  TextStream s;
  ASSERT_TRUE(s.OpenFile(dir.Name("link.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, true));
  s.WriteText(u"new");
  ASSERT_TRUE(s.CloseFile());
  // A new file renamed onto the link's own name would leave a plain file here and the old text in
  // real.txt.
  EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
  EXPECT_EQ(GetBytes(dir.File("real.txt")), "new");
  // Only the owner may read and write, which a newly made file would not normally match, so the
  // rights must be carried over from the old one.
  EXPECT_EQ(fs::status(dir.File("real.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// A device cannot be replaced by a rename; its write errors still count.
TEST(TextStream, WriteErrorOfADeviceIsReported) {
  // Writes to this device fail as on a full disk. Systems without it skip the test.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (TextStreamMode mode : {TextStreamModeWrite, TextStreamModeAppend}) {
    TextStream s;
    ASSERT_TRUE(s.OpenFile(u"/dev/full", mode, TextStreamCharTypeAnsi8, true));
    s.WriteLine(u"cannot fit");
    // Opening succeeds and WriteLine returns nothing to check, so the failure must come out at
    // CloseFile.
    EXPECT_FALSE(s.CloseFile());
    EXPECT_EQ(s.ErrorCode(), TextStreamErrorDiskFull);
    // The device must still be a device and not have been replaced by an ordinary file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

#ifdef VORN_HAVE_RLIMIT
// A full disk half-way through leaves the old file as it was and is reported.
TEST(TextStream, WriteErrorKeepsTheOldFile) {
  TempFolder dir;
  PutBytes(dir.File("keep.txt"), "precious");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // A write beyond the size limit raises this signal, which ends the process by default. Ignored,
  // it lets the write fail with an error that the stream can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // The loop below writes 5000 lines of 82 bytes, 410000 in all, and so runs well past the limit.
  // Only the soft limit is lowered, so it can be raised again without special rights.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  TextStream s;
  const bool opened = s.OpenFile(dir.Name("keep.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, true);
  for (int i = 0; opened && i < 5000; ++i) s.WriteLine(std::u16string(80, u'x'));
  // Closing comes before the limit is lifted, so that text still in the write buffer meets the
  // limit too.
  const bool closed = s.CloseFile();

  // The limit and the signal handler are put back before any check on the result, because a failed
  // ASSERT leaves the function at once and later tests would run under the small limit.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(closed);
  EXPECT_EQ(s.ErrorCode(), TextStreamErrorDiskFull);
  EXPECT_EQ(GetBytes(dir.File("keep.txt")), "precious");
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"keep.txt"});
}
#endif

}  // namespace
