/*
 * Carries the test window's commands to TestDriver and handles the files of that window. The
 * BuilderUI functions check that a window is registered and a test is running, then pass the
 * driver currentWindow, which forwards to whatever window is registered at that moment. The
 * TestCommands functions sit above them: they refuse to start while the program is busy and
 * refresh the windows afterwards where needed. Both share the TestRunning flag and the remembered
 * file and folders in BuilderUI::State().
 */
#include "testing/TestCommands.h"

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "testing/TestGrammarPaths.h"

namespace BuilderUI {

namespace {

// Not owned. It is null while no test window is registered, so it has to be tested before use.
TestWindowView* testWindow = nullptr;

// Hands every call to the registered window, when there still is one; so a
// Parse All whose window closed while it yielded calls nothing.
class CurrentWindow final : public TestWindowView {
 public:
  // Without a window the text reads as empty, and the calls below do nothing.
  std::u16string TestText() const override { return testWindow ? testWindow->TestText() : std::u16string(); }
  void Clear() override {
    if (testWindow) testWindow->Clear();
  }
  void HighLightText(std::int32_t line, std::int32_t column, std::int32_t length) override {
    if (testWindow) testWindow->HighLightText(line, column, length);
  }
  void ClearHighLight() override {
    if (testWindow) testWindow->ClearHighLight();
  }
  void LoadReductionTree(const TestParseNodePtr& tree) override {
    if (testWindow) testWindow->LoadReductionTree(tree);
  }
  void LoadTestReportList(const TestParseItemList& records) override {
    if (testWindow) testWindow->LoadTestReportList(records);
  }
  void LoadTestReportItem(const TestParseItemPtr& record) override {
    if (testWindow) testWindow->LoadTestReportItem(record);
  }
  void SetMessage(std::u16string_view text) override {
    if (testWindow) testWindow->SetMessage(text);
  }
  void SetTab(std::int32_t index) override {
    if (testWindow) testWindow->SetTab(index);
  }
  void LoadTestText(std::u16string_view text) override {
    if (testWindow) testWindow->LoadTestText(text);
  }
  void SetSourceModified(bool modified) override {
    if (testWindow) testWindow->SetSourceModified(modified);
  }
};

// A single object that lives as long as the program, so the driver may go on using it after the
// real window is gone.
CurrentWindow currentWindow;

}  // namespace

// Unregistering first asks the driver to stop a running Parse All, as there is no longer a window
// to show its results.
void SetTestWindow(TestWindowView* window) {
  if (!window) TestDriver::StopParseAll();
  testWindow = window;
}

TestWindowView* TestWindow() { return testWindow; }

// Needs a window but no running test. The step and parse functions below also need TestRunning, so
// a start has to come first.
void TestParseStart() {
  if (!testWindow) return;
  TestDriver::TestParseStart(currentWindow, State().TestRunning);
}

void TestParseStep() {
  if (!testWindow || !State().TestRunning) return;
  TestDriver::TestParseStep(currentWindow, State().TestRunning);
}

void DoParse() {
  // The last condition keeps a second Parse All from starting inside one that has yielded.
  if (!testWindow || !State().TestRunning || TestDriver::ParseAllRunning()) return;
  TestDriver::DoParse(currentWindow, State().TestRunning);
}

// Works without a window too: the calls to currentWindow then go nowhere, while the driver can
// still end the test.
void TestParseAbort() { TestDriver::TestParseAbort(currentWindow, State().TestRunning); }

void ClearTestRunning() { State().TestRunning = false; }

}  // namespace BuilderUI

namespace TestCommands {

// Starts the test and takes its first step at once. If the start leaves TestRunning false,
// TestParseStep returns without doing anything.
void Start() {
  if (BuilderUI::IsBusy() || !BuilderUI::TestWindow()) return;
  BuilderUI::TestParseStart();
  BuilderUI::TestParseStep();
  BuilderUI::RefreshAllWindows();
}

void Step() {
  if (BuilderUI::IsBusy()) return;
  BuilderUI::TestParseStep();
  BuilderUI::RefreshAllWindows();
}

void ParseAll() {
  // Tested before the scope below makes the program busy. While that scope lasts, the same test in
  // Start, Step and Stop turns those commands away.
  if (BuilderUI::IsBusy()) return;
  BuilderUI::BusyScope busy;
  BuilderUI::DoParse();
}

void Stop() {
  if (BuilderUI::IsBusy()) return;
  BuilderUI::TestParseAbort();
  BuilderUI::RefreshAllWindows();
}

// The key is compared in lower case, so "Step" and "STEP" both take a step; an unknown key does
// nothing.
void Run(std::u16string_view key) {
  const std::u16string k = Text::Lower(key);
  if (k == u"start") Start();
  else if (k == u"step") Step();
  else if (k == u"all") ParseAll();
  else if (k == u"stop") Stop();
}

bool TestWindowMayClose() { return !TestDriver::ParseAllRunning(); }

// Ends the test, empties the grammar tables and test data, and only then unregisters the window,
// which also stops a Parse All. The refresh comes last so that the other windows see the final
// state.
void TestWindowClosed() {
  if (BuilderUI::State().TestRunning) BuilderUI::ClearTestRunning();
  ParserBase::GrammarTables().Reset();
  TestGrammar::ClearTest();
  BuilderUI::SetTestWindow(nullptr);
  BuilderUI::State().TestWindowLoaded = false;
  BuilderUI::RefreshAllWindows();
}

bool OpenTestFileIntoWindow(std::u16string_view path) {
  std::u16string text;
  // The file is read before anything else changes, so a failure leaves the window, its text and
  // the remembered file name as they were.
  if (!ReadTextFileLines(path, text)) return false;
  BuilderUI::Windows().ShowWindow(u"frmTestGrammar", true);
  // The window is looked up after ShowWindow, so one registered while being shown is found. The
  // path is remembered even if there is none.
  if (TestWindowView* window = BuilderUI::TestWindow()) window->LoadTestText(text);
  BuilderUI::State().TestFileName = std::u16string(path);
  BuilderUI::State().TestLoadFolder = Utility::FolderOf(path);
  return true;
}

namespace {

// The grammar's name as a file name.
std::u16string SafeGrammarName() { return TestGrammar::SafeFileName(ParserBase::GrammarTables().Parameter(u"Name")); }

}  // namespace

bool TestOpenFile() {
  FileDialog::Request request;
  request.Title = u"Open Test File";
  request.Filter = u"Text files|*.txt|All files|*.*";
  const BuilderUI::UIState& s = BuilderUI::State();
  // Proposes the last test file, or else the grammar's safe name with ".txt" in the folder last
  // loaded from. TestSaveFile does the same with its own folder.
  request.FileName = !s.TestFileName.empty() ? s.TestFileName
                                             : TestGrammar::PathCombine(s.TestLoadFolder, SafeGrammarName() + u".txt");
  const std::u16string path = FileDialog::ShowOpen(request);
  // Cancelling gives false without a message; a file that cannot be read gives false after a
  // warning box.
  if (path.empty()) return false;
  if (!OpenTestFileIntoWindow(path)) {
    BuilderUI::MessageRequest message;
    message.Text = u"There was an failure loading the file";
    message.Title = u"Error loading file";
    message.Icon = BuilderUI::MessageIconExclamation;
    BuilderUI::Dialogs().ShowMessage(message);
    return false;
  }
  return true;
}

bool TestSaveFile() {
  TestWindowView* window = BuilderUI::TestWindow();
  if (!window) return false;
  FileDialog::Request request;
  request.Title = u"Save Test File";
  request.Filter = u"Text files|*.txt|All files|*.*";
  request.DefaultExt = u"txt";
  request.OverwritePrompt = true;
  const BuilderUI::UIState& s = BuilderUI::State();
  request.FileName = !s.TestFileName.empty() ? s.TestFileName
                                             : TestGrammar::PathCombine(s.TestSaveFolder, SafeGrammarName() + u".txt");
  const std::u16string path = FileDialog::ShowSave(request);
  if (path.empty()) return false;
  const std::u16string text = window->TestText();
  // An 8-bit stream goes over to UTF-16LE behind a byte-order mark by itself
  // when the text holds a character above U+00FF.
  TextStream stream;
  if (!stream.OpenFile(path, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) {
    BuilderUI::SetStatusMessage(u"The file was NOT created.");
    return false;
  }
  stream.WriteText(text);
  // Closing can fail as well as opening, so the file counts as saved only after this. Until then
  // the modified mark, the file name and the folder stay unchanged.
  if (!stream.CloseFile()) {
    BuilderUI::SetStatusMessage(u"The file was NOT created.");
    return false;
  }
  window->SetSourceModified(false);
  BuilderUI::State().TestFileName = path;
  BuilderUI::State().TestSaveFolder = Utility::FolderOf(path);
  return true;
}

// Busy from before the dialog until the export ends. Cancelling leaves the status line alone,
// while the export reports its success or failure there.
void TestExportParseTree() {
  BuilderUI::BusyScope busy;
  FileDialog::Request request;
  request.Save = true;
  request.FileName = SafeGrammarName() + u" Parse Tree";
  request.Title = u"Select a name for the text file";
  request.Filter = u"Text File|*.txt;*.text";
  request.DefaultExt = u"txt";
  request.OverwritePrompt = true;
  const std::u16string path = FileDialog::ShowSave(request);
  if (path.empty()) return;
  BuilderUI::SetStatusMessage(u"Exporting the parse tree...");
  if (!TestGrammar::ExportParseTree(path)) {
    BuilderUI::SetStatusMessage(u"The file was NOT created.");
    return;
  }
  BuilderUI::SetStatusMessage(u"The parse tree has been exported.");
}

// A test being stepped through and a running Parse All each rule out a run over several files.
bool MultipleFilesMayStart() { return !BuilderUI::State().TestRunning && !TestDriver::ParseAllRunning(); }

}  // namespace TestCommands
