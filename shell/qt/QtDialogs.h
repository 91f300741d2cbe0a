#pragma once
// The Qt side of BuilderUI::ShellDialogs: message boxes, the file, folder and
// colour dialogs, the error window frmError, one turn of the event loop and
// the screen size. One object for the program, made after the QApplication
// and destroyed before it (it owns the error window); QtShell::Install hands
// it to BuilderUI::SetDialogs, and the main window makes itself the owner of
// dialogs whose request names none (SetMainWindow).
//
// QtShell::Install wires the rest of the shell's Qt side: the QSettings INI
// store, the user's data folder for error logs, the desktop tool runner of
// the file association and the core's internal-error hook.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "shell/Person.h"

class QColorDialog;
class QFileDialog;
class frmError;

class QtDialogs : public BuilderUI::ShellDialogs {
 public:
  QtDialogs();
  ~QtDialogs() override;

  // Owner of the dialogs whose request has no owner; nullptr: none.
  void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  BuilderUI::MessageAnswer ShowMessage(const BuilderUI::MessageRequest& request) override;
  std::u16string ShowFileDialog(const BuilderUI::FileDialogRequest& request) override;
  std::u16string BrowseForFolder(void* owner, std::u16string_view title) override;
  bool ChooseColor(void* owner, std::u16string_view title, std::int32_t& colour,
                   const std::array<std::int32_t, 16>& customColours) override;
  void ShowErrorWindow(std::u16string_view description, std::u16string_view message, bool critical) override;
  void YieldOnce() override;
  BuilderUI::ScreenSize Screen() const override;

  // The error window once it was shown; nullptr before.
  frmError* ErrorWindow() const;

  // The settings of one request on a dialog (for the dialog itself and for
  // tests): mode, filters, default suffix, file, title, overwrite prompt.
  static void Configure(QFileDialog& dialog, const BuilderUI::FileDialogRequest& request);
  // The title, the colour and the 16 custom colours on a colour dialog.
  static void Configure(QColorDialog& dialog, std::u16string_view title, std::int32_t colour,
                        const std::array<std::int32_t, 16>& customColours);

 private:
  QWidget* Owner(void* owner) const;

  QPointer<QWidget> mainWindow_;
  std::unique_ptr<frmError> errorWindow_;
};

namespace QtShell {

// Sets up the Qt side of the shell for the program: dialogs as
// BuilderUI::Dialogs(), the INI settings store, error logs that cannot go to
// the program folder going to QStandardPaths::AppLocalDataLocation, the file
// association's tool runner, and Hooks' internal-error hook reporting through
// BuilderUI::HandleError. The objects live until the program ends.
void Install(QtDialogs& dialogs);

// Runs a desktop tool found on the PATH with the arguments, detached and
// without a shell; nothing when it is not installed.
void RunDesktopTool(const std::u16string& program, const std::vector<std::u16string>& arguments);

}  // namespace QtShell
