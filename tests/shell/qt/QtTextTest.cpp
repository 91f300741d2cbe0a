/*
 * Checks the conversion between editor text, where a line ends in \n, and core text, where it ends
 * in \r\n. Tables and literals go through each direction, and one text makes the full round trip
 * through a QTextDocument. The last test only confirms that the platform can paint widgets.
 */
#include "shell/qt/QtText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// A \r\n pair counts as one break, not two, and the separators U+2029 and U+2028 count as breaks
// as well. The no-break space must not become a plain blank.
TEST(QtText, EditorBreaksReachTheCoreAsCRLF) {
  struct Case {
    QString editor;
    std::u16string core;
  } cases[] = {
      {QString(), u""},
      {"a\nb", u"a\r\nb"},
      {"a\r\nb", u"a\r\nb"},
      {"a\rb", u"a\r\nb"},
      {"a\n\nb\n", u"a\r\n\r\nb\r\n"},
      {QString("a") + QChar(0x2029) + "b" + QChar(0x2028) + "c", u"a\r\nb\r\nc"},
      {QString("x") + QChar(0x00A0) + "y", u"x\u00A0y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor.toStdString());
    EXPECT_EQ(QtText::EditorToCore(c.editor), c.core);
  }
}

TEST(QtText, CoreBreaksBecomeOneEditorLineEach) {
  // All three kinds of break give one \n each, so the two pairs at the end become two.
  EXPECT_EQ(QtText::CoreToEditor(u"a\r\nb\rc\nd\r\n\r\n"), QString("a\nb\nc\nd\n\n"));
  EXPECT_EQ(QtText::CoreToEditor(u"\U0001F600"), QString::fromStdU16String(u"\U0001F600"));
  // A document's raw text keeps the no-break space that toPlainText would turn into a blank.
  QTextDocument doc;
  doc.setPlainText(QtText::CoreToEditor(u"<A>\u00A0::= x\r\n"));
  // The raw text separates paragraphs with U+2029, so this passes only if that character becomes
  // \r\n.
  EXPECT_EQ(QtText::EditorToCore(doc.toRawText()), u"<A>\u00A0::= x\r\n");
}

TEST(QtText, WindowTestsRunOnAPlatformThatPaints) {
  QLabel label("VORN");
  label.resize(80, 20);
  const QImage picture = label.grab().toImage();
  ASSERT_FALSE(picture.isNull());
  // A grabbed picture is measured in device pixels, so the width grows with the screen's scale.
  EXPECT_EQ(picture.width(), 80 * picture.devicePixelRatio());
}

}  // namespace
