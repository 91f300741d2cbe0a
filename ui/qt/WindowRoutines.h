#pragma once
// Small routines the windows share: a 3-D divider line, a window without its
// Close command, a check box from a flag, a control's font, focus that
// cannot fail, centring in the main window, choosing a combo-box entry, the
// font-size and font-name lists, and placing a control in twips.
//
// Every routine takes a null widget as nothing to do, and none throws.

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QPainter;

namespace BuilderUI {

// Where a divider lies in its box.
enum class DividerPosition { Top = 0, Middle = 1, Bottom = 2 };

// Two one-pixel lines across box, one pixel apart: the first colour above,
// the second below (for an etched line: the button shadow, then the 3-D
// highlight).
void DrawDivider(QPainter& painter, const QRect& box, DividerPosition position, const QColor& first,
                 const QColor& second);

// A box (a wizard's or dialog's footer) with an etched divider along its
// top, in the palette's shadow and highlight colours. Controls go inside it
// as children.
class DividerBox : public QWidget {
 public:
  explicit DividerBox(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The window (a top-level window, an MDI child or the widget inside one)
// loses its Close command and its close box. Closing from the program
// (close()) and the window's own closeEvent stay as they are.
void DisableCloseButton(QWidget* window);

void SetCheckBox(QAbstractButton* checkBox, bool checked);

// A font of that family, size in points and weight, never italic, struck
// out or underlined; a family the machine lacks falls back to a fixed-pitch
// font when its name says it is one (Courier, Mono, Console, Fixed), else to
// a sans-serif one.
QFont ControlFont(const QString& name, int size, bool bold);
void SetControlFont(QWidget* control, const QString& name, int size, bool bold);
// The 8.25-point font of the windows' smaller texts, in that family.
QFont SmallFont(const QString& name, bool bold = false);

// Refreshes the recent-files menu, then gives the grammar editor the
// "Editor" font settings (BuilderUI::State().EditorFont...) with the grammar
// window disabled meanwhile. Failures are ignored. Called when the main
// window is set up and after the options dialog.
void ApplyEditorFont(QWidget* grammarWindow, QWidget* editor);

// Gives the focus to the control when it can take it.
void SafeSetFocus(QWidget* control);

// Centres the window in the main window's client area (the MDI area for an
// MDI child), never above or left of it.
void CenterInMDI(QWidget* window, QWidget* mainWindow);

// An editable combo box takes the text as it is. A drop-down list selects
// the entry equal to the text (case counts), else the one equal to the
// fallback, else stays as it is.
void SetComboText(QComboBox* combo, const QString& text, const QString& fallback);

// "6", "8", "9", "10", "12", "16", "18", "24".
void FillFontSizes(QComboBox* combo);
// The screen font names collected at start-up (BuilderUI::State().FontNames).
void FillFontNames(QComboBox* combo);
void FillFontNames(QComboBox* combo, const std::vector<std::u16string>& names);

// Places the control at left, top, width, height in twips (15 to the pixel);
// a negative width or height becomes 0.
void MoveControl(QWidget* control, double left, double top, double width, double height);

}  // namespace BuilderUI
