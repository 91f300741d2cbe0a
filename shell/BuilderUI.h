#pragma once
// BuilderUI: the shell's module state and its operations: the build state
// machine, the busy state and status line, the document (open, new, reset,
// save questions, recent files, caption), the error reporter and the
// settings. Everything here is core code; what it needs of windows and
// dialogs goes through the two interfaces of shell/Person.h.
//
// How the main window uses it (frmMDIMain, frmGrammar, the command layer):
//   start-up    after the QApplication: a QtDialogs object and
//               QtShell::Install(dialogs) (shell/qt/QtDialogs.h: dialogs, INI
//               settings, error-log folder, internal-error hook), then
//               SetWindows(&main), dialogs.SetMainWindow(&main); at load:
//               State().BuildState = 0, LoadSettings(), place the window,
//               NewGrammarText(u""). After showing it: CmdLine::ParseCommandLine
//               (the arguments after the program's name), OpenFile of
//               CmdLine::Argument(1, true, u"") inside a BusyScope when there
//               is one, then AssociateFileType::RegisterProgramFileTypes with
//               the program's full path.
//   Continue    BuilderFrontEnd::PerformNextAction().
//   RefreshControls reads State().BuildState, IsBusy(), State().TestRunning,
//               State().TestWindowLoaded, GrammarEditorLocked(); the footer
//               texts are the main window's own.
//   editor change   ignored while IsBusy(); otherwise when the state is neither
//               0 nor 1 the command layer's ResetBuild (BusyScope + Reset());
//               then when !GrammarModified: GrammarModified = true,
//               UpdateCaption().
//   File > Save / Save As   BuilderFrontEnd::SaveGrammar(false / true).
//   File > Open     QuerySaveChanges(), a FileDialog, OpenFile(path).
//   Tools > Save the Tables   SaveTableData().
//   close / Exit    refused while IsBusy(); QuerySaveChanges(); on unload
//               SaveSettings(), UnloadChildForms().
//   recent item i   the File > Open command with State().RecentFiles[i].
//   failures    HandleError(module, procedure, critical, message) or
//               RunGuarded(...) around a handler.
//
// Build states (State().BuildState), set only through SetBuildState:
//   0 None  1 GrammarReady  2 GrammarWorking  3 GrammarError  4 LALRReady
//   5 LALRWorking  6 LALRError  7 DFAReady  8 DFAWorking  9 DFAError
//   10 TablesComputed  11 Complete  12 CGTLoaded  13 Import
// The tables are usable in 10, 11 and 12 (TablesAvailable). Continue works
// in 1, 4, 7 and 10.
//
// Paths use "/". Texts are UTF-16 with CR LF line ends. Numbers of windows and
// entries are 0-based.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Person.h"

enum BuildState : std::int32_t {
  BuildStateNone = 0,
  BuildStateGrammarReady = 1,
  BuildStateGrammarWorking = 2,
  BuildStateGrammarError = 3,
  BuildStateLALRReady = 4,
  BuildStateLALRWorking = 5,
  BuildStateLALRError = 6,
  BuildStateDFAReady = 7,
  BuildStateDFAWorking = 8,
  BuildStateDFAError = 9,
  BuildStateTablesComputed = 10,
  BuildStateComplete = 11,
  BuildStateCGTLoaded = 12,
  BuildStateImport = 13,
};

// Kinds of file by the extension of the file name (BuilderUI::FileKind).
enum FileKindValue : std::int32_t {
  FileKindCompiledTables = 1,  // "cgt"
  FileKindGrammar = 2,         // "grm", "txt", "text"
  FileKindUnsupported = 3,
};

namespace BuilderUI {

constexpr std::int32_t kRecentFileCount = 5;

struct UIState {
  // --- Build, busy and status
  std::int32_t BuildState = BuildStateNone;
  std::int16_t BusyCount = 0;   // never below 0
  std::u16string StatusMessage;  // the last text of the status bar

  // --- Document
  std::u16string CurrentFileName;  // full path; "" untitled
  bool GrammarModified = false;
  bool TablesUnsaved = false;
  std::u16string PendingGrammarText;  // left by the wizard or the import; "" on Cancel
  std::array<std::u16string, kRecentFileCount> RecentFiles;  // newest first; "" free
  std::u16string TestFileName;

  // --- Test window (set by the test window and its driver)
  bool TestWindowLoaded = false;
  bool TestRunning = false;

  // --- Error reporter
  bool StartError = false;       // critical flag of the reports; see HandleError
  bool ErrorWindowCritical = false;  // the open error window ends the program when closed
  std::u16string LastErrorLog;   // full path of the last error log written; "" none
  std::u16string LastRecoveryFile;  // full path of the last grammar recovery file; "" none

  // --- Start-up
  std::vector<std::u16string> FontNames;

  // --- Settings (LoadSettings / SaveSettings); zero, False, "" until loaded
  bool ShowTips = false;
  std::int16_t WindowWidth = 0;  // pixels
  std::int16_t WindowHeight = 0;
  std::int16_t WindowLeft = 0;
  std::int16_t WindowTop = 0;
  std::u16string EditorFontName;
  std::int16_t EditorFontSize = 0;
  bool EditorFontBold = false;
  std::int16_t EditorIndent = 0;
  std::u16string TestFontName;
  std::int16_t TestFontSize = 0;
  bool TestFontBold = false;
  std::u16string TestSaveFolder;
  std::u16string TestLoadFolder;
  std::u16string TestLoadPattern;
  std::u16string TablesFontName;
  std::int16_t TablesFontSize = 0;
  bool TablesFontBold = false;
  std::u16string PageFontName;
  std::int16_t PageFontSize = 0;
  bool PageFontBold = false;
  std::u16string PageScale;  // "in" or "cm"
  float PageMarginLeft = 0;
  float PageMarginRight = 0;
  float PageMarginTop = 0;
  float PageMarginBottom = 0;
  bool PageLineNumbers = false;
  std::u16string TemplateSaveFolder;
};

UIState& State();
// The fresh state of program start (for tests): also forgets the windows,
// the dialogs and a build runner that were set. (Reset is the build's reset.)
void ResetModule();

// --- The person at the screen (shell/Person.h) ---------------------------------
// Not owned; nullptr restores the quiet stand-in.
void SetWindows(ShellWindows* windows);
void SetDialogs(ShellDialogs* dialogs);
ShellWindows& Windows();
ShellDialogs& Dialogs();

// --- Build control ---------------------------------------------------------------

// Stores the state, then RefreshAllWindows.
void SetBuildState(std::int32_t state);
// State 10, 11 or 12.
bool TablesAvailable();
// Enters (True) or leaves (False) one busy level. The first level refreshes
// every window, then shows the wait cursor; leaving the last restores the
// cursor, then refreshes. Leaving more often than entered stays at 0.
void SetBusy(bool busy);
bool IsBusy();
// Takes one busy level for its lifetime, so a failure cannot leave the
// program busy.
class BusyScope {
 public:
  BusyScope() { SetBusy(true); }
  ~BusyScope() { SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};
// Shows text, or text + " " + extra when extra is not empty; keeps it in
// StatusMessage. Two empty texts clear the status bar.
void SetStatusMessage(std::u16string_view text, std::u16string_view extra = {});
// RefreshControls of the main window, then of each loaded tool window.
void RefreshAllWindows();
// The showing operation of each loaded tool window, so each reloads its data.
void RedisplayOpenWindows();
// A loaded window has that name, without regard to case.
bool IsFormLoaded(std::u16string_view name);
// The editor is read-only: busy, in states 0, 2, 5, 8 and 12, or while the
// current file is a compiled table file.
bool GrammarEditorLocked();

// The three build steps that Continue runs in states 1, 4 and 7. Tests put a
// scripted runner in place (it writes the build log as a real step would);
// an empty function restores the compiler's steps.
enum BuildStepKind : std::int32_t {
  BuildStepAnalysis = 1,  // the grammar text is given
  BuildStepLALR = 2,
  BuildStepDFA = 3,
};
using BuildStepRunner = std::function<void(BuildStepKind step, std::u16string_view grammarText)>;
void SetBuildStepRunner(BuildStepRunner runner);

// --- Document lifecycle ------------------------------------------------------------

// By the extension of the file name itself (see FileKindValue); ".GRM" is a
// grammar, "/my.dir/grammar" has none (3).
std::int32_t FileKind(std::u16string_view path);
// Replaces the document without asking (callers ask QuerySaveChanges first).
// True when loaded; problems go to a message box and the status line.
bool OpenFile(std::u16string_view path);
// Reads a grammar text file into the editor; False when it cannot be read.
bool LoadGrammarDescription(std::u16string_view fileName);
// Loads a compiled table file into ParserBase::GrammarTables() and puts the
// 17-line note into the editor; False (logged) when it cannot be loaded.
bool LoadCompiledTables(std::u16string_view fileName);
// The 17-line note of a loaded table file, and the 5-line default header.
std::u16string CompiledTablesNote();
std::u16string DefaultGrammarHeader();
// Asks for a file name and writes the tables; True when written. Keeps the
// build state.
bool SaveTableData();
// A new untitled grammar with text, or the default header when text is "".
void NewGrammarText(std::u16string_view text);
// Discards the build and returns to state 1; the text, the file name and the
// modified flag stay.
void Reset();
// The save questions before the document is replaced or the program ends:
// False when the user cancelled, or a save after "Yes" did not succeed.
bool QuerySaveChanges();
void AddRecentFile(std::u16string_view path);
void RefreshRecentFilesMenu();
void ClearRecentFiles();
// The caption of recent-files item index ("&2. grammar.grm", "&" of the name
// doubled); "" for an empty entry.
std::u16string RecentFileCaption(std::int32_t index);
// "VORN Parser Builder - name (Modified)".
std::u16string CaptionText();
void UpdateCaption();
// Unloads every loaded window but frmMDIMain and frmGrammar.
void UnloadChildForms();

// --- Error reporter ------------------------------------------------------------------

// The failure being handled, when a handler caught one (an exception); all 0
// and empty when a caller reports a problem of its own.
struct Failure {
  std::int32_t Number = 0;
  std::u16string Description;
  std::u16string Source;
  std::int32_t SystemError = 0;
};
// Writes an error log, saves an unsaved grammar on a critical report, closes
// the about window and shows the error window without waiting. Never fails.
void HandleError(std::u16string_view module, std::u16string_view procedure, bool critical,
                 std::u16string_view message, const Failure& failure = {});
// Runs work; an exception escaping it is reported through HandleError with
// module, procedure and critical, and gives False.
bool RunGuarded(std::u16string_view module, std::u16string_view procedure, bool critical,
                const std::function<void()>& work);
// The error window's Close button: ends the program (Windows().EndProgram())
// when the window holds a critical report.
void ErrorWindowClosed();

// --- Settings --------------------------------------------------------------------------

// Every setting from the settings store (shell/ProgramSettings.h) into State().
void LoadSettings();
// Every setting from State() into the store.
void SaveSettings();

}  // namespace BuilderUI

namespace BuilderFrontEnd {

// The Continue button: the next build step for states 1, 4, 7 and 10.
void PerformNextAction();
// File > Save (false) and Save As (true). True when the file was written.
bool SaveGrammar(bool saveAs);

}  // namespace BuilderFrontEnd
