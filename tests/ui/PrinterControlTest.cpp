/*
 * Prints short texts through PrinterControl onto a fake surface whose characters and lines have
 * fixed sizes, so that page, position and wrapping of each line can be worked out by hand. The
 * control keeps the surface and margins from BeginDocument for the later PrintText, so the calls
 * must come in that order. The fake records one string per finished line, and the tests compare
 * those. The last test needs no surface and checks font sizes and margins given as text or
 * numbers.
 */
#include "ui/PrinterControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"

namespace {

// A fixed-pitch printer: every character 0.1 wide, every line 0.25 high, on a
// printable area of 4 by 2 (so 8 lines fit between margins of 0).
class FakeSurface : public PrinterControl::PrintSurface {
 public:
  double Width = 4.0;
  double Height = 2.0;
  bool Centimetres = false;
  int FailOnLine = -1;  // the printed line (0-based) that fails
  std::vector<std::string> Lines;  // "page:y:x:text"
  int Page = 1;

  void SetUnitCentimetres(bool cm) override { Centimetres = cm; }
  bool SetFont(std::u16string_view, int, bool) override { return true; }
  double TextWidth(std::u16string_view text) override { return 0.1 * static_cast<double>(text.size()); }
  double TextHeight(std::u16string_view) override { return 0.25; }
  double PageWidth() override { return Width; }
  double PageHeight() override { return Height; }
  double CurrentY() override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  bool Print(std::u16string_view text, bool endLine) override {
    // The number of finished lines is also the index of the line being built, so the default of -1
    // never matches.
    if (static_cast<int>(Lines.size()) == FailOnLine) return false;
    pending_ += Text::ToUtf8(text);
    // The first fragment fixes the recorded x, and -1 means none has come yet. A numbered line
    // therefore reports where its number starts, not its text.
    if (pendingX_ < 0) pendingX_ = x_;
    if (!endLine) {
      // The text after the prefix goes to the same line at its own position.
      pending_ += "|";
      x_ += TextWidth(text);
      return true;
    }
    char head[64];
    std::snprintf(head, sizeof head, "%d:%.2f:%.2f:", Page, y_, pendingX_);
    Lines.push_back(head + pending_);
    pending_.clear();
    pendingX_ = -1;
    // Must equal TextHeight, or measured and real line advance would differ. x_ is not reset, so
    // the control has to set it for the next line.
    y_ += 0.25;
    return true;
  }
  // Leaves y_ alone: the control itself must move to the top margin of the new page.
  bool NewPage() override {
    ++Page;
    return true;
  }

 private:
  double x_ = 0;
  double y_ = 0;
  double pendingX_ = -1;
  std::string pending_;
};

std::vector<std::string> Print(FakeSurface& surface, const std::u16string& text, bool numbered, float left = 0.5,
                               float right = 0.5) {
  // The control's state outlives a test, so a listing starts from a reset.
  PrinterControl::Reset();
  PrinterControl::BeginDocument(surface, 0, left, right, 0.25f, 0.25f);
  PrinterControl::SetLineNumberMode(numbered ? 1 : 0);
  EXPECT_TRUE(PrinterControl::PrintText(text, u"Mono", 10, false));
  return surface.Lines;
}

}  // namespace

TEST(PrinterControlTest, NumbersArePaddedToSixAndContinuationsKeepTheIndent) {
  // 3 wide less the 0.6 of "1     " leaves 24 characters for the text.
  FakeSurface surface;
  // Seven lines from 0.25 on end at 2.0, which is 2.25 less the bottom margin of 0.25, so an
  // eighth does not fit.
  surface.Height = 2.25;
  const auto lines = Print(surface, u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseven words make this line wrap early", true);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "1:0.25:0.50:1     |a");
  // This text has 21 characters; " line" would make it 26, over the 24 available.
  EXPECT_EQ(lines[6], "1:1.75:0.50:7     |seven words make this");
  // The continuation has no number and starts after the prefix's width; it
  // does not fit under the bottom margin, so it goes to a new page.
  EXPECT_EQ(lines[7], "2:0.25:1.10:line wrap early");
}

TEST(PrinterControlTest, BlankLinesPrintAndCountAndATrailingBreakGivesALastLine) {
  FakeSurface surface;
  const auto lines = Print(surface, u"x\r\n   \r\n\r\ny\r\n", true);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "1:0.50:0.50:2     |");
  EXPECT_EQ(lines[2], "1:0.75:0.50:3     |");
  EXPECT_EQ(lines[3], "1:1.00:0.50:4     |y");
  EXPECT_EQ(lines[4], "1:1.25:0.50:5     |");
  EXPECT_EQ(PrinterControl::LineCounter(), 6);
}

TEST(PrinterControlTest, WrapsAtSingleBlanksKeepingRunsAndRunsLongWordsPastTheMargin) {
  FakeSurface surface;  // 30 characters between the margins
  const std::u16string longWord(40, u'w');
  const auto lines = Print(surface, u"  indented  two blanks and then some more words   \r\n" + longWord + u" tail\r\nx\ty", false);
  ASSERT_EQ(lines.size(), 5u);
  // 26 characters; " then" would make 31. The blank at the break is dropped, the leading and
  // doubled ones stay.
  EXPECT_EQ(lines[0], "1:0.25:0.50:  indented  two blanks and");
  EXPECT_EQ(lines[1], "1:0.50:0.50:then some more words");
  EXPECT_EQ(lines[2], "1:0.75:0.50:" + std::string(40, 'w'));
  EXPECT_EQ(lines[3], "1:1.00:0.50:tail");
  EXPECT_EQ(lines[4], "1:1.25:0.50:x      y");  // a tab prints as six blanks
}

TEST(PrinterControlTest, UnitFollowsTheScaleAndAFailedLineStopsTheListing) {
  FakeSurface surface;
  PrinterControl::BeginDocument(surface, 1, 2, 0, 0, 0);
  EXPECT_TRUE(surface.Centimetres);
  PrinterControl::BeginDocument(surface, 0, 2, 0, 0, 0);
  EXPECT_FALSE(surface.Centimetres);

  FakeSurface failing;
  failing.FailOnLine = 1;
  PrinterControl::BeginDocument(failing, 0, 0, 0, 0, 0);
  // After the failure Lines stays at one entry, so a further Print would fail as well. What counts
  // is that the failure reaches the caller and the first line remains.
  EXPECT_FALSE(PrinterControl::PrintText(u"one\r\ntwo\r\nthree", u"Mono", 10, false));
  ASSERT_EQ(failing.Lines.size(), 1u);
  EXPECT_EQ(failing.Lines[0], "1:0.00:0.00:one");
}

TEST(PrinterControlTest, SizeAndMarginChecks) {
  struct Case {
    const char16_t* text;
    int size;  // 0: refused
  } cases[] = {{u"6", 6},   {u"96", 96},   {u"5", 0},  {u"97", 0},  {u"5.5", 6},    {u"96.5", 96}, {u"6.5", 6},
               {u"", 0},    {u"abc", 0},   {u"1", 0},  {u"12pt", 12}, {u" 10", 10}, {u"99999999999999999999", 0}};
  // Halves round to the even neighbour and the range of 6 to 96 applies afterwards: 5.5 becomes 6
  // and 96.5 becomes 96, both accepted. Text after the number is ignored, as in "12pt".
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    const auto size = PrinterControl::FontSizeFromText(c.text);
    if (c.size == 0) {
      EXPECT_FALSE(size.has_value());
    } else {
      ASSERT_TRUE(size.has_value());
      EXPECT_EQ(*size, c.size);
    }
  }
  EXPECT_FALSE(PrinterControl::MarginTextValid(u"-3"));
  EXPECT_TRUE(PrinterControl::MarginTextValid(u"-0.4"));
  EXPECT_TRUE(PrinterControl::MarginTextValid(u"0.75"));
  EXPECT_EQ(Text::LeadingNumber(u"2.5cm"), 2.5);

  EXPECT_EQ(PrinterControl::CheckMargins(8.5, 11, {1, 1, 1, 1}), u"");
  // 5 + 4 is more than the width of 8.5. In the next case 6 + 5 equals the height of 11, and that
  // is refused too.
  EXPECT_NE(PrinterControl::CheckMargins(8.5, 11, {5, 4, 1, 1}), u"");
  EXPECT_NE(PrinterControl::CheckMargins(8.5, 11, {1, 1, 6, 5}), u"");
}
