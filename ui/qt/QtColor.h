#pragma once
// Colours as the core stores them (red + 256 x green + 65536 x blue) on Qt.
// A value with the top bit set names a system colour by its index in the low
// byte (15 button face, 16 button shadow, 20 3-D highlight, ...); it becomes
// the matching role of the widget's palette, so such colours follow the
// desktop's theme.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace QtColor {

inline constexpr std::int32_t kSystemColorFlag = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t kButtonFace = kSystemColorFlag | 15;
inline constexpr std::int32_t kButtonShadow = kSystemColorFlag | 16;
inline constexpr std::int32_t kHighlight3D = kSystemColorFlag | 20;

bool IsSystemColor(std::int32_t color);
// A plain colour's red, green and blue; a system colour from the palette.
QColor ToQColor(std::int32_t color, const QPalette& palette = QPalette());
// red + 256 x green + 65536 x blue (alpha dropped).
std::int32_t FromQColor(const QColor& color);

}  // namespace QtColor
