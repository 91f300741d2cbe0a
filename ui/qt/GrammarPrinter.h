#pragma once
// The grammar listing on a real printer. One QPrinter serves the whole run,
// so the printer chosen in the print dialog stays the current one for later
// jobs. The layout itself is PrinterControl's; this file only measures and
// paints for it.

#include <QString>

#include <string>

class QPrinter;
class QWidget;

namespace GrammarPrinter {

struct PageSettings {
  QString FontName;
  int FontSize = 10;
  bool FontBold = false;
  bool Centimetres = false;  // margins in cm, else inches
  float MarginLeft = 1, MarginRight = 1, MarginTop = 1, MarginBottom = 1;
  bool LineNumbers = false;
};

// The program's printer, made on first use.
QPrinter& Printer();

// The print dialog over owner, starting on the current printer: no page range
// or selection to choose; printing to a PDF file stays available so a machine
// without a printer can still print. False when cancelled.
bool ShowPrinterDialog(QWidget* owner);

// Lays the text (lines ending in CR LF) out on printer and ends the document.
// False with the reason in error when the margins leave no room or a line
// could not be printed; nothing is sent for refused margins.
bool PrintListing(QPrinter& printer, const std::u16string& text, const PageSettings& page, QString& error);

// The page settings of BuilderUI's state.
PageSettings CurrentPageSettings();

// File > Print: the print dialog, then the grammar editor's text with the
// page settings; a failure shows "The grammar could not be printed: " and the
// reason. Nothing happens when the dialog is cancelled.
void FilePrint(QWidget* mainWindow);

}  // namespace GrammarPrinter
