#pragma once
// Start-up of the program (see shell/qt/main.cpp): the splash, the module
// set-ups, the splash wait, the start-up failure path, the main window and
// the file named on the command line. The program registers its file types
// right after.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/Person.h"

class QWidget;
class frmMDIMain;

namespace Program {

struct StartOptions {
  // The command line's items after the program's name.
  std::vector<std::u16string> CommandLine;
  // How long the splash stays at least, in milliseconds; below 0 the
  // five-second rule.
  std::int32_t SplashWaitMs = -1;
  // The meta-language tables; "" the vp.dat beside the program.
  std::u16string MetaTablesFile;
  // Told the main window as soon as it exists, before its load (the
  // dialogs' owner).
  std::function<void(QWidget* mainWindow)> MainWindowCreated;
};

// Runs start-up with dialogs as the shell's dialogs. The main window when
// it is shown (it is also the shell's windows then), or nullptr after a
// failed start-up, when at most the error window is left open.
std::unique_ptr<frmMDIMain> Start(BuilderUI::ShellDialogs& dialogs, const StartOptions& options);

// The core's yield hook for the program: lets the event loop run, at most
// every 40 ms.
void YieldToEvents();

}  // namespace Program
