/*
 * Works LayoutModel like a user with a mouse and checks hit tests, dragging, pointer shape, stored
 * properties and drawn lines. MouseDown grabs a boundary and keeps the pressed position as the
 * reference. MouseMove with the button held snaps the position down to a multiple of the resize
 * increment, 60 by default, and moves the boundary by the distance from the reference; MouseUp
 * lets go. Boundaries and lines come from the last layout pass, so the tests run Resized or
 * Refresh before they point at anything.
 */
#include "ui/LayoutModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows: a Fixed row of firstSize, then a Fill row, both resizable unless
// told otherwise; one Fill column; no margin or padding.
LayoutModel TwoRows(std::int32_t firstSize, double height, bool secondResizable = true,
                    std::int32_t firstMin = 0) {
  // Without margin and padding the first row starts at 0, so its boundary lies exactly at
  // firstSize and mouse positions can be read as track sizes.
  LayoutModel m;
  m.SetMargin(0);
  m.SetPadding(0);
  m.AddRow(LayoutMeasure::Fixed, firstSize, true, firstMin);
  m.AddRow(LayoutMeasure::Fill, 0, secondResizable);
  m.AddColumn();
  m.Resized(3000, height);
  return m;
}

std::int32_t Boundary(const LayoutModel& m) { return m.Rows()[0].Start + m.Rows()[0].Extent; }

std::string Dump(const std::vector<LayoutLine>& lines) {
  std::string s;
  for (const LayoutLine& l : lines)
    s += std::string(l.Light ? "L " : "S ") + std::to_string(l.X1) + "," + std::to_string(l.Y1) + "-" +
         std::to_string(l.X2) + "," + std::to_string(l.Y2) + ";";
  return s;
}

TEST(LayoutDrag, ABoundaryIsHitWithinThirtyTwips) {
  const LayoutModel m = TwoRows(1000, 3000);
  struct Case {
    // A distance of exactly 30 still counts. The frame edges 0 and 3000 are not boundaries,
    // because no track lies beyond them.
    double y;
    std::int32_t hit;
  } cases[] = {{1000, 0}, {970, 0}, {1030, 0}, {969, -1}, {1031, -1}, {0, -1}, {3000, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(LayoutModel::HitBoundary(m.Rows(), c.y), c.hit);
  }
  EXPECT_EQ(LayoutModel::HitBoundary(m.Columns(), 0), -1);  // one track has no boundary
}

TEST(LayoutDrag, TheFirstBoundaryInReachWins) {
  LayoutModel m;
  m.SetMargin(0);
  m.SetPadding(0);
  m.AddRow(LayoutMeasure::Fixed, 1000, true);
  m.AddRow(LayoutMeasure::Fixed, 40, true);
  m.AddRow(LayoutMeasure::Fill, 0, true);
  m.Resized(100, 3000);
  // The boundaries lie at 1000 and 1040. 1020 is 20 from both, and the lower index is taken; 1045
  // is 45 from the first, so the second is hit.
  EXPECT_EQ(LayoutModel::HitBoundary(m.Rows(), 1020), 0);
  EXPECT_EQ(LayoutModel::HitBoundary(m.Rows(), 1045), 1);
  m.MouseDown(50, 1020);
  EXPECT_EQ(m.GrabbedRow(), 0);
}

TEST(LayoutDrag, ABoundaryBesideAFixedTrackGivesNoLinePointerOrGrab) {
  // Moving a boundary takes from one track what it gives to the other, so both neighbours must be
  // resizable. Here the lower row is not.
  LayoutModel m = TwoRows(1000, 3000, false);
  m.SetResizeLines(true);
  m.Refresh();
  EXPECT_EQ(Dump(m.Lines()), "");
  EXPECT_EQ(LayoutModel::HitBoundary(m.Rows(), 1000), -1);
  m.MouseMove(50, 1000, false);
  EXPECT_EQ(m.Pointer(), LayoutPointer::Default);
  m.MouseDown(50, 1000);
  EXPECT_EQ(m.GrabbedRow(), -1);
  m.MouseMove(50, 1200, true);
  EXPECT_EQ(Boundary(m), 1000);
}

TEST(LayoutDrag, DraggingMovesInWholeIncrementsAfterAPartialFirstStep) {
  LayoutModel m = TwoRows(960, 4000);  // boundary at 960; the Fixed row is on top
  int raised = 0;
  m.OnResize = [&] { ++raised; };
  m.MouseDown(50, 970);  // not on a multiple of 60
  std::vector<std::int32_t> seen;
  // After the first step the reference is the snapped 960, not the pressed 970. Further steps come
  // when the pointer reaches 1020, 1080 and 1140, and the boundary stays 10 short of each.
  for (double y = 980; y <= 1170; y += 10) {
    m.MouseMove(50, y, true);
    if (seen.empty() || seen.back() != Boundary(m)) seen.push_back(Boundary(m));
    EXPECT_EQ(m.Rows()[0].Extent + m.Rows()[1].Extent, 4000);
  }
  // 980 snaps to 960: the first step is -10, then every 60.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{950, 1010, 1070, 1130}));
  EXPECT_EQ(raised, 4);  // once per step that moved
  EXPECT_EQ(m.Rows()[0].Adjust, 170);
  EXPECT_EQ(m.Rows()[1].Adjust, -170);
  m.MouseUp();
  EXPECT_EQ(m.GrabbedRow(), -1);
  m.MouseMove(50, 1500, true);  // no grab: nothing moves
  EXPECT_EQ(Boundary(m), 1130);
}

TEST(LayoutDrag, PressingAtOneThousandAndMovingTenMovesByMinusForty) {
  LayoutModel m = TwoRows(1000, 3000);
  m.MouseDown(50, 1000);
  // 1010 snaps down to 960, but the reference is the unsnapped 1000: 960 - 1000 = -40.
  m.MouseMove(50, 1010, true);
  EXPECT_EQ(Boundary(m), 960);
}

TEST(LayoutDrag, ARefusedStepKeepsTheReference) {
  LayoutModel m = TwoRows(1000, 3000, true, 800);
  m.MouseDown(50, 1000);
  struct Step {
    double y;
    // 900 is reached by a step of -100, which makes 900 the reference. 780 would leave the row
    // below its minimum of 800 and is refused, as are 720 and 600. At 840 the step is 840 - 900 =
    // -60; had the reference followed to 600, the boundary would jump up to 1140 instead.
    std::int32_t boundary;
  } steps[] = {{900, 900}, {780, 900}, {720, 900}, {600, 900}, {840, 840}, {1500, 1500}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.y);
    m.MouseMove(50, s.y, true);
    EXPECT_EQ(Boundary(m), s.boundary);
  }
}

TEST(LayoutDrag, MoveBoundaryChecksBothMinimums) {
  std::vector<LayoutTrack> tracks(2);
  tracks[0].Extent = 500;
  tracks[0].MinSize = 400;
  tracks[1].Extent = 500;
  tracks[1].MinSize = 300;
  struct Case {
    std::int64_t delta;
    // The first track can give 500 - 400 = 100 and the second 500 - 300 = 200, and reaching the
    // minimum exactly is allowed. A refused move must leave both Adjust values alone, or the two
    // would no longer cancel out.
    bool moved;
  } cases[] = {{-100, true}, {-101, false}, {200, true}, {201, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    std::vector<LayoutTrack> t = tracks;
    EXPECT_EQ(LayoutModel::MoveBoundary(t, 0, c.delta), c.moved);
    EXPECT_EQ(t[0].Adjust, c.moved ? c.delta : 0);
    EXPECT_EQ(t[1].Adjust, c.moved ? -c.delta : 0);
  }
  EXPECT_FALSE(LayoutModel::MoveBoundary(tracks, 1, 10));  // no track after the last
}

TEST(LayoutDrag, ACrossingOfTwoBoundariesMovesBoth) {
  LayoutModel m = TwoRows(1000, 3000);
  m.UpdateColumn(0, LayoutMeasure::Fixed, 2000, true, 0);
  m.AddColumn(LayoutMeasure::Fill, 0, true);
  m.Refresh();
  m.MouseMove(2000, 1000, false);
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeAll);
  m.MouseMove(2000, 500, false);
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeWE);
  m.MouseMove(100, 1000, false);
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeNS);
  m.MouseDown(2000, 1000);
  EXPECT_EQ(m.GrabbedRow(), 0);
  EXPECT_EQ(m.GrabbedColumn(), 0);
  // Each axis snaps by itself: 1130 goes down to 1080, a step of 80 for the row, and 2130 to 2100,
  // a step of 100 for the column.
  m.MouseMove(2130, 1130, true);
  EXPECT_EQ(Boundary(m), 1080);
  EXPECT_EQ(m.Columns()[0].Extent, 2100);
  m.MouseMove(0, 0, true);  // away from both: the pointer stays while grabbed
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeAll);
}

TEST(LayoutDrag, ThePointerFallsBackOnlyWhenNothingIsGrabbed) {
  LayoutModel m = TwoRows(1000, 3000);
  EXPECT_FALSE(m.TimerArmed());
  m.MouseMove(50, 1000, false);
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeNS);
  EXPECT_TRUE(m.TimerArmed());
  m.MouseDown(50, 1000);
  // Hovering arms the timer that takes the sizing pointer back. While a boundary is grabbed,
  // firing changes nothing and the timer stays armed; MouseUp restores the default pointer at
  // once.
  m.TimerFired();
  EXPECT_EQ(m.Pointer(), LayoutPointer::SizeNS);
  EXPECT_TRUE(m.TimerArmed());
  m.MouseUp();
  EXPECT_EQ(m.Pointer(), LayoutPointer::Default);
  m.MouseMove(50, 1000, false);
  m.TimerFired();
  EXPECT_EQ(m.Pointer(), LayoutPointer::Default);
  EXPECT_FALSE(m.TimerArmed());
}

TEST(LayoutDrag, TheIncrementIsNeverBelowFifteen) {
  struct Case {
    // Values are held between 15 and 32767, the largest signed 16-bit number. Stored properties
    // pass the same lower limit when a model is built from them.
    std::int32_t written, stored;
  } cases[] = {{10, 15}, {15, 15}, {16, 16}, {30, 30}, {0, 15}, {-60, 15}, {40000, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    LayoutModel m;
    m.SetResizeIncrement(c.written);
    EXPECT_EQ(m.ResizeIncrement(), c.stored);
  }
  LayoutProperties stored = LayoutProperties::Stored();
  stored.ResizeIncrement = 1;
  EXPECT_EQ(LayoutModel(stored).ResizeIncrement(), 15);
}

TEST(LayoutDrag, PropertiesOfANewAndOfAStoredFrame) {
  const LayoutProperties fresh = LayoutProperties::NewInstance();
  const LayoutProperties stored = LayoutProperties::Stored();
  EXPECT_EQ(fresh.MinHeight, 32);
  EXPECT_EQ(fresh.MinWidth, 32);
  EXPECT_TRUE(fresh.ResizeLines);
  EXPECT_EQ(stored.MinHeight, 0);
  EXPECT_FALSE(stored.ResizeLines);
  for (const LayoutProperties& p : {fresh, stored}) {
    EXPECT_EQ(p.Padding, 120);
    EXPECT_EQ(p.Margin, 120);
    EXPECT_EQ(p.ResizeIncrement, 60);
    // These colours have the top bit set, so they are compared as unsigned bit patterns.
    EXPECT_EQ(static_cast<std::uint32_t>(p.BackColor), 0x8000000Fu);
    EXPECT_EQ(static_cast<std::uint32_t>(p.ResizeLightColor), 0x80000014u);
    EXPECT_EQ(static_cast<std::uint32_t>(p.ResizeShadowColor), 0x80000010u);
  }
  const LayoutProperties footer = LayoutProperties::MainWindowFooter();
  EXPECT_TRUE(footer.BorderTop && footer.ResizeLines && footer.MinHeight == 32 && footer.MinWidth == 32);
  EXPECT_FALSE(footer.BorderLeft || footer.BorderBottom || footer.BorderRight);
  const LayoutProperties usage = LayoutProperties::SymbolsUsage();
  EXPECT_TRUE(usage.ResizeLines && usage.MinHeight == 32 && !usage.BorderTop);
  const LayoutProperties test = LayoutProperties::TestWindowFooter();
  EXPECT_EQ(test.ResizeIncrement, 30);
  EXPECT_FALSE(test.ResizeLines);
  EXPECT_EQ(test.MinHeight, 0);

  LayoutProperties odd = stored;
  odd.Padding = 7;
  odd.BorderRight = true;
  odd.MinWidth = 600;
  const LayoutProperties back = LayoutModel(odd).Properties();
  EXPECT_EQ(back.Padding, 7);
  EXPECT_TRUE(back.BorderRight);
  EXPECT_EQ(back.MinWidth, 600);
}

TEST(LayoutLines, BordersAreEtchedGroovesAndResizableBoundariesGetAPair) {
  LayoutModel m;
  m.SetMargin(30);
  m.SetPadding(0);
  m.Resized(300, 150);
  EXPECT_EQ(Dump(m.Lines()), "");  // no borders, no resize lines: only the background
  m.SetBorderTop(true);
  m.SetBorderLeft(true);
  m.SetBorderBottom(true);
  m.SetBorderRight(true);
  m.Refresh();
  EXPECT_EQ(Dump(m.Lines()),
            "L 0,15-285,15;L 15,0-15,135;L 0,135-285,135;L 285,0-285,135;"
            "S 0,0-285,0;S 0,0-0,135;S 0,120-285,120;S 270,0-270,135;");
  m.SetBorderLeft(false);
  m.SetBorderBottom(false);
  m.SetBorderRight(false);
  m.SetResizeLines(true);
  m.AddRow(LayoutMeasure::Fixed, 60, true);
  m.AddRow(LayoutMeasure::Fill, 0, true);
  m.AddColumn(LayoutMeasure::Fixed, 90, true);
  m.AddColumn(LayoutMeasure::Fill, 0, true);
  // For a track boundary the shadow comes first, 15 before the boundary, and the light lies on it:
  // 75 and 90 for the rows. These lines stop at the margins, 30 and 270 across.
  m.Refresh();
  // Rows start at the margin 30: the row boundary lies at 90, the column one at 120.
  EXPECT_EQ(Dump(m.Lines()),
            "L 0,15-285,15;S 0,0-285,0;S 30,75-270,75;L 30,90-270,90;S 105,30-105,120;L 120,30-120,120;");
  m.SetResizeLines(false);
  EXPECT_EQ(m.Lines().size(), 6u);  // the drawing changes only with the next pass
}

}  // namespace
