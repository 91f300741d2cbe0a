// Tools > Create a Skeleton Program in the running program: the command shows
// the dialog modally over the main window with the program's templates, keeps
// the program busy while it is open, and the program writes a skeleton from
// the loaded tables.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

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
#include "templates/frmSkeletonProgram.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"
#include "ui/frmMDIMain.h"

namespace {

class SkeletonCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
    CmdLine::Reset();
    Builder::ResetLogs();
    Builder::Reset();
    LRConstruction::Reset();
    Grammar::Reset();
    ParserBase::GrammarTables().Clear();
    ErrorReporter::SetFolders(Text::FromUtf8(files.Path().string()), Text::FromUtf8(files.Path().string()));
  }
  void TearDown() override {
    main.reset();
    BuilderUI::ResetModule();
    ErrorReporter::Reset();
    ProgramSettings::Reset();
    Builder::ResetLogs();
    Grammar::Reset();
    ParserBase::GrammarTables().Clear();
  }

  TempFolder files;
  shell_test::FakePerson person;
  std::unique_ptr<frmMDIMain> main;
};

TEST_F(SkeletonCommandTest, ToolsMenuCreatesASkeletonFromTheLoadedTables) {
  const std::string tables = (files.Path() / "calculator.cgt").string();
  const std::string grmc = std::string("'" VORN_BIN_DIR "/grmc' '" VORN_SOURCE_DIR "/tests/grammars/calculator.grm' '") +
                           tables + "' 2>/dev/null";
  ASSERT_EQ(std::system(grmc.c_str()), 0);

  Program::StartOptions options;
  options.SplashWaitMs = 0;
  main = Program::Start(person, options);
  ASSERT_TRUE(main);
  BuilderUI::SetDialogs(&person);
  person.fileChoices.push_back(Text::FromUtf8(tables));
  main->Action(QStringLiteral("menuFileOpen"))->trigger();
  ASSERT_EQ(BuilderUI::State().BuildState, BuildStateCGTLoaded);
  QAction* command = main->Action(QStringLiteral("menuToolsCreateProgram"));
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());

  const std::string output = (files.Path() / "calc.cpp").string();
  person.fileChoices.push_back(Text::FromUtf8(output));
  bool seen = false, busy = false, parented = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmSkeletonProgram*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    busy = BuilderUI::IsBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor) << "the dialog takes input";
    parented = dialog->parentWidget() == main.get();
    EXPECT_EQ(dialog->cboLanguage->currentText(), QStringLiteral("C++ - VORN Engine"));
    EXPECT_TRUE(dialog->cmdCreate->isEnabled());
    QTest::mouseClick(dialog->cmdCreate, Qt::LeftButton);
    QTest::mouseClick(dialog->cmdDone, Qt::LeftButton);
  });
  command->trigger();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(busy) << "busy while the dialog is open";
  EXPECT_TRUE(parented) << "owned by the main window";
  EXPECT_FALSE(BuilderUI::IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(output));
  EXPECT_EQ(Text::ToUtf8(BuilderUI::State().TemplateSaveFolder), files.Path().string());
  ASSERT_FALSE(person.fileRequests.empty());
  EXPECT_EQ(Text::ToUtf8(person.fileRequests.back().FileName), "Calculator.cpp");
}

}  // namespace
