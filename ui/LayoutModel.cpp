#include "ui/LayoutModel.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/Limits.h"

// note [layout pass]
// A pass first raises each track's minimum to the size of every control in
// it that is not stretched along that axis, plus the padding (raised
// minimums never fall again). Then each axis is distributed on its own over
// the available size (the frame, or its minimum size when larger, less two
// margins plus one padding), in three rounds over the tracks in index order:
// Fixed tracks take MeasureUnits + Adjust, Percent tracks their share of the
// whole available size (not of what is left) + Adjust, and Fill tracks share
// what is left equally, each also keeping its own Adjust. Any track below
// its minimum is held at the minimum and may not shrink. When the tracks
// need more than there is, every shrinkable track gives up the same share of
// the shortfall, down to its minimum; what a track could not give up is not
// passed on, and the grid then runs past the far edge. Positions start half
// a padding outside the margin, and each control is inset half a padding
// into its cell, so the outer controls lie exactly a margin inside the edges
// and neighbours are a padding apart.
//
// Fractions (a percentage, a fill share, a shrink share, half the padding,
// a centring) are rounded to the nearest integer, halves to even; so two Fill
// tracks over an odd total may together differ from it by one twip. Every
// sum is taken in 64 bits and must come back into 32; when one does not, the
// pass ends there and the tracks keep what the last complete pass published.
//
// note [boundary drag]
// A press within 30 twips of a boundary between two resizable tracks grabs
// it (the first such boundary in index order; a row and a column boundary
// may be grabbed together). While a button is held, the mouse position is
// snapped down to a whole multiple of the increment and the boundary moves
// by the distance from the reference, which starts at the raw press position
// and then follows the snapped positions: so the first step may be partial
// and later ones are whole increments. A move is only taken when both tracks
// stay at or above their minimums; a refused step keeps the reference, and
// the boundary follows again once the mouse comes back within reach. The
// move is stored as equal and opposite Adjust values of the two tracks, so
// their sum stays the same through every later pass.

namespace {

constexpr std::int64_t kMinInt32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

bool Fits(std::int64_t value) { return value >= kMinInt32 && value <= kMaxInt32; }

// Rounded to the nearest integer, halves to even (the default rounding mode).
std::optional<std::int32_t> Round32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);
  if (rounded < static_cast<double>(kMinInt32) || rounded > static_cast<double>(kMaxInt32)) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

bool Add32(std::int64_t a, std::int64_t b, std::int32_t& result) {
  const std::int64_t sum = a + b;
  if (!Fits(sum)) return false;
  result = static_cast<std::int32_t>(sum);
  return true;
}

// A track's Size against its minimum; shrinkable tells whether a track that
// is not held at its minimum may give up space.
void HoldAtMinimum(LayoutTrack& track, bool shrinkable) {
  if (track.Size < track.MinSize) {
    track.Size = track.MinSize;
    track.Shrinkable = false;
  } else {
    track.Shrinkable = shrinkable;
  }
}

}  // namespace

LayoutModel::LayoutModel(const LayoutProperties& properties) { SetProperties(properties); }

void LayoutModel::SetResizeIncrement(std::int32_t value) {
  if (value <= kMinResizeIncrement) value = kMinResizeIncrement;
  if (value > kMaxInt16) value = kMaxInt16;
  p_.ResizeIncrement = static_cast<std::int16_t>(value);
}

void LayoutModel::SetProperties(const LayoutProperties& properties) {
  p_ = properties;
  // The drag divides by the increment, so a stored value below 15 is raised
  // here too.
  SetResizeIncrement(properties.ResizeIncrement);
}

bool LayoutModel::AddTrack(std::vector<LayoutTrack>& tracks, LayoutMeasure measureBy, std::int32_t measureUnits,
                           bool resizable, std::int32_t minSize) {
  if (!FitsInt16(measureUnits) || tracks.size() >= static_cast<std::size_t>(kMaxInt16)) return false;
  LayoutTrack track;
  track.MeasureBy = measureBy;
  track.MeasureUnits = static_cast<std::int16_t>(measureUnits);
  track.Resizable = resizable;
  track.MinSize = minSize;
  tracks.push_back(track);
  return true;
}

bool LayoutModel::UpdateTrack(std::vector<LayoutTrack>& tracks, std::int32_t index, LayoutMeasure measureBy,
                              std::int32_t measureUnits, bool resizable, std::int32_t minSize) {
  if (!FitsInt16(measureUnits)) return false;
  if (index < 0 || static_cast<std::size_t>(index) >= tracks.size()) return true;
  LayoutTrack& track = tracks[static_cast<std::size_t>(index)];
  track.MeasureBy = measureBy;
  track.MeasureUnits = static_cast<std::int16_t>(measureUnits);
  track.Resizable = resizable;
  track.MinSize = minSize;
  return true;
}

bool LayoutModel::AddRow(LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable, std::int32_t minHeight) {
  return AddTrack(rows_, measureBy, measureUnits, resizable, minHeight);
}

bool LayoutModel::AddColumn(LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                            std::int32_t minWidth) {
  return AddTrack(columns_, measureBy, measureUnits, resizable, minWidth);
}

bool LayoutModel::UpdateRow(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                            std::int32_t minHeight) {
  return UpdateTrack(rows_, index, measureBy, measureUnits, resizable, minHeight);
}

bool LayoutModel::UpdateColumn(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits,
                               bool resizable, std::int32_t minWidth) {
  return UpdateTrack(columns_, index, measureBy, measureUnits, resizable, minWidth);
}

void LayoutModel::Link(std::shared_ptr<LayoutControl> control, std::int32_t row, std::int32_t column,
                       LayoutAlign alignVertical, LayoutAlign alignHorizontal) {
  links_.push_back(LayoutLink{row, column, std::move(control), alignVertical, alignHorizontal});
}

bool LayoutModel::LinkValid(const LayoutLink& link) const {
  return link.TheControl != nullptr && link.TheControl->Exists() && link.Row >= 0 && static_cast<std::size_t>(link.Row) < rows_.size() && link.Column >= 0 &&
         static_cast<std::size_t>(link.Column) < columns_.size();
}

void LayoutModel::RaiseResize() {
  if (OnResize) OnResize();
}

void LayoutModel::Refresh() {
  if (!busy_) Relayout();
}

void LayoutModel::Reset() {
  for (LayoutTrack& track : rows_) track.Adjust = 0;
  for (LayoutTrack& track : columns_) track.Adjust = 0;
  Relayout();
  RaiseResize();
}

void LayoutModel::Resized(double width, double height) {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = width;
  scaleHeight_ = height;
  if (busy_) return;
  busy_ = true;
  Relayout();
  RaiseResize();
  busy_ = false;
}

double LayoutModel::AvailableHeight() const {
  const double height = scaleHeight_ > p_.MinHeight ? scaleHeight_ : static_cast<double>(p_.MinHeight);
  return height - 2.0 * p_.Margin + p_.Padding;
}

double LayoutModel::AvailableWidth() const {
  const double width = scaleWidth_ > p_.MinWidth ? scaleWidth_ : static_cast<double>(p_.MinWidth);
  return width - 2.0 * p_.Margin + p_.Padding;
}

void LayoutModel::Relayout() {
  // A pass that could not compute its sizes leaves the controls where they are.
  if (ComputeLayout()) PlaceLinkedControls();
  DrawLines();
}

bool LayoutModel::ComputeLayout() {
  for (const LayoutLink& link : links_) {
    if (!LinkValid(link)) continue;
    std::int32_t width = 0, height = 0;
    if (!link.TheControl->CurrentSize(width, height)) return false;
    std::int32_t h = 0, w = 0;
    if (!Add32(height, p_.Padding, h) || !Add32(width, p_.Padding, w)) return false;
    LayoutTrack& row = rows_[static_cast<std::size_t>(link.Row)];
    LayoutTrack& column = columns_[static_cast<std::size_t>(link.Column)];
    if (link.AlignVertical != LayoutAlign::Stretch && row.MinSize < h) row.MinSize = h;
    if (link.AlignHorizontal != LayoutAlign::Stretch && column.MinSize < w) column.MinSize = w;
  }
  if (!rows_.empty() && !DistributeSizes(rows_, AvailableHeight(), p_.Margin + scaleTop_ - p_.Padding / 2.0))
    return false;
  if (!columns_.empty() && !DistributeSizes(columns_, AvailableWidth(), p_.Margin + scaleLeft_ - p_.Padding / 2.0))
    return false;
  return true;
}

// See note [layout pass]. Works on a copy, so a pass that fails leaves every
// track as the last complete pass left it.
bool LayoutModel::DistributeSizes(std::vector<LayoutTrack>& tracks, double total, double start) {
  std::vector<LayoutTrack> work = tracks;
  const auto totalWhole = Round32(total);
  const auto startWhole = Round32(start);
  if (!totalWhole || !startWhole) return false;
  std::int64_t remaining = *totalWhole;

  for (LayoutTrack& t : work) {
    if (t.MeasureBy != LayoutMeasure::Fixed) continue;
    if (!Add32(t.MeasureUnits, t.Adjust, t.Size)) return false;
    HoldAtMinimum(t, t.Resizable);
    remaining -= t.Size;
    if (!Fits(remaining)) return false;
  }
  for (LayoutTrack& t : work) {
    if (t.MeasureBy != LayoutMeasure::Percent) continue;
    const auto size = Round32(t.MeasureUnits / 100.0 * total + t.Adjust);
    if (!size) return false;
    t.Size = *size;
    HoldAtMinimum(t, true);
    remaining -= t.Size;
    if (!Fits(remaining)) return false;
  }
  std::int64_t pool = remaining;
  std::int32_t fillCount = 0;
  for (const LayoutTrack& t : work) {
    if (t.MeasureBy != LayoutMeasure::Fill) continue;
    pool -= t.Adjust;
    ++fillCount;
    if (!Fits(pool)) return false;
  }
  for (LayoutTrack& t : work) {
    if (t.MeasureBy != LayoutMeasure::Fill) continue;
    const auto size = Round32(t.Adjust + static_cast<double>(pool) / fillCount);
    if (!size) return false;
    t.Size = *size;
    HoldAtMinimum(t, true);
    remaining -= t.Size;
    if (!Fits(remaining)) return false;
  }
  if (remaining < 0) {
    std::int32_t shrinkable = 0;
    for (const LayoutTrack& t : work) shrinkable += t.Shrinkable ? 1 : 0;
    if (shrinkable > 0) {
      const double share = static_cast<double>(remaining) / shrinkable;
      for (LayoutTrack& t : work) {
        if (!t.Shrinkable) continue;
        const auto size = Round32(t.Size + share);
        if (!size) return false;
        t.Size = *size < t.MinSize ? t.MinSize : *size;
      }
    }
  }
  std::int32_t position = *startWhole;
  for (LayoutTrack& t : work) {
    t.Start = position;
    t.Extent = t.Size;
    if (!Add32(position, t.Size, position)) return false;
  }
  tracks = std::move(work);
  return true;
}

void LayoutModel::PlaceLinkedControls() {
  for (const LayoutLink& link : links_)
    if (LinkValid(link)) PlaceControl(link);
}

namespace {

// One axis of a placement: the control's position and size inside a cell
// that begins at cellStart and is inner long.
bool PlaceAlong(LayoutAlign align, std::int32_t cellStart, std::int64_t inner, std::int32_t controlSize,
                std::int64_t& position, std::int64_t& size) {
  switch (align) {
    case LayoutAlign::Start:
      position = cellStart;
      size = controlSize;
      return true;
    case LayoutAlign::Center: {
      const auto centred = Round32(cellStart + (static_cast<double>(inner) - controlSize) / 2.0);
      if (!centred) return false;
      position = *centred;
      size = controlSize;
      return true;
    }
    case LayoutAlign::End:
      position = cellStart + inner - 1 - controlSize;
      size = controlSize;
      return true;
    case LayoutAlign::Stretch:
      position = cellStart;
      size = inner;
      return true;
  }
  return false;
}

}  // namespace

void LayoutModel::PlaceControl(const LayoutLink& link) {
  if (!LinkValid(link)) return;
  const LayoutTrack& row = rows_[static_cast<std::size_t>(link.Row)];
  const LayoutTrack& column = columns_[static_cast<std::size_t>(link.Column)];
  const auto left = Round32(p_.Padding / 2.0 + column.Start);
  const auto top = Round32(p_.Padding / 2.0 + row.Start);
  if (!left || !top) return;
  const std::int64_t innerWidth = std::int64_t{column.Extent} - p_.Padding;
  const std::int64_t innerHeight = std::int64_t{row.Extent} - p_.Padding;
  std::int32_t controlWidth = 0, controlHeight = 0;
  if (!link.TheControl->CurrentSize(controlWidth, controlHeight)) return;
  std::int64_t x = 0, width = 0, y = 0, height = 0;
  if (!PlaceAlong(link.AlignHorizontal, *left, innerWidth, controlWidth, x, width)) return;
  if (!PlaceAlong(link.AlignVertical, *top, innerHeight, controlHeight, y, height)) return;
  if (width < 1 || height < 1) return;
  if (!Fits(x) || !Fits(y) || !Fits(width) || !Fits(height)) return;
  link.TheControl->Move(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), static_cast<std::int32_t>(width),
                        static_cast<std::int32_t>(height));
}

void LayoutModel::DrawLines() {
  lines_.clear();
  constexpr std::int64_t px = kTwipsPerPixel;
  const auto l0 = Round32(scaleLeft_);
  const auto t0 = Round32(scaleTop_);
  const auto w0 = Round32(scaleWidth_);
  const auto h0 = Round32(scaleHeight_);
  if (!l0 || !t0 || !w0 || !h0) return;
  const std::int64_t L = *l0, T = *t0, R = L + *w0 - px, B = T + *h0 - px;
  const std::int64_t margin = p_.Margin;
  auto line = [this](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool light) {
    if (Fits(x1) && Fits(y1) && Fits(x2) && Fits(y2))
      lines_.push_back({static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1), static_cast<std::int32_t>(x2),
                        static_cast<std::int32_t>(y2), light});
  };
  // Each edge is an etched groove: the dark line outside on the top and left
  // edges, inside on the bottom and right ones.
  if (p_.BorderTop) line(L, T + px, R, T + px, true);
  if (p_.BorderLeft) line(L + px, T, L + px, B, true);
  if (p_.BorderBottom) line(L, B, R, B, true);
  if (p_.BorderRight) line(R, T, R, B, true);
  if (p_.BorderTop) line(L, T, R, T, false);
  if (p_.BorderLeft) line(L, T, L, B, false);
  if (p_.BorderBottom) line(L, B - px, R, B - px, false);
  if (p_.BorderRight) line(R - px, T, R - px, B, false);
  if (!p_.ResizeLines) return;
  for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
    if (!BoundaryResizable(rows_, static_cast<std::int32_t>(i))) continue;
    const std::int64_t y = std::int64_t{rows_[i].Start} + rows_[i].Extent;
    line(margin, y - px, *w0 - margin, y - px, false);
    line(margin, y, *w0 - margin, y, true);
  }
  for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
    if (!BoundaryResizable(columns_, static_cast<std::int32_t>(i))) continue;
    const std::int64_t x = std::int64_t{columns_[i].Start} + columns_[i].Extent;
    line(x - px, margin, x - px, *h0 - margin, false);
    line(x, margin, x, *h0 - margin, true);
  }
}

bool LayoutModel::BoundaryResizable(const std::vector<LayoutTrack>& tracks, std::int32_t boundary) {
  if (boundary < 0 || static_cast<std::size_t>(boundary) + 1 >= tracks.size()) return false;
  return tracks[static_cast<std::size_t>(boundary)].Resizable && tracks[static_cast<std::size_t>(boundary) + 1].Resizable;
}

std::int32_t LayoutModel::HitBoundary(const std::vector<LayoutTrack>& tracks, double coordinate) {
  for (std::size_t i = 0; i + 1 < tracks.size(); ++i) {
    const auto boundary = static_cast<std::int32_t>(i);
    if (!BoundaryResizable(tracks, boundary)) continue;
    const double position = static_cast<double>(tracks[i].Start) + tracks[i].Extent;
    if (std::fabs(position - coordinate) <= kHitDistance) return boundary;
  }
  return -1;
}

bool LayoutModel::CanResizeBy(const LayoutTrack& track, std::int64_t delta) {
  return std::int64_t{track.Extent} + delta >= track.MinSize;
}

bool LayoutModel::MoveBoundary(std::vector<LayoutTrack>& tracks, std::int32_t boundary, std::int64_t delta) {
  if (delta == 0) return true;
  if (boundary < 0 || static_cast<std::size_t>(boundary) + 1 >= tracks.size()) return false;
  LayoutTrack& before = tracks[static_cast<std::size_t>(boundary)];
  LayoutTrack& after = tracks[static_cast<std::size_t>(boundary) + 1];
  if (!CanResizeBy(before, delta) || !CanResizeBy(after, -delta)) return false;
  std::int32_t adjustBefore = 0, adjustAfter = 0;
  if (!Add32(before.Adjust, delta, adjustBefore) || !Add32(after.Adjust, -delta, adjustAfter)) return false;
  before.Adjust = adjustBefore;
  after.Adjust = adjustAfter;
  return true;
}

void LayoutModel::MouseDown(double x, double y) {
  const std::int32_t row = HitBoundary(rows_, y);
  if (row != -1) {
    grabbedRow_ = row;
    referenceY_ = y;
  }
  const std::int32_t column = HitBoundary(columns_, x);
  if (column != -1) {
    grabbedColumn_ = column;
    referenceX_ = x;
  }
}

void LayoutModel::MouseMove(double x, double y, bool anyButton) {
  if (busy_) return;
  busy_ = true;
  if (anyButton) DragBoundary(x, y);
  UpdateMousePointer(x, y);
  busy_ = false;
}

void LayoutModel::MouseUp() {
  grabbedRow_ = -1;
  grabbedColumn_ = -1;
  pointer_ = LayoutPointer::Default;
}

void LayoutModel::TimerFired() {
  if (grabbedRow_ != -1 || grabbedColumn_ != -1) return;
  pointer_ = LayoutPointer::Default;
  timerArmed_ = false;
}

// See note [boundary drag].
bool LayoutModel::DragBoundary(double x, double y) {
  const double increment = p_.ResizeIncrement < kMinResizeIncrement ? kMinResizeIncrement : p_.ResizeIncrement;
  auto step = [increment](std::vector<LayoutTrack>& tracks, std::int32_t boundary, double coordinate,
                          double& reference) {
    if (boundary == -1) return false;
    const double snapped = std::floor(coordinate / increment) * increment;
    const double delta = std::nearbyint(snapped - reference);
    if (!std::isfinite(delta) || std::fabs(delta) > static_cast<double>(kMaxInt32)) return false;
    if (delta == 0 || !MoveBoundary(tracks, boundary, static_cast<std::int64_t>(delta))) return false;
    reference = snapped;
    return true;
  };
  const bool rowMoved = step(rows_, grabbedRow_, y, referenceY_);
  const bool columnMoved = step(columns_, grabbedColumn_, x, referenceX_);
  if (!rowMoved && !columnMoved) return false;
  Relayout();
  RaiseResize();
  return true;
}

void LayoutModel::UpdateMousePointer(double x, double y) {
  const bool rowSide = grabbedRow_ != -1 || HitBoundary(rows_, y) != -1;
  const bool columnSide = grabbedColumn_ != -1 || HitBoundary(columns_, x) != -1;
  if (rowSide && columnSide)
    pointer_ = LayoutPointer::SizeAll;
  else if (rowSide)
    pointer_ = LayoutPointer::SizeNS;
  else if (columnSide)
    pointer_ = LayoutPointer::SizeWE;
  else
    pointer_ = LayoutPointer::Default;
  timerArmed_ = true;
}
