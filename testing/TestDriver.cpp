/*
 * Turns the records made by TestGrammar::ParseStep into what the test window shows. TestParseStart
 * comes first: it opens the text and sets running, which the other functions only clear.
 * TestParseStep then adds its records to the window as rows at once, while DoParse repeats steps
 * behind a status line and fills the list at the end. Both store each record with AddParseItem, so
 * a run can begin step by step and be finished by DoParse. The two file-level flags let
 * StopParseAll reach a DoParse that is inside Hooks::Yield.
 */
#include "testing/TestDriver.h"

#include <chrono>

#include "engine/Hooks.h"
#include "engine/Text.h"

namespace TestDriver {

namespace {

bool parseAllRunning = false;
bool stopParseAll = false;

}  // namespace

std::int32_t PositionNumber(const std::u16string& text) {
  std::int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    // Tested after each digit, so the 64-bit value cannot overflow however long the text is:
    // "2147483647" passes, "2147483648" gives 0.
    if (value > INT32_MAX) return 0;
  }
  return static_cast<std::int32_t>(value);
}

void TestParseStart(TestWindowView& window, bool& running) {
  TestGrammar::OpenTestText(window.TestText());
  window.Clear();
  running = true;
}

void TestParseStep(TestWindowView& window, bool& running) {
  std::u16string message = u"Parsing ...";
  const TestParseItemList records = TestGrammar::ParseStep();
  bool havePosition = false, accepted = false;
  std::u16string line, column;
  std::int32_t length = 0;
  for (std::int32_t i = 0; i < records.Count(); ++i) {
    const TestParseItemPtr record = records.Member(i);
    TestGrammar::AddParseItem(record);
    window.LoadTestReportItem(record);
    // A step can hold several records, and reductions and shifts carry no line. The last record
    // with a line decides what is highlighted.
    if (!record->LineNumber.empty()) {
      havePosition = true;
      line = record->LineNumber;
      column = record->ColumnNumber;
      length = record->TextLength;
    }
    if (record->IsError()) message = u"There was a parse error.";
    if (record->Action == TestParseActionAccept) accepted = true;
  }
  if (accepted) {
    window.SetMessage(u"Creating the parse tree...");
    window.LoadReductionTree(TestGrammar::ParseTree());
    window.SetMessage(u"The test string was successfully parsed.");
  } else if (havePosition) {
    window.HighLightText(PositionNumber(line), PositionNumber(column), length);
    window.SetMessage(message + u"\r\nLine: " + line + u", Column: " + column);
  } else {
    window.SetMessage(message);
  }
  window.SetTab(kTabActions);
  if (TestGrammar::StepEndsRun(records)) running = false;
}

void DoParse(TestWindowView& window, bool& running) {
  // A guard object, so both flags are reset on every way out, the abort return and an exception
  // included. Clearing stopParseAll at the start keeps an old request from ending a new run.
  struct Flag {
    Flag() { parseAllRunning = true, stopParseAll = false; }
    ~Flag() { parseAllRunning = false, stopParseAll = false; }
  } flag;
  bool accepted = false;
  std::u16string shownLine;
  // The line being parsed changes thousands of times a second in a long
  // text; the status follows it as often as anyone can read it.
  auto shownAt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  while (true) {
    const TestParseItemList records = TestGrammar::ParseStep();
    for (std::int32_t i = 0; i < records.Count(); ++i) {
      const TestParseItemPtr record = records.Member(i);
      TestGrammar::AddParseItem(record);
      if (!record->LineNumber.empty() && record->LineNumber != shownLine) {
        const auto now = std::chrono::steady_clock::now();
        if (now - shownAt >= std::chrono::milliseconds(50)) {
          shownAt = now;
          shownLine = record->LineNumber;
          window.SetMessage(u"Parsing line: " + shownLine);
        }
      }
      if (record->Action == TestParseActionAccept) accepted = true;
    }
    // Tested before the yield and the stop request, so a run that has reached its end is shown
    // with its result and not as aborted.
    if (TestGrammar::StepEndsRun(records)) break;
    Hooks::Yield();
    if (stopParseAll) {
      TestParseAbort(window, running);
      return;
    }
  }
  window.ClearHighLight();
  window.SetMessage(u"Creating the parse action table...");
  window.Clear();
  // The loop above added no rows. ParseItems also holds the records of earlier single steps, so
  // their rows come back after the Clear.
  window.LoadTestReportList(TestGrammar::ParseItems());
  if (accepted) {
    window.SetMessage(u"Creating the parse tree...");
    window.LoadReductionTree(TestGrammar::ParseTree());
    window.SetMessage(u"The test string was successfully parsed.");
    window.SetTab(kTabTree);
  } else {
    window.SetMessage(u"There was a parse error.");
    window.SetTab(kTabActions);
  }
  running = false;
}

void TestParseAbort(TestWindowView& window, bool& running) {
  window.SetMessage(u"Parse aborted");
  running = false;
}

bool ParseAllRunning() { return parseAllRunning; }

void StopParseAll() {
  if (parseAllRunning) stopParseAll = true;
}

}  // namespace TestDriver
