/*
 * Gives shell tests a common starting state. SetUp resets the shell's modules, runs the set-ups of
 * the compiler parts and then installs the person; TearDown resets again, so nothing leaks into
 * the next test. A derived fixture that overrides SetUp must call this one first, because its
 * resets would undo earlier changes.
 */
#pragma once
// The shell's tests start from a fresh BuilderUI with a scripted person, an
// in-memory settings store, and error logs going into a temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "../engine/TempFolder.h"
#include "FakePerson.h"
#include "compiler/Builder.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Unicode.h"
#include "shell/BuilderUI.h"
#include "shell/CmdLine.h"
#include "shell/Dialogs.h"
#include "shell/ErrorReporter.h"
#include "shell/ProgramSettings.h"

namespace shell_test {

class ShellTest : public ::testing::Test {
 protected:
  // Logs and Builder are reset before the set-ups run, and some of those write boot entries. A
  // test that compares the boot log has to reset the logs again itself.
  void SetUp() override {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
    FileDialog::Init();
    ColorControl::Reset();
    CmdLine::Reset();
    Builder::ResetLogs();
    Builder::Reset();
    FAConstruction::Setup();
    LRConstruction::Setup();
    Unicode::Setup();
    Builder::DefineParameters();
    ErrorReporter::SetFolders(Text::FromUtf8(programFolder.Path().string()),
                              Text::FromUtf8(dataFolder.Path().string()));
    // Comes after ResetModule; a test that resets BuilderUI midway must install the person again.
    person.Install();
  }
  void TearDown() override {
    BuilderUI::ResetModule();
    ErrorReporter::Reset();
    ProgramSettings::Reset();
    Builder::ResetLogs();
    Grammar::Reset();
  }

  // The folders are members, so they outlive TearDown and are still there while the modules are
  // being reset.
  TempFolder programFolder;
  TempFolder dataFolder;
  TempFolder files;
  FakePerson person;
};

}  // namespace shell_test
