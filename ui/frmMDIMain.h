#pragma once
// The main window: an MDI area holding the grammar window and the tool
// windows, the menu bar, six toolbars, the build footer (state icon, title,
// description and the Continue button), the status bar and the progress
// timer. It is the shell's ShellWindows: the shell refreshes it, writes its
// caption, status and recent-files menu, and reads and writes the grammar
// text through it.
//
// Every command is one QAction (objectName the menu item's name) shared by
// its menu item, toolbar button and popup item, and runs through Dispatch.
// RefreshControls is the only place that enables commands (see
// ui/MainWindowState.h for the tables).

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "shell/Person.h"
#include "ui/qt/ToolWindows.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class QStatusBar;
class QTimer;
class QToolBar;
class LayoutFrame;
class frmGrammar;

class frmMDIMain : public QMainWindow, public BuilderUI::ShellWindows {
  Q_OBJECT

 public:
  explicit frmMDIMain(QWidget* parent = nullptr);
  ~frmMDIMain() override;

  // The load: state 0, settings, place and size, editor font, the default
  // grammar (state 1), the grammar window, the tip of the day.
  void InitializeWindow();
  void RefreshControls();
  void UpdateStateDescription();

  // Runs a command unless the shell is busy; a failure escaping it is
  // reported with the window's module name and the command's name.
  void Dispatch(const char16_t* procedure, const std::function<void()>& command);

  // The action of a command by objectName ("menuFileOpen", "next"), or
  // nullptr.
  QAction* Action(const QString& name) const;
  frmGrammar* GrammarWindow() const { return grammar_; }
  QMdiSubWindow* GrammarSubWindow() const { return grammarSub_; }
  QMdiArea* MdiArea() const { return mdiArea; }
  // The tool window of that name while it is loaded, else nullptr.
  QWidget* ToolWindow(std::u16string_view name) const;
  // Loads (when needed), fills with state and shows a tool window.
  void ShowToolWindow(std::u16string_view name, std::int32_t state, bool toFront);
  // Sets the editor font from the settings and refreshes the recent files.

  // --- ShellWindows
  void RefreshMainControls() override;
  std::vector<std::u16string> LoadedWindowNames() const override;
  void RefreshWindow(std::u16string_view name) override;
  void ShowWindow(std::u16string_view name, bool toFront) override;
  void UnloadWindow(std::u16string_view name) override;
  void SetBusyCursor(bool busy) override;
  void SetStatusText(std::u16string_view text) override;
  void SetCaption(std::u16string_view caption) override;
  void SetRecentFileItem(std::int32_t index, bool visible, std::u16string_view caption) override;
  void SetRecentFilesSeparatorVisible(bool visible) override;
  std::u16string GrammarText() const override;
  void SetGrammarText(std::u16string_view text) override;
  void CloseAboutWindow() override;
  void EndProgram() override;

  // What was dropped on the window: one file opens after the save
  // questions, anything else is refused with a message.
  void DataDropped(const QMimeData* data);

  // File > Exit: the save questions, then the window closes without asking
  // again.
  void FileExit();

  QMdiArea* mdiArea;
  QMenu* menuFile;
  QMenu* menuEdit;
  QMenu* menuTools;
  QMenu* menuTest;
  QMenu* menuWindow;
  QMenu* menuHelp;
  QMenu* menuExport;
  QMenu* menuHelpLink;
  QMenu* menuPopup;
  QMenu* menuPopupEdit;
  QMenu* menuPopupBasic;
  QMenu* menuPopupTree;
  QToolBar* tbFile;
  QToolBar* tbEdit;
  QToolBar* tbFormat;
  QToolBar* tbHelp;
  QToolBar* tbWindows;
  QToolBar* tbTest;
  QToolBar* tbNext;
  LayoutFrame* LayoutFooter;
  QLabel* picStateIcon;
  QLabel* lblStateTitle;
  QLabel* lblStateDescription;
  QStatusBar* sbStatusMessage;
  QLabel* lblStatusText;
  QTimer* timerUpdate;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct LoadedTool {
    ToolWindowEntry Entry;
    QMdiSubWindow* Sub = nullptr;  // nullptr for a window shown on its own
  };

  QAction* AddCommand(QMenu* menu, const char* name, const QString& caption, const char16_t* procedure,
                      std::function<void()> command, const QKeySequence& shortcut = {});
  void AddButton(QToolBar* bar, QAction* action, const char* iconKey, const QString& tip);
  void BuildMenus();
  void BuildToolbars();
  void BuildFooter();
  void SetToolbarEnabled(QToolBar* bar, bool enabled);
  void timerUpdate_Timer();
  void Unload();
  void ForgetTool(const std::u16string& name);

  std::map<QString, QAction*> actions_;
  QAction* menuMRU[5] = {};
  QAction* menuFileSepMRU = nullptr;
  frmGrammar* grammar_ = nullptr;
  QMdiSubWindow* grammarSub_ = nullptr;
  std::map<std::u16string, LoadedTool> tools_;
  bool closingByCode_ = false;
  bool unloaded_ = false;
  bool waitCursor_ = false;
};
