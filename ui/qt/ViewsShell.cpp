#include "ui/qt/ViewsShell.h"

#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

namespace ViewsShell {

namespace {

Jumps& TheJumps() {
  static Jumps jumps;
  return jumps;
}

}  // namespace

void SetJumps(Jumps jumps) { TheJumps() = std::move(jumps); }

const Jumps& CurrentJumps() { return TheJumps(); }

bool IsBusy() { return BuilderUI::IsBusy(); }

QFont TablesFont() {
  // Until the settings are loaded the tables font has its default.
  const BuilderUI::UIState& state = BuilderUI::State();
  return BuilderUI::ControlFont(
      state.TablesFontName.empty() ? QStringLiteral("Courier New") : QtText::ToQString(state.TablesFontName),
      state.TablesFontSize > 0 ? state.TablesFontSize : 9, state.TablesFontBold);
}

void SetStatusMessage(std::u16string_view text) { BuilderUI::SetStatusMessage(text); }

void HandleError(std::u16string_view module, std::u16string_view procedure) {
  BuilderUI::HandleError(module, procedure, false, u"");
}

}  // namespace ViewsShell
