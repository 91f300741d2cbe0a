#pragma once
// The command layer: one procedure per command of the menus, toolbars, keys
// and drops. The main window routes every command through
// frmMDIMain::Dispatch, which does nothing while the shell is busy and runs
// the command inside the error guard; the procedures here take the busy
// state themselves where their work lasts (BuilderUI::BusyScope).
//
// PerformNextAction (Continue) and SaveGrammar are the shell's own
// (shell/BuilderUI.h). A command whose window this program does not have yet
// does nothing.
//
// Windows of other parts join here: a tool window is created by
// CreateToolWindow (ui/qt/ToolWindows.h) and shown by the main window through
// BuilderUI::Windows().ShowWindow; a modal window is shown by its command
// below, owned by MainWindow().

#include <QString>
#include <Qt>

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/BuilderUI.h"

class frmMDIMain;
class QWidget;
class RichText;

namespace BuilderFrontEnd {

// The main window, or nullptr before it exists (set by frmMDIMain).
frmMDIMain* MainWindow();
void SetMainWindow(frmMDIMain* window);
// The owner of the program's dialogs: the main window when it exists.
QWidget* DialogOwner();

// --- File
void FileOpen(std::u16string_view path);
void FileNew();
void FileImport();
bool OpenDroppedFile(std::u16string_view path);
void ResetBuild();
void FilePrint();
void ShowPageSetup();
void FileExit();

// --- Edit
void EditPaste();
void EditDelete();
void EditFind();
void EditReplace();
void EditGoToLine();
void ShowFind(RichText& editor);
void ShowReplace(RichText& editor);
void ShowGotoLine(RichText& editor);
// Ctrl + V, X, C, G, F or R (Shift or Alt with it still count).
bool IsEditorShortcut(int key, Qt::KeyboardModifiers modifiers);
// The editor shortcuts; true when the key was carried out (the editor then
// does not process it, and the character that would follow is swallowed).
bool EditorKeyDown(RichText& editor, int key, Qt::KeyboardModifiers modifiers);
void EditorKeyUp(RichText& editor);

// --- Windows
void WindowGrammar();
void WindowParameters();
void WindowCharSet();
void WindowSymbols();
void WindowRules();
void WindowLog();
void WindowDFA(std::int32_t state);
void WindowLALR(std::int32_t state);
void WindowTest();
void WindowTips();

// --- Test
void TestOptions();
void TestStart();
void TestStep();
void TestStop();
void TestParseAll();
void TestMultiple();
bool TestOpenFile();
void TestSaveFile();
void TestExportParseTree();
// The trimming of reductions in test parses, and the command that sets it.
bool TrimReductions();
void TestTrimReductions(bool trim);
// The parse tree popup of the test window.
void TreeExpandAll();
void TreeCollapseAll();

// --- Tools
void SaveTables();
void ToolsCreateProgram();
void ExportWebpage();
void ExportText();
void ExportXML();
void ExportYACC();
// The Tools menu's YACC export: the question first, the export on Yes.
void ExportYACCAsked();
void SaveLog();
void ShowOptions();

// --- Help
void HelpMain();
// Opens one of the addresses of the Help menu (see HelpAddress).
void HelpOpenPage(std::u16string_view key);
void HelpRevisions();
void HelpAbout();

// The addresses of the Help menu and of the online help, by key: "help",
// "homepage", "updates", "issues", "ansi", "acm", "iso", "unicode",
// "institution". "" for another key. The update and issue pages name this
// version.
std::u16string HelpAddress(std::u16string_view key);
// The help document beside the program.
inline constexpr char16_t kHelpFileName[] = u"VORN Documentation.html";

}  // namespace BuilderFrontEnd

namespace BuilderUI {

// The editor of the active child window: the grammar editor or the test
// input; nullptr otherwise.
RichText* ActiveRichText();
// The grammar editor (nullptr before the main window exists).
RichText* GrammarEditor();
// Registered by the test window while it is loaded, so that it can be the
// active editor.
void SetTestEditor(QWidget* window, RichText* editor);

void EditCut();
void EditCopy();
void EditComment();
void EditUncomment();
void EditIndent();
void EditUnindent();
void EditAlign();

void RichTextPaste(RichText& editor);
void RichTextCopy(RichText& editor);
void RichTextCut(RichText& editor);
void RichTextDelete(RichText& editor);
// The grammar editor's caret at line, column 1, and the grammar window in
// front.
void GotoGrammarLine(std::int32_t line);

}  // namespace BuilderUI
