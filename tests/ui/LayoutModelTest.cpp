/*
 * Checks how a layout pass turns frame size, margin, padding and track measures into places for
 * tracks and linked controls. Resized runs a pass for a new frame size, Refresh one for the last
 * size. A pass reads the control sizes, shares the space among the tracks and then moves the
 * controls. The track area reaches half a padding beyond the margin on each side and a control
 * sits half a padding inside its cell, so an outer stretched control ends on the margin.
 */
#include "ui/LayoutModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A control of a given size that remembers where it was put.
struct FakeControl : LayoutControl {
  FakeControl(std::int32_t w, std::int32_t h) : width(w), height(h) {}
  bool CurrentSize(std::int32_t& w, std::int32_t& h) override {
    ++sizeReads;
    if (failSize) return false;
    w = width;
    h = height;
    return true;
  }
  // A successful move overwrites width and height, so the next pass reads the size the control was
  // given, not the one it was created with.
  bool Move(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) override {
    ++moves;
    if (failMove) return false;
    left = l, top = t, width = w, height = h;
    return true;
  }
  std::string Place() const {
    return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
           std::to_string(height);
  }
  std::int32_t width, height;
  std::int32_t left = -1, top = -1;
  // Failed calls count too, so zero means that the model did not even try.
  int sizeReads = 0, moves = 0;
  bool failSize = false, failMove = false;
};

// Shared, so that a test can still inspect the control after handing it to Link.
std::shared_ptr<FakeControl> Control(std::int32_t w, std::int32_t h) { return std::make_shared<FakeControl>(w, h); }

// "start:extent" of each track.
std::string Dump(const std::vector<LayoutTrack>& tracks) {
  std::string s;
  for (const LayoutTrack& t : tracks) {
    if (!s.empty()) s += ' ';
    s += std::to_string(t.Start) + ":" + std::to_string(t.Extent);
  }
  return s;
}

LayoutModel Plain(std::int16_t margin = 0, std::int16_t padding = 0) {
  LayoutModel m;
  m.SetMargin(margin);
  m.SetPadding(padding);
  return m;
}

TEST(LayoutPass, OneFillCellStretchedCoversTheAreaLessTheMargin) {
  LayoutModel m;  // margin and padding 120
  m.AddRow();
  m.AddColumn();
  auto c = Control(10, 10);
  m.Link(c, 0, 0, LayoutAlign::Stretch, LayoutAlign::Stretch);
  m.Resized(3000, 2000);
  // The row starts at 120 - 60 = 60 and is 2000 - 240 + 120 = 1880 high. Taking off the padding
  // leaves 1760 for the control, which starts at 120.
  EXPECT_EQ(c->Place(), "120,120 2760x1760");
  EXPECT_EQ(Dump(m.Rows()), "60:1880");
}

TEST(LayoutPass, ThreeRowsOfTheFooterExample) {
  LayoutModel m = Plain(90, 180);
  m.AddRow(LayoutMeasure::Fixed, 360);
  m.AddRow(LayoutMeasure::Fill);
  m.AddRow(LayoutMeasure::Fixed, 960, true, 750);
  m.AddColumn();
  auto check = Control(1200, 330);
  // The vertical alignment comes before the horizontal one. Centred vertically, the control needs
  // 330 + 180 = 510, which raises the fixed row above its 360 and becomes its MinSize. The fill
  // row gets the remaining 4000 - 510 - 960 = 2530.
  m.Link(check, 0, 0, LayoutAlign::Center, LayoutAlign::Start);
  m.Resized(3000, 4000);
  EXPECT_EQ(m.AvailableHeight(), 4000);
  EXPECT_EQ(Dump(m.Rows()), "0:510 510:2530 3040:960");
  EXPECT_EQ(m.Rows()[0].MinSize, 510);
  EXPECT_EQ(check->Place(), "90,90 1200x330");
}

TEST(LayoutPass, SizesOfEachMeasure) {
  struct Case {
    const char* name;
    std::vector<std::pair<LayoutMeasure, std::int32_t>> rows;
    double height;
    const char* dump;
  } cases[] = {
      {"two fill rows over an odd total, halves to even", {{LayoutMeasure::Fill, 0}, {LayoutMeasure::Fill, 0}},
       1001, "0:500 500:500"},
      {"two fill rows, halves up to even", {{LayoutMeasure::Fill, 0}, {LayoutMeasure::Fill, 0}}, 1003,
       "0:502 502:502"},
      {"percents of the whole, not of the rest",
       {{LayoutMeasure::Percent, 30}, {LayoutMeasure::Percent, 30}, {LayoutMeasure::Fill, 0}},
       2000, "0:600 600:600 1200:800"},
      {"fixed first whatever the order", {{LayoutMeasure::Fill, 0}, {LayoutMeasure::Fixed, 300}}, 1000,
       "0:700 700:300"},
      {"percent rounds halves to even", {{LayoutMeasure::Percent, 25}, {LayoutMeasure::Fill, 0}}, 1002,
       "0:250 250:752"},
      {"no fill track leaves the rest empty", {{LayoutMeasure::Fixed, 100}}, 1000, "0:100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutModel m = Plain();
    for (const auto& [measure, units] : c.rows) ASSERT_TRUE(m.AddRow(measure, units));
    m.Resized(500, c.height);
    EXPECT_EQ(Dump(m.Rows()), c.dump);
  }
}

TEST(LayoutPass, AFixedZeroTrackTakesItsControlPlusThePadding) {
  LayoutModel m = Plain(0, 120);
  m.AddRow();
  m.AddColumn(LayoutMeasure::Fixed, 0);
  m.AddColumn();
  auto button = Control(900, 300);
  m.Link(button, 0, 0, LayoutAlign::Center, LayoutAlign::Center);
  m.Resized(3000, 1000);
  // 900 for the button plus 120 of padding. With margin 0 the first column starts at -60, so the
  // second starts at -60 + 1020 = 960.
  EXPECT_EQ(m.Columns()[0].Extent, 1020);
  EXPECT_EQ(m.Columns()[1].Start, 960);  // starts half a padding out
  EXPECT_EQ(button->left, 0);            // on the margin
}

TEST(LayoutPass, ShortSpaceIsTakenEquallyFromShrinkableTracksDownToTheirMinimums) {
  LayoutModel m = Plain();
  m.AddRow(LayoutMeasure::Fixed, 800, true);  // resizable: may shrink
  m.AddRow(LayoutMeasure::Fill, 0, false, 300);
  m.AddRow(LayoutMeasure::Fill, 0, false, 100);
  m.Resized(500, 1000);
  // 800, then 100 each for the fill rows: the first is held at 300, the
  // second and the fixed row share the shortfall of 200, the second only
  // down to its 100; the grid runs 100 past the edge.
  EXPECT_EQ(Dump(m.Rows()), "0:700 700:300 1000:100");
  // A row held at its minimum leaves the sharing; otherwise it would be asked to give up space it
  // does not have.
  EXPECT_FALSE(m.Rows()[1].Shrinkable);
}

TEST(LayoutPass, ANonResizableFixedTrackNeverShrinks) {
  LayoutModel m = Plain();
  m.AddRow(LayoutMeasure::Fixed, 800);
  m.AddRow(LayoutMeasure::Fill);
  m.Resized(500, 600);
  // The fill row is held at its minimum 0 and nothing else may shrink.
  EXPECT_EQ(Dump(m.Rows()), "0:800 800:0");
}

TEST(LayoutPass, MinHeightAboveTheFrameLaysTheRowsOutOverMinHeight) {
  LayoutModel m = Plain(100, 0);
  m.SetMinHeight(2000);
  m.AddRow();
  m.Resized(500, 1000);
  // 2000 less the margin of 100 on both sides; the frame's own 1000 plays no part.
  EXPECT_EQ(m.AvailableHeight(), 1800);
  EXPECT_EQ(Dump(m.Rows()), "100:1800");
}

TEST(LayoutPass, PlacementByAlignment) {
  struct Case {
    LayoutAlign vertical, horizontal;
    const char* place;
  } cases[] = {
      {LayoutAlign::Start, LayoutAlign::Start, "60,60 300x100"},
      {LayoutAlign::Center, LayoutAlign::Center, "410,510 300x100"},
      {LayoutAlign::End, LayoutAlign::End, "759,959 300x100"},  // one twip short of the far edge
      {LayoutAlign::Stretch, LayoutAlign::Stretch, "60,60 1000x1000"},
      {LayoutAlign::Stretch, LayoutAlign::Start, "60,60 300x1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // The cell starts at 0 and is 1120 wide and high, with an inner part of 1000 from 60 on.
    // Centring gives left (1120 - 300) / 2 = 410 and top (1120 - 100) / 2 = 510. At the end, left
    // is 60 + 1000 - 300 - 1 = 759.
    LayoutModel m = Plain(60, 120);
    m.AddRow(LayoutMeasure::Fixed, 1120);
    m.AddColumn(LayoutMeasure::Fixed, 1120);
    auto control = Control(300, 100);
    m.Link(control, 0, 0, c.vertical, c.horizontal);
    m.Refresh();
    EXPECT_EQ(control->Place(), c.place);
  }
}

TEST(LayoutPass, AStretchedControlInAnEmptyCellIsNotMoved) {
  for (std::int32_t rowSize : {120, 100}) {  // inner extents 0 and -20
    SCOPED_TRACE(rowSize);
    LayoutModel m = Plain(0, 120);
    m.AddRow(LayoutMeasure::Fixed, rowSize);
    m.AddColumn();
    auto control = Control(50, 50);
    // Stretched controls set no minimum for their track. If the height of 50 counted, the row
    // would grow to 170 and the control would be moved.
    m.Link(control, 0, 0, LayoutAlign::Stretch, LayoutAlign::Stretch);
    m.Resized(1000, 1000);
    EXPECT_EQ(control->moves, 0);
  }
}

TEST(LayoutPass, ALinkToAMissingRowIsNeitherMeasuredNorMovedUntilTheRowExists) {
  LayoutModel m = Plain();
  m.AddRow();
  m.AddRow();
  m.AddColumn();
  auto control = Control(50, 5000);
  // The link is kept although row 3 does not exist yet, so adding the rows and refreshing is
  // enough; the control need not be linked again.
  m.Link(control, 3, 0, LayoutAlign::Start, LayoutAlign::Start);
  m.Link(Control(1, 1), 0, -1);
  m.Resized(1000, 1000);
  EXPECT_EQ(control->sizeReads, 0);
  EXPECT_EQ(control->moves, 0);
  EXPECT_EQ(Dump(m.Rows()), "0:500 500:500");
  m.AddRow();
  m.AddRow();
  m.Refresh();
  EXPECT_EQ(control->top, m.Rows()[3].Start);
  EXPECT_EQ(m.Rows()[3].MinSize, 5000);
}

TEST(LayoutPass, TheLastLinkOfAControlWins) {
  LayoutModel m = Plain();
  m.AddRow();
  m.AddRow();
  m.AddColumn();
  auto control = Control(10, 10);
  m.Link(control, 0, 0);
  // A second link does not replace the first. Both are carried out in link order, hence two moves,
  // and the later place remains.
  m.Link(control, 1, 0);
  m.Resized(100, 1000);
  EXPECT_EQ(control->Place(), "0,500 100x500");
  EXPECT_EQ(control->moves, 2);
}

TEST(LayoutPass, ControlsThatFailAreSkipped) {
  LayoutModel m = Plain();
  m.AddRow();
  m.AddColumn();
  m.AddColumn();
  auto stuck = Control(10, 10);
  // The failing control is linked first, so the place of the next one shows that the pass goes on
  // after a failed move.
  stuck->failMove = true;
  auto next = Control(10, 10);
  m.Link(stuck, 0, 0);
  m.Link(next, 0, 1);
  m.Resized(1000, 100);
  EXPECT_EQ(next->Place(), "500,0 500x100");

  // A size that cannot be read stops the pass before any size is shared.
  auto unreadable = Control(10, 10);
  m.Link(unreadable, 0, 0);
  unreadable->failSize = true;
  // A marker: had the pass gone on to the moves, this would become 1000, the start of the second
  // of two columns over 2000.
  next->left = -1;
  m.Resized(2000, 100);
  EXPECT_EQ(Dump(m.Columns()), "0:500 500:500");
  EXPECT_EQ(next->left, -1);
}

TEST(LayoutPass, PaddingAndMarginShowOnlyAtTheNextPass) {
  LayoutModel m = Plain(0, 0);
  m.AddRow();
  m.AddColumn();
  auto control = Control(10, 10);
  m.Link(control, 0, 0);
  m.Resized(1000, 1000);
  m.SetPadding(200);
  m.SetMargin(100);
  EXPECT_EQ(control->Place(), "0,0 1000x1000");
  m.Refresh();
  // Only the margin shows in the result, 1000 - 2 * 100 = 800. The padding widens the track area
  // by as much as it takes from the cell.
  EXPECT_EQ(control->Place(), "100,100 800x800");
}

TEST(LayoutPass, NumbersOutsideThirtyTwoBitsEndThePassAndLeaveTheControls) {
  LayoutModel m = Plain();
  m.AddRow();
  m.AddColumn();
  auto control = Control(10, 10);
  m.Link(control, 0, 0);
  m.Resized(1000, 1000);
  m.Resized(1000, 3.0e9);
  EXPECT_EQ(control->Place(), "0,0 1000x1000");
  EXPECT_EQ(Dump(m.Rows()), "0:1000");

  auto huge = Control(10, INT32_MAX);  // its height plus the padding leaves 32 bits
  m.SetPadding(2);
  // Centred vertically, because a stretched height would not be measured and the sum would not
  // overflow. The first control must stay put as well: moves start only after all sizes are known
  // to fit.
  m.Link(huge, 0, 0, LayoutAlign::Center, LayoutAlign::Stretch);
  m.Resized(2000, 2000);
  EXPECT_EQ(control->Place(), "0,0 1000x1000");
  EXPECT_EQ(huge->moves, 0);

  // Many fixed rows together pass 2^31.
  LayoutModel tall = Plain();
  // Each minimum of 32767000 fits 32 bits, but 70 of them make 2293690000, more than 2147483647.
  // The check must therefore cover the running sum too.
  for (int i = 0; i < 70000 / 1000; ++i) tall.AddRow(LayoutMeasure::Fixed, 32767, false, 32767 * 1000);
  tall.AddColumn();
  auto cell = Control(10, 10);
  tall.Link(cell, 0, 0);
  tall.Resized(100, 100);
  EXPECT_EQ(cell->moves, 0);
}

TEST(LayoutTracks, MeasureUnitsMustFitSixteenBits) {
  LayoutModel m;
  EXPECT_TRUE(m.AddRow(LayoutMeasure::Fixed, 32767));
  // Only the 16-bit range is checked, not the sign. A refused call adds no track, and a refused
  // update keeps the old settings.
  EXPECT_TRUE(m.AddRow(LayoutMeasure::Fixed, -32768));
  EXPECT_FALSE(m.AddRow(LayoutMeasure::Fixed, 32768));
  EXPECT_FALSE(m.AddColumn(LayoutMeasure::Percent, -40000));
  EXPECT_EQ(m.Rows().size(), 2u);
  EXPECT_TRUE(m.Columns().empty());
  EXPECT_FALSE(m.UpdateRow(0, LayoutMeasure::Fixed, 70000, false, 0));
  EXPECT_EQ(m.Rows()[0].MeasureUnits, 32767);
}

TEST(LayoutTracks, UpdateRewritesTheSettingsAndKeepsTheAdjustment) {
  LayoutModel m = Plain();
  m.AddRow(LayoutMeasure::Fixed, 500, true);
  m.AddRow(LayoutMeasure::Fill, 0, true);
  m.Resized(100, 1000);
  m.MouseDown(50, 500);
  m.MouseMove(50, 600, true);
  m.MouseUp();
  ASSERT_EQ(Dump(m.Rows()), "0:600 600:400");
  EXPECT_TRUE(m.UpdateRow(0, LayoutMeasure::Percent, 10, true, 50));
  // A missing index is ignored and still returns true; false is kept for units out of range.
  EXPECT_TRUE(m.UpdateRow(2, LayoutMeasure::Fixed, 1, false, 1));   // ignored
  EXPECT_TRUE(m.UpdateRow(-1, LayoutMeasure::Fixed, 1, false, 1));  // ignored
  EXPECT_EQ(m.Rows()[0].MeasureBy, LayoutMeasure::Percent);
  EXPECT_EQ(m.Rows()[0].MinSize, 50);
  EXPECT_EQ(m.Rows()[0].Adjust, 100);
  m.Refresh();
  // 10 percent of 1000 is 100, plus the kept adjustment of 100. The fill row gets 900 and its own
  // adjustment of -100.
  EXPECT_EQ(Dump(m.Rows()), "0:200 200:800");
}

TEST(LayoutTracks, ResetDropsTheDragsAndRaisesResizeOnce) {
  LayoutModel m = Plain();
  m.AddRow(LayoutMeasure::Fill, 0, true);
  m.AddRow(LayoutMeasure::Fixed, 300, true);
  m.Resized(100, 1000);
  int raised = 0;
  m.OnResize = [&] { ++raised; };
  m.MouseDown(50, 700);
  m.MouseMove(50, 400, true);
  EXPECT_EQ(Dump(m.Rows()), "0:360 360:640");  // 400 snaps down to 360
  // The drag has raised the event as well, so the count starts again to show what Reset alone
  // does.
  raised = 0;
  m.Reset();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Dump(m.Rows()), "0:700 700:300");
  EXPECT_EQ(m.Rows()[0].Adjust, 0);
}

TEST(LayoutTracks, RefreshFromAResizeHandlerDoesNothing) {
  LayoutModel m = Plain();
  m.AddRow();
  m.AddColumn();
  auto control = Control(10, 10);
  m.Link(control, 0, 0);
  int raised = 0;
  m.OnResize = [&] {
    ++raised;
    m.Refresh();
    // Without a guard against nested passes this call would raise OnResize again and recurse
    // without end. The single move shows that neither nested call ran a pass, and the later
    // Refresh that the guard is lifted afterwards.
    m.Resized(m.ScaleWidth(), m.ScaleHeight());  // a resize inside the handling raises nothing more
  };
  m.Resized(1000, 1000);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(control->moves, 1);
  m.Refresh();
  EXPECT_EQ(control->moves, 2);
}

}  // namespace
