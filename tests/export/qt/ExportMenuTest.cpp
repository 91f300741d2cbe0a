#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "shell/qt/BuilderFrontEnd.h"
#include "tests/shell/ShellFixture.h"
#include "ui/UIStylesheet.h"

namespace {

using ExportMenuTest = shell_test::ShellTest;

// The two windows of the Tools menu come up modally: the web page wizard
// while the program is busy, the formatted text dialog without it.
TEST_F(ExportMenuTest, TheMenuCommandsShowTheirWindows) {
  BuilderUI::FillUIStylesheet();
  const struct {
    void (*command)();
    const char* window;
    bool busy;
  } cases[] = {
      {&BuilderFrontEnd::ExportWebpage, "frmWebpageWizard", true},
      {&BuilderFrontEnd::ExportText, "frmExportText", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QString shown;
    bool busyWhileShown = false;
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        shown = modal->objectName();
        busyWhileShown = BuilderUI::IsBusy();
        modal->close();
      }
    });
    c.command();
    EXPECT_EQ(shown, c.window);
    EXPECT_EQ(busyWhileShown, c.busy);
    EXPECT_FALSE(BuilderUI::IsBusy());
  }
}

}  // namespace
