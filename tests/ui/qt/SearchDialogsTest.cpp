/*
 * Drives the find, replace and go-to-line dialogs against a text buffer held in memory, with no
 * main window. A test hands its buffer to a dialog through DisplayData, fills in the fields and
 * clicks the buttons, then reads the outcome from the buffer's selection or text and from the
 * dialog's status bar. The replace test also needs a FakePerson before it clicks, since the
 * message that ends a search lands in its list.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <filesystem>
#include <string>

#include "../../shell/FakePerson.h"
#include "engine/Text.h"
#include "ui/RichText.h"
#include "ui/frmFind.h"

namespace {

std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

TEST(SearchDialogsTest, FindTakesTheSelectionAndReportsItsEnd) {
  RichTextBuffer editor(u"abc abcd ABC");
  editor.Select(0, 3);
  frmFind dialog;
  dialog.DisplayData(&editor);
  EXPECT_EQ(dialog.txtFind->currentText(), QStringLiteral("abc"));
  dialog.chkWholeWord->setChecked(true);
  // The first click finds the selected word itself at 0, not the match after it; the second passes
  // over abcd at 4.
  dialog.cmdFind->click();
  EXPECT_EQ(editor.SelStart(), 0);
  dialog.cmdFind->click();
  EXPECT_EQ(editor.SelStart(), 9) << "abcd is no whole word, ABC matches without Match Case";
  dialog.cmdFind->click();
  EXPECT_EQ(dialog.sbFindMessage->currentMessage(), QStringLiteral("Search is complete"));
  dialog.txtFind->setEditText(QStringLiteral("zzz"));
  dialog.cmdFind->click();
  EXPECT_EQ(dialog.sbFindMessage->currentMessage(), QStringLiteral("The search text was not found"));
  dialog.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "vorn-find.png").string()));
}

TEST(SearchDialogsTest, ReplaceHighlightsThenReplacesAndReplaceAllCounts) {
  shell_test::FakePerson person;
  RichTextBuffer editor(u"abab");
  frmReplace dialog;
  dialog.DisplayData(&editor);
  dialog.txtFind->setEditText(QStringLiteral("ab"));
  dialog.txtReplace->setEditText(QStringLiteral("x"));
  EXPECT_EQ(dialog.cmdReplace->text(), QStringLiteral("Find"));
  dialog.cmdReplace->click();
  EXPECT_EQ(dialog.cmdReplace->text(), QStringLiteral("Replace"));
  EXPECT_EQ(U8(editor.Text()), "abab");
  dialog.cmdReplace->click();
  // The second click replaces the highlighted ab and moves on to the next, the third replaces that
  // one and finds no more, which brings the message.
  dialog.cmdReplace->click();
  EXPECT_EQ(U8(editor.Text()), "xx");
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(U8(person.messages[0].Text), "Search is complete");
  EXPECT_EQ(U8(person.messages[0].Title), "Replace");
  EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconInformation);

  editor.SetText(u"aaa");
  dialog.txtFind->setEditText(QStringLiteral("a"));
  dialog.txtReplace->setEditText(QStringLiteral("aa"));
  dialog.cmdReplaceAll->click();
  // Inserted text is not searched again: three a's become six, although each replacement contains
  // the find text.
  EXPECT_EQ(U8(editor.Text()), "aaaaaa");
  EXPECT_EQ(dialog.sbReplaceMessage->currentMessage(), QStringLiteral("3 replacement(s) were made."));
  dialog.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "vorn-replace.png").string()));
  dialog.txtFind->setEditText(QStringLiteral("b"));
  EXPECT_TRUE(dialog.sbReplaceMessage->currentMessage().isEmpty()) << "a changed find text clears the status";
}

TEST(SearchDialogsTest, GoToLineReadsTheTypedNumber) {
  RichTextBuffer editor(u"l1\r\nl2\r\nl3\r\nl4\r\nl5");
  struct Case {
    const char* typed;
    std::int32_t offset;
  };
  // Each line takes 4 characters with its line break, so line n starts at 4(n-1). Halves round to
  // the even line (2.5 to 2, 3.5 to 4), 3x reads as 3, and numbers out of range go to the first or
  // last line.
  const Case cases[] = {{"0", 0}, {"-1", 0}, {"", 0}, {"2.5", 4}, {"3.5", 12}, {"99", 16}, {"3x", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting at 2 shows that an expected offset of 0 comes from a move.
    editor.Select(2, 0);
    frmGotoLine dialog;
    dialog.DisplayData(&editor);
    dialog.txtLineNumber->setText(QString::fromUtf8(c.typed));
    dialog.cmdGoTo->click();
    EXPECT_EQ(editor.SelStart(), c.offset);
  }
}

}  // namespace
