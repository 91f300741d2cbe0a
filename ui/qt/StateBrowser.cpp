/*
 * Keeps the scroll bar, the Go box, the history buttons and the lists of a subclass on the same
 * state number. A jump, Go, Back, Forward or a released scroll thumb first moves navigator_, which
 * holds the current state; the widgets and ShowState then read the number back from it. Jump, Go,
 * Back and Forward end in GotoState, while DisplayData also takes over the state count and the
 * scroll range. Moves of the scroll bar made by the code itself are kept from returning as user
 * scrolls.
 */
#include "ui/qt/StateBrowser.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>

#include "engine/Hooks.h"
#include "shell/qt/QtText.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewIcons.h"
#include "ui/qt/ViewsShell.h"

namespace {

QFont Arial(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

StateBrowser::StateBrowser(QWidget* parent, int largeStep) : QWidget(parent), largeStep_(largeStep) {
  lblCurrentState = new QLabel(this);
  lblCurrentState->setObjectName(QStringLiteral("lblCurrentState"));
  lblCurrentState->setTextFormat(Qt::PlainText);
  lblCurrentState->setFont(Arial(9));

  tbHistory = new QToolBar(this);
  tbHistory->setObjectName(QStringLiteral("tbHistory"));
  tbHistory->setIconSize(QSize(16, 16));
  tbHistory->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back = tbHistory->addAction(ViewIcons::Back(), QStringLiteral("Back"));
  back->setObjectName(QStringLiteral("back"));
  forward = tbHistory->addAction(ViewIcons::Forward(), QStringLiteral("Forward"));
  forward->setObjectName(QStringLiteral("forward"));

  fraGoto = new QFrame(this);
  fraGoto->setObjectName(QStringLiteral("fraGoto"));
  fraGoto->setFrameShape(QFrame::NoFrame);
  hsStateNumber = new QScrollBar(Qt::Horizontal, fraGoto);
  hsStateNumber->setObjectName(QStringLiteral("hsStateNumber"));
  // The state changes when the thumb is let go; while it is dragged the Go
  // box follows it.
  hsStateNumber->setTracking(false);
  hsStateNumber->setFixedWidth(160);
  txtGoStateNumber = new QLineEdit(fraGoto);
  txtGoStateNumber->setObjectName(QStringLiteral("txtGoStateNumber"));
  txtGoStateNumber->setAlignment(Qt::AlignCenter);
  txtGoStateNumber->setFont(Arial(8.25));
  txtGoStateNumber->setFixedWidth(64);
  cmdGo = new QPushButton(QStringLiteral("Go"), fraGoto);
  cmdGo->setObjectName(QStringLiteral("cmdGo"));
  cmdGo->setFont(Arial(8.25));
  cmdGo->setFixedWidth(48);
  auto* go = new QHBoxLayout(fraGoto);
  go->setContentsMargins(0, 0, 0, 0);
  go->setSpacing(6);
  go->addWidget(hsStateNumber, 0, Qt::AlignVCenter);
  go->addWidget(txtGoStateNumber, 0, Qt::AlignVCenter);
  go->addWidget(cmdGo, 0, Qt::AlignVCenter);

  connect(back, &QAction::triggered, this, &StateBrowser::BackClicked);
  connect(forward, &QAction::triggered, this, &StateBrowser::ForwardClicked);
  connect(cmdGo, &QPushButton::clicked, this, &StateBrowser::GoClicked);
  connect(txtGoStateNumber, &QLineEdit::returnPressed, this, &StateBrowser::GoClicked);
  connect(hsStateNumber, &QScrollBar::valueChanged, this, &StateBrowser::ScrollChanged);
  connect(hsStateNumber, &QScrollBar::sliderMoved, this, &StateBrowser::ScrollMoved);

  // The widgets are set one by one instead of through GotoState, because that calls ShowState,
  // which is still pure virtual while this constructor runs.
  navigator_.Restart();
  SetScrollValue(0);
  txtGoStateNumber->setText(QStringLiteral("0"));
}

void StateBrowser::Arrange(QWidget* content, int minHeight, int navigationHeight) {
  Layout = new LayoutFrame(this);
  Layout->setObjectName(QStringLiteral("Layout"));
  Layout->AddColumn(LayoutMeasure::Fill);
  // The frame measures in twips, 15 to the pixel: 32 * 15 = 480 is a title row of 32 pixels.
  Layout->AddRow(LayoutMeasure::Fixed, 32 * 15);
  Layout->AddRow(LayoutMeasure::Fill, 0, false, minHeight * 15);
  Layout->AddRow(LayoutMeasure::Fixed, navigationHeight * 15);
  Layout->Link(lblCurrentState, 0, 0, LayoutAlign::End, LayoutAlign::Start);
  Layout->Link(content, 1, 0);
  Layout->Link(tbHistory, 2, 0, LayoutAlign::Center, LayoutAlign::Start);
  Layout->Link(fraGoto, 2, 0, LayoutAlign::End, LayoutAlign::End);
  // The toolbar and the Go frame share one cell, so the least width is the sum of both. In twips
  // it must fit 16 bits, which holds up to 2184 pixels (32760).
  Layout->SetMinWidth(static_cast<std::int16_t>((tbHistory->width() + fraGoto->width()) * 15));
  Layout->SetPadding(120);
  Layout->SetMargin(120);
  TableWindow::CoverWindow(this, Layout);
}

void StateBrowser::SetTitle(const QString& title) {
  lblCurrentState->setText(title);
  lblCurrentState->adjustSize();
  // Layout is null until Arrange has run, so a title may be set before that.
  if (Layout != nullptr) Layout->Refresh();
}

// The navigator takes the state first, since ShowState and the controls read it from there.
void StateBrowser::DisplayData(std::int32_t state) {
  navigator_.Display(state, StateCount());
  ShowState();
  RefreshControls();
  {
    const QSignalBlocker blocker(hsStateNumber);
    // The range comes before the value because setValue clamps to the range: going from 0..10 to
    // 0..50 with state 30, the other order would stop at 10. Signals are blocked since a shrinking
    // range can also change the value, and ScrollChanged would take that for a user's scroll.
    hsStateNumber->setRange(0, navigator_.MaxState());
    hsStateNumber->setPageStep(largeStep_);
    hsStateNumber->setValue(navigator_.Current());
  }
  txtGoStateNumber->setText(QString::number(navigator_.Current()));
}

void StateBrowser::RefreshControls() {
  const bool enabled = navigator_.HasStates() && !ViewsShell::IsBusy();
  back->setEnabled(enabled && navigator_.History().CanBack());
  forward->setEnabled(enabled && navigator_.History().CanForward());
  hsStateNumber->setEnabled(enabled);
  txtGoStateNumber->setEnabled(enabled);
  cmdGo->setEnabled(enabled);
  ApplyTablesFont();
  Hooks::Yield();
}

void StateBrowser::Jump(std::int32_t target) {
  navigator_.Jump(target);
  GotoState();
}

// Expects navigator_ to have moved already. The scroll range stays as the last DisplayData set it.
void StateBrowser::GotoState() {
  ShowState();
  SetScrollValue(navigator_.Current());
  txtGoStateNumber->setText(QString::number(navigator_.Current()));
  RefreshControls();
}

void StateBrowser::SetScrollValue(std::int32_t value) {
  // setValue emits valueChanged before it returns, so the flag need only span this call. Without
  // it ScrollChanged would hand the same state to navigator_.Scroll and run ShowState a second
  // time.
  suppressScrollChange_ = true;
  hsStateNumber->setValue(value);
  suppressScrollChange_ = false;
}

void StateBrowser::GoClicked() {
  ViewsShell::Quietly([&] {
    const bool moved = navigator_.Go(QtText::FromQString(txtGoStateNumber->text()));
    // Written back even when Go reports no move, so a rejected entry gives way to the current
    // state's number.
    txtGoStateNumber->setText(QString::number(navigator_.Current()));
    if (moved) GotoState();
  });
}

void StateBrowser::BackClicked() {
  ViewsShell::Quietly([&] {
    if (navigator_.Back()) GotoState();
  });
}

void StateBrowser::ForwardClicked() {
  ViewsShell::Quietly([&] {
    if (navigator_.Forward()) GotoState();
  });
}

void StateBrowser::ScrollChanged(int value) {
  if (suppressScrollChange_) return;
  ViewsShell::Quietly([&] {
    // The bar itself is left alone here, as the change came from it.
    navigator_.Scroll(value);
    txtGoStateNumber->setText(QString::number(navigator_.Current()));
    ShowState();
  });
}

// Runs during a drag and leaves navigator_ and the lists untouched: dragging from 3 to 40 shows 40
// in the box while CurrentState() stays 3 until the thumb is let go.
void StateBrowser::ScrollMoved(int value) {
  ViewsShell::Quietly([&] {
    txtGoStateNumber->setText(QString::number(value));
    RefreshControls();
  });
}
