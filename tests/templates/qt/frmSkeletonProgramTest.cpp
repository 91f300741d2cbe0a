// The skeleton program dialog offscreen: the list of a templates folder, the
// header shown for the position selected, the enabling of Create, browsing
// to another folder and creating a program through the save dialog.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <filesystem>
#include <string>

#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "templates/frmSkeletonProgram.h"
#include "tests/engine/TempFolder.h"
#include "tests/templates/SkeletonFixture.h"

namespace {

std::string U8(const QString& text) { return text.toStdString(); }

// Builds a whole template whose fields can be told apart: "Alpha" with "C" gives the engine
// "Engine of Alpha" and the extension "Cx". The notes must end with CR LF, because the line that
// closes them is appended directly.
std::string Header(const std::string& name, const std::string& language, const std::string& notes) {
  return "##Template-Name " + name + "\r\n##Language " + language + "\r\n##Engine-Name Engine of " + name +
         "\r\n##Author The VORN Parser Builder developers\r\n##File-Extension " + language + "x\r\n##Notes\r\n" + notes +
         "##END-Notes\r\n##PARAMETERS\r\n%Name% from " + name + "\r\n##END-PARAMETERS\r\n";
}

class frmSkeletonProgramTest : public skeleton_test::SkeletonTest {
 protected:
  void SetUp() override {
    SkeletonTest::SetUp();
    // The grammar tables are shared by the whole process, so what an earlier test left is cleared
    // first. The one rule is needed, as Create stays disabled without it.
    VORNParser& tables = ParserBase::GrammarTables();
    tables.Clear();
    tables.SetParameter(u"Name", u"Sample");
    tables.RuleTable().Add(std::make_shared<Rule>());
    Put("a.pgt", Header("Alpha", "C", "Alpha writes\r\nshort lines.\r\n\r\nSecond paragraph.\r\n"));
    // This one has the name of a.pgt on purpose; only the language, the extension and the notes
    // differ.
    Put("b.pgt", Header("Alpha", "Pascal", "The second Alpha.\r\n"));
    // The angle brackets show that a name is displayed as plain text and not read as markup.
    Put("c.pgt", Header("Gamma <G>", "Text", "One line.\r\n"));
  }

  // A second folder without templates, used as the target of a program and as the empty folder to
  // browse to.
  TempFolder other_;
};

TEST_F(frmSkeletonProgramTest, ListsTheTemplatesAndShowsTheFirst) {
  frmSkeletonProgram window(nullptr, Folder());
  // The constructor has already filled the list, so showing the data again must replace the
  // entries: the count stays 3 and does not become 6.
  window.DisplayData();
  ASSERT_EQ(window.cboLanguage->count(), 3);
  EXPECT_EQ(U8(window.cboLanguage->itemText(0)), "Alpha");
  EXPECT_EQ(U8(window.cboLanguage->itemText(2)), "Gamma <G>");
  EXPECT_EQ(window.SelectedIndex(), 0);
  EXPECT_EQ(U8(window.txtLanguage->text()), "C");
  EXPECT_EQ(U8(window.txtEngineName->text()), "Engine of Alpha");
  EXPECT_EQ(U8(window.txtFileExtension->text()), "Cx");
  // The two short lines of the first paragraph are joined, and the text box gives its line ends
  // back as a bare LF.
  EXPECT_EQ(U8(window.txtNotes->toPlainText()), "Alpha writes short lines.\n\nSecond paragraph.");
  EXPECT_TRUE(window.cmdCreate->isEnabled());
  EXPECT_TRUE(window.cmdBrowse->isEnabled());
  EXPECT_EQ(window.windowTitle().toStdString(), "Create a Skeleton Program");

  window.show();
  window.cboLanguage->setCurrentIndex(2);
  // Lets the event loop run for a moment, so that the new selection is painted before the picture
  // is taken.
  QTest::qWait(20);
  EXPECT_TRUE(window.grab().save(QStringLiteral("/tmp/frmSkeletonProgram.png")));
}

TEST_F(frmSkeletonProgramTest, TwoTemplatesOfOneNameAreSelectedByPosition) {
  frmSkeletonProgram window(nullptr, Folder());
  // Looking the template up by its name would find the first Alpha, with the language C; only the
  // position leads to the Pascal one.
  window.cboLanguage->setCurrentIndex(1);
  EXPECT_EQ(window.SelectedIndex(), 1);
  EXPECT_EQ(U8(window.txtLanguage->text()), "Pascal");
  EXPECT_EQ(U8(window.txtNotes->toPlainText()), "The second Alpha.");

  // Create uses the one selected.
  person_.fileChoices.push_back(Text::FromUtf8(other_.File("out.txt").string()));
  QTest::mouseClick(window.cmdCreate, Qt::LeftButton);
  ASSERT_EQ(person_.fileRequests.size(), 1u);
  // Both Alpha templates write the same line, so it is the filter and the extension that prove
  // which one was used.
  EXPECT_EQ(Text::ToUtf8(person_.fileRequests[0].Filter), "Pascal Files|*.Pascalx|All Files|*.*");
  EXPECT_EQ(Text::ToUtf8(person_.fileRequests[0].FileName), "Sample.Pascalx");
  EXPECT_EQ(GetBytes(other_.File("out.txt")), "Sample from Alpha\r\n");
  EXPECT_EQ(Text::ToUtf8(person_.statusText), "The skeleton program was successfully created.");
  EXPECT_TRUE(window.cmdCreate->isEnabled());
  EXPECT_TRUE(window.cmdDone->isEnabled());
  EXPECT_FALSE(BuilderUI::IsBusy());
}

TEST_F(frmSkeletonProgramTest, CreateStaysDisabledWithoutRules) {
  // Undoes the rule added in SetUp. The templates are still listed, as listing them does not
  // depend on the tables.
  ParserBase::GrammarTables().Clear();
  frmSkeletonProgram window(nullptr, Folder());
  EXPECT_EQ(window.cboLanguage->count(), 3);
  EXPECT_FALSE(window.cmdCreate->isEnabled());
  EXPECT_TRUE(window.cmdDone->isEnabled());
}

TEST_F(frmSkeletonProgramTest, AnEmptyFolderLeavesTheBoxesAndBrowsingEmptiesThem) {
  frmSkeletonProgram window(nullptr, Text::FromUtf8(other_.Path().string()));
  EXPECT_EQ(window.cboLanguage->count(), 0);
  EXPECT_FALSE(window.cmdCreate->isEnabled());
  // With nothing to select at the start, the boxes keep the text they were made with. Once a
  // template has been shown, an empty folder clears them to "", as checked further down.
  EXPECT_EQ(U8(window.txtLanguage->text()), "---");

  // Browse to the folder of templates, then to an empty one.
  person_.folderChoices.push_back(Folder() + u"/");
  QTest::mouseClick(window.cmdBrowse, Qt::LeftButton);
  EXPECT_EQ(window.cboLanguage->count(), 3);
  EXPECT_EQ(U8(window.txtLanguage->text()), "C");
  EXPECT_TRUE(window.cmdCreate->isEnabled());
  EXPECT_EQ(person_.CallsOf("folder dialog:"), std::vector<std::string>{"folder dialog: Please select a folder"});

  person_.folderChoices.push_back(Text::FromUtf8(other_.Path().string()) + u"/");
  QTest::mouseClick(window.cmdBrowse, Qt::LeftButton);
  EXPECT_EQ(window.cboLanguage->count(), 0);
  EXPECT_EQ(U8(window.txtLanguage->text()), "");
  // No selection is -1, since 0 is already the first template.
  EXPECT_EQ(window.SelectedIndex(), -1);
  EXPECT_FALSE(window.cmdCreate->isEnabled());

  // A cancelled folder dialog changes nothing.
  QTest::mouseClick(window.cmdBrowse, Qt::LeftButton);
  // The queue of folder choices is used up by now, which counts as cancelling.
  EXPECT_EQ(window.cboLanguage->count(), 0);
  EXPECT_TRUE(window.cmdBrowse->isEnabled());
}

TEST_F(frmSkeletonProgramTest, AnInvalidTemplateIsWarnedAboutAndLeftOut) {
  // The section is opened and never closed, which makes the header invalid. The file is the fourth
  // in the folder, so a count of 3 means that it alone was left out.
  PutBytes(folder_.File("bad.pgt"), "##Template-Name Bad\r\n##Rules\r\n");
  frmSkeletonProgram window(nullptr, Folder());
  EXPECT_EQ(window.cboLanguage->count(), 3);
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(Text::ToUtf8(person_.messages[0].Text),
            "The template 'bad.pgt' is invalid for the following reason:\r\n\r\n"
            "Line 3: Line: 3: ##RULES is missing ##END-RULES");
}

TEST_F(frmSkeletonProgramTest, DoneClosesTheDialog) {
  frmSkeletonProgram window(nullptr, Folder());
  window.show();
  QTest::mouseClick(window.cmdDone, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Done closes the dialog as accepted, although no program was created.
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace

namespace {

TEST_F(frmSkeletonProgramTest, TheProgramsOwnTemplatesAreListedByDefault) {
  frmSkeletonProgram window;
  // Only a lower bound, so that further templates can be added; the next check needs the C++ one
  // to stay first.
  ASSERT_GE(window.cboLanguage->count(), 1);
  EXPECT_EQ(window.cboLanguage->findText(QStringLiteral("C++ - VORN Engine")), 0);
  EXPECT_EQ(U8(window.txtFileExtension->text()), "cpp");
  window.show();
  QTest::qWait(20);
  EXPECT_TRUE(window.grab().save(QStringLiteral("/tmp/frmSkeletonProgram-cpp.png")));
}

}  // namespace
