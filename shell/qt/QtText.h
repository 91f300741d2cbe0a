#pragma once
// Where QString meets the core's UTF-16 text. The core always holds CR LF line
// ends; a Qt editor holds LF (QTextDocument's raw text uses U+2029 between
// blocks). Positions the core sees count CR LF as two characters.

#include <QString>

#include <string>
#include <string_view>

namespace QtText {

QString ToQString(std::u16string_view text);
std::u16string FromQString(const QString& text);

// Editor text (raw QTextDocument text or plain text with LF, U+2029 or
// U+2028 between lines) as the core holds it: every break (a CR LF pair
// counts as one) becomes CR LF and every other character, no-break spaces
// included, is kept.
std::u16string EditorToCore(const QString& editorText);

// Core text as an editor holds it: CR LF, a lone CR and a lone LF each
// become one LF.
QString CoreToEditor(std::u16string_view coreText);

}  // namespace QtText
