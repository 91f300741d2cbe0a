#pragma once
// The grammar listing on a printer: one font, margins, optional line numbers,
// long lines wrapped at blanks, a new page whenever the next line would pass
// the bottom margin. No headers, footers or page numbers.
//
// Every measure is in the printer's current unit (inches, or centimetres after
// BeginDocument with unit 1), relative to the printable area's top left.
// The printer itself sits behind PrintSurface, so the layout is tested with a
// fixed-pitch fake and the program paints on a real printer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PrinterControl {

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  // True: centimetres; false: inches. Every later measure uses that unit.
  virtual void SetUnitCentimetres(bool centimetres) = 0;
  // A font that cannot be set is passed over: the listing goes on in the last one.
  virtual bool SetFont(std::u16string_view name, int size, bool bold) = 0;
  virtual double TextWidth(std::u16string_view text) = 0;
  virtual double TextHeight(std::u16string_view text) = 0;
  virtual double PageWidth() = 0;   // of the printable area
  virtual double PageHeight() = 0;  // of the printable area
  virtual double CurrentY() = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  // Prints at the print position. With endLine the position goes down one
  // line of the current font and back to the left edge; without it, it moves
  // right past the text. False when the printer failed.
  virtual bool Print(std::u16string_view text, bool endLine) = 0;
  virtual bool NewPage() = 0;
};

struct Margins {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

// Starts a print job on the surface (which must outlive it): unit 1 is
// centimetres, anything else inches. Line numbers are off until LineNumberMode.
void BeginDocument(PrintSurface& surface, std::int32_t unit, float left, float right, float top, float bottom);
void SetLineNumberMode(std::int32_t mode);  // 0 none, 1 numbered
std::int32_t LineNumberMode();
std::int32_t LineCounter();  // number of the next source line, from 1

// Prints a text whose lines end in CR LF. False when a line failed to print;
// the lines before it are on the page.
bool PrintText(std::u16string_view text, std::u16string_view fontName, int fontSize, bool bold);

// One source line with its prefix (empty, or the padded line number).
bool PrintParagraph(std::u16string_view prefix, std::u16string_view line);

// "" when the margins leave room to print on a page of that size, otherwise
// the reason, so nothing is sent to a printer that would stack every line on
// one spot.
std::u16string CheckMargins(double pageWidth, double pageHeight, const Margins& margins);

// Numbers typed into a size or margin box are read with Text::LeadingNumber.
// The number rounded to a whole one, halves to the even number.
double RoundHalfEven(double value);
// A font size is a whole number from 6 to 96 after rounding; nothing when the
// text is not one.
std::optional<std::int16_t> FontSizeFromText(std::u16string_view text);
// A margin is refused only when it rounds to a negative number.
bool MarginTextValid(std::u16string_view text);

void Reset();

}  // namespace PrinterControl
