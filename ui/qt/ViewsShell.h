#pragma once
// What the log, table and state windows need of the program around them:
// the busy state, the tables font, the status line, the error reporter and
// the jumps into other windows. The jumps go through the command layer
// (BuilderUI::GotoGrammarLine, BuilderFrontEnd::WindowDFA, WindowLALR,
// HelpMain); tests may put their own in place.

#include <QFont>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ViewsShell {

struct Jumps {
  // The grammar editor's caret to the 1-based line, editor in front.
  std::function<void(std::int32_t line)> GotoGrammarLine;
  // The state browser at the state, in front.
  std::function<void(std::int32_t state)> ShowDFAStateBrowser;
  std::function<void(std::int32_t state)> ShowLALRStateBrowser;
  // The documentation.
  std::function<void()> HelpMain;
};

// Replaces every jump (an empty function does nothing).
void SetJumps(Jumps jumps);
// The command layer's jumps again.
void RestoreProgramJumps();
const Jumps& CurrentJumps();

// BuilderUI::IsBusy.
bool IsBusy();
// The "Tables" font of the settings (Courier New 9 until they are loaded).
QFont TablesFont();
void SetStatusMessage(std::u16string_view text);
// A failure of a window's handler, not critical.
void HandleError(std::u16string_view module, std::u16string_view procedure);

// Runs a window's handler; any exception is reported with module and
// procedure and goes no further.
template <class F>
void Guarded(std::u16string_view module, std::u16string_view procedure, F&& handler) {
  try {
    handler();
  } catch (...) {
    HandleError(module, procedure);
  }
}

// Runs a step whose failures are ignored.
template <class F>
void Quietly(F&& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace ViewsShell
