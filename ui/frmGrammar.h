#pragma once
// The grammar window: one editor, txtGrammar, whose whole text is the
// grammar. An edit outside the busy state throws a build past its first step
// back to state 1 and marks the grammar modified; the caret's line and
// column go to the status bar. The window cannot be closed by itself: a
// close request resets the build (when not busy) and is refused. Whether the
// editor is read-only is the main window's RefreshControls' business.

#include <QWidget>

#include "ui/qt/EditorAdapter.h"

class LayoutFrame;
class QMenu;

class frmGrammar : public QWidget {
  Q_OBJECT

 public:
  explicit frmGrammar(QWidget* parent = nullptr);

  // The editor as the core sees it.
  RichText& Editor() { return editor_; }
  // The popup shown on a right click (the main window's menuPopupEdit).
  void SetPopupMenu(QMenu* menu) { popup_ = menu; }
  // Lets the next close through (the main window is closing).
  void AllowClose() { closing_ = true; }

  LayoutFrame* Layout;
  PlainTextEditor* txtGrammar;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txtGrammar_Change();
  void UpdateCursorPosition();

  EditorAdapter editor_;
  QMenu* popup_ = nullptr;
  bool closing_ = false;
};
