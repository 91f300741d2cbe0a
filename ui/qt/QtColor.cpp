#include "ui/qt/QtColor.h"

namespace QtColor {

bool IsSystemColor(std::int32_t color) { return (color & kSystemColorFlag) != 0; }

QColor ToQColor(std::int32_t color, const QPalette& palette) {
  if (!IsSystemColor(color)) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  switch (color & 0xFF) {
    case 5:  // window background
      return palette.color(QPalette::Base);
    case 8:  // window text
      return palette.color(QPalette::Text);
    case 13:  // selection
      return palette.color(QPalette::Highlight);
    case 14:  // selected text
      return palette.color(QPalette::HighlightedText);
    case 16:  // button shadow
      return palette.color(QPalette::Dark);
    case 18:  // button text
      return palette.color(QPalette::ButtonText);
    case 20:  // 3-D highlight
      return palette.color(QPalette::Light);
    case 21:  // 3-D dark shadow
      return palette.color(QPalette::Shadow);
    case 22:  // 3-D light
      return palette.color(QPalette::Midlight);
    case 23:  // tip text
      return palette.color(QPalette::ToolTipText);
    case 24:  // tip background
      return palette.color(QPalette::ToolTipBase);
    default:  // 15 button face and anything else a window may be painted in
      return palette.color(QPalette::Window);
  }
}

std::int32_t FromQColor(const QColor& color) { return color.red() + 256 * color.green() + 65536 * color.blue(); }

}  // namespace QtColor
