/*
 * Bridges the core's CR LF text and a QPlainTextEdit document, in which a line break takes one
 * position instead of two. CoreOffset and EditorPosition convert between the two counts, and the
 * selection and line methods are built on them. QtText converts the text itself in both
 * directions. The mapping is worked out from the live document on each call, so there is no cached
 * state to update after an edit.
 */
#include "ui/qt/EditorAdapter.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "shell/qt/QtText.h"

PlainTextEditor::PlainTextEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setAcceptDrops(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

// insertText replaces the current selection. Converting to the core's form and back brings the
// line breaks to one kind before they enter the document.
void PlainTextEditor::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  textCursor().insertText(QtText::CoreToEditor(QtText::EditorToCore(source->text())));
  ensureCursorVisible();
}

bool PlainTextEditor::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void PlainTextEditor::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void PlainTextEditor::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }
void PlainTextEditor::dropEvent(QDropEvent* event) { event->ignore(); }

std::u16string EditorAdapter::Text() const { return QtText::EditorToCore(editor_->document()->toRawText()); }

void EditorAdapter::SetText(std::u16string_view text) {
  editor_->setPlainText(QtText::CoreToEditor(text));
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(0);
  // textCursor returned a copy, so moving it has no effect on the widget until it is set back
  // here.
  editor_->setTextCursor(cursor);
}

// The block number equals the count of breaks before the position, and each adds one CR. In "ab",
// break, "cd", position 3 (the c) is in block 1 and gives offset 4.
std::int32_t EditorAdapter::CoreOffset(int editorPosition) const {
  const QTextBlock block = editor_->document()->findBlock(editorPosition);
  // A position past the end has no block and is counted as lying in the last one.
  const int blockNumber = block.isValid() ? block.blockNumber() : editor_->document()->blockCount() - 1;
  return static_cast<std::int32_t>(editorPosition + blockNumber);
}

std::int32_t EditorAdapter::CoreLength() const {
  const QTextDocument* doc = editor_->document();
  // characterCount includes a final separator that is not text, hence the first -1. An empty
  // document gives 1 - 1 + 1 - 1 = 0.
  return static_cast<std::int32_t>(doc->characterCount() - 1 + doc->blockCount() - 1);
}

// With "ab", break, "cd", offset 3 lies between CR and LF. Block 1 starts at 3 + 1 = 4, so block 0
// is chosen, and min(3, 2) gives position 2, the end of "ab".
int EditorAdapter::EditorPosition(std::int32_t coreOffset) const {
  const QTextDocument* doc = editor_->document();
  coreOffset = std::clamp(coreOffset, 0, CoreLength());
  // The core start of block b is its position plus b (one extra character,
  // the CR, for each break before it); it grows with b, so search for the
  // last block that starts at or before the offset.
  int low = 0;
  int high = doc->blockCount() - 1;
  while (low < high) {
    // Rounding up is needed because low = mid must make progress: with low 0 and high 1, rounding
    // down would try 0 forever.
    const int mid = (low + high + 1) / 2;
    const QTextBlock block = doc->findBlockByNumber(mid);
    if (block.position() + mid <= coreOffset) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  const QTextBlock block = doc->findBlockByNumber(low);
  const int inBlock = coreOffset - (block.position() + low);
  return block.position() + std::min(inBlock, block.length() - 1);
}

std::int32_t EditorAdapter::SelStart() const { return CoreOffset(editor_->textCursor().selectionStart()); }

std::int32_t EditorAdapter::SelLength() const {
  const QTextCursor cursor = editor_->textCursor();
  // Both ends are converted separately, so each break inside the selection counts as two.
  return CoreOffset(cursor.selectionEnd()) - CoreOffset(cursor.selectionStart());
}

void EditorAdapter::Select(std::int32_t start, std::int32_t length) {
  const std::int32_t total = CoreLength();
  start = std::clamp(start, 0, total);
  // start is clamped first, which keeps total - start from going negative and the clamp's range
  // valid.
  length = std::clamp(length, 0, total - start);
  QTextCursor cursor(editor_->document());
  cursor.setPosition(EditorPosition(start));
  cursor.setPosition(EditorPosition(start + length), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

std::u16string EditorAdapter::SelText() const {
  // Qt separates blocks in selectedText with U+2029, so it needs the same conversion as the whole
  // text.
  return QtText::EditorToCore(editor_->textCursor().selectedText());
}

void EditorAdapter::SetSelText(std::u16string_view text) {
  QTextCursor cursor = editor_->textCursor();
  cursor.insertText(QtText::CoreToEditor(text));
  editor_->setTextCursor(cursor);
}

bool EditorAdapter::Locked() const { return editor_->isReadOnly(); }

void EditorAdapter::SetLocked(bool locked) {
  if (editor_->isReadOnly() != locked) editor_->setReadOnly(locked);
}

std::int32_t EditorAdapter::LineFromChar(std::int32_t offset) const {
  const QTextBlock block = editor_->document()->findBlock(EditorPosition(offset));
  return block.isValid() ? block.blockNumber() : 0;
}
