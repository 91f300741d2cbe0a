/*
 * Checks the functions that turn a build state into what the main window shows: the footer, the
 * status bar text while a step runs, and which controls are enabled. The first two tests run
 * tables of literal cases through one function call each and compare the results as UTF-8, so a
 * failure prints readable text. No window or grammar is created, and the tests share no state.
 */
#include "ui/MainWindowState.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"

namespace {

using namespace BuilderUI;

std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

TEST(MainWindowStateTest, FooterOfEachState) {
  struct Case {
    std::int32_t state;
    bool warnings;
    const char* title;
    const char* icon;
  };
  // One state can give two icons: 4 shows "grammar warning" with warnings and "lalr ready"
  // without. A state of -1 gives the same result as 0 and 14, an empty title with the icon
  // "grammar ready".
  const Case cases[] = {
      {0, false, "", "grammar ready"},
      {14, false, "", "grammar ready"},
      {-1, true, "", "grammar ready"},
      {1, false, "Step 1. Check the grammar.", "grammar ready"},
      {3, true, "An error was found.", "grammar error"},
      {4, true, "Step 2. Build the LALR parser", "grammar warning"},
      {4, false, "Step 2. Build the LALR parser", "lalr ready"},
      {7, true, "Step 3. Build the DFA scanner.", "lalr warning"},
      {7, false, "Step 3. Build the DFA scanner.", "dfa ready"},
      {10, true, "Step 4. Ready to save the tables", "cgt saved"},  // warnings do not matter here
      {12, false, "Compiled Grammar Table file was loaded", "cgt loaded"},
      {13, false, "Importing a YACC / Bison Grammar", "import"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.warnings ? " with warnings" : ""));
    const StateDescription d = DescribeState(c.state, c.warnings);
    EXPECT_EQ(U8(d.Title), c.title);
    EXPECT_EQ(U8(d.IconKey), c.icon);
    // Title and description are empty together or filled together: state 0 has neither, state 3
    // must have both.
    EXPECT_EQ(d.Description.empty(), std::string(c.title).empty());
  }
  EXPECT_EQ(U8(DescribeState(4, true).Description),
            "Done. Unfortunately, there are some warnings. Please review the Log for details.");
}

TEST(MainWindowStateTest, ProgressTexts) {
  struct Case {
    std::int32_t state;
    std::int32_t phase;
    std::int32_t counter;
    std::int32_t analyzed;
    const char* expected;
  };
  const Case cases[] = {
      {2, 0, 1234567, 0, "Analyzing line: 1,234,567"},
      {5, 9, 1000, 999, "LALR state count: 1,000;  Configuration sets analyzed: 999"},
      {5, 8, 0, 0, "Computing LALR partial closure: 12 of 40"},
      {5, 7, 5, 5, ""},  // First sets: the status bar keeps its text
      {8, 3, 0, 0, "Computing Case Characters"},
      {8, 4, 0, 0, "Computing NFA State Closures"},
      {8, 5, 0, 0, "Analyzing terminal: Identifier"},
      {8, 6, 12, 3456, "DFA State count: 12;  NFA state edges analyzed: 3,456"},
      {8, 9, 1, 1, ""},
      {13, 0, 0, 0, "Analyzing Line 1234567"},  // no grouping for the import
      {10, 0, 5, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.phase));
    const std::u16string progress = c.phase == 5 ? u"Identifier" : u"12 of 40";
    // State 13 must show 1234567, and in that case the number can only come from this argument,
    // since both counters are 0.
    EXPECT_EQ(U8(ProgressStatusText(c.state, c.phase, progress, c.counter, c.analyzed, 1234567, u",")), c.expected);
  }
  EXPECT_EQ(U8(GroupedNumber(999, u".")), "999");
  EXPECT_EQ(U8(GroupedNumber(1000000, u".")), "1.000.000");
  // The minus is not counted as a digit: 12345 is grouped from the right into 12 and 345, and the
  // sign goes in front.
  EXPECT_EQ(U8(GroupedNumber(-12345, u" ")), "-12 345");
}

TEST(MainWindowStateTest, BusyLeavesTheItemsAndLocksTheEditor) {
  EnablingInput input;
  input.BuildState = 10;
  input.Busy = true;
  const Enabling e = MainWindowEnabling(input);
  EXPECT_TRUE(e.Busy);
  EXPECT_TRUE(e.Items.empty());
  EXPECT_TRUE(e.EditorLocked);
  // Busy stays set from above; only the state changes.
  input.BuildState = 5;
  EXPECT_TRUE(MainWindowEnabling(input).TimerEnabled) << "the timer follows the state while busy";
}

}  // namespace
