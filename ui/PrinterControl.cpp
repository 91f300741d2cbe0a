/*
 * Lays out a text on a PrintSurface, wrapping lines at blanks and starting new pages as needed.
 * BeginDocument stores the surface and margins in one shared state that the printing functions
 * read, so it has to run first and only one job can be under way at a time. PrintText cuts the
 * text into source lines, PrintParagraph wraps each into pieces, and PrintLine places a piece on
 * the page; a failure travels back up as false and ends the printing.
 */
#include "ui/PrinterControl.h"

#include <cmath>
#include <vector>

#include "engine/Text.h"
#include "engine/Utility.h"
#include "ui/BlockEdit.h"

namespace PrinterControl {
namespace {

// Surface is borrowed, not owned, and null means that no job has begun. PrintParagraph and
// PrintText test for that; the helpers below rely on their test.
struct ModuleState {
  PrintSurface* Surface = nullptr;
  Margins Page;
  std::int32_t LineNumberMode = 0;
  std::int32_t LineCounter = 1;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

bool IsBlankOnly(std::u16string_view text) {
  return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

std::u16string_view TrimEnd(std::u16string_view text) {
  const auto last = text.find_last_not_of(u' ');
  return last == std::u16string_view::npos ? std::u16string_view() : text.substr(0, last + 1);
}

bool PageIsFull(std::u16string_view text) {
  ModuleState& s = State();
  // A line that ends exactly at the bottom margin still fits: at 9.75 with height 0.25, page
  // height 11 and bottom margin 1, the sum is 10 and no new page starts.
  return s.Surface->CurrentY() + s.Surface->TextHeight(text) > s.Surface->PageHeight() - s.Page.Bottom;
}

bool NewPage() {
  ModuleState& s = State();
  if (!s.Surface->NewPage()) return false;
  s.Surface->SetCurrentY(s.Page.Top);
  return true;
}

// One printed line: the prefix (once per source line) at the left margin,
// the text after the prefix's width.
bool PrintLine(std::u16string_view prefix, double prefixWidth, std::u16string_view text) {
  ModuleState& s = State();
  // The page check comes before the prefix is printed, so a line number and its text land on the
  // same page.
  if (PageIsFull(text) && !NewPage()) return false;
  if (!prefix.empty()) {
    s.Surface->SetCurrentX(s.Page.Left);
    if (!s.Surface->Print(prefix, false)) return false;
  }
  // The width is added even when the prefix is empty, which aligns wrapped pieces under the first
  // one.
  s.Surface->SetCurrentX(s.Page.Left + prefixWidth);
  return s.Surface->Print(text, true);
}

// The result has at least one part, and a text ending in the separator gives a last empty part.
// The parts are views into text, which must outlive them, and the separator must not be empty or
// start would not advance.
std::vector<std::u16string_view> SplitAt(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::u16string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

}  // namespace

void BeginDocument(PrintSurface& surface, std::int32_t unit, float left, float right, float top, float bottom) {
  ModuleState& s = State();
  s.Surface = &surface;
  s.Page = Margins{left, right, top, bottom};
  // The unit has to be set before the position, because top is measured in it.
  surface.SetUnitCentimetres(unit == 1);
  surface.SetCurrentY(top);
  s.LineCounter = 1;
  // Numbering is switched off here, so SetLineNumberMode takes effect only when called after
  // BeginDocument.
  s.LineNumberMode = 0;
}

void SetLineNumberMode(std::int32_t mode) { State().LineNumberMode = mode; }
std::int32_t LineNumberMode() { return State().LineNumberMode; }
std::int32_t LineCounter() { return State().LineCounter; }

bool PrintParagraph(std::u16string_view prefix, std::u16string_view line) {
  ModuleState& s = State();
  if (s.Surface == nullptr) return false;
  const double prefixWidth = prefix.empty() ? 0.0 : s.Surface->TextWidth(prefix);
  if (IsBlankOnly(line)) return PrintLine(prefix, prefixWidth, u"");

  const double available = s.Surface->PageWidth() - s.Page.Left - s.Page.Right - prefixWidth;
  // Split at every single blank: a run of k blanks leaves k - 1 empty words,
  // so the blanks inside a line (and the indent of its first piece) survive.
  const std::vector<std::u16string_view> words = SplitAt(TrimEnd(line), u" ");
  std::u16string piece;
  std::u16string_view currentPrefix = prefix;
  for (std::u16string_view word : words) {
    std::u16string trial = piece;
    trial.append(word);
    // A piece is printed only once it holds more than blanks, so an indent before a long word
    // causes no empty line, and a word wider than the page is printed whole. With room for ten
    // characters of equal width, "alpha beta gamma" prints "alpha beta", then "gamma".
    if (s.Surface->TextWidth(trial) > available && !IsBlankOnly(piece)) {
      if (!PrintLine(currentPrefix, prefixWidth, TrimEnd(piece))) return false;
      currentPrefix = {};
      piece.assign(word);
    } else {
      piece.swap(trial);
    }
    piece.push_back(u' ');
  }
  return PrintLine(currentPrefix, prefixWidth, TrimEnd(piece));
}

bool PrintText(std::u16string_view text, std::u16string_view fontName, int fontSize, bool bold) {
  ModuleState& s = State();
  if (s.Surface == nullptr) return false;
  s.Surface->SetFont(fontName, fontSize, bold);  // a font the printer lacks is passed over
  // The editor shows a tab as six blanks, so the listing does too.
  const std::u16string expanded = BuilderUI::ExpandTabs(text);
  for (std::u16string_view line : SplitAt(expanded, u"\r\n")) {
    std::u16string prefix;
    if (s.LineNumberMode == 1) prefix = Utility::PadRight(Utility::ValueText(s.LineCounter), 6);
    const bool printed = PrintParagraph(prefix, line);
    // Wrapped pieces share one number because the count goes up per source line. It runs on over
    // several PrintText calls until BeginDocument or Reset.
    ++s.LineCounter;
    if (!printed) return false;
  }
  return true;
}

std::u16string CheckMargins(double pageWidth, double pageHeight, const Margins& m) {
  if (m.Left < 0 || m.Right < 0 || m.Top < 0 || m.Bottom < 0) return u"Invalid margin size";
  if (pageWidth - m.Left - m.Right <= 0 || pageHeight - m.Top - m.Bottom <= 0) {
    return u"The margins leave no room to print on the page.";
  }
  return {};
}

double RoundHalfEven(double value) { return std::nearbyint(value); }  // the default rounding: halves to even

std::optional<std::int16_t> FontSizeFromText(std::u16string_view text) {
  const double size = RoundHalfEven(Text::LeadingNumber(text));
  // The limits apply after rounding: 5.5 becomes 6 and 96.5 becomes 96, so both are accepted,
  // while 5.4 is refused.
  if (size < 6 || size > 96) return std::nullopt;
  return static_cast<std::int16_t>(size);
}

// A margin of -0.5 rounds to zero and passes; -0.6 rounds to -1 and does not.
bool MarginTextValid(std::u16string_view text) { return RoundHalfEven(Text::LeadingNumber(text)) >= 0; }

// Drops the surface too, so printing returns false until the next BeginDocument.
void Reset() { State() = ModuleState{}; }

}  // namespace PrinterControl
