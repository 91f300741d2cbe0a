#pragma once
// The tool windows of the main window, by name. CreateToolWindow makes the
// window whose objectName is name ("frmLog", "frmSymbols", ...) with its two
// protocol calls; the main window puts it into an MDI subwindow (a QDialog
// is shown on its own, without waiting), keeps it while it is loaded and
// calls DisplayData and RefreshControls as the shell asks.
//
// A window joins the program by one case in CreateToolWindow
// (ui/qt/ToolWindows.cpp). A name without a case gives an empty entry: the
// command that shows it does nothing.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string_view>

struct ToolWindowEntry {
  QWidget* Widget = nullptr;  // owned by the main window once shown
  // Reloads the contents; the state browsers get the state to show, the
  // others ignore it.
  std::function<void(std::int32_t state)> DisplayData;
  std::function<void()> RefreshControls;
  // False: DisplayData is not called when the window is shown (the test
  // options window).
  bool DisplayOnShow = true;
};

ToolWindowEntry CreateToolWindow(std::u16string_view name, QWidget* mainWindow);
