// The test driver over a fake test window: what Start, Step, Parse All and
// Stop show, and when the run ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "testing/TestDriver.h"
#include "tests/testing/TestRunFixture.h"

namespace {

using test_run::TestRunTest;
using test_run::U8;
using ::testing::ElementsAre;

// Writes down every call, one line each.
class FakeWindow : public TestWindowView {
 public:
  // What the driver reads as the test input; each test sets it before starting a run.
  std::u16string text;
  std::vector<std::string> calls;
  // Follows the rows as a real list would: emptied by Clear, set by a whole list and raised by a
  // single row.
  std::int32_t rows = 0;

  std::u16string TestText() const override { return text; }
  void Clear() override {
    rows = 0;
    calls.push_back("Clear");
  }
  void HighLightText(std::int32_t line, std::int32_t column, std::int32_t length) override {
    calls.push_back("HighLight " + std::to_string(line) + ":" + std::to_string(column) + " " + std::to_string(length));
  }
  void ClearHighLight() override { calls.push_back("ClearHighLight"); }
  void LoadReductionTree(const TestParseNodePtr& tree) override {
    // A missing tree is written as "none"; otherwise the rule at the root stands for the whole
    // tree.
    calls.push_back(std::string("Tree ") + (tree ? U8(tree->ParentRule->Text()) : "none"));
  }
  void LoadTestReportList(const TestParseItemList& records) override {
    rows = records.Count();
    calls.push_back("List " + std::to_string(records.Count()));
  }
  void LoadTestReportItem(const TestParseItemPtr& record) override {
    ++rows;
    calls.push_back("Row " + U8(record->ActionName()));
  }
  void SetMessage(std::u16string_view message) override { calls.push_back("Status " + U8(message)); }
  void SetTab(std::int32_t index) override { calls.push_back("Tab " + std::to_string(index)); }
  void LoadTestText(std::u16string_view t) override {
    text = t;
    calls.push_back("Load " + U8(t));
  }
  void SetSourceModified(bool modified) override { calls.push_back(modified ? "Modified" : "Saved"); }

  // Hands over the calls written so far and empties the list, so each check sees only what
  // happened since the last one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

TEST_F(TestRunTest, StartOpensTheRunAndStepsShowRowByRow) {
  FakeWindow window;
  window.text = u"a +\r\n b";
  bool running = false;
  TestDriver::TestParseStart(window, running);
  EXPECT_TRUE(running);
  // Starting reads no token yet; it opens the run and clears the window.
  EXPECT_THAT(window.Take(), ElementsAre("Clear"));
  TestDriver::TestParseStep(window, running);
  EXPECT_THAT(window.Take(),
              ElementsAre("Row Token Read", "HighLight 1:1 1", "Status Parsing ...\r\nLine: 1, Column: 1", "Tab 1"));
  // A step goes on until the next token is read, so it can show several rows. The second ends at
  // the plus sign; the third reduces twice, shifts the plus sign and reads b.
  TestDriver::TestParseStep(window, running);
  TestDriver::TestParseStep(window, running);
  EXPECT_THAT(window.Take(), ElementsAre("Row Shift", "Row Token Read", "HighLight 1:3 1",
                                         "Status Parsing ...\r\nLine: 1, Column: 3", "Tab 1", "Row Reduce",
                                         "Row Reduce", "Row Shift", "Row Token Read", "HighLight 2:2 1",
                                         "Status Parsing ...\r\nLine: 2, Column: 2", "Tab 1"));
  EXPECT_TRUE(running);
  TestDriver::TestParseStep(window, running);  // the end of input: no length
  // The end of input lies just after b, at column 3, and has no characters to mark.
  EXPECT_THAT(window.Take(), ElementsAre("Row Shift", "Row Token Read", "HighLight 2:3 0",
                                         "Status Parsing ...\r\nLine: 2, Column: 3", "Tab 1"));
  // The accepting step loads the tree but stays on the actions tab.
  TestDriver::TestParseStep(window, running);
  EXPECT_THAT(window.Take(), ElementsAre("Row Reduce", "Row Reduce", "Row Accept", "Status Creating the parse tree...",
                                         "Tree <E> ::= <E> '+' <T>", "Status The test string was successfully parsed.",
                                         "Tab 1"));
  EXPECT_FALSE(running);
  // The steps showed 1, 2, 4, 2 and 3 rows, 12 in all, and none may be missing or doubled against
  // the engine's list.
  EXPECT_EQ(TestGrammar::ParseItems().Count(), window.rows);
}

TEST_F(TestRunTest, ARecoveredErrorKeepsTheRunGoingAndSaysSo) {
  FakeWindow window;
  window.text = u"a $ b";
  // Allows one recovery, so that the unknown character does not end the run.
  TestGrammar::SetRecoveryLimit(1);
  bool running = false;
  TestDriver::TestParseStart(window, running);
  // Brings the run up to the bad character. The calls made so far are thrown away, so that only
  // the step with the error is compared.
  for (int i = 0; i < 2; ++i) TestDriver::TestParseStep(window, running);
  window.Take();
  TestDriver::TestParseStep(window, running);
  EXPECT_THAT(window.Take(), ElementsAre("Row Lexical Error", "Row Recovered", "HighLight 1:3 1",
                                         "Status There was a parse error.\r\nLine: 1, Column: 3", "Tab 1"));
  EXPECT_TRUE(running);
}

TEST_F(TestRunTest, ParseAllShowsEverythingOnceAtTheEnd) {
  // "a + b" gives the same 12 records as single steps would. "a + + b" gives 8: a is read and
  // shifted, the plus sign is read, two reductions and a shift follow, the second plus sign is
  // read, and the error is the last record.
  const struct {
    const char* name;
    std::u16string text;
    // Steps taken before Parse All. Their records are in the final list too, which is why the
    // window is cleared before the list is loaded.
    std::int32_t stepsFirst;
    std::vector<std::string> end;
  } cases[] = {
      {"accepted",
       u"a + b",
       0,
       {"ClearHighLight", "Status Creating the parse action table...", "Clear", "List 12",
        "Status Creating the parse tree...", "Tree <E> ::= <E> '+' <T>",
        "Status The test string was successfully parsed.", "Tab 2"}},
      {"failed, after two steps",
       u"a + + b",
       2,
       {"ClearHighLight", "Status Creating the parse action table...", "Clear", "List 8",
        "Status There was a parse error.", "Tab 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow window;
    window.text = c.text;
    bool running = false;
    TestDriver::TestParseStart(window, running);
    for (std::int32_t i = 0; i < c.stepsFirst; ++i) TestDriver::TestParseStep(window, running);
    window.Take();
    // Puts the former hooks back at the end of each case, so the yield hook does not reach other
    // tests.
    Hooks::ScopedHooks restore;
    // Static, because the hook captures nothing; it keeps its value between the cases and so is
    // set to 0 for each.
    static std::int32_t yields;
    yields = 0;
    Hooks::SetYieldHook([] {
      ++yields;
      // The flag can only be seen as set from within the hook, as DoParse returns after the run
      // has ended.
      EXPECT_TRUE(TestDriver::ParseAllRunning());
    });
    TestDriver::DoParse(window, running);
    EXPECT_FALSE(running);
    EXPECT_FALSE(TestDriver::ParseAllRunning());
    EXPECT_GT(yields, 0);
    std::vector<std::string> calls = window.Take();
    // Status lines while parsing, no rows, then the end.
    std::vector<std::string> end;
    for (const auto& call : calls) {
      EXPECT_EQ(call.rfind("Row", 0), std::string::npos) << call;
      // Finding the prefix at position 0 means that the line starts with it. These progress lines
      // are left out, so their number and timing do not matter.
      if (call.rfind("Status Parsing line: ", 0) != 0) end.push_back(call);
    }
    EXPECT_EQ(end, c.end);
  }
}

TEST_F(TestRunTest, StopEndsTheRunAndParseAllCanBeStopped) {
  FakeWindow window;
  window.text = u"a + b + c + d";
  bool running = false;
  TestDriver::TestParseStart(window, running);
  TestDriver::TestParseAbort(window, running);
  EXPECT_FALSE(running);
  // The Clear comes from the start; stopping adds only the message and leaves the rows alone.
  EXPECT_THAT(window.Take(), ElementsAre("Clear", "Status Parse aborted"));

  TestDriver::TestParseStart(window, running);
  Hooks::ScopedHooks restore;
  // Asks for the stop at the first yield, which is the only way in while DoParse is running.
  Hooks::SetYieldHook([] { TestDriver::StopParseAll(); });
  TestDriver::DoParse(window, running);
  EXPECT_FALSE(running);
  const auto calls = window.Take();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "Status Parse aborted");
  EXPECT_EQ(TestGrammar::ParseItems().Count(), 1);  // one step, then the stop
  TestDriver::StopParseAll();                        // no run: nothing is left pending
  TestDriver::TestParseStart(window, running);
  // The hook would stop this run as well, so it is removed first.
  Hooks::SetYieldHook(nullptr);
  TestDriver::DoParse(window, running);
  // Reaching the tree's tab shows that the run went to its end, which a stop left over from before
  // would have prevented.
  EXPECT_EQ(window.Take().back(), "Tab 2");
}

}  // namespace
