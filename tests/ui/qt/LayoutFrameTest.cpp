#include "ui/qt/LayoutFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// The build footer's arrangement, in whole pixels: margin 90 (6 px),
// padding 180 (12 px); a Fixed 360 row with a centred check box, a Fill row
// with an editor, a Fixed 960 row (minimum 750) with a list; the lower two
// resizable, so the boundary between them can be dragged.
struct Footer {
  Footer() {
    window.resize(300, 270);  // 4500 x 4050 twips
    frame = new LayoutFrame(&window);
    frame->SetMargin(90);
    frame->SetPadding(180);
    frame->SetResizeLines(true);
    frame->SetBorderTop(true);
    frame->AddColumn();
    frame->AddRow(LayoutMeasure::Fixed, 360);
    frame->AddRow(LayoutMeasure::Fill, 0, true);
    frame->AddRow(LayoutMeasure::Fixed, 960, true, 750);
    check = new QCheckBox(QStringLiteral("Show details"));
    check->resize(120, 22);  // 330 twips
    editor = new QPlainTextEdit(QStringLiteral("<Expression> ::= <Expression> '+' <Term>"));
    list = new QTreeWidget();
    list->setHeaderLabels({QStringLiteral("Section"), QStringLiteral("Description")});
    frame->Link(check, 0, 0, LayoutAlign::Center, LayoutAlign::Start);
    frame->Link(editor, 1, 0);
    frame->Link(list, 2, 0);
    QObject::connect(frame, &LayoutFrame::Resize, [this] { ++resized; });
    frame->setGeometry(0, 0, 300, 270);
    window.show();
    QApplication::processEvents();
  }

  QWidget window;
  LayoutFrame* frame;
  QCheckBox* check;
  QPlainTextEdit* editor;
  QTreeWidget* list;
  int resized = 0;
};

TEST(LayoutFrame, PlacesItsControlsOnTheGrid) {
  Footer f;
  // Rows in twips 0:510, 510:2580, 3090:960.
  EXPECT_EQ(f.check->geometry(), QRect(6, 6, 120, 22));
  EXPECT_EQ(f.editor->geometry(), QRect(6, 40, 288, 160));  // top (510 + 90) / 15, height (2580 - 180) / 15
  EXPECT_EQ(f.list->geometry(), QRect(6, 212, 288, 52));    // ends a margin above the bottom
  EXPECT_GE(f.resized, 1);
}

TEST(LayoutFrame, TheUserDragsABoundaryWithTheMouse) {
  Footer f;
  f.resized = 0;
  const QPoint boundary(150, 206);  // 3090 twips
  QTest::mouseMove(f.frame, boundary);
  EXPECT_EQ(f.frame->cursor().shape(), Qt::SizeVerCursor);
  QTest::mousePress(f.frame, Qt::LeftButton, Qt::NoModifier, boundary);
  // Up to 2490 twips, which snaps to 2460: the Fill row gives 630 twips to
  // the Fixed row.
  QMouseEvent drag(QEvent::MouseMove, QPointF(150, 166), f.frame->mapToGlobal(QPointF(150, 166)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.frame, &drag);
  EXPECT_EQ(f.resized, 1);
  EXPECT_EQ(f.list->geometry(), QRect(6, 170, 288, 94));
  EXPECT_EQ(f.editor->geometry(), QRect(6, 40, 288, 118));
  f.window.grab().save("/tmp/layoutframe-dragged.png");
  QTest::mouseRelease(f.frame, Qt::LeftButton, Qt::NoModifier, QPoint(150, 166));
  EXPECT_EQ(f.frame->cursor().shape(), Qt::ArrowCursor);

  // Far down the list would fall below its minimum 750: the boundary stops.
  QTest::mousePress(f.frame, Qt::LeftButton, Qt::NoModifier, QPoint(150, 164));
  QMouseEvent down(QEvent::MouseMove, QPointF(150, 260), f.frame->mapToGlobal(QPointF(150, 260)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.frame, &down);
  EXPECT_EQ(f.list->geometry(), QRect(6, 170, 288, 94));
  QTest::mouseRelease(f.frame, Qt::LeftButton, Qt::NoModifier, QPoint(150, 260));

  f.frame->Reset();
  EXPECT_EQ(f.list->geometry(), QRect(6, 212, 288, 52));
}

TEST(LayoutFrame, DrawsTheTopBorderAndTheResizeLine) {
  Footer f;
  const QImage image = f.frame->grab().toImage();
  const QRgb shadow = f.frame->palette().color(QPalette::Dark).rgb();
  const QRgb light = f.frame->palette().color(QPalette::Light).rgb();
  const QRgb back = f.frame->palette().color(QPalette::Window).rgb();
  ASSERT_NE(shadow, back);
  ASSERT_NE(light, back);
  EXPECT_EQ(image.pixel(100, 0), shadow);
  EXPECT_EQ(image.pixel(100, 1), light);
  EXPECT_EQ(image.pixel(100, 205), shadow);  // the boundary 3090 twips = 206 px
  EXPECT_EQ(image.pixel(100, 206), light);
  EXPECT_EQ(image.pixel(100, 33), back);     // the boundary above the Fill row is not resizable
  EXPECT_EQ(image.pixel(100, 34), back);
}

TEST(LayoutFrame, WithoutLinesTheSurfaceShowsOnlyItsBackColour) {
  LayoutFrame frame;
  frame.AddRow(LayoutMeasure::Fill, 0, true);
  frame.AddRow(LayoutMeasure::Fill, 0, true);
  frame.resize(60, 40);
  frame.SetBackColor(0x204080);  // red 0x80, green 0x40, blue 0x20
  const QImage image = frame.grab().toImage();
  int others = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) others += image.pixel(x, y) != qRgb(0x80, 0x40, 0x20);
  EXPECT_EQ(others, 0);
}

TEST(LayoutFrame, ThePointerReturnsAfterTheTimer) {
  Footer f;
  auto* timer = f.frame->findChild<QTimer*>(QStringLiteral("ResetTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  QTest::mouseMove(f.frame, QPoint(150, 207));
  EXPECT_EQ(f.frame->cursor().shape(), Qt::SizeVerCursor);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  QTest::mouseMove(f.frame, QPoint(150, 202));  // in the gap, off the boundary: back at once
  EXPECT_EQ(f.frame->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(f.frame, QPoint(150, 205));
  timer->setInterval(5);
  timer->start();
  QTest::qWait(50);
  EXPECT_EQ(f.frame->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(timer->isActive());
}

TEST(LayoutFrame, SpringsBackToItsMinimumAndNestsInAnother) {
  QWidget window;
  auto* outer = new LayoutFrame(&window);
  outer->SetMargin(0);
  outer->SetPadding(0);
  outer->AddRow();
  outer->AddColumn(LayoutMeasure::Fixed, 1500);
  outer->AddColumn();
  auto* inner = new LayoutFrame();
  inner->SetMargin(150);
  inner->SetMinWidth(600);
  inner->AddRow();
  inner->AddColumn();
  auto* button = new QPushButton(QStringLiteral("Go"));
  inner->Link(button, 0, 0);
  outer->Link(inner, 0, 1);
  auto* gone = new QPushButton(QStringLiteral("Gone"));
  outer->Link(gone, 0, 0);
  delete gone;  // a deleted control is skipped
  outer->setGeometry(0, 0, 300, 200);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(inner->geometry(), QRect(100, 0, 200, 200));
  EXPECT_EQ(button->geometry(), QRect(10, 10, 180, 180));
  inner->resize(10, 50);
  EXPECT_EQ(inner->width(), 40);
  EXPECT_EQ(button->parentWidget(), inner);
}

}  // namespace
