#pragma once
// The test driver as the program runs it: the shell's running flag
// (BuilderUI::State().TestRunning) and the one test window, which registers
// itself while it is loaded. With no window registered the driver does
// nothing, and a window that goes away during Parse All is never called
// again: Parse All stops after its current step.
//
// TestCommands are the four commands of the Test menu, the test toolbar and
// the test window's own toolbar: each does nothing while the program is busy.

#include "testing/TestDriver.h"

namespace BuilderUI {

// The loaded test window, or nullptr. Registering nullptr (the window
// closes) also stops a running Parse All.
void SetTestWindow(TestWindowView* window);
TestWindowView* TestWindow();

void TestParseStart();
void TestParseStep();
void DoParse();
void TestParseAbort();
void ClearTestRunning();

}  // namespace BuilderUI

namespace TestCommands {

// TestParseStart and the first step, then every window refreshed.
void Start();
// One step, then the refresh.
void Step();
// Busy for its run (the refresh comes with the end of the busy state).
void ParseAll();
// TestParseAbort, then the refresh.
void Stop();
// The toolbar keys, compared in lower case: "start", "step", "all", "stop";
// another key does nothing.
void Run(std::u16string_view key);

// The test window may close: not while Parse All runs.
bool TestWindowMayClose();
// What closing the test window does to the run: the running flag cleared,
// the engine's parse state reset, the run's records and tree forgotten, the
// window unregistered and marked unloaded, every window refreshed.
void TestWindowClosed();

// Loads a test file into the test window (shown and brought to the front
// first): every line followed by CR LF, the window Reset, the text not
// modified, the file remembered as the last test file and its folder as the
// test folder. False, with nothing changed, when the file cannot be read: a
// file that cannot be read is never tested as an empty input.
bool OpenTestFileIntoWindow(std::u16string_view path);
// The Test menu's Open: the open dialog, then OpenTestFileIntoWindow; a file
// that cannot be read is reported. False when cancelled or not read.
bool TestOpenFile();
// The Test menu's Save: the save dialog, then the input written (8-bit, or
// UTF-16 with a byte-order mark when it holds a character above 255, so that
// nothing is lost), not modified any more, the folder kept as the test save
// folder. False when cancelled or not written.
bool TestSaveFile();
// The Test menu's Export the Parse Tree: busy for its run; the save dialog,
// then the run's records and tree, with the status line saying how it went.
void TestExportParseTree();

// The multiple-files wizard may start: not while an interactive run is in
// progress.
bool MultipleFilesMayStart();

}  // namespace TestCommands
