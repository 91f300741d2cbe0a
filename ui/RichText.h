#pragma once
// An editor as the core sees it: the whole text with CR LF between lines, and
// a selection given by a 0-based start offset and a length, both counted in
// the characters of that text (a CR LF pair counts two). The grammar editor
// and the test input implement it over their widgets; RichTextBuffer holds
// the same model in memory.
//
// Offsets out of range are clamped to the text: a start below 0 gives 0, past
// the end the end; a length that would run past the end stops there. Locked
// stops the user from typing; the program's own edits (SetSelText, SetText)
// go through whatever Locked says.

#include <cstdint>
#include <string>
#include <string_view>

class RichText {
 public:
  virtual ~RichText() = default;

  virtual std::u16string Text() const = 0;
  // Replaces the whole text; the caret goes to offset 0.
  virtual void SetText(std::u16string_view text) = 0;

  virtual std::int32_t SelStart() const = 0;
  virtual std::int32_t SelLength() const = 0;
  // Selects length characters from start (clamped); length 0 puts the caret.
  virtual void Select(std::int32_t start, std::int32_t length) = 0;
  virtual std::u16string SelText() const;
  // Replaces the selection; the caret stands after the inserted text.
  virtual void SetSelText(std::u16string_view text) = 0;

  virtual bool Locked() const = 0;
  virtual void SetLocked(bool locked) = 0;

  // The 0-based line of the character at offset, as the editor counts lines
  // (the number of CR LF pairs before it).
  virtual std::int32_t LineFromChar(std::int32_t offset) const;

  // Puts the caret at start, as assigning SelStart does.
  void SetSelStart(std::int32_t start) { Select(start, 0); }
  // Keeps the start and selects length characters from it.
  void SetSelLength(std::int32_t length) { Select(SelStart(), length); }
};

namespace BuilderUI {

// The caret's 1-based line, in decimal.
std::u16string CaretLine(const RichText& editor);
// The caret's 1-based column: 1 plus the characters between the line's start
// and the caret, counting at most 1024 of them, so at most 1025.
std::u16string CaretColumn(const RichText& editor);
// The status text of the caret: "Line: " and the line padded to four, then
// " Column: " and the column.
std::u16string CaretPositionText(const RichText& editor);

}  // namespace BuilderUI

// The editor model in memory, for the core's own use and for tests.
class RichTextBuffer : public RichText {
 public:
  RichTextBuffer() = default;
  explicit RichTextBuffer(std::u16string_view text) : text_(text) {}

  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;
  std::int32_t SelStart() const override { return start_; }
  std::int32_t SelLength() const override { return length_; }
  void Select(std::int32_t start, std::int32_t length) override;
  void SetSelText(std::u16string_view text) override;
  bool Locked() const override { return locked_; }
  void SetLocked(bool locked) override { locked_ = locked; }

 private:
  std::u16string text_;
  std::int32_t start_ = 0;
  std::int32_t length_ = 0;
  bool locked_ = false;
};
