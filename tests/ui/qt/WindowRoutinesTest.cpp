/*
 * Checks the routines that windows use to fill combo boxes, set fonts, place controls, draw
 * dividers and hand out the focus. The tests build bare Qt widgets, call a routine and read the
 * outcome back from the widget or from a painted image. Some routines are also given a null
 * widget, which they have to ignore. The editor font test works through the shared UI state and
 * puts it back afterwards.
 */
#include "ui/qt/WindowRoutines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>

#include "shell/BuilderUI.h"

namespace {

// A drop-down list can show only its own items. The text is tried first, then the fallback, and if
// neither is an item the selection stays. The comparison is exact, so courier new does not select
// Courier New.
TEST(WindowRoutines, SetComboTextOnADropDownListFallsBackOrKeepsItsText) {
  struct Case {
    const char* text;
    const char* fallback;
    const char* shown;
  } cases[] = {
      {"Arial", "Courier New", "Courier New"},
      {"Arial", "Helvetica", "Times"},  // both missing: unchanged
      {"Times", "Courier New", "Times"},
      {"courier new", "", "Times"},  // case counts
      {"", "", "Times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QComboBox combo;
    combo.addItems({"Courier New", "Times"});
    // Times is selected at the start, so an unchanged list can be told from one that fell back to
    // the first item.
    combo.setCurrentIndex(1);
    BuilderUI::SetComboText(&combo, c.text, c.fallback);
    EXPECT_EQ(combo.currentText(), c.shown);
  }
  QComboBox editable;
  editable.setEditable(true);
  editable.addItems({"Courier New"});
  BuilderUI::SetComboText(&editable, "Arial", "Courier New");
  // An editable box can hold any text, so the fallback is not used even though it is the one item
  // in the list.
  EXPECT_EQ(editable.currentText(), "Arial");
  BuilderUI::SetComboText(nullptr, "x", "y");
}

TEST(WindowRoutines, FontListsAreFilledAfresh) {
  QComboBox sizes;
  // The old item must be gone afterwards, which the count of eight shows.
  sizes.addItem("99");
  BuilderUI::FillFontSizes(&sizes);
  ASSERT_EQ(sizes.count(), 8);
  EXPECT_EQ(sizes.itemText(0), "6");
  EXPECT_EQ(sizes.itemText(2), "9");
  EXPECT_EQ(sizes.itemText(7), "24");

  QComboBox names;
  names.addItem("Old");
  names.hide();
  BuilderUI::FillFontNames(&names, {u"Courier New", u"DejaVu Sans"});
  ASSERT_EQ(names.count(), 2);
  EXPECT_EQ(names.itemText(1), "DejaVu Sans");
  EXPECT_TRUE(names.isHidden());  // filling does not show a hidden list
  EXPECT_TRUE(names.updatesEnabled());
}

TEST(WindowRoutines, MoveControlPlacesInTwipsAndNeverNegative) {
  QWidget parent;
  auto* child = new QWidget(&parent);
  // A pixel is 15 twips: 150, 300 and 450 give 10, 20 and 30, and the width of -15 would be -1 but
  // becomes 0.
  BuilderUI::MoveControl(child, 150, 300, -15, 450);
  EXPECT_EQ(child->geometry(), QRect(10, 20, 0, 30));
  // The height of 22 twips is about 1.47 pixels and rounds to 1.
  BuilderUI::MoveControl(child, 0, 0, 1507.5, 22);  // 100.5 px rounds to even
  EXPECT_EQ(child->geometry(), QRect(0, 0, 100, 1));
  BuilderUI::MoveControl(nullptr, 1, 2, 3, 4);
}

TEST(WindowRoutines, TheDividerIsTwoLinesOnePixelApart) {
  // The image is 10 pixels high and the divider takes two rows, so at the bottom it starts at row
  // 8 and ends on row 9.
  struct Case {
    BuilderUI::DividerPosition position;
    int firstRow;
  } cases[] = {{BuilderUI::DividerPosition::Top, 0},
               {BuilderUI::DividerPosition::Middle, 4},  // round(4.5) to even
               {BuilderUI::DividerPosition::Bottom, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstRow);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The painter has its own block so that it is finished before the pixels are read.
      QPainter painter(&image);
      BuilderUI::DrawDivider(painter, image.rect(), c.position, Qt::darkGray, Qt::red);
    }
    for (int y = 0; y < 10; ++y) {
      const QRgb expected = y == c.firstRow       ? QColor(Qt::darkGray).rgb()
                            : y == c.firstRow + 1 ? QColor(Qt::red).rgb()
                                                  : QColor(Qt::white).rgb();
      // Both ends of the row are read, since the lines run across the full width.
      EXPECT_EQ(image.pixel(0, y), expected) << y;
      EXPECT_EQ(image.pixel(19, y), expected) << y;
    }
  }
}

TEST(WindowRoutines, CenterInMDIKeepsAChildInsideTheClientArea) {
  QMainWindow main;
  auto* area = new QMdiArea();
  main.setCentralWidget(area);
  main.resize(600, 400);
  main.show();
  // The events have to run first, so that the layout gives the client area its final size.
  QApplication::processEvents();
  QMdiSubWindow* sub = area->addSubWindow(new QWidget());
  sub->resize(100, 50);
  sub->show();
  // The inner widget is passed here, yet its subwindow is what moves; further down the subwindow
  // itself is passed.
  BuilderUI::CenterInMDI(sub->widget(), &main);
  const QSize client = area->viewport()->size();
  EXPECT_EQ(sub->pos(), QPoint((client.width() - 100) / 2, (client.height() - 50) / 2));
  // Centring a child 200 pixels too wide would put it at -100, so x stops at 0, while y is still
  // centred.
  sub->resize(client.width() + 200, 80);
  BuilderUI::CenterInMDI(sub, &main);
  EXPECT_EQ(sub->pos().x(), 0);
  EXPECT_GT(sub->pos().y(), 0);

  // A dialog of its own is centred over the client area on the screen.
  QDialog dialog(&main);
  dialog.resize(120, 60);
  BuilderUI::CenterInMDI(&dialog, &main);
  // A dialog is placed in screen coordinates, so the corner of the client area is translated
  // first.
  const QPoint origin = area->viewport()->mapToGlobal(QPoint(0, 0));
  // The frame counts, with title bar and borders, not just the dialog's contents.
  const QSize frame = dialog.frameGeometry().size();
  EXPECT_EQ(dialog.frameGeometry().topLeft(),
            origin + QPoint((client.width() - frame.width()) / 2, (client.height() - frame.height()) / 2));
  dialog.resize(client.width() + 100, client.height() + 100);
  BuilderUI::CenterInMDI(&dialog, &main);
  EXPECT_EQ(dialog.frameGeometry().topLeft(), origin);
}

TEST(WindowRoutines, DisableCloseButtonRemovesTheCloseCommand) {
  QMdiArea area;
  QMdiSubWindow* sub = area.addSubWindow(new QWidget());
  // The close command is recognised by its standard shortcut, since its text depends on the
  // language.
  auto hasClose = [sub] {
    for (QAction* action : sub->systemMenu()->actions())
      if (action->shortcuts().contains(QKeySequence(QKeySequence::Close))) return true;
    return false;
  };
  ASSERT_TRUE(hasClose());
  BuilderUI::DisableCloseButton(sub->widget());
  EXPECT_FALSE(hasClose());
  EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowTitleHint));

  QWidget top;
  // For a top-level widget, Qt hides the window when its flags change, so a routine that shows it
  // again must do so only if it was visible.
  BuilderUI::DisableCloseButton(&top);
  EXPECT_FALSE(top.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(top.isHidden());  // a window that was not shown stays hidden
}

TEST(WindowRoutines, ControlFontsAreNeverItalicAndFallBackByKind) {
  QLineEdit edit;
  QFont italic = edit.font();
  // The edit starts out italic and underlined, to show that neither carries over into the new
  // font.
  italic.setItalic(true);
  italic.setUnderline(true);
  edit.setFont(italic);
  BuilderUI::SetControlFont(&edit, "Courier New", 12, true);
  const QFont f = edit.font();
  EXPECT_EQ(f.family(), "Courier New");
  EXPECT_EQ(f.pointSize(), 12);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(f.italic());
  EXPECT_FALSE(f.underline());
  // The style hint tells Qt which kind of font to choose if the family is not installed: fixed
  // pitch for Courier New, sans serif for Arial.
  EXPECT_EQ(f.styleHint(), QFont::TypeWriter);
  EXPECT_EQ(BuilderUI::ControlFont("Arial", 9, false).styleHint(), QFont::SansSerif);
}

TEST(WindowRoutines, SmallFontsAreEightAndAQuarterPointsOfTheirFamily) {
  const struct {
    const char* family;
    bool bold;
    QFont::StyleHint hint;
  } cases[] = {
      {"Arial", false, QFont::SansSerif},
      {"Arial", true, QFont::SansSerif},
      {"Courier New", false, QFont::TypeWriter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    const QFont f = BuilderUI::SmallFont(QString::fromLatin1(c.family), c.bold);
    EXPECT_EQ(f.family(), c.family);
    // The size has a fraction, so it is read with pointSizeF; pointSize returns whole numbers.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
    EXPECT_EQ(f.bold(), c.bold);
    EXPECT_FALSE(f.italic());
    EXPECT_EQ(f.styleHint(), c.hint);
  }
}

TEST(WindowRoutines, TheEditorTakesTheEditorFontSettings) {
  BuilderUI::UIState& state = BuilderUI::State();
  // A full copy of the shared state, written back as soon as the font is applied, so later tests
  // see the old settings.
  const BuilderUI::UIState saved = state;
  state.EditorFontName = u"DejaVu Sans Mono";
  state.EditorFontSize = 16;
  state.EditorFontBold = true;
  QWidget window;
  auto* editor = new QLineEdit(&window);
  BuilderUI::ApplyEditorFont(&window, editor);
  state = saved;
  EXPECT_EQ(editor->font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(editor->font().pointSize(), 16);
  EXPECT_TRUE(editor->font().bold());
  EXPECT_TRUE(window.isEnabled());
}

TEST(WindowRoutines, FocusAndCheckBoxesTakeWhatTheyCan) {
  QWidget window;
  auto* hidden = new QLineEdit(&window);
  hidden->hide();
  auto* disabled = new QLineEdit(&window);
  disabled->setEnabled(false);
  auto* edit = new QLineEdit(&window);
  auto* check = new QCheckBox(&window);
  // The window is shown before the focus is set, as a control in a hidden window is not visible
  // either.
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  BuilderUI::SafeSetFocus(edit);
  EXPECT_EQ(window.focusWidget(), edit);
  BuilderUI::SafeSetFocus(hidden);
  BuilderUI::SafeSetFocus(disabled);
  BuilderUI::SafeSetFocus(nullptr);
  // A hidden, a disabled and a null control are passed over, and the focus stays where it was.
  EXPECT_EQ(window.focusWidget(), edit);
  BuilderUI::SetCheckBox(check, true);
  EXPECT_TRUE(check->isChecked());
  BuilderUI::SetCheckBox(check, false);
  EXPECT_FALSE(check->isChecked());
  BuilderUI::SetCheckBox(nullptr, true);
}

}  // namespace
