// The program's entry point. Start-up is Program::Start (shell/qt/Program.h);
// the main window then owns the program's life and ends it when it unloads.
//
// The splash stays up at least five seconds. A test may shorten that wait
// with the environment variable VORN_SPLASH_WAIT_MS (milliseconds); nothing
// else reads it.

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "shell/AssociateFileType.h"
#include "shell/BuilderUI.h"
#include "shell/qt/Program.h"
#include "shell/qt/QtDialogs.h"
#include "shell/qt/QtText.h"
#include "ui/frmMDIMain.h"

namespace {

bool AnyWindowVisible() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("VORN Parser Builder"));
  QApplication::setApplicationName(QStringLiteral("VORN Parser Builder"));
  QApplication::setQuitOnLastWindowClosed(true);

  QtDialogs dialogs;
  QtShell::Install(dialogs);
  Hooks::SetYieldHook(&Program::YieldToEvents);
  // Documents and addresses open with the desktop's handler, as one
  // argument: a web address as it is, anything else as a local file.
  Hooks::SetOpenDocumentHook([](const std::u16string& target) {
    const QString text = QtText::ToQString(target);
    const QUrl url = text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("https://")) ||
                             text.startsWith(QStringLiteral("file:"))
                         ? QUrl(text)
                         : QUrl::fromLocalFile(text);
    return url.isValid() && QDesktopServices::openUrl(url);
  });

  Program::StartOptions options;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) options.CommandLine.push_back(QtText::FromQString(arguments[i]));
  options.MainWindowCreated = [&dialogs](QWidget* window) { dialogs.SetMainWindow(window); };
  if (const char* wait = std::getenv("VORN_SPLASH_WAIT_MS")) options.SplashWaitMs = std::atoi(wait);

  std::unique_ptr<frmMDIMain> main = Program::Start(dialogs, options);
  if (main) {
    BuilderUI::RunGuarded(u"BuilderUI", u"Main", true, [] {
      AssociateFileType::RegisterProgramFileTypes(QtText::FromQString(QCoreApplication::applicationFilePath()));
    });
  }
  // With the main window up, it ends the program when it unloads; after a
  // failed start-up the error window is the only window and closing it ends
  // the program. With no window left there is nothing to wait for.
  if (main) QApplication::setQuitOnLastWindowClosed(false);
  int code = main ? 0 : 1;
  if (AnyWindowVisible()) code = QApplication::exec() != 0 ? 1 : code;
  BuilderUI::SetWindows(nullptr);
  return code;
}
