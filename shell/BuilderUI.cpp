// BuilderUI's module state, the stand-ins for windows and dialogs, and build
// control: the busy state, the status line, the window refreshes and the
// Continue button.

#include "shell/BuilderUI.h"

#include <memory>

#include "compiler/BuildChain.h"
#include "compiler/Builder.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "shell/ProgramSettings.h"

namespace BuilderUI {

namespace {

// Windows that are never loaded; the editor only keeps its text.
class QuietWindows : public ShellWindows {
 public:
  void RefreshMainControls() override {}
  std::vector<std::u16string> LoadedWindowNames() const override { return {}; }
  void RefreshWindow(std::u16string_view) override {}
  void ShowWindow(std::u16string_view, bool) override {}
  void UnloadWindow(std::u16string_view) override {}
  void SetBusyCursor(bool) override {}
  void SetStatusText(std::u16string_view) override {}
  void SetCaption(std::u16string_view) override {}
  void SetRecentFileItem(std::int32_t, bool, std::u16string_view) override {}
  void SetRecentFilesSeparatorVisible(bool) override {}
  std::u16string GrammarText() const override { return text_; }
  void SetGrammarText(std::u16string_view text) override { text_ = text; }
  void CloseAboutWindow() override {}
  void EndProgram() override {}

 private:
  // Kept so that GrammarText gives back what SetGrammarText last stored, and a build has its input
  // without an editor.
  std::u16string text_;
};

// Every question cancelled, every dialog cancelled.
class QuietDialogs : public ShellDialogs {
 public:
  // A message with only an OK button has nothing to cancel, so it gets OK.
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    return request.Buttons == MessageButtonsOK ? MessageAnswerOK : MessageAnswerCancel;
  }
  std::u16string ShowFileDialog(const FileDialogRequest&) override { return {}; }
  std::u16string BrowseForFolder(void*, std::u16string_view) override { return {}; }
  bool ChooseColor(void*, std::u16string_view, std::int32_t&, const std::array<std::int32_t, 16>&) override {
    return false;
  }
  void ShowErrorWindow(std::u16string_view, std::u16string_view, bool) override {}
  void YieldOnce() override {}
  ScreenSize Screen() const override { return {}; }
};

struct Module {
  UIState state;
  QuietWindows quietWindows;
  QuietDialogs quietDialogs;
  ShellWindows* windows = nullptr;
  ShellDialogs* dialogs = nullptr;
  BuildStepRunner runner;
};

Module& M() {
  static Module module;
  return module;
}

// The compiler's own steps.
void RunCompilerStep(BuildStepKind step, std::u16string_view grammarText) {
  switch (step) {
    case BuildStepAnalysis: Builder::AnalysisStep(grammarText); break;
    case BuildStepLALR: Builder::LALRStep(); break;
    case BuildStepDFA: Builder::DFAStep(); break;
  }
}

// A set runner takes over all three steps. Neither path returns a result: FinishStep judges the
// step by Builder::LogOutcome.
void RunStep(BuildStepKind step, std::u16string_view grammarText) {
  if (M().runner) {
    M().runner(step, grammarText);
  } else {
    RunCompilerStep(step, grammarText);
  }
}

// The tool windows RefreshAllWindows asks, in order.
constexpr const char16_t* kRefreshedWindows[] = {
    u"frmRules", u"frmSets", u"frmParameters", u"frmSymbols", u"frmDFAStateBrowser",
    u"frmLALRStateBrowser", u"frmLog", u"frmTestGrammar", u"frmTestGrammarOptions",
};

// The tool windows RedisplayOpenWindows shows again, in order, and whether
// each comes to the front.
struct Redisplayed {
  const char16_t* name;
  bool toFront;
};
constexpr Redisplayed kRedisplayedWindows[] = {
    {u"frmSymbols", false}, {u"frmParameters", false}, {u"frmSets", false},
    {u"frmRules", false}, {u"frmDFAStateBrowser", false}, {u"frmLALRStateBrowser", false},
    {u"frmLog", false}, {u"frmTestGrammar", true}, {u"frmSkeletonProgram", false},
};

}  // namespace

UIState& State() { return M().state; }

// The fields are assigned directly, so no window is called on the way. The busy count goes back
// with the rest of the state.
void ResetModule() {
  Module& m = M();
  m.state = UIState();
  m.quietWindows = QuietWindows();
  m.windows = nullptr;
  m.dialogs = nullptr;
  m.runner = nullptr;
}

void SetWindows(ShellWindows* windows) { M().windows = windows; }
void SetDialogs(ShellDialogs* dialogs) { M().dialogs = dialogs; }
// The choice is made anew at each call. An object given to SetWindows must live until another is
// set or ResetModule runs.
ShellWindows& Windows() { return M().windows != nullptr ? *M().windows : M().quietWindows; }
ShellDialogs& Dialogs() { return M().dialogs != nullptr ? *M().dialogs : M().quietDialogs; }

void SetBuildStepRunner(BuildStepRunner runner) { M().runner = std::move(runner); }

// The state is stored before the refresh, so a window that reads it while refreshing sees the new
// value.
void SetBuildState(std::int32_t state) {
  State().BuildState = state;
  RefreshAllWindows();
}

bool TablesAvailable() {
  const std::int32_t s = State().BuildState;
  return s == BuildStateTablesComputed || s == BuildStateComplete || s == BuildStateCGTLoaded;
}

// Calls nest, and only the outermost pair reaches the windows. With two SetBusy(true) calls the
// count goes 0, 1, 2 and the cursor is set at 1; two SetBusy(false) calls bring it to 1, then 0,
// where the cursor is cleared.
void SetBusy(bool busy) {
  std::int16_t& count = State().BusyCount;
  if (busy) {
    // The count stops at 32767 instead of wrapping to a negative value, which IsBusy would take
    // for idle.
    if (count < INT16_MAX) ++count;
    if (count == 1) {
      RefreshAllWindows();
      Windows().SetBusyCursor(true);
    }
    return;
  }
  --count;
  // A release too many gives -1, which is put back to 0 so that the next SetBusy(true) counts as
  // the outermost again.
  if (count <= 0) {
    count = 0;
    Windows().SetBusyCursor(false);
    RefreshAllWindows();
  }
}

bool IsBusy() { return State().BusyCount > 0; }

// "Saved" with "a.grm" shows "Saved a.grm"; an empty extra adds no blank. The joined text is also
// kept in the state.
void SetStatusMessage(std::u16string_view text, std::u16string_view extra) {
  std::u16string shown(text);
  if (!extra.empty()) {
    shown += u' ';
    shown += extra;
  }
  State().StatusMessage = shown;
  Windows().SetStatusText(shown);
}

void RefreshAllWindows() {
  ShellWindows& windows = Windows();
  windows.RefreshMainControls();
  for (const char16_t* name : kRefreshedWindows) {
    // Asked just before each refresh, so a window that an earlier refresh closed is skipped.
    if (IsFormLoaded(name)) windows.RefreshWindow(name);
  }
}

void RedisplayOpenWindows() {
  // A failure ends the redisplay silently.
  try {
    ShellWindows& windows = Windows();
    for (const Redisplayed& w : kRedisplayedWindows) {
      if (IsFormLoaded(w.name)) windows.ShowWindow(w.name, w.toFront);
    }
  } catch (...) {
  }
}

// Names are compared without regard to case.
bool IsFormLoaded(std::u16string_view name) {
  const std::u16string wanted = Text::Upper(name);
  for (const std::u16string& loaded : Windows().LoadedWindowNames()) {
    if (Text::Upper(loaded) == wanted) return true;
  }
  return false;
}

bool GrammarEditorLocked() {
  const std::int32_t s = State().BuildState;
  if (IsBusy()) return true;
  if (s == BuildStateNone || s == BuildStateGrammarWorking || s == BuildStateLALRWorking ||
      s == BuildStateDFAWorking || s == BuildStateCGTLoaded) {
    return true;
  }
  // Any state outside 1 to 13 allows no editing either.
  if (s < BuildStateNone || s > BuildStateImport) return true;
  // In the remaining ready, error and finished states the current file decides: compiled tables
  // have no grammar text to edit.
  return FileKind(State().CurrentFileName) == FileKindCompiledTables;
}

}  // namespace BuilderUI

namespace BuilderFrontEnd {

namespace {

using namespace BuilderUI;

// The state after a step: the error state, or the next ready state. The log
// window comes forward on errors or warnings.
std::int32_t FinishStep(std::int32_t errorState, std::int32_t nextState) {
  // Warnings alone do not stop the build: the state moves on to nextState, but the log window
  // still comes forward.
  const Builder::BuildOutcome outcome = Builder::LogOutcome();
  const std::int32_t state = outcome == Builder::BuildOutcomeErrors ? errorState : nextState;
  SetBuildState(state);
  if (outcome != Builder::BuildOutcomeClean) Windows().ShowWindow(u"frmLog", true);
  return state;
}

// Does one step per call. From BuildStateGrammarReady a call without errors ends in
// BuildStateLALRReady, and the next call runs the LALR step. The state is copied first because
// SetBuildState changes it on the way.
void NextAction() {
  const std::int32_t state = State().BuildState;
  switch (state) {
    case BuildStateGrammarReady:
      BuilderUI::Reset();
      // The working state is set before the step runs; it refreshes the windows and makes
      // GrammarEditorLocked true.
      SetBuildState(BuildStateGrammarWorking);
      RunStep(BuildStepAnalysis, Windows().GrammarText());
      FinishStep(BuildStateGrammarError, BuildStateLALRReady);
      break;
    case BuildStateLALRReady:
      SetBuildState(BuildStateLALRWorking);
      RunStep(BuildStepLALR, {});
      FinishStep(BuildStateLALRError, BuildStateDFAReady);
      break;
    case BuildStateDFAReady:
      SetBuildState(BuildStateDFAWorking);
      RunStep(BuildStepDFA, {});
      // The line is added before FinishStep, whose refresh then finds it in the log. With warnings
      // it is left out, though the tables still count as computed.
      if (Builder::LogOutcome() == Builder::BuildOutcomeClean) {
        Builder::BuildLog().AddMember(std::int32_t{ReportSectionSystem}, std::int32_t{ReportClassComplete},
                                      u"The grammar was successfully analyzed and tables were created.");
      }
      if (FinishStep(BuildStateDFAError, BuildStateTablesComputed) == BuildStateTablesComputed) {
        State().TablesUnsaved = true;
      }
      break;
    case BuildStateTablesComputed: {
      BusyScope inner;
      // When saving returns false the state stays BuildStateTablesComputed, so the same action can
      // be tried again.
      if (SaveTableData()) SetBuildState(BuildStateComplete);
      break;
    }
    default:
      break;
  }
  // Tests the state at entry, not the one reached. The status line is cleared after a build step
  // but not after saving.
  if (state == BuildStateGrammarReady || state == BuildStateLALRReady || state == BuildStateDFAReady) {
    SetStatusMessage({}, {});
  }
  RedisplayOpenWindows();
}

}  // namespace

void PerformNextAction() {
  // Declared before the guarded call, so the scope ends only after the step and the redisplay of
  // the windows are over.
  BusyScope busy;
  RunGuarded(u"BuilderFrontEnd", u"PerformNextAction", true, NextAction);
}

}  // namespace BuilderFrontEnd
