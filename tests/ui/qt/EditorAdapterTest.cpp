/*
 * Checks that EditorAdapter presents a PlainTextEditor as UTF-16 text in which a line break counts
 * as two units, CR and LF. Each test wraps a fresh widget, changes it through the adapter or a
 * paste, and reads text, offsets and selection back in that numbering.
 */
#include "ui/qt/EditorAdapter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>

#include <string>

#include "engine/Text.h"
#include "ui/RichText.h"

namespace {

std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

// Pastes through the widget's own paste path.
class PasteProbe : public PlainTextEditor {
 public:
  // insertFromMimeData is a protected handler in Qt's text editors, so the call has to come from a
  // subclass; the clipboard stays untouched.
  void Paste(const QString& text) {
    QMimeData data;
    data.setText(text);
    insertFromMimeData(&data);
  }
};

TEST(EditorAdapterTest, TextAndOffsetsCountCRLFAsTwo) {
  PlainTextEditor widget;
  EditorAdapter editor(&widget);
  const std::u16string text = u"a\u00A0b\r\n\r\ncd\tx";
  editor.SetText(text);
  EXPECT_EQ(U8(editor.Text()), U8(text)) << "no-break spaces and tabs reach the core unchanged";
  EXPECT_EQ(widget.document()->blockCount(), 3);

  struct Case {
    std::int32_t start;
    std::int32_t length;
    const char16_t* selected;
  };
  // Offsets in the text: a 0, b 2, the two breaks 3 to 6, c 7, x 10, so its size is 11.
  const Case cases[] = {
      {7, 2, u"cd"},            // third line
      {2, 5, u"b\r\n\r\n"},     // over two breaks
      {0, 100, text.c_str()},   // clamped to the end
      {-3, 1, u"a"},            // clamped to the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start));
    editor.Select(c.start, c.length);
    EXPECT_EQ(U8(editor.SelText()), U8(c.selected));
    // A negative start becomes 0 before the length is added: -3 with length 1 ends at 1, and 0
    // with 100 ends at 11.
    EXPECT_EQ(editor.SelStart() + editor.SelLength(),
              std::min<std::int32_t>(std::max(c.start, 0) + c.length, static_cast<std::int32_t>(text.size())));
  }
  // An offset between CR and LF stands at the end of its line.
  editor.Select(4, 0);
  EXPECT_EQ(editor.SelStart(), 3);
  EXPECT_EQ(editor.LineFromChar(7), 2);
  EXPECT_EQ(editor.LineFromChar(0), 0);
}

TEST(EditorAdapterTest, ReplacingTheSelectionKeepsTheModel) {
  PlainTextEditor widget;
  EditorAdapter editor(&widget);
  editor.SetText(u"one\r\nthree");
  editor.Select(5, 0);
  editor.SetSelText(u"two\r\n");
  EXPECT_EQ(U8(editor.Text()), "one\r\ntwo\r\nthree");
  // The insertion starts at 5 and is five units long, CR LF included: 5 + 5 = 10, the start of the
  // third line.
  EXPECT_EQ(editor.SelStart(), 10) << "the caret stands after the inserted text";
  EXPECT_EQ(U8(BuilderUI::CaretPositionText(editor)), "Line: 3    Column: 1");
  editor.SetLocked(true);
  EXPECT_TRUE(widget.isReadOnly());
  editor.Select(0, 3);
  editor.SetSelText(u"ONE");
  EXPECT_EQ(U8(editor.Text()), "ONE\r\ntwo\r\nthree") << "the program's own edits pass a lock";
}

TEST(EditorAdapterTest, PastedBreaksOfEveryKindBecomeLines) {
  PasteProbe widget;
  EditorAdapter editor(&widget);
  widget.Paste(QStringLiteral("a\r\nb\rc") + QChar(0x2028) + "d" + QChar(0x2029) + "e");
  EXPECT_EQ(U8(editor.Text()), "a\r\nb\r\nc\r\nd\r\ne");
  // a, b and c take three units each with their breaks, so d stands at 9.
  editor.Select(9, 3);
  EXPECT_EQ(U8(editor.SelText()), "d\r\n");
}

}  // namespace
