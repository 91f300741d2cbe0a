/*
 * Opens the tip window and the about window as real Qt widgets and works them with simulated
 * clicks. The tip tests pass a temporary folder to the constructor, so the tips shown depend only
 * on the files written there. The fixture resets BuilderUI and ProgramSettings around each test,
 * because the tip window's check box changes the shared state.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fstream>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/ProgramSettings.h"
#include "shell/frmAbout.h"
#include "shell/frmTip.h"
#include "tests/engine/TempFolder.h"

namespace {

std::u16string FolderName(const TempFolder& folder) { return Text::FromUtf8(folder.Path().string()); }

class InfoWindowsQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
  }
  void TearDown() override {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
  }
};

}  // namespace

// An empty folder is no error but leaves nothing to show. Next must cope with a count of zero and
// keep the message.
TEST_F(InfoWindowsQtTest, WithoutTipFilesTheWindowSaysSoAndNextKeepsSayingIt) {
  TempFolder folder;
  frmTip tip(nullptr, FolderName(folder));
  EXPECT_EQ(tip.txtTip->toPlainText(), QStringLiteral("The tip files could not be loaded."));
  QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
  EXPECT_EQ(tip.txtTip->toPlainText(), QStringLiteral("The tip files could not be loaded."));
}

TEST_F(InfoWindowsQtTest, OneTipIsShownAgainByNextAndColouredDarkBlue) {
  TempFolder folder;
  std::ofstream(folder.File("only.txt"), std::ios::binary) << "\r\n\r\nUse Continue.\r\nIt builds.\r\n\r\n";
  frmTip tip(nullptr, FolderName(folder));
  ASSERT_EQ(tip.Tips().size(), 1u);
  // The blank lines around the tip are trimmed, and the file's \r\n shows as a single \n in the
  // text box.
  EXPECT_EQ(tip.txtTip->toPlainText(), QStringLiteral("Use Continue.\nIt builds."));
  QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
  // With one tip, Next wraps from 1 back to 1.
  EXPECT_EQ(tip.CurrentTip(), 1);
  EXPECT_EQ(tip.txtTip->toPlainText(), QStringLiteral("Use Continue.\nIt builds."));
  // Checked after the click, so the colour has to survive the text being set a second time.
  EXPECT_EQ(tip.txtTip->textColor(), QColor(0, 0, 160));
}

TEST_F(InfoWindowsQtTest, ShowTipsCheckBoxReachesTheSettings) {
  BuilderUI::State().ShowTips = true;
  TempFolder folder;
  {
    // The window lives only in this block. The checks below run after it is gone, so the choice
    // must have reached the shared state by then.
    frmTip tip(nullptr, FolderName(folder));
    EXPECT_TRUE(tip.chkLoadTipsAtStartup->isChecked());
    QTest::mouseClick(tip.chkLoadTipsAtStartup, Qt::LeftButton);
  }
  EXPECT_FALSE(BuilderUI::State().ShowTips);
  BuilderUI::SaveSettings();
  // Set to the opposite of the saved value, so that the false found after loading can only come
  // from the settings.
  BuilderUI::State().ShowTips = true;
  BuilderUI::LoadSettings();
  EXPECT_FALSE(BuilderUI::State().ShowTips);
}

TEST_F(InfoWindowsQtTest, AboutBoxNamesTheProductAndVersionAndCloses) {
  frmAbout about(nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About VORN"));
  EXPECT_EQ(about.lblApplicationName->text(), QStringLiteral("VORN Parser Builder"));
  // split keeps empty parts, so the blank line counts as one of the four.
  const QStringList info = about.lblApplicationInfo->text().split('\n');
  ASSERT_EQ(info.size(), 4);
  EXPECT_TRUE(info[1].startsWith(QStringLiteral("Version 1.")));
  EXPECT_TRUE(info[2].isEmpty());
  EXPECT_TRUE(info[3].contains(QStringLiteral("the VORN Parser Builder developers")));
  // Two blank lines separate three paragraphs.
  EXPECT_EQ(about.txtAbout->toPlainText().count(QStringLiteral("\n\n")), 2);
  // Shown first because a window that never opened is invisible too, and the last check would then
  // prove nothing.
  about.show();
  QTest::mouseClick(about.cmdClose, Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}
