#pragma once
// What the main window shows for a build state, as plain data: the enabling
// of its commands (RefreshControls applies it), the footer's title,
// description and icon, and the progress text of the status bar.
//
// Command names are the menu items' objectNames; a toolbar button shares the
// action of its menu item, so it follows the same entry. The commands that
// no state disables (File > New, Open File, Import, Page Setup, the recent
// files, Exit, Save the Log, Options, the Window and Help menus) are not in
// the list: they stay enabled whenever the window is not busy.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace BuilderUI {

// The six flags that every state-dependent command follows. A state outside
// 1 to 13 has every flag off.
struct CommandGroups {
  bool Edit = false;
  bool Continue = false;
  bool Tables = false;
  bool TextExport = false;  // the formatted text and the web page
  bool YACCExport = false;
  bool Progress = false;
};
CommandGroups GroupsForState(std::int32_t state);

struct EnablingInput {
  std::int32_t BuildState = 0;
  bool Busy = false;
  bool TableFile = false;       // the current file is a compiled table file
  bool TestRunning = false;
  bool TestWindowLoaded = false;
  bool TrimReductions = false;
  bool HasLALRStates = false;   // the current tables hold at least one LALR state
};

struct Enabling {
  // While busy every toolbar and the six top-level menus are off and the
  // items keep their last state (Items is then empty).
  bool Busy = false;
  std::vector<std::pair<std::u16string, bool>> Items;  // name, enabled
  bool TrimChecked = false;
  bool ContinueEnabled = false;
  bool TimerEnabled = false;
  bool EditorLocked = false;
};
Enabling MainWindowEnabling(const EnablingInput& input);

struct StateDescription {
  std::u16string Title;
  std::u16string Description;
  std::u16string IconKey;
};
// The footer for a state; hasWarnings matters in states 4 and 7.
StateDescription DescribeState(std::int32_t state, bool hasWarnings);

// The status text of one progress tick, "" for none. Numbers of states 2, 5
// and 8 are grouped by threes with groupSeparator; the line of state 13 is
// plain.
std::u16string ProgressStatusText(std::int32_t state, std::int32_t phase, std::u16string_view progressText,
                                  std::int32_t counter, std::int32_t analyzed, std::int32_t importLine,
                                  std::u16string_view groupSeparator);

// "#,##0": a whole number grouped in thousands.
std::u16string GroupedNumber(std::int64_t value, std::u16string_view groupSeparator);

}  // namespace BuilderUI
