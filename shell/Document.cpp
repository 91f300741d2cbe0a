// The document: opening grammar texts and compiled table files, new grammars,
// the build's reset, saving the grammar and the tables, the save questions,
// the recent-files list and the caption.

#include <ctime>

#include "compiler/Builder.h"
#include "compiler/BuilderLALR.h"
#include "compiler/FAConstruction.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/CmdLine.h"
#include "shell/Dialogs.h"
#include "shell/Product.h"

namespace BuilderUI {

namespace {

constexpr const char16_t* kCompiledTablesNote[] = {
    u"!*",
    u"The Compiled Grammar Table file was successfully loaded.",
    u"",
    u"The file only contains the Symbol Table, Rule Table, LALR State",
    u"Table, DFA State Table and other related objects; not the original",
    u"grammar.",
    u"",
    u"The Defined Character Sets are blank since these are used for the",
    u"construction of the Deterministic Finite Automata (used by the",
    u"tokenizer) and not saved to the file (although it does contain",
    u"character sets created at runtime).",
    u"",
    u"In addition, the configurations normally displayed in the LALR",
    u"State Table are not present. These are created at runtime during",
    u"the construction of the parser's LALR table and are also not saved",
    u"to the file.",
    u"*!",
};

// Joins with CR LF between lines and none at the end. The address test matters when the first line
// is empty: text is then still empty at the second line, and testing text alone would lose the
// blank line.
std::u16string JoinLines(std::initializer_list<std::u16string> lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    if (!text.empty() || &line != lines.begin()) text += u"\r\n";
    text += line;
  }
  return text;
}

void ShowCritical(std::u16string_view text, std::u16string_view title = {}) {
  MessageRequest request;
  request.Text = std::u16string(text);
  request.Title = std::u16string(title);
  request.Icon = MessageIconCritical;
  request.Buttons = MessageButtonsOK;
  Dialogs().ShowMessage(request);
}

MessageAnswer AskYesNoCancel(std::u16string_view text, std::u16string_view title) {
  MessageRequest request;
  request.Text = std::u16string(text);
  request.Title = std::u16string(title);
  request.Icon = MessageIconQuestion;
  request.Buttons = MessageButtonsYesNoCancel;
  return Dialogs().ShowMessage(request);
}

// "3:07:09 PM".
std::u16string ClockText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Hours 0 and 12 both give remainder 0 and are shown as 12: 0:05:00 becomes "12:05:00 AM",
  // 15:07:09 becomes "3:07:09 PM".
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d %s", hour, local.tm_min, local.tm_sec,
                local.tm_hour < 12 ? "AM" : "PM");
  return Text::FromUtf8(buffer);
}

}  // namespace

std::u16string CompiledTablesNote() {
  std::u16string text;
  for (std::size_t i = 0; i < std::size(kCompiledTablesNote); ++i) {
    if (i > 0) text += u"\r\n";
    text += kCompiledTablesNote[i];
  }
  return text;
}

std::u16string DefaultGrammarHeader() {
  return JoinLines({u"! " + Builder::ProductName(), u"! Version " + Builder::VersionText(), u"!",
                    u"! You can automatically generate a basic grammar", u"! by selecting 'New' from the File Menu."});
}

std::int32_t FileKind(std::u16string_view path) {
  const std::u16string extension = Text::Lower(Utility::ExtensionOf(path));
  if (extension == u"cgt") return FileKindCompiledTables;
  if (extension == u"grm" || extension == u"txt" || extension == u"text") return FileKindGrammar;
  return FileKindUnsupported;
}

// A missing file is reported before anything is discarded, so the open document and its build
// stay. Once the file is found the old build is given up, and a load that then fails leaves the
// program in state 1 with the previous CurrentFileName.
bool OpenFile(std::u16string_view path) {
  const std::u16string fileName = Utility::FileNameOf(path);
  std::u16string message;
  bool loaded = false;
  std::int32_t nextState = BuildStateGrammarReady;
  if (!Utility::FileExists(path)) {
    message = u"The file '" + fileName + u"' was not found";
  } else {
    // Has to come before the load, because it discards the build and would take freshly loaded
    // tables with it. It also blanks the status line, so the "Loading" text is set after it.
    Reset();
    SetStatusMessage(u"Loading '" + fileName + u"'");
    Dialogs().YieldOnce();
    const std::int32_t kind = FileKind(path);
    if (kind == FileKindUnsupported) {
      message = u"The file type '" + Utility::ExtensionOf(path) + u"' is not supported.";
      State().GrammarModified = false;
    } else {
      if (kind == FileKindCompiledTables) {
        loaded = LoadCompiledTables(path);
        nextState = BuildStateCGTLoaded;
      } else {
        loaded = LoadGrammarDescription(path);
      }
      // Putting text into the editor can count as an edit when no busy level is held, so the flag
      // is cleared after the load and not before it.
      State().GrammarModified = false;
      if (loaded) {
        message = u"The file was successfully loaded";
        State().CurrentFileName = CmdLine::FullPath(path);
      } else {
        message = u"The file could not loaded.\r\nThe file may be damaged or invalid.";
      }
    }
  }
  if (loaded) {
    // By now CurrentFileName is the new file. The refresh that SetBuildState triggers depends on
    // that, since GrammarEditorLocked looks at the current file as well as the state.
    SetBuildState(nextState);
    AddRecentFile(State().CurrentFileName);
    RefreshRecentFilesMenu();
    UpdateCaption();
    RedisplayOpenWindows();
    RefreshAllWindows();
  } else {
    ShowCritical(message);
  }
  SetStatusMessage(message);
  return loaded;
}

bool LoadGrammarDescription(std::u16string_view fileName) {
  bool loaded = false;
  // An exception is reported by RunGuarded and leaves loaded False. A failed read returns before
  // SetGrammarText, so the editor keeps its text.
  RunGuarded(u"BuilderUI", u"LoadGrammarDescription", false, [&] {
    std::u16string text;
    if (!ReadTextFileLines(fileName, text)) return;
    Windows().SetGrammarText(text);
    loaded = true;
  });
  return loaded;
}

// Fills the shared tables first, then derives the rest from them: the editor note, the builder's
// parameters and its LR states. When loading fails, the editor and the parameters are not touched
// and an error entry goes to the build log. The action totals are reported on both paths. Setting
// the build state and the file name is left to OpenFile.
bool LoadCompiledTables(std::u16string_view fileName) {
  VORNParser& tables = ParserBase::GrammarTables();
  const bool loaded = tables.LoadCompiledGrammar(fileName);
  if (loaded) {
    Windows().SetGrammarText(CompiledTablesNote());
    for (const char16_t* name : {u"Name", u"Version", u"Author", u"About", u"Case Sensitive", u"Start Symbol"}) {
      Builder::GrammarParameters().SetValue(std::u16string(name), tables.Parameter(name));
    }
    // The note just placed in the editor is not a user's edit and must not lead to a save
    // question.
    State().GrammarModified = false;
    Builder::BuildLog().AddMember(std::int32_t{ReportSectionSystem}, std::int32_t{ReportClassSuccess},
                                  u"The compiled grammar file was succesfully loaded");
    Builder::LoadLRStatesFromTables();
    Builder::ComputePriorStates();
  } else {
    Builder::BuildLog().AddMember(std::int32_t{ReportSectionInput}, std::int32_t{ReportClassError},
                                  u"The compiled grammar file could not be loaded");
  }
  Builder::ReportActionTotals();
  return loaded;
}

bool SaveTableData() {
  bool written = false;
  RunGuarded(u"BuilderUI", u"SaveTableData", false, [&] {
    // Its own busy level: no edit may reset the tables while they are written.
    BusyScope busy;
    FileDialog::Request request;
    request.DefaultExt = u".cgt";
    request.Filter = u"Compiled Grammar Table File|*.cgt|All Files|*.*";
    request.FileName = Utility::RemoveExtension(State().CurrentFileName);
    request.Title = u"Please select a name for the file";
    request.OverwritePrompt = true;
    const std::u16string target = FileDialog::ShowSave(request);
    // This return leaves only the lambda, with written still False and TablesUnsaved unchanged.
    // QuerySaveChanges therefore treats a cancelled file dialog like a failed save.
    if (target.empty()) {
      SetStatusMessage(u"File save was canceled");
      return;
    }
    SetStatusMessage(u"Saving the Compiled Grammar Tables file...");
    if (ParserBase::GrammarTables().SaveTables(target)) {
      SetStatusMessage(u"The Compiled Grammar Tables file was successfully created");
      // Cleared only after a successful write, so a failed one is asked about again.
      State().TablesUnsaved = false;
      written = true;
      return;
    }
    SetStatusMessage(u"There was an error saving the file. The tables were not saved");
    ShowCritical(u"There was an error saving the file. The parse tables are NOT saved", u"Error Saving File");
  });
  return written;
}

// The order matters. The text goes in first because that can raise GrammarModified, which is
// cleared afterwards; UpdateCaption then reads the cleared name and flag.
void NewGrammarText(std::u16string_view text) {
  Windows().SetGrammarText(text.empty() ? DefaultGrammarHeader() : std::u16string(text));
  State().CurrentFileName.clear();
  State().TestFileName.clear();
  SetStatusMessage({}, {});
  State().GrammarModified = false;
  UpdateCaption();
  // Runs after CurrentFileName is cleared, so that its window refresh no longer sees a compiled
  // table file, which would keep the editor read-only.
  Reset();
}

// Empties the LR, FA and builder data before the state changes, so windows refreshed by
// SetBuildState do not show the old build under state 1. An exception on the way is reported as
// critical, which means that closing the error window ends the program.
void Reset() {
  RunGuarded(u"BuilderUI", u"Reset", true, [] {
    LRConstruction::Clear();
    FAConstruction::ClearTables();
    Builder::Clear();
    // The tables are gone with the build, so there is nothing left to ask about.
    State().TablesUnsaved = false;
    SetStatusMessage({}, {});
    SetBuildState(BuildStateGrammarReady);
    RedisplayOpenWindows();
    RefreshAllWindows();
  });
}

// Asks about the grammar and the tables separately, each only when its flag is set. One Cancel or
// unsuccessful save fixes the result at False; a later answer cannot turn it back to True.
bool QuerySaveChanges() {
  bool result = true;
  if (State().GrammarModified) {
    switch (AskYesNoCancel(u"The grammar has changed since you last saved it.\r\n\r\nDo you want to save your changes?",
                           u"Save Your Changes")) {
      case MessageAnswerCancel: result = false; break;
      case MessageAnswerYes:
        // A save that was cancelled or failed keeps the document: as Cancel.
        if (!BuilderFrontEnd::SaveGrammar(false)) result = false;
        break;
      // "No" lets the caller go on and leaves the flag set; it is cleared when OpenFile or
      // NewGrammarText replaces the document.
      default: break;
    }
  }
  if (State().TablesUnsaved) {
    switch (AskYesNoCancel(u"You haven't saved the parse tables for your grammar.\r\n\r\nDo you want to save them?",
                           u"Save the Parse Tables")) {
      case MessageAnswerCancel: result = false; break;
      case MessageAnswerYes:
        if (!SaveTableData()) result = false;
        break;
      default: break;
    }
  }
  return result;
}

void AddRecentFile(std::u16string_view path) {
  // Entries are compared as full paths, exactly and with regard to case, so "/g/a.grm" and
  // "/g/A.grm" are two entries. Being a copy, full survives the shift below even if path refers to
  // one of the entries.
  const std::u16string full = CmdLine::FullPath(path);
  auto& files = State().RecentFiles;
  std::int32_t found = -1;
  for (std::int32_t i = 0; i < kRecentFileCount; ++i) {
    if (files[i] == full) found = i;
  }
  const std::int32_t last = found >= 0 ? found : kRecentFileCount - 1;
  // Moves entries down from the end, so none is overwritten before it is copied. With A B C D E,
  // adding C starts at 2 and gives C A B D E; adding F starts at 4 and gives F A B C D, dropping
  // E.
  for (std::int32_t i = last; i > 0; --i) files[i] = files[i - 1];
  files[0] = full;
}

std::u16string RecentFileCaption(std::int32_t index) {
  if (index < 0 || index >= kRecentFileCount || State().RecentFiles[index].empty()) return {};
  std::u16string name;
  for (char16_t c : Utility::FileNameOf(State().RecentFiles[index])) {
    // A single "&" in a menu text marks the shortcut key and is not shown. Entry 1 with the name
    // "a&b.grm" becomes "&2. a&&b.grm", where "2" is the shortcut.
    if (c == u'&') name += u'&';
    name += c;
  }
  return u"&" + Text::FromInt(index + 1) + u". " + name;
}

// Unused entries are sent too, so that items from an earlier, longer list disappear. The separator
// shows when at least one entry is used.
void RefreshRecentFilesMenu() {
  bool any = false;
  for (std::int32_t i = 0; i < kRecentFileCount; ++i) {
    const bool used = !State().RecentFiles[i].empty();
    any = any || used;
    Windows().SetRecentFileItem(i, used, RecentFileCaption(i));
  }
  Windows().SetRecentFilesSeparatorVisible(any);
}

// Changes the list only; the menu follows at the next RefreshRecentFilesMenu.
void ClearRecentFiles() {
  for (std::u16string& file : State().RecentFiles) file.clear();
}

std::u16string CaptionText() {
  const UIState& s = State();
  std::u16string caption = Builder::ProductName() + u" - ";
  caption += s.CurrentFileName.empty() ? std::u16string(u"(Untitled)") : Utility::FileNameOf(s.CurrentFileName);
  if (s.GrammarModified) caption += u" (Modified)";
  return caption;
}

// The caption is worked out from State() at the moment of the call, so code that changes
// CurrentFileName or GrammarModified has to call this afterwards.
void UpdateCaption() { Windows().SetCaption(CaptionText()); }

void UnloadChildForms() {
  for (const std::u16string& name : Windows().LoadedWindowNames()) {
    // The lower-case copy serves the comparison only; the window is unloaded under the name as it
    // was listed.
    const std::u16string lower = Text::Lower(name);
    if (lower == u"frmmdimain" || lower == u"frmgrammar") continue;
    Windows().UnloadWindow(name);
  }
}

}  // namespace BuilderUI

namespace BuilderFrontEnd {

bool SaveGrammar(bool saveAs) {
  using namespace BuilderUI;
  bool saved = false;
  // Held from before the file dialog until the return, so editor changes are ignored meanwhile and
  // the text written is the text later marked as unmodified.
  BusyScope busy;
  const bool completed = RunGuarded(u"BuilderFrontEnd", u"SaveGrammar", false, [&] {
    std::u16string target;
    // An untitled grammar has no path to write to, so a plain Save asks for a name just as Save As
    // does.
    if (!State().CurrentFileName.empty() && !saveAs) {
      target = State().CurrentFileName;
    } else {
      FileDialog::Request request;
      request.DefaultExt = u".grm";
      request.FileName = State().CurrentFileName;
      request.Filter = u"Grammar|*.grm|Text File|*.txt";
      request.Title = u"Save Grammar";
      request.OverwritePrompt = true;
      target = FileDialog::ShowSave(request);
    }
    if (!target.empty()) {
      TextStream stream;
      if (stream.OpenFile(target, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) {
        stream.WriteText(Windows().GrammarText());
        // The save counts only once closing succeeds. CurrentFileName changes after that, so a
        // failed Save As keeps the old name.
        if (stream.CloseFile()) {
          State().CurrentFileName = CmdLine::FullPath(target);
          saved = true;
        }
      }
      // Sits inside the test for a target: a cancelled dialog gets no error box, just the status
      // text below.
      if (!saved) ShowCritical(stream.ErrorText(), u"Error Saving File");
    }
    if (saved) {
      AddRecentFile(State().CurrentFileName);
      RefreshRecentFilesMenu();
      SetStatusMessage(u"The file was saved at " + ClockText());
      // Cleared on success alone; after a failure the caption still says "(Modified)" and
      // QuerySaveChanges asks again.
      State().GrammarModified = false;
    } else {
      SetStatusMessage(u"The file was NOT saved.");
    }
    UpdateCaption();
  });
  if (!completed) SetStatusMessage(u"There was a problem during save. The file was NOT saved.");
  // An exception after the file was closed, for instance while the menu is refreshed, leaves saved
  // True, so completed is tested as well.
  return saved && completed;
}

}  // namespace BuilderFrontEnd
