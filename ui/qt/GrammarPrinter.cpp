/*
 * Prints the grammar text through PrinterControl, which does the layout while PainterSurface
 * measures and paints for it. FilePrint runs the dialog, then gives PrintListing the text and the
 * page settings. PrintListing checks the margins, starts the painter, and calls BeginDocument
 * before PrintText, since only BeginDocument is handed the surface. Failure reasons come back as
 * text, and FilePrint shows them in one message.
 */
#include "ui/qt/GrammarPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <exception>

#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "ui/PrinterControl.h"
#include "ui/qt/WindowRoutines.h"

namespace GrammarPrinter {
namespace {

using QtText::FromQString;
using QtText::ToQString;

// PrinterControl's surface over a painter on a printer. Positions are kept in
// the document unit and turned into device pixels only to paint.
class PainterSurface : public PrinterControl::PrintSurface {
 public:
  // Metrics are made for the printer rather than the screen, so measured widths match what is
  // painted. The printable area is read once, so the page setup must be final by now.
  PainterSurface(QPrinter& printer, QPainter& painter)
      : printer_(printer), painter_(painter), metrics_(painter.font(), &printer) {
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    widthPixels_ = area.width();
    heightPixels_ = area.height();
  }

  bool Failed() const { return failed_; }

  void SetUnitCentimetres(bool cm) override {
    // At 600 dots per inch a unit is 600 pixels in inches, or 600 / 2.54 = about 236.2 in
    // centimetres. Measurements depend on this factor, so the unit has to be set before them.
    pixelsPerUnit_ = printer_.resolution() / (cm ? 2.54 : 1.0);
  }
  // A font the machine lacks falls back to one of its kind (fixed-pitch for
  // Courier and the like), as on the screen.
  bool SetFont(std::u16string_view name, int size, bool bold) override {
    const QFont font = BuilderUI::ControlFont(ToQString(name), size > 0 ? size : 10, bold);
    painter_.setFont(font);
    // Must follow each font change, or widths and line heights would still be those of the old
    // font.
    metrics_ = QFontMetricsF(font, &printer_);
    return true;
  }
  double TextWidth(std::u16string_view text) override {
    return metrics_.horizontalAdvance(ToQString(text)) / pixelsPerUnit_;
  }
  // The text is ignored: a line is as tall as its font, so an empty line takes the same height,
  // and this equals the step Print makes.
  double TextHeight(std::u16string_view) override { return metrics_.height() / pixelsPerUnit_; }
  double PageWidth() override { return widthPixels_ / pixelsPerUnit_; }
  double PageHeight() override { return heightPixels_ / pixelsPerUnit_; }
  double CurrentY() override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  bool Print(std::u16string_view text, bool endLine) override {
    if (!painter_.isActive()) return Fail();
    const QString line = ToQString(text);
    // drawText expects the baseline while y_ is the top of the line, so the ascent is added. With
    // y_ at 1 inch, 600 dpi and an ascent of 100 pixels, the baseline is at 700.
    painter_.drawText(QPointF(x_ * pixelsPerUnit_, y_ * pixelsPerUnit_ + metrics_.ascent()), line);
    if (endLine) {
      y_ += metrics_.height() / pixelsPerUnit_;
      // A finished line returns x_ to 0, the edge of the printable area and not the left margin,
      // so an indent has to be set again for the next line.
      x_ = 0;
    } else {
      // The next piece of text continues on the same line, right after this one.
      x_ += metrics_.horizontalAdvance(line) / pixelsPerUnit_;
    }
    return true;
  }
  // x_ and y_ keep their values across the page break, so the position on the new page is set
  // through SetCurrentX and SetCurrentY.
  bool NewPage() override { return printer_.newPage() || Fail(); }

 private:
  bool Fail() {
    // The flag is never cleared, so PrintListing learns of a failed step even if later ones
    // succeed.
    failed_ = true;
    return false;
  }

  QPrinter& printer_;
  QPainter& painter_;
  QFontMetricsF metrics_;  // of the painter's current font on the printer
  double pixelsPerUnit_ = 1;
  double widthPixels_ = 0;
  double heightPixels_ = 0;
  double x_ = 0;
  double y_ = 0;
  bool failed_ = false;
};

}  // namespace

QPrinter& Printer() {
  // Constructed on the first call, by which time the application object must exist.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

bool ShowPrinterDialog(QWidget* owner) {
  QPrintDialog dialog(&Printer(), owner);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  return dialog.exec() == QDialog::Accepted;
}

bool PrintListing(QPrinter& printer, const std::u16string& text, const PageSettings& page, QString& error) {
  error.clear();
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  // The same factor as in SetUnitCentimetres, so the area is compared with the margins in their
  // own unit: 4800 pixels at 600 dpi are 8 inches or 20.32 cm.
  const double perUnit = printer.resolution() / (page.Centimetres ? 2.54 : 1.0);
  const PrinterControl::Margins margins{page.MarginLeft, page.MarginRight, page.MarginTop, page.MarginBottom};
  // Checked before painter.begin, because begin is what starts the print job.
  const std::u16string refused = PrinterControl::CheckMargins(area.width() / perUnit, area.height() / perUnit, margins);
  if (!refused.empty()) {
    error = ToQString(refused);
    return false;
  }

  QPainter painter;
  if (!painter.begin(&printer)) {
    error = QStringLiteral("The printer could not be started.");
    return false;
  }
  // Created after begin, since it reads the font of the active painter.
  PainterSurface surface(printer, painter);
  PrinterControl::BeginDocument(surface, page.Centimetres ? 1 : 0, page.MarginLeft, page.MarginRight, page.MarginTop,
                                page.MarginBottom);
  PrinterControl::SetLineNumberMode(page.LineNumbers ? 1 : 0);
  const bool printed = PrinterControl::PrintText(text, FromQString(page.FontName), page.FontSize, page.FontBold);
  // Ended before the results are tested, so the job is closed after a failure too. Its own result
  // counts, as finishing the output can also fail.
  const bool ended = painter.end();
  if (!printed || surface.Failed() || !ended) {
    error = QStringLiteral("A line could not be printed.");
    return false;
  }
  return true;
}

PageSettings CurrentPageSettings() {
  const BuilderUI::UIState& s = BuilderUI::State();
  PageSettings page;
  page.FontName = ToQString(s.PageFontName);
  page.FontSize = s.PageFontSize;
  page.FontBold = s.PageFontBold;
  // Any scale other than "cm" is treated as inches.
  page.Centimetres = s.PageScale == u"cm";
  page.MarginLeft = s.PageMarginLeft;
  page.MarginRight = s.PageMarginRight;
  page.MarginTop = s.PageMarginTop;
  page.MarginBottom = s.PageMarginBottom;
  page.LineNumbers = s.PageLineNumbers;
  return page;
}

void FilePrint(QWidget* mainWindow) {
  // Printing failures are the user's to see, not the error log's.
  QString error;
  try {
    if (!ShowPrinterDialog(mainWindow)) return;
    // Success and cancelling both return inside the try, so the code after it is reached only on
    // failure, with the reason in error.
    if (PrintListing(Printer(), BuilderUI::Windows().GrammarText(), CurrentPageSettings(), error)) return;
  } catch (const std::exception& failure) {
    error = QString::fromUtf8(failure.what());
  } catch (...) {
    error = QStringLiteral("The printer reported a failure.");
  }
  BuilderUI::Dialogs().ShowMessage(BuilderUI::MessageRequest{
      u"The grammar could not be printed: \r\n\r\n" + FromQString(error), u"", BuilderUI::MessageIconCritical,
      BuilderUI::MessageButtonsOK});
}

}  // namespace GrammarPrinter
