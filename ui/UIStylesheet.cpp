/*
 * Fills one shared stylesheet from a constant table, whose order becomes the order of the styles
 * and whose red, green and blue parts are packed into the decimal text that Style::ForeColor reads
 * back.
 */
#include "ui/UIStylesheet.h"

#include <cstdint>

#include "engine/Utility.h"

namespace BuilderUI {

namespace {

struct StyleEntry {
  std::u16string_view name;
  std::int32_t red, green, blue;
  bool bold;
};

constexpr StyleEntry kStyles[] = {
    {kShiftStyle, 0, 0, 108, false},         {kReduceStyle, 96, 48, 16, false},
    {kAcceptStyle, 0, 96, 0, false},         {kGotoStyle, 96, 0, 96, false},
    {kConflictStyle, 192, 0, 0, true},       {kWarningStyle, 96, 96, 0, true},
    {kLogErrorStyle, 128, 0, 0, false},      {kLogWarningStyle, 96, 96, 0, false},
    {kLogSuccessStyle, 0, 96, 0, false},     {kLogInfoStyle, 0, 0, 96, false},
    {kReportShiftStyle, 0, 0, 108, false},   {kReportReduceStyle, 96, 48, 16, false},
    {kReportAcceptStyle, 0, 96, 0, false},   {kReportTokenStyle, 0, 0, 0, false},
    {kReportRecoveredStyle, 0, 96, 0, false}, {kReportErrorStyle, 128, 0, 0, false},
    {kReportCriticalStyle, 192, 0, 0, false},
};

}  // namespace

Stylesheet& UIStylesheet() {
  static Stylesheet sheet;
  return sheet;
}

void FillUIStylesheet() {
  Stylesheet& sheet = UIStylesheet();
  // Without this a second fill would append the styles again. It also ends the life of Style
  // pointers taken from the sheet earlier.
  sheet.Clear();
  sheet.Name = u"UI";
  // For Shift, 0, 0 and 108 give 65536 x 108 = 7077888; for Reduce, 96 + 12288 + 1048576 gives
  // 1060960.
  for (const StyleEntry& s : kStyles)
    sheet.Add(s.name, Utility::ValueText(s.red + 256 * s.green + 65536 * s.blue), u"", s.bold);
}

}  // namespace BuilderUI
