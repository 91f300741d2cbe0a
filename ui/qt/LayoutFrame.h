#pragma once
// LayoutFrame: the grid layout control. A window covers its client area with
// one frame and arranges its controls on the frame's rows and columns (see
// ui/LayoutModel.h for the measures, the pass and the drag rules). The user
// drags the boundary between two resizable tracks with the mouse.
//
// Sizes are in twips, 15 to the pixel, whatever the screen:
//
//   auto* layout = new LayoutFrame(this);             // over the client area
//   layout->AddColumn();                               // one Fill column
//   layout->AddRow(LayoutMeasure::Fill, 0, true, 750); // resizable, min 750
//   layout->AddRow(LayoutMeasure::Fixed, 960, true, 750);
//   layout->Link(txtGrammar, 0, 0);                    // stretched both ways
//   layout->Link(lvLog, 1, 0);
//   layout->SetResizeLines(true);
//   setCentralWidget(layout);   // or place it over the client area yourself
//
// Link makes the control a child of the frame (shown unless it was hidden on
// purpose) and gives a control that was never sized its size hint, so that a
// centred button or check box keeps its natural size. A control linked
// twice is placed by its last link. Controls that are deleted are skipped.
//
// The frame lays out when it is resized, on Refresh, on Reset and after each
// drag step; then it emits Resize(), where a host arranges what the grid
// does not manage (the lists inside a stretched tab widget, say). A Refresh
// called from that handler does nothing. Writing a setting never lays out by
// itself.
//
// A new frame takes the values a window keeps for its frames
// (LayoutProperties::Stored(): padding and margin 120, min sizes 0, no
// resize lines, increment 60, no borders). Three frames keep other values:
//   new LayoutFrame(this, LayoutProperties::MainWindowFooter())  // frmMDIMain.LayoutFooter
//   new LayoutFrame(this, LayoutProperties::SymbolsUsage())      // frmSymbols.lfUsage
//   new LayoutFrame(this, LayoutProperties::TestWindowFooter())  // frmTestGrammar.LayoutFooter
// The hosts then set Padding, Margin, MinWidth or ResizeLines as they need.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "ui/LayoutModel.h"

class LayoutFrame : public QWidget {
  Q_OBJECT

 public:
  explicit LayoutFrame(QWidget* parent = nullptr, const LayoutProperties& properties = LayoutProperties::Stored());

  std::int16_t Padding() const { return model_.Padding(); }
  void SetPadding(std::int16_t twips) { model_.SetPadding(twips); }
  std::int16_t Margin() const { return model_.Margin(); }
  void SetMargin(std::int16_t twips) { model_.SetMargin(twips); }
  // The frame is never made smaller than these (it springs back), and the
  // tracks are laid out over at least this size.
  std::int16_t MinHeight() const { return model_.MinHeight(); }
  void SetMinHeight(std::int16_t twips);
  std::int16_t MinWidth() const { return model_.MinWidth(); }
  void SetMinWidth(std::int16_t twips);
  // Colours as red + 256 x green + 65536 x blue, or a system colour code
  // (see ui/qt/QtColor.h). Writing BackColor repaints the surface.
  std::int32_t BackColor() const { return model_.BackColor(); }
  void SetBackColor(std::int32_t color);
  std::int32_t ResizeLightColor() const { return model_.ResizeLightColor(); }
  void SetResizeLightColor(std::int32_t color) { model_.SetResizeLightColor(color); }
  std::int32_t ResizeShadowColor() const { return model_.ResizeShadowColor(); }
  void SetResizeShadowColor(std::int32_t color) { model_.SetResizeShadowColor(color); }
  // Etched lines on the boundaries the user may drag.
  bool ResizeLines() const { return model_.ResizeLines(); }
  void SetResizeLines(bool on) { model_.SetResizeLines(on); }
  // The drag step in twips; 15 or less stores 15.
  std::int16_t ResizeIncrement() const { return model_.ResizeIncrement(); }
  void SetResizeIncrement(std::int32_t twips) { model_.SetResizeIncrement(twips); }
  bool BorderTop() const { return model_.BorderTop(); }
  void SetBorderTop(bool on) { model_.SetBorderTop(on); }
  bool BorderLeft() const { return model_.BorderLeft(); }
  void SetBorderLeft(bool on) { model_.SetBorderLeft(on); }
  bool BorderBottom() const { return model_.BorderBottom(); }
  void SetBorderBottom(bool on) { model_.SetBorderBottom(on); }
  bool BorderRight() const { return model_.BorderRight(); }
  void SetBorderRight(bool on) { model_.SetBorderRight(on); }

  // A MeasureUnits outside -32768..32767 adds nothing and gives false.
  bool AddRow(LayoutMeasure measureBy = LayoutMeasure::Fill, std::int32_t measureUnits = 0, bool resizable = false,
              std::int32_t minHeight = 0);
  bool AddColumn(LayoutMeasure measureBy = LayoutMeasure::Fill, std::int32_t measureUnits = 0,
                 bool resizable = false, std::int32_t minWidth = 0);
  bool UpdateRow(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                 std::int32_t minHeight);
  bool UpdateColumn(std::int32_t index, LayoutMeasure measureBy, std::int32_t measureUnits, bool resizable,
                    std::int32_t minWidth);
  void Link(QWidget* control, std::int32_t row, std::int32_t column,
            LayoutAlign alignVertical = LayoutAlign::Stretch, LayoutAlign alignHorizontal = LayoutAlign::Stretch);

  // Lays out now (nothing while the frame handles its own resize or a move).
  void Refresh();
  // Drops what the user dragged, lays out and emits Resize().
  void Reset();

  const LayoutModel& Model() const { return model_; }

 signals:
  void Resize();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ResetTimerFired();
  void ShowPointer();
  template <class F>
  void Guarded(const char16_t* procedure, F&& work);

  LayoutModel model_;
  QTimer* ResetTimer;
  LayoutPointer shownPointer_ = LayoutPointer::Default;
};
