/*
 * Drives the options, page setup and revision windows by typing and clicking, then reads back
 * their widgets and the shared BuilderUI::State(). The fixture resets that state around each test
 * and fills in fonts and margins, which must be there before a window is constructed because it
 * takes its first values from them. OK writes the boxes back to the state, and Cancel drops them.
 * Refusals and questions reach the FakePerson, whose answers have to be queued before the click
 * that asks.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QPlainTextEdit>

#include "shell/BuilderUI.h"
#include "shell/frmRevisions.h"
#include "tests/shell/FakePerson.h"
#include "ui/frmOptions.h"
#include "ui/frmPageSetup.h"
#include "ui/qt/FontChooser.h"

namespace {

class OptionsPageSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the settings below, which a later reset would wipe out.
    BuilderUI::ResetModule();
    person_.Install();
    BuilderUI::UIState& s = BuilderUI::State();
    // A fixed list, so the results do not depend on the fonts of the machine.
    s.FontNames = {u"DejaVu Sans", u"DejaVu Sans Mono", u"DejaVu Serif"};
    s.EditorFontName = u"DejaVu Sans Mono";
    s.EditorFontSize = 10;
    s.TablesFontName = u"Courier New";  // not installed here
    s.TablesFontSize = 9;
    s.TablesFontBold = true;
    s.TestFontName = u"DejaVu Serif";
    s.TestFontSize = 12;
    s.PageFontName = u"DejaVu Sans Mono";
    s.PageFontSize = 10;
    s.PageScale = u"cm";
    s.PageMarginLeft = 2.5f;
    s.PageMarginRight = 1;
    s.PageMarginTop = 0.75f;
    s.PageMarginBottom = 1;
  }
  void TearDown() override { BuilderUI::ResetModule(); }

  void TypeSize(QComboBox* box, const QString& text) {
    // As a person does: select what the box holds, then type over it.
    box->lineEdit()->selectAll();
    person_.messages.clear();
    // Sends one character at a time, so the box judges every intermediate text as well as the
    // final one.
    QTest::keyClicks(box->lineEdit(), text);
  }

  shell_test::FakePerson person_;
};

}  // namespace

TEST_F(OptionsPageSetupTest, SizeBoxRefusesAfterEachKeystroke) {
  frmOptions options(nullptr);
  QComboBox* size = options.findChild<QComboBox*>(QStringLiteral("cboEditorFontSize"));
  ASSERT_NE(size, nullptr);
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;
  } cases[] = {{"6", "6", false},    {"96", "96", false}, {"5", "8", true}, {"97", "8", true},
               {"5.5", "8.5", true}, {"x", "8", true}, {"12", "82", true}};
  // "97" passes as "9" and is refused only at the second key, which leaves "8"; "96" is the
  // largest whole size and passes. The window is shared by all cases, and TypeSize overwrites what
  // the previous one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // "5.5" stops at "5", which becomes "8"; ".5" then makes "8.5". "12"
    // stops at "1", and "2" then makes "82": a size from 10 to 19 is chosen or pasted whole.
    TypeSize(size, QString::fromLatin1(c.typed));
    EXPECT_EQ(size->currentText(), QString::fromLatin1(c.shown));
    EXPECT_EQ(!person_.messages.empty(), c.refused);
    if (c.refused) {
      EXPECT_EQ(person_.messages.front().Text, u"Invalid font size");
    }
  }
}

TEST_F(OptionsPageSetupTest, OkStoresTheNineSettingsAndKeepsAnUninstalledName) {
  frmOptions options(nullptr);
  EXPECT_EQ(options.Tables->NameList->currentIndex(), -1);  // "Courier New" is not listed
  options.Editor->NameList->setCurrentText(QStringLiteral("DejaVu Serif"));
  // Sets the text in one go. Typed by key, "16" would already be refused at "1".
  options.Editor->SizeBox->setEditText(QStringLiteral("16"));
  options.Test->BoldBox->setChecked(true);
  QTest::mouseClick(options.cmdOk, Qt::LeftButton);
  const BuilderUI::UIState& s = BuilderUI::State();
  EXPECT_EQ(s.EditorFontName, u"DejaVu Serif");
  EXPECT_EQ(s.EditorFontSize, 16);
  // The name list had no selection, so OK has no name to store and must keep the old one instead
  // of emptying it.
  EXPECT_EQ(s.TablesFontName, u"Courier New");
  EXPECT_EQ(s.TablesFontSize, 9);
  EXPECT_TRUE(s.TablesFontBold);
  EXPECT_EQ(s.TestFontName, u"DejaVu Serif");
  EXPECT_TRUE(s.TestFontBold);
  EXPECT_FALSE(BuilderUI::IsBusy());
}

TEST_F(OptionsPageSetupTest, CancelChangesNothingAndResetEmptiesTheRecentFilesAtOnce) {
  BuilderUI::State().RecentFiles[0] = u"/tmp/a.grm";
  {
    frmOptions options(nullptr);
    options.Editor->SizeBox->setEditText(QStringLiteral("24"));
    // No comes first and must leave the list alone; Yes then empties it while the window is still
    // open.
    person_.answers.push_back(BuilderUI::MessageAnswerNo);
    QTest::mouseClick(options.cmdResetMRU, Qt::LeftButton);
    EXPECT_EQ(BuilderUI::State().RecentFiles[0], u"/tmp/a.grm");
    person_.answers.push_back(BuilderUI::MessageAnswerYes);
    QTest::mouseClick(options.cmdResetMRU, Qt::LeftButton);
    EXPECT_EQ(person_.messages.back().Text, u"Are you sure you want to reset the most recently used file list?");
    QTest::mouseClick(options.cmdCancel, Qt::LeftButton);
  }
  // Cancel does not bring the list back, because the reset had already been carried out, but it
  // does drop the typed 24: the size is still 10.
  EXPECT_EQ(BuilderUI::State().RecentFiles[0], u"");
  EXPECT_EQ(BuilderUI::State().EditorFontSize, 10);
}

TEST_F(OptionsPageSetupTest, PageSetupShowsAndStoresTheSettings) {
  frmPageSetup page(nullptr);
  EXPECT_EQ(page.cboScale->currentText(), QStringLiteral("Centimeters"));
  EXPECT_EQ(page.txtMarginLeft->text(), QStringLiteral("2.5"));
  EXPECT_EQ(page.txtMarginTop->text(), QStringLiteral("0.75"));

  person_.messages.clear();
  page.txtMarginRight->setText(QStringLiteral("-3"));
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(person_.messages[0].Text, u"Invalid margin size");
  EXPECT_EQ(page.txtMarginRight->text(), QStringLiteral("0"));
  page.txtMarginBottom->setText(QStringLiteral("-0.4"));
  // Still the one message from "-3": "-0.4" is accepted, and OK stores it below.
  EXPECT_EQ(person_.messages.size(), 1u);

  page.cboScale->setCurrentIndex(0);
  // The unit after the number is ignored, so 1.25 is stored.
  page.txtMarginLeft->setText(QStringLiteral("1.25in"));
  page.chkLineNumbers->setChecked(true);
  // Stored as 96 by OK, without the fraction.
  page.Font->SizeBox->setEditText(QStringLiteral("96.5"));
  QTest::mouseClick(page.cmdOk, Qt::LeftButton);
  const BuilderUI::UIState& s = BuilderUI::State();
  EXPECT_EQ(s.PageScale, u"in");
  EXPECT_FLOAT_EQ(s.PageMarginLeft, 1.25f);
  EXPECT_FLOAT_EQ(s.PageMarginRight, 0);
  // Entered while the scale was centimeters and stored unchanged under "in": switching the scale
  // does not convert the numbers.
  EXPECT_FLOAT_EQ(s.PageMarginBottom, -0.4f);
  EXPECT_EQ(s.PageFontSize, 96);
  EXPECT_TRUE(s.PageLineNumbers);
}

TEST_F(OptionsPageSetupTest, RevisionTreeExpandsTheNewestVersionAndShowsDetails) {
  frmRevisions revisions;
  QTreeWidget* tree = revisions.tvRevision;
  // At least two versions are needed, or the loop over the collapsed ones would check nothing.
  ASSERT_GE(tree->topLevelItemCount(), 2);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  for (int i = 1; i < tree->topLevelItemCount(); ++i) EXPECT_FALSE(tree->topLevelItem(i)->isExpanded());
  EXPECT_EQ(revisions.txtDetails->toPlainText(), QStringLiteral("Click on any of the items to display its details."));

  QTreeWidgetItem* version = tree->topLevelItem(0);
  // Emits the signal directly, which runs the click handler without having to find the item's
  // place on the screen.
  emit tree->itemClicked(version, 0);
  EXPECT_TRUE(revisions.txtDetails->toPlainText().startsWith(QStringLiteral("Released December 29, 2026\n")));

  revisions.AddRevisionItem(version, RevisionHistory::ItemKind::Fix, u"Wow!", u"");
  // A new item is appended, so it is the last child. Its empty details are what brings up "(No
  // Details)".
  QTreeWidgetItem* added = version->child(version->childCount() - 1);
  EXPECT_EQ(added->text(0), QStringLiteral("Wow!"));
  emit tree->itemClicked(added, 0);
  EXPECT_EQ(revisions.txtDetails->toPlainText(), QStringLiteral("(No Details)"));
}
