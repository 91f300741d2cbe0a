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

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "templates/frmSkeletonProgram.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/qt/RunningProgram.h"

namespace {

// The base gives the running main window and the fake person who answers the dialogs. The folder
// holds both the compiled tables and the skeleton written from them.
class SkeletonCommandTest : public program_test::RunningProgram {
 protected:
  TempFolder files;
};

TEST_F(SkeletonCommandTest, ToolsMenuCreatesASkeletonFromTheLoadedTables) {
  const std::string tables = (files.Path() / "calculator.cgt").string();
  // The tables are compiled afresh by the command line tool. Its error output is thrown away, so a
  // failure shows only in the exit code.
  const std::string grmc = std::string("'" VORN_BIN_DIR "/grmc' '" VORN_SOURCE_DIR "/tests/grammars/calculator.grm' '") +
                           tables + "' 2>/dev/null";
  ASSERT_EQ(std::system(grmc.c_str()), 0);

  // The choice has to be queued before the action is triggered, since the file dialog is answered
  // during that call.
  person_.fileChoices.push_back(Text::FromUtf8(tables));
  main_->Action(QStringLiteral("menuFileOpen"))->trigger();
  ASSERT_EQ(BuilderUI::State().BuildState, BuildStateCGTLoaded);
  QAction* command = main_->Action(QStringLiteral("menuToolsCreateProgram"));
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());

  const std::string output = (files.Path() / "calc.cpp").string();
  person_.fileChoices.push_back(Text::FromUtf8(output));
  bool seen = false, busy = false, parented = false;
  // trigger() does not return while the modal dialog is open, so the checks are queued first and
  // run from the dialog's own event loop. An ASSERT in here leaves only the lambda, which is why
  // the flags are checked again outside.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmSkeletonProgram*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    busy = BuilderUI::IsBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor) << "the dialog takes input";
    parented = dialog->parentWidget() == main_.get();
    EXPECT_EQ(dialog->cboLanguage->currentText(), QStringLiteral("C++ - VORN Engine"));
    EXPECT_TRUE(dialog->cmdCreate->isEnabled());
    QTest::mouseClick(dialog->cmdCreate, Qt::LeftButton);
    // Without this click the dialog would stay open and trigger() would never come back.
    QTest::mouseClick(dialog->cmdDone, Qt::LeftButton);
  });
  command->trigger();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(busy) << "busy while the dialog is open";
  EXPECT_TRUE(parented) << "owned by the main window";
  EXPECT_FALSE(BuilderUI::IsBusy());
  // Both the arrow and the busy cursor below it must be taken off again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(output));
  EXPECT_EQ(Text::ToUtf8(BuilderUI::State().TemplateSaveFolder), files.Path().string());
  ASSERT_FALSE(person_.fileRequests.empty());
  // The last request is the save dialog's. No folder was remembered yet, so the bare name is
  // proposed.
  EXPECT_EQ(Text::ToUtf8(person_.fileRequests.back().FileName), "Calculator.cpp");
}

}  // namespace
