#pragma once
// The test driver: what Start, Step, Parse All and Stop do to a test run and
// to the test window, written over a small view of the window so that it is
// tested without one. The window implements TestWindowView; the command
// layer calls the driver with the window and the program's running flag.
//
// Tabs are 1 ("Parse Actions") and 2 ("Parse Tree"). Positions are 1-based
// lines and columns of the input as the core holds it (CR LF line ends).

#include <cstdint>
#include <string>
#include <string_view>

#include "testing/TestGrammar.h"

class TestWindowView {
 public:
  virtual ~TestWindowView() = default;
  // The input, with CR LF line ends.
  virtual std::u16string TestText() const = 0;
  // Empties the list and the tree.
  virtual void Clear() = 0;
  virtual void HighLightText(std::int32_t line, std::int32_t column, std::int32_t length) = 0;
  virtual void ClearHighLight() = 0;
  virtual void LoadReductionTree(const TestParseNodePtr& tree) = 0;
  // Rebuilds the list from every record of the run.
  virtual void LoadTestReportList(const TestParseItemList& records) = 0;
  virtual void LoadTestReportItem(const TestParseItemPtr& record) = 0;
  virtual void SetMessage(std::u16string_view text) = 0;
  virtual void SetTab(std::int32_t index) = 0;
  // A test file's text loaded by the shell: Reset, the text as the input,
  // not modified.
  virtual void LoadTestText(std::u16string_view text) = 0;
  virtual void SetSourceModified(bool modified) = 0;
};

namespace TestDriver {

inline constexpr std::int32_t kTabActions = 1;
inline constexpr std::int32_t kTabTree = 2;

// A record's line, column or state as a number: 0 for "" or anything that
// is not a plain decimal number below 2^31.
std::int32_t PositionNumber(const std::u16string& text);

// Opens a run on the window's text, empties the window; running := True.
void TestParseStart(TestWindowView& window, bool& running);
// One step, shown row by row, the last position selected in the input.
void TestParseStep(TestWindowView& window, bool& running);
// Steps until the run ends (or StopParseAll is asked for), yielding after
// each step, then shows every record at once and the tree of an accept.
void DoParse(TestWindowView& window, bool& running);
// Status "Parse aborted"; running := False.
void TestParseAbort(TestWindowView& window, bool& running);

// True while DoParse runs: the window may not close then.
bool ParseAllRunning();
// Asks a running DoParse to end after its current step, as an abort.
void StopParseAll();

}  // namespace TestDriver
