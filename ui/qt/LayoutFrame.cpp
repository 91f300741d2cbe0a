/*
 * Puts a LayoutModel on the screen as a Qt widget. Size and mouse events are converted from pixels
 * to twips and passed to the model, which moves the linked widgets through WidgetControl and
 * supplies the lines and the pointer to show. Layout, painting, mouse presses and moves run inside
 * Guarded, which reports exceptions. ResetTimer starts on a move that finds the model's timer
 * armed and stops at the first tick that finds it disarmed.
 */
#include "ui/qt/LayoutFrame.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "engine/Hooks.h"
#include "ui/qt/QtColor.h"

namespace {

constexpr double kTwips = LayoutModel::kTwipsPerPixel;

// Rounds to the nearest pixel instead of cutting off: 29 twips are 1.93 pixels and become 2, while
// 22 are 1.47 and become 1.
int ToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwips)); }

// A linked widget as the grid sees it; a widget deleted by its window is
// simply gone.
class WidgetControl : public LayoutControl {
 public:
  explicit WidgetControl(QWidget* widget) : widget_(widget) {}

  bool Exists() const override { return widget_ != nullptr; }

  bool CurrentSize(std::int32_t& width, std::int32_t& height) override {
    // A deleted widget leaves width and height unwritten, so callers must check the result first.
    if (widget_ == nullptr) return false;
    width = widget_->width() * LayoutModel::kTwipsPerPixel;
    height = widget_->height() * LayoutModel::kTwipsPerPixel;
    return true;
  }

  bool Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override {
    if (widget_ == nullptr) return false;
    widget_->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
    return true;
  }

 private:
  // QPointer turns null when the widget is deleted, which the checks above rely on; a plain
  // pointer would dangle.
  QPointer<QWidget> widget_;
};

}  // namespace

LayoutFrame::LayoutFrame(QWidget* parent, const LayoutProperties& properties)
    : QWidget(parent), model_(properties), ResetTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("LayoutFrame"));
  // Without tracking, moves arrive only while a button is held, and the pointer could not change
  // when merely passing over a boundary.
  setMouseTracking(true);
  ResetTimer->setObjectName(QStringLiteral("ResetTimer"));
  ResetTimer->setInterval(1000);
  connect(ResetTimer, &QTimer::timeout, this, &LayoutFrame::ResetTimerFired);
  model_.OnResize = [this] { emit Resize(); };
  // The model already has these minimums from properties; going through the setters passes them on
  // to Qt's minimum size.
  SetMinHeight(model_.MinHeight());
  SetMinWidth(model_.MinWidth());
}

// Qt does not support exceptions leaving an event handler, so they end here as a report under the
// procedure's name. Resize() is emitted within the work, so exceptions from directly connected
// handlers are caught as well.
template <class F>
void LayoutFrame::Guarded(const char16_t* procedure, F&& work) {
  try {
    work();
  } catch (...) {
    Hooks::InternalError(u"LayoutFrame", procedure, false, u"");
  }
}

void LayoutFrame::SetMinHeight(std::int16_t twips) {
  model_.SetMinHeight(twips);
  // Rounded up so the widget is never smaller than the model's minimum: 750 twips give 50 pixels,
  // 760 give 51. Zero or less removes Qt's minimum.
  setMinimumHeight(twips > 0 ? static_cast<int>(std::ceil(twips / kTwips)) : 0);
}

void LayoutFrame::SetMinWidth(std::int16_t twips) {
  model_.SetMinWidth(twips);
  setMinimumWidth(twips > 0 ? static_cast<int>(std::ceil(twips / kTwips)) : 0);
}

void LayoutFrame::SetBackColor(std::int32_t color) {
  model_.SetBackColor(color);
  update();
}

bool LayoutFrame::AddRow(LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable, std::int32_t minHeight) {
  return model_.AddRow(measureBy, measureUnits, resizable, minHeight);
}

bool LayoutFrame::AddColumn(LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                            std::int32_t minWidth) {
  return model_.AddColumn(measureBy, measureUnits, resizable, minWidth);
}

bool LayoutFrame::UpdateRow(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                            std::int32_t minHeight) {
  return model_.UpdateRow(index, measureBy, measureUnits, resizable, minHeight);
}

bool LayoutFrame::UpdateColumn(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits,
                               bool resizable, std::int32_t minWidth) {
  return model_.UpdateColumn(index, measureBy, measureUnits, resizable, minWidth);
}

void LayoutFrame::Link(QWidget* control, std::int32_t row, std::int32_t column, LayoutAlign alignVertical,
                       LayoutAlign alignHorizontal) {
  if (control == nullptr || control == this) return;
  if (control->parentWidget() != this) {
    // Read before setParent, which itself hides the widget. A child that was never shown also
    // reports isHidden, so the explicit flag is needed to tell it from one hidden by a call.
    const bool hiddenOnPurpose = control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden();
    control->setParent(this);
    if (!hiddenOnPurpose) control->show();
  }
  if (!control->testAttribute(Qt::WA_Resized) && control->sizeHint().isValid()) control->resize(control->sizeHint());
  // The model shares ownership of the wrapper only; the widget itself belongs to the frame as its
  // Qt parent.
  model_.Link(std::make_shared<WidgetControl>(control), row, column, alignVertical, alignHorizontal);
}

void LayoutFrame::Refresh() {
  Guarded(u"Refresh", [this] { model_.Refresh(); });
  // The boundary lines may have moved with the layout, so the surface is painted again.
  update();
}

void LayoutFrame::Reset() {
  Guarded(u"Reset", [this] { model_.Reset(); });
  update();
}

void LayoutFrame::resizeEvent(QResizeEvent*) {
  Guarded(u"Resize", [this] { model_.Resized(width() * kTwips, height() * kTwips); });
  update();
}

void LayoutFrame::paintEvent(QPaintEvent*) {
  Guarded(u"Paint", [this] {
    QPainter painter(this);
    painter.fillRect(rect(), QtColor::ToQColor(model_.BackColor(), palette()));
    const QColor light = QtColor::ToQColor(model_.ResizeLightColor(), palette());
    const QColor shadow = QtColor::ToQColor(model_.ResizeShadowColor(), palette());
    for (const LayoutLine& line : model_.Lines()) {
      // A pen of width 0 is cosmetic and draws one pixel wide.
      painter.setPen(QPen(line.Light ? light : shadow, 0));
      painter.drawLine(ToPixels(line.X1), ToPixels(line.Y1), ToPixels(line.X2), ToPixels(line.Y2));
    }
  });
}

void LayoutFrame::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  Guarded(u"MouseDown", [&] { model_.MouseDown(at.x() * kTwips, at.y() * kTwips); });
}

void LayoutFrame::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // buttons() gives the buttons held during the move; button() is always NoButton for move events.
  // The flag lets the model tell a drag from hovering.
  const bool anyButton = event->buttons() != Qt::NoButton;
  Guarded(u"MouseMove", [&] { model_.MouseMove(at.x() * kTwips, at.y() * kTwips, anyButton); });
  ShowPointer();
  // Starting a running timer restarts it, so the 1000 ms count from the last move.
  if (model_.TimerArmed()) ResetTimer->start();
  update();
}

void LayoutFrame::mouseReleaseEvent(QMouseEvent*) {
  model_.MouseUp();
  ShowPointer();
}

void LayoutFrame::ResetTimerFired() {
  model_.TimerFired();
  ShowPointer();
  if (!model_.TimerArmed()) ResetTimer->stop();
}

void LayoutFrame::ShowPointer() {
  const LayoutPointer pointer = model_.Pointer();
  // The cursor is touched only when the pointer changes, not on every move. shownPointer_ starts
  // as Default, which matches a widget with no cursor set.
  if (pointer == shownPointer_) return;
  shownPointer_ = pointer;
  switch (pointer) {
    case LayoutPointer::Default:
      // Gives the frame its parent's cursor again instead of forcing an arrow.
      unsetCursor();
      break;
    case LayoutPointer::SizeNS:
      setCursor(Qt::SizeVerCursor);
      break;
    case LayoutPointer::SizeWE:
      setCursor(Qt::SizeHorCursor);
      break;
    case LayoutPointer::SizeAll:
      setCursor(Qt::SizeAllCursor);
      break;
  }
}
