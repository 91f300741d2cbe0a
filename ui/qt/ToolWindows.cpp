#include "ui/qt/ToolWindows.h"

#include "shell/frmRevisions.h"
#include "shell/frmTip.h"
#include "testing/frmTestGrammar.h"
#include "testing/frmTestGrammarOptions.h"
#include "ui/frmDFAStateBrowser.h"
#include "ui/frmLALRStateBrowser.h"
#include "ui/frmLog.h"
#include "ui/frmParameters.h"
#include "ui/frmRules.h"
#include "ui/frmSets.h"
#include "ui/frmSymbols.h"

namespace {

// A window whose DisplayData takes no state.
template <class Window>
ToolWindowEntry TableWindowEntry(QWidget* mainWindow) {
  auto* window = new Window(mainWindow);
  return {window, [window](std::int32_t) { window->DisplayData(); }, [window] { window->RefreshControls(); }};
}

// A state browser: DisplayData shows the state.
template <class Window>
ToolWindowEntry BrowserEntry(QWidget* mainWindow) {
  auto* window = new Window(mainWindow);
  return {window, [window](std::int32_t state) { window->DisplayData(state); }, [window] { window->RefreshControls(); }};
}

}  // namespace

ToolWindowEntry CreateToolWindow(std::u16string_view name, QWidget* mainWindow) {
  if (name == u"frmLog") return TableWindowEntry<frmLog>(mainWindow);
  if (name == u"frmParameters") return TableWindowEntry<frmParameters>(mainWindow);
  if (name == u"frmSets") return TableWindowEntry<frmSets>(mainWindow);
  if (name == u"frmSymbols") return TableWindowEntry<frmSymbols>(mainWindow);
  if (name == u"frmRules") return TableWindowEntry<frmRules>(mainWindow);
  if (name == u"frmDFAStateBrowser") return BrowserEntry<frmDFAStateBrowser>(mainWindow);
  if (name == u"frmLALRStateBrowser") return BrowserEntry<frmLALRStateBrowser>(mainWindow);
  if (name == u"frmTestGrammar") return TableWindowEntry<frmTestGrammar>(mainWindow);
  if (name == u"frmTestGrammarOptions") {
    // Takes its values when it is made; shown again, it keeps what it shows.
    auto* window = new frmTestGrammarOptions(mainWindow);
    return {window, nullptr, [window] { window->RefreshControls(); }, false};
  }
  if (name == u"frmRevisions") return {new frmRevisions(mainWindow), nullptr, nullptr, false};
  // The tip window reads the tips and picks one each time it is loaded.
  if (name == u"frmTip") return {new frmTip(mainWindow), nullptr, nullptr, false};
  return {};
}
