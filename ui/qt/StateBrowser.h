#pragma once
// What the DFA and the LALR state browsers share: the title, the history
// toolbar, the Go frame with its scroll bar, Go box and Go button, and the
// navigation among states (see ui/StateHistory.h). A browser adds the lists
// that show one state.

#include <QWidget>

#include <cstdint>

#include "ui/StateHistory.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolBar;
class LayoutFrame;

class StateBrowser : public QWidget {
  Q_OBJECT

 public:
  // Shows the current table at state (state 0 when the table lacks it); the
  // history stays as it is.
  void DisplayData(std::int32_t state);
  // Enabling from the states and the busy state, and the tables font.
  void RefreshControls();

  std::int32_t CurrentState() const { return navigator_.Current(); }
  const StateNavigator& Navigator() const { return navigator_; }

  QLabel* lblCurrentState = nullptr;
  QToolBar* tbHistory = nullptr;
  QAction* back = nullptr;
  QAction* forward = nullptr;
  QFrame* fraGoto = nullptr;
  QScrollBar* hsStateNumber = nullptr;
  QLineEdit* txtGoStateNumber = nullptr;
  QPushButton* cmdGo = nullptr;
  LayoutFrame* Layout = nullptr;

 protected:
  // largeStep: the scroll bar's page step.
  StateBrowser(QWidget* parent, int largeStep);
  // Puts the title above content (at least minHeight pixels high) and the
  // navigation below it, in a row of navigationHeight pixels (0: as high as
  // its controls); called once by the browser's constructor.
  void Arrange(QWidget* content, int minHeight, int navigationHeight);

  // A jump the user asked for (a double-click): a history entry, then the
  // state.
  void Jump(std::int32_t target);

  // The title above the lists; the label takes the size of its text.
  void SetTitle(const QString& title);

  virtual std::int32_t StateCount() const = 0;
  // The title and the lists for CurrentState(), or the no-states title and
  // empty lists.
  virtual void ShowState() = 0;
  virtual void ApplyTablesFont() = 0;

 private:
  void GotoState();
  void SetScrollValue(std::int32_t value);
  void GoClicked();
  void BackClicked();
  void ForwardClicked();
  void ScrollChanged(int value);
  void ScrollMoved(int value);

  StateNavigator navigator_;
  int largeStep_;
  bool suppressScrollChange_ = false;
};
