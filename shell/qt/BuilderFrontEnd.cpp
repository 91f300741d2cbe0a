/*
 * Carries out the program's commands, mostly by handing them to the module that does the work. A
 * single FrontEndState remembers the main window, the test window and its editor; the windows are
 * registered through SetMainWindow and SetTestEditor, and the commands look them up when they run.
 * Edit commands ask ActiveRichText for their target on each call and then use the RichText
 * functions, which the keyboard shortcuts share. Modal dialogs are given DialogOwner as their
 * parent.
 */
#include "shell/qt/BuilderFrontEnd.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "engine/Hooks.h"
#include "engine/Utility.h"
#include "export/ExportCommands.h"
#include "export/frmExportText.h"
#include "export/frmWebpageWizard.h"
#include "shell/Dialogs.h"
#include "shell/frmAbout.h"
#include "shell/qt/QtText.h"
#include "templates/frmSkeletonProgram.h"
#include "testing/TestCommands.h"
#include "testing/TestGrammarPaths.h"
#include "testing/frmTestFilesWizard.h"
#include "testing/frmTestGrammar.h"
#include "ui/BlockEdit.h"
#include "ui/TextSearch.h"
#include "ui/frmFind.h"
#include "ui/frmOptions.h"
#include "ui/frmPageSetup.h"
#include "ui/qt/GrammarPrinter.h"
#include "ui/frmGrammar.h"
#include "ui/frmMDIMain.h"
#include "yacc/WizardCommands.h"
#include "yacc/qt/WizardWindows.h"

namespace {

// These pointers are borrowed: nothing here deletes them or notices when a window goes away. A
// registered window therefore has to be taken out again, by registering nullptr, before it is
// destroyed.
struct FrontEndState {
  frmMDIMain* Main = nullptr;
  QWidget* TestWindow = nullptr;
  RichText* TestEditor = nullptr;
};

FrontEndState& FrontEnd() {
  // Created on first use, so it is ready no matter which command or window asks first.
  static FrontEndState state;
  return state;
}

void Status(std::u16string_view text) { BuilderUI::SetStatusMessage(text, u""); }

BuilderUI::MessageAnswer Message(std::u16string_view text, BuilderUI::MessageIcon icon,
                                 BuilderUI::MessageButtons buttons = BuilderUI::MessageButtonsOK,
                                 std::u16string_view title = {}) {
  BuilderUI::MessageRequest request;
  request.Text = text;
  request.Title = title;
  request.Icon = icon;
  request.Buttons = buttons;
  return BuilderUI::Dialogs().ShowMessage(request);
}

// Shows one of the three search dialogs bound to editor, modally.
template <class Dialog>
void ShowSearchDialog(RichText& editor) {
  Dialog dialog(BuilderFrontEnd::DialogOwner());
  // The editor is bound before exec, which returns only once the dialog is closed. The dialog is
  // then destroyed with the scope, so the editor has to outlive just this call.
  dialog.DisplayData(&editor);
  dialog.exec();
}

// The name selects the tool window. The state matters to the DFA and LALR browsers, which pass the
// number they are given; the other commands leave it at 0. Before the main window is registered
// the call does nothing.
void ShowTool(std::u16string_view name, std::int32_t state = 0) {
  if (frmMDIMain* main = FrontEnd().Main) main->ShowToolWindow(name, state, true);
}

}  // namespace

namespace BuilderFrontEnd {

frmMDIMain* MainWindow() { return FrontEnd().Main; }
void SetMainWindow(frmMDIMain* window) { FrontEnd().Main = window; }
// Null before the main window exists, which gives a dialog no parent.
QWidget* DialogOwner() { return FrontEnd().Main; }

// --- File -------------------------------------------------------------------------

void FileOpen(std::u16string_view path) {
  BuilderUI::BusyScope busy;
  std::u16string file(path);
  // Asked before the file dialog opens, so a user who does not want to leave the current grammar
  // is not made to choose a file first. The busy state ends with the scope on this early return as
  // well.
  if (!BuilderUI::QuerySaveChanges()) {
    Status(u"File was not loaded");
    return;
  }
  // An empty path means that the user has to choose the file; a given path skips the dialog.
  if (file.empty()) {
    FileDialog::Request request;
    request.DefaultExt = u".grm";
    request.Filter =
        u"All Grammar Files|*.grm;*.cgt|Grammars|*.grm|Compiled Grammar Table file|*.cgt|Text Files|*.txt;*.text";
    request.Title = u"Open Grammar";
    file = FileDialog::ShowOpen(request);
    // Cancelled tells about the dialog just shown, so it is read straight after ShowOpen. Clearing
    // the name makes the last test skip the load.
    if (FileDialog::Cancelled()) {
      Status(u"File load was cancelled");
      file.clear();
    }
  }
  if (!file.empty()) BuilderUI::OpenFile(file);
}

void FileNew() {
  RunWizardCommand([] { ShowGrammarWizard(DialogOwner()); });
}

void FileImport() {
  RunWizardCommand([] { ShowImportWizard(DialogOwner()); });
}

bool OpenDroppedFile(std::u16string_view path) {
  BuilderUI::BusyScope busy;
  // The result says whether the current grammar could be left, not whether the dropped file was
  // loaded.
  const bool answer = BuilderUI::QuerySaveChanges();
  if (answer) BuilderUI::OpenFile(path);
  return answer;
}

void ResetBuild() {
  BuilderUI::BusyScope busy;
  BuilderUI::Reset();
}

void FilePrint() { GrammarPrinter::FilePrint(DialogOwner()); }

// The leading :: picks the global function that takes an owner, not this command of the same name.
// ShowOptions below does likewise.
void ShowPageSetup() { ::ShowPageSetup(DialogOwner()); }

void FileExit() {
  if (frmMDIMain* main = FrontEnd().Main) main->FileExit();
}

// --- Edit ---------------------------------------------------------------------------

void EditPaste() {
  // Without an active editor the edit commands do nothing, so they can be called whatever window
  // is in front.
  if (RichText* editor = BuilderUI::ActiveRichText()) BuilderUI::RichTextPaste(*editor);
}

void EditDelete() {
  if (RichText* editor = BuilderUI::ActiveRichText()) BuilderUI::RichTextDelete(*editor);
}

void EditFind() {
  if (RichText* editor = BuilderUI::ActiveRichText()) ShowFind(*editor);
}

void EditReplace() {
  if (RichText* editor = BuilderUI::ActiveRichText()) ShowReplace(*editor);
}

void EditGoToLine() {
  if (RichText* editor = BuilderUI::ActiveRichText()) ShowGotoLine(*editor);
}

void ShowFind(RichText& editor) { ShowSearchDialog<frmFind>(editor); }
void ShowReplace(RichText& editor) { ShowSearchDialog<frmReplace>(editor); }
void ShowGotoLine(RichText& editor) { ShowSearchDialog<frmGotoLine>(editor); }

bool IsEditorShortcut(int key, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier)) return false;
  switch (key) {
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_C:
    case Qt::Key_G:
    case Qt::Key_F:
    case Qt::Key_R: return true;
    default: return false;
  }
}

bool EditorKeyDown(RichText& editor, int key, Qt::KeyboardModifiers modifiers) {
  // A key refused here goes back to the editor with false. For an accepted key the result is true
  // whatever the action did; otherwise the editor could handle Ctrl+V as well and paste twice.
  if (!IsEditorShortcut(key, modifiers)) return false;
  BuilderUI::RunGuarded(u"BuilderFrontEnd", u"EditorKeyDown", false, [&] {
    // These cases have to match the keys of IsEditorShortcut: a key added only there would end in
    // default and be swallowed without any effect.
    switch (key) {
      case Qt::Key_V: BuilderUI::RichTextPaste(editor); break;
      case Qt::Key_X: BuilderUI::RichTextCut(editor); break;
      case Qt::Key_C: BuilderUI::RichTextCopy(editor); break;
      case Qt::Key_G: ShowGotoLine(editor); break;
      case Qt::Key_F: ShowFind(editor); break;
      case Qt::Key_R: ShowReplace(editor); break;
      default: break;
    }
  });
  return true;
}

void EditorKeyUp(RichText&) {}

// --- Windows --------------------------------------------------------------------------

void WindowGrammar() { ShowTool(u"frmGrammar"); }
void WindowParameters() { ShowTool(u"frmParameters"); }
void WindowCharSet() { ShowTool(u"frmSets"); }
void WindowSymbols() { ShowTool(u"frmSymbols"); }
void WindowRules() { ShowTool(u"frmRules"); }
void WindowLog() { ShowTool(u"frmLog"); }
void WindowDFA(std::int32_t state) { ShowTool(u"frmDFAStateBrowser", state); }
void WindowLALR(std::int32_t state) { ShowTool(u"frmLALRStateBrowser", state); }

void WindowTest() {
  ShowTool(u"frmTestGrammar");
  // Refreshed after the window is shown, so that the refresh can reach the test window too.
  BuilderUI::RefreshAllWindows();
}

void WindowTips() { ShowTool(u"frmTip"); }

// --- Test -------------------------------------------------------------------------------
// The test driver (testing/TestCommands.h) carries these out.

void TestOptions() { ShowTool(u"frmTestGrammarOptions"); }
void TestStart() { TestCommands::Start(); }
void TestStep() { TestCommands::Step(); }
void TestStop() { TestCommands::Stop(); }
void TestParseAll() { TestCommands::ParseAll(); }

void TestMultiple() {
  // The busy state lasts until the modal wizard returns, so the main window dispatches no other
  // command meanwhile.
  BuilderUI::BusyScope busy;
  frmTestFilesWizard::ShowModal(DialogOwner());
}

bool TestOpenFile() { return TestCommands::TestOpenFile(); }
void TestSaveFile() { TestCommands::TestSaveFile(); }
void TestExportParseTree() { TestCommands::TestExportParseTree(); }

bool TrimReductions() { return TestGrammar::TrimReductions(); }

void TestTrimReductions(bool trim) {
  // The setting is changed before the refresh, so the windows redraw with the new value.
  TestGrammar::SetTrimReductions(trim);
  BuilderUI::RefreshAllWindows();
}

void TreeExpandAll() {
  // The cast gives null when no test window is registered or when the registered widget is of
  // another class, and the command then does nothing.
  if (auto* window = qobject_cast<frmTestGrammar*>(FrontEnd().TestWindow)) window->ExpandNodes();
}

void TreeCollapseAll() {
  if (auto* window = qobject_cast<frmTestGrammar*>(FrontEnd().TestWindow)) window->CollapseNodes();
}

// --- Tools ------------------------------------------------------------------------------

void SaveTables() { BuilderUI::SaveTableData(); }
void ToolsCreateProgram() {
  BuilderUI::BusyScope busy;
  frmSkeletonProgram::ShowModal(DialogOwner());
}

// ExportXML, ExportYACC, ExportYACCAsked and SaveLog are core commands
// (export/ExportCommands.cpp); the two windows of the exports are shown here.
void ExportWebpage() {
  RunExportWindow([] {
    frmWebpageWizard wizard(DialogOwner());
    wizard.exec();
  });
}

// The dialog holds the busy state itself while it writes.
void ExportText() {
  frmExportText dialog(DialogOwner());
  dialog.exec();
}

void ShowOptions() { ::ShowOptions(DialogOwner()); }

// --- Help -------------------------------------------------------------------------------

std::u16string HelpAddress(std::u16string_view key) {
  // The program's own pages and the addresses of the links submenu, in one
  // place.
  static constexpr std::u16string_view kBase = u"https://vorn.example.org/";
  // The parts are joined with dots: 1, 2 and 3 give "1.2.3", and the "updates" page is then
  // updates/1.2.3.htm below the base address.
  const std::u16string version = Utility::ValueText(VORN_VERSION_MAJOR) + u"." +
                                 Utility::ValueText(VORN_VERSION_MINOR) + u"." +
                                 Utility::ValueText(VORN_VERSION_REVISION);
  if (key == u"help") return std::u16string(kBase) + u"documentation/";
  if (key == u"homepage") return std::u16string(kBase);
  if (key == u"updates") return std::u16string(kBase) + u"updates/" + version + u".htm";
  if (key == u"issues") return std::u16string(kBase) + u"issues/" + version + u".htm";
  if (key == u"ansi") return u"https://www.ansi.org/";
  if (key == u"acm") return u"https://www.acm.org/";
  if (key == u"iso") return u"https://www.iso.org/";
  if (key == u"unicode") return u"https://home.unicode.org/";
  if (key == u"institution") return u"https://www.w3.org/";
  return {};
}

void HelpMain() {
  BuilderUI::BusyScope busy;
  // Stays true unless the local document opens, so the online help is the fallback for each other
  // outcome.
  bool online = true;
  const std::u16string folder = Utility::ProgramFolder();
  // A missing document goes to the online help without a message.
  if (Utility::FolderHasFile(folder, kHelpFileName)) {
    const std::u16string file = TestGrammar::PathCombine(folder, std::u16string(kHelpFileName));
    const std::int32_t code = Utility::ShellOpen(file, folder);
    // Only code 100 keeps the online help closed. Codes 2 and 31 show a message first, and any
    // other code falls through silently; all of these then open the online page.
    if (code == 100) {
      online = false;
    } else if (code == 2) {
      Message(u"There was an error attempting to open '" + std::u16string(kHelpFileName) +
                  u"'.\r\n\r\nThe online help will now be loaded.",
              BuilderUI::MessageIconNone);
    } else if (code == 31) {
      Message(u"The VORN Documentation file could not be opened.\r\n\r\nPlease place a new copy of '" +
                  std::u16string(kHelpFileName) + u"' in the same folder as the application:\r\n\r\n" + folder,
              BuilderUI::MessageIconCritical);
    }
  }
  if (online) TestGrammar::OpenURL(HelpAddress(u"help"));
}

// The key has to be one that HelpAddress knows, since another one hands OpenURL an empty address.
void HelpOpenPage(std::u16string_view key) { TestGrammar::OpenURL(HelpAddress(key)); }

void HelpRevisions() { ShowTool(u"frmRevisions"); }

void HelpAbout() { ShowAbout(DialogOwner()); }

}  // namespace BuilderFrontEnd

// --- Edit commands of the active editor -------------------------------------------------

namespace BuilderUI {

RichText* GrammarEditor() {
  frmMDIMain* main = FrontEnd().Main;
  return main != nullptr ? &main->GrammarWindow()->Editor() : nullptr;
}

// The two belong together: ActiveRichText compares the window and then returns the editor, so both
// are set, or reset to nullptr, in one call.
void SetTestEditor(QWidget* window, RichText* editor) {
  FrontEnd().TestWindow = window;
  FrontEnd().TestEditor = editor;
}

RichText* ActiveRichText() {
  frmMDIMain* main = FrontEnd().Main;
  if (main == nullptr) return nullptr;
  QMdiSubWindow* sub = main->MdiArea()->currentSubWindow();
  if (sub == nullptr) {
    // Without an active window (behind a dialog, or on a screen without a
    // window manager) the child in front counts.
    const QList<QMdiSubWindow*> stack = main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    // Stacking order lists the topmost window last, so the search runs backwards and stops at the
    // first visible one. If the order is hidden A, visible B, hidden C, then C is passed over and
    // B is taken.
    for (auto it = stack.rbegin(); it != stack.rend() && sub == nullptr; ++it) {
      if ((*it)->isVisible()) sub = *it;
    }
  }
  if (sub == nullptr) return nullptr;
  // The grammar window is recognised by its MDI frame, the test window by the widget inside the
  // frame.
  if (sub == main->GrammarSubWindow()) return &main->GrammarWindow()->Editor();
  // The null test keeps a frame without a widget from matching an unregistered test window, as
  // both pointers would be null. Other child windows have no editor to offer.
  if (FrontEnd().TestWindow != nullptr && sub->widget() == FrontEnd().TestWindow) return FrontEnd().TestEditor;
  return nullptr;
}

void EditCut() {
  if (RichText* editor = ActiveRichText()) RichTextCut(*editor);
}

void EditCopy() {
  if (RichText* editor = ActiveRichText()) RichTextCopy(*editor);
}

namespace {
// The block commands act on the grammar editor only.
RichText* ActiveGrammarEditor() {
  // Gives nullptr while the test input is active, so that comment marks and indents do not end up
  // in the test text. The block functions are handed that nullptr and have to accept it.
  RichText* editor = ActiveRichText();
  return editor != nullptr && editor == GrammarEditor() ? editor : nullptr;
}

// Read at each use, so a changed option takes effect with the next indent.
std::int32_t IndentWidth() { return State().EditorIndent; }
}  // namespace

// Comment and uncomment have to use the same mark, or one could not undo the other.
void EditComment() { EditCommentBlock(ActiveGrammarEditor(), u"!"); }
void EditUncomment() { EditUncommentBlock(ActiveGrammarEditor(), u"!"); }
void EditIndent() { EditIndentBlock(ActiveGrammarEditor(), IndentWidth()); }
void EditUnindent() { EditUnindentBlock(ActiveGrammarEditor(), IndentWidth()); }
void EditAlign() { EditAlignBlock(ActiveGrammarEditor()); }

// Only the clipboard's plain text is used, converted to the core's form on the way in. Copy and
// cut convert the other way.
void RichTextPaste(RichText& editor) {
  RunGuarded(u"BuilderUI", u"RichTextPaste", false,
             [&] { editor.SetSelText(QtText::EditorToCore(QGuiApplication::clipboard()->text())); });
}

void RichTextCopy(RichText& editor) {
  RunGuarded(u"BuilderUI", u"RichTextCopy", false, [&] {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is emptied even when nothing is selected, so such a copy loses its earlier
    // content.
    clipboard->clear();
    clipboard->setText(QtText::CoreToEditor(editor.SelText()));
  });
}

void RichTextCut(RichText& editor) {
  RunGuarded(u"BuilderUI", u"RichTextCut", false, [&] {
    // The selected text has to be taken before the next line removes it, as it could not be read
    // afterwards.
    const std::u16string taken = editor.SelText();
    editor.SetSelText(u"");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QtText::CoreToEditor(taken));
  });
}

void RichTextDelete(RichText& editor) {
  RunGuarded(u"BuilderUI", u"RichTextDelete", false, [&] { editor.SetSelText(u""); });
}

void GotoGrammarLine(std::int32_t line) {
  RichText* editor = GrammarEditor();
  // Without a grammar editor the grammar window is not brought to the front either.
  if (editor == nullptr) return;
  RunGuarded(u"BuilderUI", u"RichTextGotoLine", false, [&] { RichTextGotoLine(*editor, line, 1); });
  // Shown after the caret has been moved, so the window comes up at the wanted line.
  BuilderFrontEnd::WindowGrammar();
}

}  // namespace BuilderUI
