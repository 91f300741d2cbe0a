#pragma once
// The program's one stylesheet of display styles, named "UI": list rows take
// their colour and weight from it by style name, and the web page export
// writes the same styles into its page.
//
// UIStylesheet() is created empty on first use; the shell's set-up fills it
// with FillUIStylesheet() before any window shows. The style names the rows
// use are the k...Style constants below.

#include <string_view>

#include "ui/Stylesheet.h"

namespace BuilderUI {

Stylesheet& UIStylesheet();

// Clears UIStylesheet(), names it "UI" and adds its 17 styles in their fixed
// order: Shift, Reduce, Accept, Goto, Conflict, Warning, LogError,
// LogWarning, LogSuccess, LogInfo, ReportShift, ReportReduce, ReportAccept,
// ReportToken, ReportRecovered, ReportError, ReportCritical. Only Conflict
// and Warning are bold; no style has a background colour.
void FillUIStylesheet();

// Action rows of the state browsers.
inline constexpr std::u16string_view kShiftStyle = u"Shift";
inline constexpr std::u16string_view kReduceStyle = u"Reduce";
inline constexpr std::u16string_view kAcceptStyle = u"Accept";
inline constexpr std::u16string_view kGotoStyle = u"Goto";
inline constexpr std::u16string_view kConflictStyle = u"Conflict";
inline constexpr std::u16string_view kWarningStyle = u"Warning";
// Build log rows.
inline constexpr std::u16string_view kLogErrorStyle = u"LogError";
inline constexpr std::u16string_view kLogWarningStyle = u"LogWarning";
inline constexpr std::u16string_view kLogSuccessStyle = u"LogSuccess";
inline constexpr std::u16string_view kLogInfoStyle = u"LogInfo";
// Parse-action rows of the test window.
inline constexpr std::u16string_view kReportShiftStyle = u"ReportShift";
inline constexpr std::u16string_view kReportReduceStyle = u"ReportReduce";
inline constexpr std::u16string_view kReportAcceptStyle = u"ReportAccept";
inline constexpr std::u16string_view kReportTokenStyle = u"ReportToken";
inline constexpr std::u16string_view kReportRecoveredStyle = u"ReportRecovered";
inline constexpr std::u16string_view kReportErrorStyle = u"ReportError";
inline constexpr std::u16string_view kReportCriticalStyle = u"ReportCritical";

}  // namespace BuilderUI
