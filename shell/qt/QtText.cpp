/*
 * Converts between QString and the core's UTF-16 text, either unit for unit or with line ends
 * rewritten for the receiving side.
 */
#include "shell/qt/QtText.h"

namespace QtText {

QString ToQString(std::u16string_view text) {
  // The length is passed along, so the view needs no terminator and may contain null characters.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) { return text.toStdU16String(); }

std::u16string EditorToCore(const QString& editorText) {
  std::u16string out;
  out.reserve(static_cast<std::size_t>(editorText.size()) + 64);
  const qsizetype n = editorText.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = editorText[i].unicode();
    if (u == u'\r' || u == u'\n' || u == 0x2029 || u == 0x2028) {
      out += u"\r\n";
      // Skipping the LF makes a CR LF pair one break; LF followed by CR still counts as two.
      if (u == u'\r' && i + 1 < n && editorText[i + 1] == QChar(u'\n')) ++i;
    } else {
      out += u;
    }
  }
  return out;
}

QString CoreToEditor(std::u16string_view coreText) {
  QString out;
  out.reserve(static_cast<qsizetype>(coreText.size()));
  for (std::size_t i = 0; i < coreText.size(); ++i) {
    const char16_t u = coreText[i];
    if (u == u'\r') {
      out += QChar(u'\n');
      // "a\r\nb" becomes "a\nb", one character shorter, so positions differ between the two forms.
      if (i + 1 < coreText.size() && coreText[i + 1] == u'\n') ++i;
    } else {
      out += QChar(u);
    }
  }
  return out;
}

}  // namespace QtText
