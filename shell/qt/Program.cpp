/*
 * Brings the program up in fixed stages: splash, module set-ups, wait, main window, then the file
 * from the command line. The set-ups, the window and the file each run inside RunGuarded, and a
 * failure of the first two makes Start return nullptr. Waiting happens in nested event loops, so
 * windows can repaint meanwhile.
 */
#include "shell/qt/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QTimer>

#include <chrono>

#include "compiler/Grammar.h"
#include "engine/Report.h"
#include "shell/BuilderUI.h"
#include "shell/CmdLine.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "shell/qt/QtText.h"
#include "ui/frmMDIMain.h"

namespace Program {

namespace {

void RunEventsFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Lets the event loop run until the splash has been up long enough (or the
// clock went back), looking at the clock ten times a second.
void WaitForSplash(std::chrono::system_clock::time_point start, std::int32_t waitMs) {
  // A wait of 0 or more is measured from here, not from start, in steps of at most 20 ms: 50 takes
  // about three steps, and 0 returns at once.
  if (waitMs >= 0) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < waitMs) RunEventsFor(std::min<int>(20, waitMs));
    return;
  }
  while (!BuilderUI::SplashWaitOver(start, std::chrono::system_clock::now())) RunEventsFor(100);
}

}  // namespace

void YieldToEvents() {
  static QElapsedTimer sinceLast;
  if (sinceLast.isValid() && sinceLast.elapsed() < 40) return;
  QCoreApplication::processEvents();
  // Restarting after the events ran counts the 40 ms from the end of that work, not from its
  // beginning.
  sinceLast.restart();
}

std::unique_ptr<frmMDIMain> Start(BuilderUI::ShellDialogs& dialogs, const StartOptions& options) {
  BuilderUI::SetDialogs(&dialogs);
  BuilderUI::State().StartError = false;
  auto splash = std::make_unique<frmSplash>();
  splash->show();
  QCoreApplication::processEvents();
  // Taken before the set-ups, so under the five-second rule their running time counts towards the
  // wait.
  const auto start = std::chrono::system_clock::now();

  bool started = BuilderUI::RunGuarded(u"BuilderUI", u"Main", true, [&] {
    BuilderUI::RunModuleSetups(options.MetaTablesFile);
    WaitForSplash(start, options.SplashWaitMs);
  });
  // The splash goes in every case, also when a set-up failed.
  splash.reset();

  // Set-ups can run to the end and still have raised StartError; that case gets this message,
  // while a failed guard returns without it.
  if (started && BuilderUI::State().StartError) {
    BuilderUI::MessageRequest request;
    request.Text =
        u"There was an error loading VORN.\r\n\r\nPlease check the error log saved in the executable's folder.";
    request.Icon = BuilderUI::MessageIconCritical;
    dialogs.ShowMessage(request);
    return nullptr;
  }
  if (!started) return nullptr;

  std::unique_ptr<frmMDIMain> main;
  started = BuilderUI::RunGuarded(u"BuilderUI", u"Main", true, [&] {
    Builder::BootLog().SetLocked(true);
    BuilderUI::State().FontNames.clear();
    for (const QString& family : QFontDatabase::families()) {
      BuilderUI::State().FontNames.push_back(QtText::FromQString(family));
    }
    main = std::make_unique<frmMDIMain>();
    BuilderUI::SetWindows(main.get());
    if (options.MainWindowCreated) options.MainWindowCreated(main.get());
    main->InitializeWindow();
    main->show();
  });
  if (!started) {
    // main may already hold the window here, so the shell's pointer is cleared before the return
    // destroys it.
    BuilderUI::SetWindows(nullptr);
    return nullptr;
  }
  // The result is not used: a file that fails to open still leaves the main window up and
  // returned.
  BuilderUI::RunGuarded(u"BuilderUI", u"Main", true, [&] {
    CmdLine::ParseCommandLine(options.CommandLine);
    if (CmdLine::ArgumentCount() >= 1) {
      BuilderUI::BusyScope busy;
      BuilderUI::OpenFile(CmdLine::Argument(1, true, u""));
    }
  });
  return main;
}

}  // namespace Program
