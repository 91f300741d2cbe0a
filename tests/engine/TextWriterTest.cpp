/*
 * Checks how TextWriter expands placeholders and backslash escapes, ends lines and passes its
 * output to a TextStream, and how StringBuilder joins text. The formatting cases run through one
 * helper that gives a new writer a new in-memory stream and returns the text collected, so no
 * state passes between them. One test writes a real file and reads it back.
 */
#include "engine/TextWriter.h"

#include <gtest/gtest.h>

#include "engine/StringBuilder.h"
#include "tests/engine/TempFolder.h"

namespace {

// What the writer puts on a string stream.
template <class... Values>
std::u16string Written(bool line, std::u16string_view format, const Values&... values) {
  // The writer holds a bare pointer to the stream, so the stream is declared first and outlives
  // it.
  TextStream stream;
  TextWriter writer;
  writer.Stream = &stream;
  if (line) {
    writer.WriteLine(format, values...);
  } else {
    writer.WriteText(format, values...);
  }
  return stream.Text();
}

TEST(TextWriter, FormatsPlaceholdersAndEscapes) {
  // A \t escape becomes eight spaces whatever the column: here after one character, in the file
  // test below after the four of Name.
  const std::u16string eight(8, u' ');
  // The number in a placeholder is read leniently. {1x} and the unclosed {1 select value 1; {x},
  // {} and a lone { select value 0; {5} and {-1} lie outside the two values and print nothing.
  struct Case {
    const char16_t* format;
    std::u16string expected;
  } cases[] = {
      {u"{0} and {1}", u"a and 2"},
      {u"{1}{0}{1}", u"2a2"},
      {u"{{0}", u"{0}"},
      {u"lone } stays", u"lone } stays"},
      {u"a\\tb", u"a" + eight + u"b"},
      {u"x\\ny", u"x\r\ny"},
      {u"two \\\\ one", u"two \\ one"},
      {u"C:\\path", u"C:ath"},
      {u"end\\", u"end"},
      {u"{5}|{-1}|{2}", u"||"},
      {u"{1", u"2"},
      {u"{x}", u"a"},
      {u"{ 1 }", u"2"},
      {u"{1x}", u"2"},
      {u"{", u"a"},
      {u"{}", u"a"},
      {u"no placeholders", u"no placeholders"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.format));
    EXPECT_EQ(Written(false, c.format, u"a", 2), c.expected);
  }
}

TEST(TextWriter, ValuesOfEveryKind) {
  EXPECT_EQ(Written(false, u"{0}|{1}|{2}|{3}|{4}|{5}|{6}", std::u16string(u"s"), -42, true, false, Value{},
                    Value{std::int32_t{7}}, Value{std::u16string(u"t")}),
            u"s|-42|True|False||7|t");
  EXPECT_EQ(Written(false, u"[{0}]"), u"[]");
  EXPECT_EQ(Written(false, u"{0}", std::size_t{123456789012}), u"123456789012");
}

TEST(TextWriter, WriteLineEndsEveryLine) {
  EXPECT_EQ(Written(true, u"x"), u"x\r\n");
  EXPECT_EQ(Written(false, u"x"), u"x");
  EXPECT_EQ(Written(true, u"{0}: {1}", u"n", 1), u"n: 1\r\n");
  // Regression: the line end was formatted with the format, so a trailing
  // backslash or unclosed placeholder swallowed it.
  EXPECT_EQ(Written(true, u"dir\\"), u"dir\r\n");
  EXPECT_EQ(Written(true, u"value {0", u"v"), u"value v\r\n");
}

TEST(TextWriter, WritesToAFileAndIgnoresAMissingStream) {
  TempFolder dir;
  TextStream stream;
  ASSERT_TRUE(stream.OpenFile(dir.Name("out.txt"), TextStreamModeWrite, TextStreamCharTypeAnsi8, false));
  TextWriter writer;
  // The text is dropped, not held back until a stream is set: the file read below begins with
  // Name.
  writer.WriteLine(u"lost");  // no stream yet
  writer.Stream = &stream;
  writer.WriteLine(u"{0}\\t{1}", u"Name", 3);
  writer.WriteText(u"\u20ac");
  ASSERT_TRUE(stream.CloseFile());
  TextStream in;
  ASSERT_TRUE(in.OpenFile(dir.Name("out.txt"), TextStreamModeRead, TextStreamCharTypeAnsi8, true));
  EXPECT_EQ(in.ReadText(100), u"Name" + std::u16string(8, u' ') + u"3\r\n\u20ac");
}

TEST(StringBuilder, CollectsTextAndLines) {
  StringBuilder b;
  EXPECT_EQ(b.ToString(), u"");
  b.Append(u"a");
  b.AppendLine(u"b");
  b.Append(u"c");
  // Ends the line that the plain Append of c began, so no blank line appears.
  b.AppendLine(u"");
  EXPECT_EQ(b.ToString(), u"ab\r\nc\r\n");
}

}  // namespace
