#pragma once
// What the shell asks of the person at the screen, in two small interfaces:
//
//   ShellWindows  the program's windows: the main window's enabling, caption,
//                 status line, cursor and recent-files menu, the grammar
//                 editor's text, and the tool windows by name. The main window
//                 implements it (frmMDIMain side).
//   ShellDialogs  questions and choices: message boxes, the file, folder and
//                 colour dialogs, the error window, one turn of the message
//                 loop and the screen size. shell/qt/QtDialogs implements it.
//
// The shell holds one of each (BuilderUI::SetWindows, BuilderUI::SetDialogs;
// the program sets both at start-up, tests set fakes). Until one is set the
// shell uses a quiet stand-in: windows that are never loaded, an editor that
// only keeps its text, dialogs that answer Cancel and give "".
//
// Window names are the windows' objectNames ("frmMDIMain", "frmGrammar",
// "frmLog", ...). Texts are UTF-16 with CR LF line ends, both ways. An owner
// is an opaque window pointer (the Qt side's QWidget*); nullptr stands for
// the main window.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BuilderUI {

// --- Windows ------------------------------------------------------------------

class ShellWindows {
 public:
  virtual ~ShellWindows() = default;

  // frmMDIMain.RefreshControls: menus, toolbars, Continue, timer, editor lock,
  // footer, all from BuilderUI's state.
  virtual void RefreshMainControls() = 0;
  // The objectNames of every loaded window, the main and grammar windows
  // included. BuilderUI::IsFormLoaded compares them without regard to case.
  virtual std::vector<std::u16string> LoadedWindowNames() const = 0;
  // RefreshControls of the loaded window of that name; nothing when it is
  // not loaded.
  virtual void RefreshWindow(std::u16string_view name) = 0;
  // The command layer's showing operation of a tool window: load it when
  // needed, DisplayData (the state browsers at state 0), show it, and bring
  // it to the front when asked. frmLog with toFront is the build's "show the
  // log window in front". Failures stay inside.
  virtual void ShowWindow(std::u16string_view name, bool toFront) = 0;
  // Unloads the loaded window of that name (never frmMDIMain or frmGrammar).
  virtual void UnloadWindow(std::u16string_view name) = 0;

  // The wait cursor over the main window while busy.
  virtual void SetBusyCursor(bool busy) = 0;
  // The status bar's text, repainted at once.
  virtual void SetStatusText(std::u16string_view text) = 0;
  virtual void SetCaption(std::u16string_view caption) = 0;
  // menuMRU0..menuMRU4 (index 0 to 4): visibility and caption ("&1. name").
  virtual void SetRecentFileItem(std::int32_t index, bool visible, std::u16string_view caption) = 0;
  // menuFileSepMRU.
  virtual void SetRecentFilesSeparatorVisible(bool visible) = 0;

  // The whole text of frmGrammar.txtGrammar, CR LF between lines.
  virtual std::u16string GrammarText() const = 0;
  // Replaces the whole text (CR LF taken as line breaks). The editor's change
  // handler runs as for any edit.
  virtual void SetGrammarText(std::u16string_view text) = 0;

  // Closes frmAbout when it is open.
  virtual void CloseAboutWindow() = 0;
  // Ends the program after a critical error window was closed: unload the
  // main window from code (no save questions; the settings are saved) and
  // quit the event loop.
  virtual void EndProgram() = 0;
};

// --- Dialogs ------------------------------------------------------------------

enum MessageIcon : std::int32_t {
  MessageIconNone = 0,
  MessageIconCritical = 1,
  MessageIconQuestion = 2,
  MessageIconExclamation = 3,
  MessageIconInformation = 4,
};

enum MessageButtons : std::int32_t {
  MessageButtonsOK = 0,
  MessageButtonsOKCancel = 1,
  MessageButtonsYesNo = 2,
  MessageButtonsYesNoCancel = 3,
};

enum MessageAnswer : std::int32_t {
  MessageAnswerOK = 1,
  MessageAnswerCancel = 2,
  MessageAnswerYes = 6,
  MessageAnswerNo = 7,
};

// One message box. An empty title is the application's ("VORN Parser Builder").
struct MessageRequest {
  std::u16string Text;  // CR LF between lines; shown as plain text
  std::u16string Title;
  MessageIcon Icon = MessageIconNone;
  MessageButtons Buttons = MessageButtonsOK;
  bool operator==(const MessageRequest&) const = default;
};

// One open or save dialog with every option it needs: nothing carries over
// from one dialog to the next.
struct FileDialogRequest {
  bool Save = false;
  // Descriptions and patterns, alternating, "|" between them:
  // "Grammar|*.grm|Text File|*.txt;*.text". Empty: no file types.
  std::u16string Filter = u"All Files|*.*";
  std::u16string DefaultExt;  // with or without the leading "."; "" none
  std::u16string FileName;    // name or path shown when the dialog opens
  std::u16string Title;       // "" the dialog's own title
  bool OverwritePrompt = false;
  void* Owner = nullptr;  // nullptr: the main window
  bool operator==(const FileDialogRequest&) const = default;
};

struct ScreenSize {
  std::int32_t Width = 1024;  // pixels
  std::int32_t Height = 768;
};

class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;

  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // The chosen file's full path, as the dialog gives it (never trimmed), or
  // "" when cancelled.
  virtual std::u16string ShowFileDialog(const FileDialogRequest& request) = 0;
  // The chosen folder with one "/" at its end, or "" when cancelled.
  virtual std::u16string BrowseForFolder(void* owner, std::u16string_view title) = 0;
  // The colour dialog opened on colour (r + 256 g + 65536 b) with the 16
  // custom colours; "" title keeps the dialog's own. True on OK, colour then
  // holds the choice; False leaves it unchanged.
  virtual bool ChooseColor(void* owner, std::u16string_view title, std::int32_t& colour,
                           const std::array<std::int32_t, 16>& customColours) = 0;
  // frmError, shown without waiting; a second call reuses the open window
  // and replaces its texts and critical flag.
  virtual void ShowErrorWindow(std::u16string_view description, std::u16string_view message, bool critical) = 0;
  // One turn of the message loop, so that a status text shows.
  virtual void YieldOnce() = 0;
  virtual ScreenSize Screen() const = 0;
};

}  // namespace BuilderUI
