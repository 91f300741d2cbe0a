#include "ui/qt/ToolWindows.h"

ToolWindowEntry CreateToolWindow(std::u16string_view name, QWidget* mainWindow) {
  (void)mainWindow;
  // One case per window, for example:
  //   if (name == u"frmLog") {
  //     auto* window = new frmLog(mainWindow);
  //     return {window, [window](std::int32_t) { window->DisplayData(); },
  //             [window] { window->RefreshControls(); }};
  //   }
  (void)name;
  return {};
}
