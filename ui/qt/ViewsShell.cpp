/*
 * Passes the windows' requests on to BuilderUI and BuilderFrontEnd, with the jumps held in one
 * shared, replaceable set. CurrentJumps returns a reference to that set, so a later SetJumps or
 * RestoreProgramJumps also shows through a reference taken earlier.
 */
#include "ui/qt/ViewsShell.h"

#include "shell/BuilderUI.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

namespace ViewsShell {

namespace {

// The program's own jumps, through the command layer.
Jumps ProgramJumps() {
  Jumps jumps;
  jumps.GotoGrammarLine = [](std::int32_t line) { BuilderUI::GotoGrammarLine(line); };
  jumps.ShowDFAStateBrowser = [](std::int32_t state) { BuilderFrontEnd::WindowDFA(state); };
  jumps.ShowLALRStateBrowser = [](std::int32_t state) { BuilderFrontEnd::WindowLALR(state); };
  jumps.HelpMain = [] { BuilderFrontEnd::HelpMain(); };
  return jumps;
}

// The set is built on the first call, so it is ready however early a caller asks.
Jumps& TheJumps() {
  static Jumps jumps = ProgramJumps();
  return jumps;
}

}  // namespace

void SetJumps(Jumps jumps) { TheJumps() = std::move(jumps); }

void RestoreProgramJumps() { TheJumps() = ProgramJumps(); }

const Jumps& CurrentJumps() { return TheJumps(); }

bool IsBusy() { return BuilderUI::IsBusy(); }

QFont TablesFont() {
  // Until the settings are loaded the tables font has its default.
  const BuilderUI::UIState& state = BuilderUI::State();
  // Name and size fall back separately: an empty name with size 12 gives Courier New 12.
  return BuilderUI::ControlFont(
      state.TablesFontName.empty() ? QStringLiteral("Courier New") : QtText::ToQString(state.TablesFontName),
      state.TablesFontSize > 0 ? state.TablesFontSize : 9, state.TablesFontBold);
}

void SetStatusMessage(std::u16string_view text) { BuilderUI::SetStatusMessage(text); }

void HandleError(std::u16string_view module, std::u16string_view procedure) {
  BuilderUI::HandleError(module, procedure, false, u"");
}

}  // namespace ViewsShell
