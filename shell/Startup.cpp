/*
 * Puts the modules into their starting state in one fixed order, with the shell's own Setup after
 * the grammar's and before those of testing, YACC import and the file dialog. Setup runs under
 * RunGuarded between two boot log entries, so a "Started" with no "Completed" after it shows that
 * the work in between failed.
 */
#include "shell/Startup.h"

#include <string>

#include "compiler/Builder.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Unicode.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/ProgramSettings.h"
#include "testing/TestGrammar.h"
#include "ui/UIStylesheet.h"
#include "yacc/YACCtoVORN.h"

namespace BuilderUI {

namespace {

void BootEntry(const char16_t* title) {
  Builder::BootLog().AddMember(::Value(std::u16string(u"Setup")), ::Value(std::u16string(u"BuilderUI")), title);
}

}  // namespace

void Setup() {
  RunGuarded(u"BuilderUI", u"Setup", true, [] {
    BootEntry(u"Started");
    FillUIStylesheet();
    ColorControl::SetCustomPalette(2);
    ProgramSettings::SetSettingsAppName(u"VORN Parser Builder");
    ProgramSettings::SetSettingsRoot(1);
    BootEntry(u"Completed");
  });
}

void RunModuleSetups(std::u16string_view metaTablesFile) {
  Builder::BuildPhase() = BuildPhaseNone;
  FAConstruction::Setup();
  LRConstruction::Setup();
  Unicode::Setup();
  Builder::DefineParameters();
  if (metaTablesFile.empty()) {
    Grammar::Setup();
  } else {
    Grammar::Setup(metaTablesFile);
  }
  Setup();
  TestGrammar::Setup();
  YACCtoVORN::Setup();
  FileDialog::Init();
}

bool SplashWaitOver(std::chrono::system_clock::time_point start, std::chrono::system_clock::time_point now,
                    std::int32_t seconds) {
  // Without this, a clock set back would give a negative difference and hold the splash until the
  // clock had caught up.
  if (now < start) return true;
  // The cast drops the fraction: 4.9 seconds count as 4, so a wait of 5 is not over yet.
  return std::chrono::duration_cast<std::chrono::seconds>(now - start).count() >= seconds;
}

}  // namespace BuilderUI
