/*
 * Answers the shell's requests for user interaction with Qt dialogs, translating text, colours and
 * button choices between the core's types and Qt's. Message, file, folder and colour requests
 * block in a modal loop and report cancelling through their return value. The error window is
 * different: it is created on first use, kept, and shown without waiting for an answer.
 * QtShell::Install connects this object and the other Qt services to the shell, and it needs the
 * application object, with its names set, beforehand.
 */
#include "shell/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include "engine/Hooks.h"
#include "shell/AssociateFileType.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/ErrorReporter.h"
#include "shell/ProgramSettings.h"
#include "shell/frmError.h"
#include "shell/qt/QtSettingsStore.h"
#include "shell/qt/QtText.h"
#include "ui/qt/QtColor.h"

namespace {

using namespace BuilderUI;

// Qt widgets expect LF line ends, so body texts lose their CR LF pairs here; titles are converted
// without this step.
QString Shown(std::u16string_view text) { return QtText::CoreToEditor(text); }

}  // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

// The cast is unchecked, so owner must have been a QWidget pointer when it became void*. The main
// window is held in a QPointer, which turns null when the window is destroyed; dialogs then simply
// have no parent.
QWidget* QtDialogs::Owner(void* owner) const {
  return owner != nullptr ? static_cast<QWidget*>(owner) : mainWindow_.data();
}

MessageAnswer QtDialogs::ShowMessage(const MessageRequest& request) {
  QMessageBox box(mainWindow_.data());
  box.setWindowTitle(request.Title.empty() ? QStringLiteral("VORN Parser Builder") : QtText::ToQString(request.Title));
  // Plain text keeps Qt from guessing rich text, so something like <Statement> in a message
  // appears literally.
  box.setTextFormat(Qt::PlainText);
  box.setText(Shown(request.Text));
  switch (request.Icon) {
    case MessageIconCritical: box.setIcon(QMessageBox::Critical); break;
    case MessageIconQuestion: box.setIcon(QMessageBox::Question); break;
    case MessageIconExclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (request.Buttons) {
    case MessageButtonsOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtonsYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtonsYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      // Escape or closing the box must mean Cancel here, not No.
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  const int result = box.exec();
  switch (result) {
    case QMessageBox::Yes: return MessageAnswerYes;
    case QMessageBox::No: return MessageAnswerNo;
    case QMessageBox::Ok: return MessageAnswerOK;
    // A box offering just Yes and No never answers Cancel, which its caller did not offer;
    // anything unexpected counts as No.
    default: return request.Buttons == MessageButtonsYesNo ? MessageAnswerNo : MessageAnswerCancel;
  }
}

void QtDialogs::Configure(QFileDialog& dialog, const FileDialogRequest& request) {
  // Qt wants this option set before the other properties, since it decides which kind of dialog
  // they apply to.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option is the negative one: the overwrite question stays on just when saving with
  // OverwritePrompt set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.Save && request.OverwritePrompt));
  const QString filter = QtText::ToQString(FileDialog::QtFilterText(request.Filter));
  // Splitting an empty string would give a list holding one empty filter, so that case gets an
  // empty list instead.
  dialog.setNameFilters(filter.isEmpty() ? QStringList() : filter.split(QStringLiteral(";;")));
  dialog.setDefaultSuffix(QtText::ToQString(FileDialog::SuffixOf(request.DefaultExt)));
  dialog.setWindowTitle(QtText::ToQString(request.Title));
  const QString file = QtText::ToQString(request.FileName);
  if (!file.isEmpty()) {
    // "/home/a/x.txt" opens "/home/a" with "x.txt" selected. For "/x.txt" the part before the
    // slash is empty, so the root is named explicitly. A bare name has slash -1: the directory
    // stays as it was and mid(0) takes the whole name.
    const int slash = file.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) dialog.setDirectory(slash == 0 ? QStringLiteral("/") : file.left(slash));
    dialog.selectFile(file.mid(slash + 1));
  }
}

std::u16string QtDialogs::ShowFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(Owner(request.Owner));
  Configure(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? std::u16string() : QtText::FromQString(files.first());
}

std::u16string QtDialogs::BrowseForFolder(void* owner, std::u16string_view title) {
  const QString folder = QFileDialog::getExistingDirectory(Owner(owner), QtText::ToQString(title), QString(),
                                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (folder.isEmpty()) return {};
  // The result ends in exactly one added slash at most: the root "/" already has its own and does
  // not become "//". An empty result means the user cancelled.
  return QtText::FromQString(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void QtDialogs::Configure(QColorDialog& dialog, std::u16string_view title, std::int32_t colour,
                          const std::array<std::int32_t, 16>& customColours) {
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  if (!title.empty()) dialog.setWindowTitle(QtText::ToQString(title));
  // Custom colours are static in QColorDialog, so they are shared by later colour dialogs too. The
  // loop stays within both the array's 16 entries and Qt's own count.
  for (int i = 0; i < 16 && i < QColorDialog::customCount(); ++i) {
    QColorDialog::setCustomColor(i, QtColor::ToQColor(customColours[static_cast<std::size_t>(i)]));
  }
  dialog.setCurrentColor(QtColor::ToQColor(colour));
}

bool QtDialogs::ChooseColor(void* owner, std::u16string_view title, std::int32_t& colour,
                            const std::array<std::int32_t, 16>& customColours) {
  QColorDialog dialog(Owner(owner));
  Configure(dialog, title, colour, customColours);
  // On cancel the caller's colour is left untouched. Changes to the custom colours are not passed
  // back in either case.
  if (dialog.exec() != QDialog::Accepted) return false;
  colour = QtColor::FromQColor(dialog.selectedColor());
  return true;
}

void QtDialogs::ShowErrorWindow(std::u16string_view description, std::u16string_view message, bool critical) {
  // Load runs for a new window and for one that was closed, but not for one still on screen, where
  // a further error just replaces the texts.
  if (!errorWindow_) {
    errorWindow_ = std::make_unique<frmError>();
    errorWindow_->Load();
  } else if (!errorWindow_->isVisible()) {
    errorWindow_->Load();
  }
  errorWindow_->SetErrorDescription(Shown(description));
  errorWindow_->SetMessage(Shown(message));
  errorWindow_->SetCritical(critical);
  errorWindow_->show();
  errorWindow_->raise();
}

frmError* QtDialogs::ErrorWindow() const { return errorWindow_.get(); }

void QtDialogs::YieldOnce() { QCoreApplication::processEvents(); }

ScreenSize QtDialogs::Screen() const {
  ScreenSize size;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size.Width = screen->geometry().width();
    size.Height = screen->geometry().height();
  }
  // Without a primary screen, the size keeps the values ScreenSize starts with.
  return size;
}

namespace QtShell {

void RunDesktopTool(const std::u16string& program, const std::vector<std::u16string>& arguments) {
  const QString path = QStandardPaths::findExecutable(QtText::ToQString(program));
  if (path.isEmpty()) return;
  QStringList list;
  for (const std::u16string& argument : arguments) list << QtText::ToQString(argument);
  // The arguments travel as a list, so blanks in them need no quoting. The tool outlives this
  // program, and a failed start is not reported.
  QProcess::startDetached(path, list);
}

void Install(QtDialogs& dialogs) {
  BuilderUI::SetDialogs(&dialogs);
  // Static because ProgramSettings gets its address and the aboutToQuit handler uses it long after
  // this function returns.
  static QtSettingsStore store;
  ProgramSettings::SetStore(&store);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  ErrorReporter::SetFolders({}, QtText::FromQString(data));
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { store.Sync(); });
  AssociateFileType::SetToolRunner(RunDesktopTool);
  Hooks::SetInternalErrorHook([](const std::u16string& module, const std::u16string& procedure, bool critical,
                                 const std::u16string& message) {
    BuilderUI::HandleError(module, procedure, critical, message);
  });
}

}  // namespace QtShell
