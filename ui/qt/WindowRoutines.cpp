/*
 * Gives the windows shared helpers for drawing, fonts, combo boxes and placement on top of Qt
 * widgets. The routines keep no state of their own; ApplyEditorFont and the one-argument
 * FillFontNames read theirs from State(). The font helpers all build on ControlFont, and
 * fractional positions become pixels through Round. An MDI child may be passed as the subwindow or
 * as the widget directly inside it, which SubWindowOf resolves before the MDI case is told from
 * the top-level one.
 */
#include "ui/qt/WindowRoutines.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>

#include <cmath>

#include "shell/BuilderUI.h"
#include "ui/LayoutModel.h"

namespace BuilderUI {

namespace {

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

// The MDI area of a main window, if it has one.
QMdiArea* MdiAreaOf(QWidget* mainWindow) {
  if (auto* main = qobject_cast<QMainWindow*>(mainWindow))
    if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) return area;
  // Searches all descendants, for an area that lies deeper than the central widget.
  return mainWindow != nullptr ? mainWindow->findChild<QMdiArea*>() : nullptr;
}

QMdiSubWindow* SubWindowOf(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) return sub;
  // Looks only one parent up, so a control nested deeper inside an MDI child yields null.
  return window != nullptr ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

}  // namespace

void DrawDivider(QPainter& painter, const QRect& box, DividerPosition position, const QColor& first,
                 const QColor& second) {
  const int x1 = box.left();
  const int x2 = box.left() + box.width() - 1;
  int y1 = 0, y2 = 0;
  switch (position) {
    case DividerPosition::Top:
      y1 = box.top();
      y2 = y1 + 1;
      break;
    case DividerPosition::Middle:
      y1 = Round((box.top() + box.height() - 1) / 2.0);
      y2 = y1 + 1;
      break;
    case DividerPosition::Bottom:
      // With top 0 and height 10 the second line lies on row 9, the last one inside the box, and
      // the first on row 8.
      y2 = box.top() + box.height() - 1;
      y1 = y2 - 1;
      break;
  }
  // A pen of width 0 is cosmetic: it stays one pixel wide whatever the painter's scale.
  painter.setPen(QPen(first, 0));
  painter.drawLine(x1, y1, x2, y1);
  painter.setPen(QPen(second, 0));
  painter.drawLine(x1, y2, x2, y2);
}

void DividerBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawDivider(painter, rect(), DividerPosition::Top, palette().color(QPalette::Dark),
              palette().color(QPalette::Light));
}

void DisableCloseButton(QWidget* window) {
  if (window == nullptr) return;
  if (QMdiSubWindow* sub = SubWindowOf(window)) {
    if (QMenu* menu = sub->systemMenu()) {
      // actions() returns its list by value, so removing entries from the menu does not disturb
      // the loop. The Close command is recognised by its shortcut, which does not depend on the
      // language of the menu text.
      for (QAction* action : menu->actions())
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Close))) menu->removeAction(action);
    }
    // This replaces the whole set of flags; the close box goes because WindowCloseButtonHint is
    // not among them.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint);
    return;
  }
  QWidget* top = window->window();
  // Has to be read before the flags change, or the window could not be shown again afterwards.
  const bool visible = top->isVisible();
  top->setWindowFlag(Qt::CustomizeWindowHint, true);
  top->setWindowFlag(Qt::WindowCloseButtonHint, false);
  if (visible) top->show();  // changing the flags hides a shown window
}

void SetCheckBox(QAbstractButton* checkBox, bool checked) {
  if (checkBox != nullptr) checkBox->setChecked(checked);
}

QFont ControlFont(const QString& name, int size, bool bold) {
  QFont font(name);
  // A size of 0 or less leaves the default point size. SmallFont relies on this: it passes 0 and
  // then sets 8.25 itself, which the integer setPointSize cannot take.
  if (size > 0) font.setPointSize(size);
  font.setBold(bold);
  font.setItalic(false);
  font.setStrikeOut(false);
  font.setUnderline(false);
  const bool fixedPitch = name.contains(QStringLiteral("Courier"), Qt::CaseInsensitive) ||
                          name.contains(QStringLiteral("Mono"), Qt::CaseInsensitive) ||
                          name.contains(QStringLiteral("Console"), Qt::CaseInsensitive) ||
                          name.contains(QStringLiteral("Fixed"), Qt::CaseInsensitive);
  font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  return font;
}

QFont SmallFont(const QString& name, bool bold) {
  QFont font = ControlFont(name, 0, bold);
  font.setPointSizeF(8.25);
  return font;
}

void SetControlFont(QWidget* control, const QString& name, int size, bool bold) {
  if (control != nullptr) control->setFont(ControlFont(name, size, bold));
}

void ApplyEditorFont(QWidget* grammarWindow, QWidget* editor) {
  try {
    RefreshRecentFilesMenu();
    if (grammarWindow != nullptr) grammarWindow->setEnabled(false);
    const UIState& state = State();
    // A settings file with an empty name or size still gives the editor its
    // default font.
    SetControlFont(editor,
                   state.EditorFontName.empty() ? QStringLiteral("Courier New")
                                                : QString::fromStdU16String(state.EditorFontName),
                   state.EditorFontSize > 0 ? state.EditorFontSize : 9, state.EditorFontBold);
    if (grammarWindow != nullptr) grammarWindow->setEnabled(true);
  } catch (...) {
    // An exception above skips the normal enabling, and without this the grammar window would stay
    // disabled.
    if (grammarWindow != nullptr) grammarWindow->setEnabled(true);
  }
}

void SafeSetFocus(QWidget* control) {
  // isVisible is also false while a parent is hidden, so a call made before the window is shown
  // does nothing.
  if (control != nullptr && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
    control->setFocus();
}

void CenterInMDI(QWidget* window, QWidget* mainWindow) {
  if (window == nullptr || mainWindow == nullptr) return;
  if (QMdiSubWindow* sub = SubWindowOf(window)) {
    if (QMdiArea* area = sub->mdiArea()) {
      const QSize client = area->viewport()->size();
      // Subwindow positions count from the viewport: in an 800 x 600 area a 300 x 200 window goes
      // to 250, 200. A window larger than the area gets 0 instead of a negative offset.
      sub->move(std::max(0, Round((client.width() - sub->width()) / 2.0)),
                std::max(0, Round((client.height() - sub->height()) / 2.0)));
      return;
    }
  }
  QWidget* top = window->window();
  QRect client = mainWindow->rect();
  QPoint origin = mainWindow->mapToGlobal(QPoint(0, 0));
  if (QMdiArea* area = MdiAreaOf(mainWindow)) {
    client = area->viewport()->rect();
    origin = area->viewport()->mapToGlobal(QPoint(0, 0));
  }
  const QSize size = top->frameGeometry().size();
  const int left = std::max(0, Round((client.width() - size.width()) / 2.0));
  const int topOffset = std::max(0, Round((client.height() - size.height()) / 2.0));
  // A top-level window moves in screen coordinates and needs the client area's origin added; a
  // child widget moves in its parent's coordinates and takes the offsets alone.
  if (top->isWindow())
    top->move(origin + QPoint(left, topOffset));
  else
    top->move(left, topOffset);
}

void SetComboText(QComboBox* combo, const QString& text, const QString& fallback) {
  if (combo == nullptr) return;
  if (combo->isEditable()) {
    combo->setEditText(text);
    return;
  }
  const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) {
    combo->setCurrentIndex(index);
    return;
  }
  // The second call gets an empty fallback, so the recursion ends after one more search.
  if (!fallback.isEmpty()) SetComboText(combo, fallback, QString());
}

void FillFontSizes(QComboBox* combo) {
  if (combo == nullptr) return;
  combo->clear();
  for (const char* size : {"6", "8", "9", "10", "12", "16", "18", "24"}) combo->addItem(QString::fromLatin1(size));
}

void FillFontNames(QComboBox* combo) { FillFontNames(combo, State().FontNames); }

void FillFontNames(QComboBox* combo, const std::vector<std::u16string>& names) {
  if (combo == nullptr) return;
  // Filled in one go, without a repaint per name; the combo's visibility stays.
  const bool updates = combo->updatesEnabled();
  combo->setUpdatesEnabled(false);
  combo->clear();
  QStringList list;
  list.reserve(static_cast<qsizetype>(names.size()));
  for (const std::u16string& name : names) list.append(QString::fromStdU16String(name));
  combo->addItems(list);
  // Puts back the earlier setting rather than true, so a caller that had switched updates off
  // keeps them off.
  combo->setUpdatesEnabled(updates);
}

void MoveControl(QWidget* control, double left, double top, double width, double height) {
  if (control == nullptr) return;
  constexpr double twips = LayoutModel::kTwipsPerPixel;
  // Each value is rounded by itself: at 15 twips to the pixel, a width of 100 is 6.67 pixels and
  // becomes 7.
  control->setGeometry(Round(left / twips), Round(top / twips), std::max(0, Round(width / twips)),
                       std::max(0, Round(height / twips)));
}

}  // namespace BuilderUI
