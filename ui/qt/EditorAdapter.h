#pragma once
// The editor widgets of the program and their face towards the core.
//
// EditorAdapter gives the core's editor model (RichText: CR LF text, 0-based
// offsets counting CR LF as two) over a QPlainTextEdit, whose document holds
// one block per line. A core offset that falls between the CR and the LF of a
// break maps to the end of the line. The document's raw text is used, so
// no-break spaces and every other character reach the core unchanged.
//
// PlainTextEditor is the editor widget itself: it takes no drops and turns
// pasted line breaks of every kind (CR LF, CR, U+2028, U+2029) into plain
// line ends, so a block never holds a line separator and the offsets stay
// exact.

#include <QPlainTextEdit>

#include "ui/RichText.h"

class PlainTextEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PlainTextEditor(QWidget* parent = nullptr);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class EditorAdapter : public RichText {
 public:
  explicit EditorAdapter(QPlainTextEdit* editor) : editor_(editor) {}

  QPlainTextEdit* Widget() const { return editor_; }

  std::u16string Text() const override;
  void SetText(std::u16string_view text) override;
  std::int32_t SelStart() const override;
  std::int32_t SelLength() const override;
  void Select(std::int32_t start, std::int32_t length) override;
  std::u16string SelText() const override;
  void SetSelText(std::u16string_view text) override;
  bool Locked() const override;
  void SetLocked(bool locked) override;
  std::int32_t LineFromChar(std::int32_t offset) const override;

  // Offsets between the core's text and the document's positions.
  std::int32_t CoreOffset(int editorPosition) const;
  int EditorPosition(std::int32_t coreOffset) const;
  std::int32_t CoreLength() const;

 private:
  QPlainTextEdit* editor_;
};
