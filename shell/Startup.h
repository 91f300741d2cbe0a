#pragma once
// The parts of start-up that need no window: the shell's own set-up, the
// module set-ups in their order, and the rule of the splash wait. The
// program's entry point (shell/qt/main.cpp) shows the splash around them.
//
// Every set-up that finds a problem reports it critically through
// BuilderUI::HandleError (BuilderUI::State().StartError then holds true);
// the remaining set-ups still run.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace BuilderUI {

// The shell's set-up: the "UI" stylesheet, the colour dialog's custom colours
// (palette 2) and the settings store's name, between its "Started" and
// "Completed" entries in the start-up log. A failure is reported critically
// as "BuilderUI", "Setup".
void Setup();

// Build phase 0, then every module set-up in start-up order; the
// meta-language tables come from metaTablesFile ("" the vp.dat beside the
// program).
void RunModuleSetups(std::u16string_view metaTablesFile = {});

// The splash has been up long enough: at least seconds whole seconds since
// start, or the clock reads earlier than start (it was set back).
bool SplashWaitOver(std::chrono::system_clock::time_point start, std::chrono::system_clock::time_point now,
                    std::int32_t seconds = 5);

}  // namespace BuilderUI
