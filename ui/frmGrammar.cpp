/*
 * Hosts the grammar editor and keeps the build in step with its text. Text changes reach
 * txtGrammar_Change, caret and selection changes reach UpdateCursorPosition, and the event filter
 * sees keys and right clicks before the editor does. editor_ wraps the same txtGrammar widget for
 * the core's routines, so both names reach one text.
 */
#include "ui/frmGrammar.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "shell/BuilderUI.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "ui/RichText.h"
#include "ui/qt/LayoutFrame.h"

// Members are initialised in the order of their declaration, so txtGrammar already exists when
// editor_ takes its pointer; the two must keep that order in the class.
frmGrammar::frmGrammar(QWidget* parent) : QWidget(parent), txtGrammar(new PlainTextEditor(this)), editor_(txtGrammar) {
  setObjectName(QStringLiteral("frmGrammar"));
  setWindowTitle(QStringLiteral("Grammar"));
  txtGrammar->setObjectName(QStringLiteral("txtGrammar"));
  txtGrammar->setContextMenuPolicy(Qt::DefaultContextMenu);
  txtGrammar->installEventFilter(this);
  // Key events go to the editor itself but mouse and context menu events to its viewport, so the
  // filter is needed on both.
  txtGrammar->viewport()->installEventFilter(this);

  // The editor fills the window, 120 twips from its edges.
  Layout = new LayoutFrame(this);
  Layout->setObjectName(QStringLiteral("Layout"));
  Layout->AddColumn(LayoutMeasure::Fill, 0, false, 32 * 15);
  Layout->AddRow(LayoutMeasure::Fill, 0, false, 32 * 15);
  Layout->Link(txtGrammar, 0, 0, LayoutAlign::Stretch, LayoutAlign::Stretch);
  Layout->SetMargin(120);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(Layout);

  connect(txtGrammar, &QPlainTextEdit::textChanged, this, &frmGrammar::txtGrammar_Change);
  connect(txtGrammar, &QPlainTextEdit::cursorPositionChanged, this, &frmGrammar::UpdateCursorPosition);
  connect(txtGrammar, &QPlainTextEdit::selectionChanged, this, &frmGrammar::UpdateCursorPosition);
}

void frmGrammar::txtGrammar_Change() {
  BuilderUI::RunGuarded(u"Form Grammar", u"txtGrammar_Change", false, [&] {
    if (BuilderUI::IsBusy()) return;
    const std::int32_t state = BuilderUI::State().BuildState;
    // In any other state the build has gone on from the text before this edit, so it is reset. The
    // focus is then put back so that typing can go on.
    if (state != BuildStateNone && state != BuildStateGrammarReady) {
      BuilderFrontEnd::ResetBuild();
      BuilderFrontEnd::WindowGrammar();
      txtGrammar->setFocus();
    }
    // The test makes the caption change once, at the first edit, and not at each key.
    if (!BuilderUI::State().GrammarModified) {
      BuilderUI::State().GrammarModified = true;
      BuilderUI::UpdateCaption();
    }
  });
}

void frmGrammar::UpdateCursorPosition() {
  BuilderUI::RunGuarded(u"Form Grammar", u"UpdateCursorPosition", false,
                        [&] { BuilderUI::SetStatusMessage(BuilderUI::CaretPositionText(editor_), u""); });
}

void frmGrammar::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  event->ignore();
  if (!BuilderUI::IsBusy()) BuilderFrontEnd::ResetBuild();
}

bool frmGrammar::eventFilter(QObject* watched, QEvent* event) {
  const bool editor = watched == txtGrammar || watched == txtGrammar->viewport();
  if (!editor) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    // Qt sends ShortcutOverride first. Once that is accepted, the same key comes again as
    // KeyPress, and only this second pass calls EditorKeyDown. A key it does not handle goes on to
    // the editor's normal treatment, as do all keys while the editor is read-only.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      if (txtGrammar->isReadOnly()) break;
      auto* key = static_cast<QKeyEvent*>(event);
      if (!BuilderFrontEnd::IsEditorShortcut(key->key(), key->modifiers())) break;
      if (event->type() == QEvent::ShortcutOverride) {
        // The editor, not a menu's shortcut, takes these keys.
        event->accept();
        return true;
      }
      if (BuilderFrontEnd::EditorKeyDown(editor_, key->key(), key->modifiers())) return true;
      break;
    }
    case QEvent::ContextMenu: {
      auto* menuEvent = static_cast<QContextMenuEvent*>(event);
      if (!txtGrammar->isReadOnly() && popup_ != nullptr) popup_->popup(menuEvent->globalPos());
      // The event is used up even when no popup is shown, which keeps the editor's built-in menu
      // away.
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}
