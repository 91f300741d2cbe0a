#pragma once
// The grid layout behind LayoutFrame: rows and columns (tracks) measured as a
// fixed size, a percentage or an equal share of what is left ("fill"), each
// with a minimum; linked controls placed in their cells with an alignment; a
// uniform padding between neighbours and a margin off the edges; and the
// boundaries between two resizable tracks that the user may drag. See note
// [layout pass] and note [boundary drag] in LayoutModel.cpp.
//
// Units: everything is in twips in the frame's own coordinates (15 twips are
// one pixel). Indexes of rows, columns and boundaries are 0-based; boundary i
// lies between track i and i+1, at track i's Start + Extent. -1 means none.
//
// Lists only grow: nothing removes a row, a column or a link. A link to a
// row or column that does not exist (yet) is skipped by every pass.
//
// Nothing here throws. A pass that meets a number outside the 32-bit range
// stops, keeps the tracks' last published Start and Extent and moves no
// control. A MeasureUnits outside 16 bits is refused (false, nothing added).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class LayoutMeasure : std::int32_t {
  Fill = 0,     // equal share of what the other tracks leave
  Percent = 1,  // MeasureUnits percent of the available size
  Fixed = 2,    // MeasureUnits twips
};

enum class LayoutAlign : std::int32_t {
  Start = 0,  // top or left
  Center = 1,
  End = 2,      // bottom or right
  Stretch = 3,  // fill the cell's inner extent
};

// One row or column.
struct LayoutTrack {
  LayoutMeasure MeasureBy = LayoutMeasure::Fill;
  std::int16_t MeasureUnits = 0;  // twips for Fixed, percent for Percent
  std::int32_t MinSize = 0;       // raised by the pass to fit non-stretched controls
  bool Resizable = false;         // the user may drag a boundary of this track
  std::int32_t Adjust = 0;        // twips added by drags; 0 after Reset
  std::int32_t Size = 0;          // working size of the running pass
  bool Shrinkable = false;        // may give up space when space is short
  std::int32_t Start = 0;         // published at the end of a pass
  std::int32_t Extent = 0;        // published at the end of a pass
};

// What the grid needs of a placed control: its current size and a move.
// Either returns false when the control refuses; a size that cannot be read
// stops the pass. A control that no longer exists is skipped like a link to
// a missing row.
class LayoutControl {
 public:
  virtual ~LayoutControl() = default;
  virtual bool Exists() const { return true; }
  virtual bool CurrentSize(std::int32_t& width, std::int32_t& height) = 0;
  virtual bool Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) = 0;
};

struct LayoutLink {
  std::int32_t Row = 0;
  std::int32_t Column = 0;
  std::shared_ptr<LayoutControl> TheControl;
  LayoutAlign AlignVertical = LayoutAlign::Start;
  LayoutAlign AlignHorizontal = LayoutAlign::Start;
};

// The mouse pointer over the frame.
enum class LayoutPointer { Default, SizeNS, SizeWE, SizeAll };

// One line of the frame's drawing, in twips, both ends included.
struct LayoutLine {
  std::int32_t X1, Y1, X2, Y2;
  bool Light;  // the light half of an etched pair, else the shadow half
  bool operator==(const LayoutLine&) const = default;
};

// The thirteen settings a window keeps for each of its frames. Colours are
// red + 256 x green + 65536 x blue, or a system colour code (top bit set).
struct LayoutProperties {
  std::int16_t Padding = 120;
  std::int16_t Margin = 120;
  std::int32_t MinHeight = 0;
  std::int32_t MinWidth = 0;
  std::int32_t BackColor = kButtonFace;
  std::int32_t ResizeLightColor = kHighlight3D;
  std::int32_t ResizeShadowColor = kButtonShadow;
  bool ResizeLines = false;
  std::int16_t ResizeIncrement = 60;
  bool BorderTop = false;
  bool BorderLeft = false;
  bool BorderBottom = false;
  bool BorderRight = false;

  static constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
  static constexpr std::int32_t kButtonShadow = static_cast<std::int32_t>(0x80000010u);
  static constexpr std::int32_t kHighlight3D = static_cast<std::int32_t>(0x80000014u);

  // The values every window of the program keeps unless it says otherwise
  // (also those of a frame whose settings are missing).
  static LayoutProperties Stored() { return {}; }
  // A frame freshly drawn onto a window: min sizes 32, resize lines on.
  static LayoutProperties NewInstance() {
    LayoutProperties p;
    p.MinHeight = 32;
    p.MinWidth = 32;
    p.ResizeLines = true;
    return p;
  }
  // What the program's windows keep where they differ from Stored():
  // frmMDIMain's LayoutFooter, frmSymbols' lfUsage, frmTestGrammar's LayoutFooter.
  static LayoutProperties MainWindowFooter() {
    LayoutProperties p = NewInstance();
    p.BorderTop = true;
    return p;
  }
  static LayoutProperties SymbolsUsage() { return NewInstance(); }
  static LayoutProperties TestWindowFooter() {
    LayoutProperties p;
    p.ResizeIncrement = 30;
    return p;
  }
};

class LayoutModel {
 public:
  static constexpr std::int32_t kTwipsPerPixel = 15;
  static constexpr std::int32_t kHitDistance = 30;  // twips either side of a boundary
  static constexpr std::int16_t kMinResizeIncrement = 15;

  explicit LayoutModel(const LayoutProperties& properties = LayoutProperties::Stored());

  // Raised after the frame laid itself out because it was resized (unless
  // it was already busy), after a drag moved a boundary, and by Reset.
  std::function<void()> OnResize;

  // Settings. None of them lays out again; the next resize, Refresh or
  // Reset shows them.
  std::int16_t Padding() const { return p_.Padding; }
  void SetPadding(std::int16_t value) { p_.Padding = value; }
  std::int16_t Margin() const { return p_.Margin; }
  void SetMargin(std::int16_t value) { p_.Margin = value; }
  std::int16_t MinHeight() const { return static_cast<std::int16_t>(p_.MinHeight); }
  void SetMinHeight(std::int16_t value) { p_.MinHeight = value; }
  std::int16_t MinWidth() const { return static_cast<std::int16_t>(p_.MinWidth); }
  void SetMinWidth(std::int16_t value) { p_.MinWidth = value; }
  std::int32_t BackColor() const { return p_.BackColor; }
  void SetBackColor(std::int32_t color) { p_.BackColor = color; }
  std::int32_t ResizeLightColor() const { return p_.ResizeLightColor; }
  void SetResizeLightColor(std::int32_t color) { p_.ResizeLightColor = color; }
  std::int32_t ResizeShadowColor() const { return p_.ResizeShadowColor; }
  void SetResizeShadowColor(std::int32_t color) { p_.ResizeShadowColor = color; }
  bool ResizeLines() const { return p_.ResizeLines; }
  void SetResizeLines(bool value) { p_.ResizeLines = value; }
  // The drag step; a value of 15 or less stores 15.
  std::int16_t ResizeIncrement() const { return p_.ResizeIncrement; }
  void SetResizeIncrement(std::int32_t value);
  bool BorderTop() const { return p_.BorderTop; }
  void SetBorderTop(bool value) { p_.BorderTop = value; }
  bool BorderLeft() const { return p_.BorderLeft; }
  void SetBorderLeft(bool value) { p_.BorderLeft = value; }
  bool BorderBottom() const { return p_.BorderBottom; }
  void SetBorderBottom(bool value) { p_.BorderBottom = value; }
  bool BorderRight() const { return p_.BorderRight; }
  void SetBorderRight(bool value) { p_.BorderRight = value; }
  const LayoutProperties& Properties() const { return p_; }
  // Sets all thirteen as a window stores them; the increment still at least 15.
  void SetProperties(const LayoutProperties& properties);

  // Tracks. measureUnits must fit in 16 bits, else nothing changes (false).
  bool AddRow(LayoutMeasure measureBy = LayoutMeasure::Fill, std::int32_t measureUnits = 0, bool resizable = false,
              std::int32_t minHeight = 0);
  bool AddColumn(LayoutMeasure measureBy = LayoutMeasure::Fill, std::int32_t measureUnits = 0,
                 bool resizable = false, std::int32_t minWidth = 0);
  // Rewrites the four settings of an existing track (Adjust stays); an index
  // out of range is ignored (true). No relayout.
  bool UpdateRow(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                 std::int32_t minHeight);
  bool UpdateColumn(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                    std::int32_t minWidth);
  // A control may be linked more than once; each link is placed in turn.
  void Link(std::shared_ptr<LayoutControl> control, std::int32_t row, std::int32_t column,
            LayoutAlign alignVertical = LayoutAlign::Stretch, LayoutAlign alignHorizontal = LayoutAlign::Stretch);

  const std::vector<LayoutTrack>& Rows() const { return rows_; }
  const std::vector<LayoutTrack>& Columns() const { return columns_; }
  const std::vector<LayoutLink>& Links() const { return links_; }

  // The layout pass, unless the frame is busy with its own resize or a move.
  void Refresh();
  // Drops every drag adjustment, lays out and raises OnResize.
  void Reset();

  // The frame's surface became width x height twips (its scale area, left
  // and top 0): lays out and raises OnResize unless busy.
  void Resized(double width, double height);
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }

  // Mouse events at (x, y) twips.
  void MouseDown(double x, double y);
  void MouseMove(double x, double y, bool anyButton);
  void MouseUp();
  // The pointer timer fired: with no boundary grabbed the pointer returns
  // to the default and the timer stops.
  void TimerFired();
  LayoutPointer Pointer() const { return pointer_; }
  // True from each mouse move until the timer gives the pointer back.
  bool TimerArmed() const { return timerArmed_; }
  std::int32_t GrabbedRow() const { return grabbedRow_; }
  std::int32_t GrabbedColumn() const { return grabbedColumn_; }

  // What the last pass drew: borders and etched lines on resizable
  // boundaries, in twips.
  const std::vector<LayoutLine>& Lines() const { return lines_; }

  // The parts of the pass and of the drag, public for their tests.
  double AvailableHeight() const;
  double AvailableWidth() const;
  bool ComputeLayout();
  static bool DistributeSizes(std::vector<LayoutTrack>& tracks, double total, double start);
  void PlaceLinkedControls();
  void PlaceControl(const LayoutLink& link);
  void DrawLines();
  void Relayout();
  static bool BoundaryResizable(const std::vector<LayoutTrack>& tracks, std::int32_t boundary);
  static std::int32_t HitBoundary(const std::vector<LayoutTrack>& tracks, double coordinate);
  static bool CanResizeBy(const LayoutTrack& track, std::int64_t delta);
  static bool MoveBoundary(std::vector<LayoutTrack>& tracks, std::int32_t boundary, std::int64_t delta);
  // Moves the grabbed boundaries after the mouse; true when one moved (the
  // pass has then run and OnResize been raised).
  bool DragBoundary(double x, double y);
  void UpdateMousePointer(double x, double y);

 private:
  bool AddTrack(std::vector<LayoutTrack>& tracks, LayoutMeasure measureBy, std::int32_t measureUnits,
                bool resizable, std::int32_t minSize);
  bool UpdateTrack(std::vector<LayoutTrack>& tracks, std::int32_t index, LayoutMeasure measureBy,
                   std::int32_t measureUnits, bool resizable, std::int32_t minSize);
  bool LinkValid(const LayoutLink& link) const;
  void RaiseResize();

  double scaleTop_ = 0, scaleLeft_ = 0, scaleHeight_ = 0, scaleWidth_ = 0;
  bool busy_ = false;
  std::int32_t grabbedColumn_ = -1;
  double referenceX_ = 0;
  std::int32_t grabbedRow_ = -1;
  double referenceY_ = 0;
  LayoutProperties p_;
  std::vector<LayoutLink> links_;
  std::vector<LayoutTrack> rows_;
  std::vector<LayoutTrack> columns_;
  LayoutPointer pointer_ = LayoutPointer::Default;
  bool timerArmed_ = false;
  std::vector<LayoutLine> lines_;
};
