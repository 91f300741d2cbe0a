/*
 * Prints listings to PDF files in a temporary directory and judges the result from outside:
 * pdfinfo gives the page count and pdftotext the printed words, so both tools must be installed. A
 * second test asks for margins wider than the paper and expects an error text and no file.
 */
#include "ui/qt/GrammarPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/TextStream.h"
#include "engine/Text.h"
#include "shell/qt/QtText.h"

namespace {

// Gives the tool's standard output, or an empty string when it cannot start or runs past 30
// seconds; the caller then fails on the text it misses.
QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::u16string SampleGrammar() {
  std::u16string text;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
  // function that has to return one.
  EXPECT_TRUE(ReadTextFileLines(Text::FromUtf8(VORN_SOURCE_DIR "/tests/grammars/pascal.grm"), text));
  return text;
}

void ToPdf(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

TEST(GrammarPrinterTest, PrintsTheGrammarToPdfWithNumberedLinesOverSeveralPages) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("grammar.pdf");
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, pdf);
  GrammarPrinter::PageSettings page;
  page.FontName = "DejaVu Sans Mono";
  page.FontSize = 10;
  page.Centimetres = true;
  page.MarginLeft = page.MarginRight = page.MarginTop = page.MarginBottom = 2;
  page.LineNumbers = true;
  const std::u16string text = SampleGrammar();
  QString error;
  ASSERT_TRUE(GrammarPrinter::PrintListing(printer, text, page, error)) << error.toStdString();

  const QString info = RunTool("pdfinfo", {pdf});
  const qsizetype at = info.indexOf("Pages:");
  ASSERT_GE(at, 0) << info.toStdString();
  // The count follows the six characters of "Pages:" and runs to the end of that line.
  const int pages = info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
  // About 60 lines fit on an A4 page at 10 points between 2 cm margins.
  const int lines = static_cast<int>(QtText::ToQString(text).count("\r\n")) + 1;
  // Integer division leaves room for differing font metrics: 300 lines would allow 5 to 7 pages.
  EXPECT_GE(pages, lines / 70 + 1);
  EXPECT_LE(pages, lines / 45 + 1);

  const QString printed = RunTool("pdftotext", {"-layout", pdf, "-"});
  // Each number stands before its own line (pdftotext narrows the padding).
  const QRegularExpression first("^1 +! A small Pascal-like language", QRegularExpression::MultilineOption);
  const QRegularExpression seventh("^7 +\"Author\"", QRegularExpression::MultilineOption);
  EXPECT_TRUE(printed.contains(first)) << printed.left(300).toStdString();
  EXPECT_TRUE(printed.contains(seventh)) << printed.left(300).toStdString();
  EXPECT_TRUE(printed.contains("\"Start Symbol\"")) << printed.left(300).toStdString();
}

TEST(GrammarPrinterTest, MarginsThatLeaveNoRoomAreRefusedBeforeAnythingPrints) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("none.pdf");
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, pdf);
  GrammarPrinter::PageSettings page;
  page.FontName = "DejaVu Sans Mono";
  // Together the side margins take 10 inches, while A4 is about 8.27 inches wide.
  page.MarginLeft = 5;
  page.MarginRight = 5;  // inches: wider than A4
  QString error;
  EXPECT_FALSE(GrammarPrinter::PrintListing(printer, u"<A> ::= a", page, error));
  EXPECT_FALSE(error.isEmpty());
  // The refusal has to come before painting begins on the printer, since that would create the
  // file.
  EXPECT_FALSE(QFileInfo::exists(pdf));
}
