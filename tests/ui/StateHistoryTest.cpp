// The state browsers' navigation: the history of visited states, the Go box
// and state numbers that come from elsewhere, driven as a user drives a
// browser and dumped as "current | entries" with the position in brackets.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Text.h"
#include "ui/StateHistory.h"

namespace {

std::string Dump(const StateNavigator& nav) {
  std::string out = std::to_string(nav.Current()) + " |";
  const StateHistory& h = nav.History();
  for (std::int32_t p = 1; p <= h.Size(); ++p) {
    const std::string entry = std::to_string(*h.Entry(p));
    out += p == h.Position() ? " [" + entry + "]" : " " + entry;
  }
  return out;
}

// Steps separated by blanks: gTEXT the Go box, jN a double-click to N, sN the
// scroll bar, dN/C a redisplay at N of a table of C states, < Back, > Forward.
// The browser starts at state 0 of 20 states.
StateNavigator Browse(const std::string& script) {
  StateNavigator nav;
  nav.Restart();
  nav.Display(0, 20);
  std::istringstream steps(script);
  std::string step;
  while (steps >> step) {
    const std::string arg = step.substr(1);
    switch (step[0]) {
      case 'g':
        nav.Go(Text::FromUtf8(arg));
        break;
      case 'j':
        nav.Jump(std::stoi(arg));
        break;
      case 's':
        nav.Scroll(std::stoi(arg));
        break;
      case 'd':
        nav.Display(std::stoi(arg), std::stoi(arg.substr(arg.find('/') + 1)));
        break;
      case '<':
        nav.Back();
        break;
      case '>':
        nav.Forward();
        break;
      default:
        ADD_FAILURE() << "unknown step " << step;
    }
  }
  return nav;
}

TEST(StateHistoryTest, BrowsingMovesThroughTheHistory) {
  struct Case {
    const char* script;
    const char* dump;
    bool canBack, canForward;
  } cases[] = {
      {"", "0 | [0]", false, false},
      {"g5 g9", "9 | 0 5 [9]", true, false},
      {"g5 g9 <", "5 | 0 [5] 9", true, true},
      {"g5 g9 < g7", "7 | 0 5 [7]", true, false},
      {"g5 g9 < < > >", "9 | 0 5 [9]", true, false},
      // A scroll changes the state without the history: the next jump restarts it.
      {"g9 s4 g2", "2 | 4 [2]", true, false},
      {"g9 s4 j4", "4 | 4 [4]", true, false},
      // A redisplay does the same and keeps the history until then.
      {"g5 d3/20", "3 | 0 [5]", true, false},
      {"g5 d3/20 j8", "8 | 3 [8]", true, false},
      // An edge back to the same state is an entry of its own.
      {"j0 j0", "0 | 0 0 [0]", true, false},
      // Go with the current state's number adds nothing.
      {"g5 g5", "5 | 0 [5]", true, false},
      // Back at the first entry and Forward at the last do nothing.
      {"<", "0 | [0]", false, false},
      {"g5 > >", "5 | 0 [5]", true, false},
      {"g5 < <", "0 | [0] 5", false, true},
      // Out of range keeps the current state; no number goes to state 0.
      {"g3 g-1", "3 | 0 [3]", true, false},
      {"g3 g20", "3 | 0 [3]", true, false},
      {"g3 gabc", "0 | 0 3 [0]", true, false},
      {"g19", "19 | 0 [19]", true, false},
      // Entries beyond a table rebuilt smaller show state 0, never a missing state.
      {"g9 g4 d4/5 <", "0 | 0 [9] 4", true, true},
      {"g9 g4 d4/5 < >", "4 | 0 9 [4]", true, false},
      {"d12/10", "0 | [0]", false, false},
      {"j30", "0 | 0 [30]", true, false},
      // An empty table: every number is state 0.
      {"d0/0 g5", "0 | [0]", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const StateNavigator nav = Browse(c.script);
    EXPECT_EQ(Dump(nav), c.dump);
    EXPECT_EQ(nav.History().CanBack(), c.canBack);
    EXPECT_EQ(nav.History().CanForward(), c.canForward);
  }
}

TEST(StateHistoryTest, AFullHistoryDropsItsOldestEntry) {
  StateHistory h;
  for (std::int32_t n = 1; n <= 99; ++n) h.Push(n - 1, n);
  ASSERT_EQ(h.Size(), 100);
  EXPECT_EQ(h.Position(), 100);
  EXPECT_EQ(*h.Entry(1), 0);
  EXPECT_EQ(*h.Entry(100), 99);

  h.Push(99, 100);
  h.Push(100, 101);
  EXPECT_EQ(h.Size(), 100);
  EXPECT_EQ(h.Position(), 100);
  EXPECT_FALSE(h.CanForward());
  EXPECT_EQ(*h.Entry(1), 2);
  EXPECT_EQ(*h.Entry(99), 100);
  EXPECT_EQ(*h.Entry(100), 101);
  EXPECT_FALSE(h.Entry(101).has_value());

  // The whole history can be walked back to its oldest entry and forward again.
  std::int32_t backs = 0;
  while (h.Back()) ++backs;
  EXPECT_EQ(backs, 99);
  EXPECT_EQ(*h.Entry(h.Position()), 2);
  EXPECT_EQ(h.Forward(), 3);
}

TEST(StateHistoryTest, GoBoxNumbers) {
  struct Case {
    const char* text;
    std::int32_t expected;  // current state 3, states 0 to 10
  } cases[] = {
      {"-1", 3}, {"11", 3}, {"10", 10}, {"abc", 0}, {"", 0}, {"3", 3},
      {"2.5", 2}, {"3.5", 4}, {"1.5", 2}, {"0.5", 0}, {"-0.4", 0}, {".5", 0},
      {"  7", 7}, {"7xyz", 7}, {"+4", 4}, {"1e1", 10}, {"5e-1", 0},
      {"99999999999", 0},  // beyond the 32-bit range counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StateNavigation::GoBoxState(Text::FromUtf8(c.text), 3, 10), c.expected);
  }
}

TEST(StateHistoryTest, StateNumbersFromElsewhereAreChecked) {
  struct Case {
    std::int32_t state, count, expected;
  } cases[] = {{5, 10, 5}, {9, 10, 9}, {10, 10, 0}, {-1, 10, 0}, {0, 0, 0}, {3, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " of " + std::to_string(c.count));
    EXPECT_EQ(StateNavigation::CheckedState(c.state, c.count), c.expected);
  }
}

}  // namespace
