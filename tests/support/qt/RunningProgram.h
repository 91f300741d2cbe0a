#pragma once
// A test fixture over the running program: every module fresh, the program
// started (Program::Start, no splash wait) with a scripted person answering
// its dialogs, error logs going into a temporary folder; everything reset
// again afterwards. Tests trigger the main window's commands by name.

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/CmdLine.h"
#include "shell/Dialogs.h"
#include "shell/ErrorReporter.h"
#include "shell/ProgramSettings.h"
#include "shell/qt/Program.h"
#include "testing/TestGrammar.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"
#include "ui/frmMDIMain.h"
#include "yacc/YACCtoVORN.h"

namespace program_test {

class RunningProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    ErrorReporter::SetFolders(Text::FromUtf8(logs_.Path().string()), Text::FromUtf8(logs_.Path().string()));
    Program::StartOptions options;
    options.SplashWaitMs = 0;
    main_ = Program::Start(person_, options);
    ASSERT_NE(main_, nullptr) << "the main window starts";
    BuilderUI::SetDialogs(&person_);
  }
  void TearDown() override {
    main_.reset();
    Fresh();
    ErrorReporter::Reset();
  }

  static void Fresh() {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
    ColorControl::Reset();
    CmdLine::Reset();
    Builder::ResetLogs();
    Builder::Reset();
    LRConstruction::Reset();
    Grammar::Reset();
    TestGrammar::Reset();
    YACCtoVORN::Reset();
    ParserBase::GrammarTables().Clear();
  }

  void Trigger(const char* name) {
    QAction* action = main_->Action(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  TempFolder logs_;
  shell_test::FakePerson person_;
  std::unique_ptr<frmMDIMain> main_;
};

}  // namespace program_test
