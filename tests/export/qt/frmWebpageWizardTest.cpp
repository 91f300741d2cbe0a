/*
 * Runs the webpage wizard as a user would, by clicking its buttons and preview, and compares the
 * widgets with the colour scheme held in wizard.Wizard(). The fixture puts two preset files into
 * the program's Colors folder before a wizard is constructed, since the preset list is filled from
 * there. Export boxes are enabled from the shared grammar tables, so the sample must be built
 * before the wizard that needs it. Colour choices, answers and file names are queued in `person`
 * before the click that uses them, and the last step writes a page that is read back.
 */
#include "export/frmWebpageWizard.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>

#include "tests/export/qt/ExportDialogFixture.h"
#include "ui/UIStylesheet.h"

namespace {

class frmWebpageWizardTest : public export_dialog_test::ExportDialogTest {
 protected:
  void SetUp() override {
    ExportDialogTest::SetUp();
    // A fatal failure in the base SetUp leaves only that function, so it has to be tested here
    // before its folders are used.
    if (HasFatalFailure()) return;
    BuilderUI::FillUIStylesheet();
    std::filesystem::create_directories(programFolder.Path() / "Colors");
    // The list shows the section name, not the file name. Its expected order puts apple before
    // Zebra, although by character code "Z" (90) comes before "a" (97).
    PutBytes(programFolder.Path() / "Colors" / "z.ini", "[Zebra]\r\nBackground Color = 1, 2, 3\r\n");
    PutBytes(programFolder.Path() / "Colors" / "a.ini", "[apple]\r\nComment = Fruit\r\n");
  }
  static void BuildSample() {
    // The colon in the name is deliberate: the page heading keeps it, while the proposed file name
    // drops it.
    Build(u"\"Name\" = 'Web: Sample'\r\n\"Start Symbol\" = <S>\r\n<S> ::= Id <S> | \r\nId = {Letter}+\r\n");
  }
  static QString Title(QWidget& w) { return Find<QLabel>(w, "lblTitle")->text(); }
};

TEST_F(frmWebpageWizardTest, OpensOnTheIntroductionWithTheBuiltInScheme) {
  frmWebpageWizard wizard;
  EXPECT_EQ(wizard.windowTitle(), "Webpage Wizard");
  EXPECT_EQ(Title(wizard), "Create a Webpage Wizard");
  EXPECT_FALSE(Find<QPushButton>(wizard, "cmdLast")->isEnabled());
  auto* presets = Find<QComboBox>(wizard, "cboPreset");
  // The built-in scheme, which comes first, and the two files written by SetUp.
  ASSERT_EQ(presets->count(), 3);
  EXPECT_EQ(presets->itemText(0), "(Default)");
  EXPECT_EQ(presets->itemText(1), "apple");
  EXPECT_EQ(presets->itemText(2), "Zebra");
  EXPECT_EQ(presets->currentText(), "(Default)");
  EXPECT_EQ(Find<QComboBox>(wizard, "cboChangeColor")->count(), 15);
  EXPECT_EQ(Find<QTextEdit>(wizard, "txtComment")->toPlainText(),
            "Click the preview on the left to change the colors");
  EXPECT_EQ(wizard.Wizard().CurrentScheme(), WebPageColorScheme{});
  // Back and Next walk the steps, one at a time.
  QTest::mouseClick(Find<QPushButton>(wizard, "cmdNext"), Qt::LeftButton);
  EXPECT_EQ(Title(wizard), "1. Colors and Appearance");
  EXPECT_TRUE(Find<QPushButton>(wizard, "cmdLast")->isEnabled());
  QTest::mouseClick(Find<QPushButton>(wizard, "cmdLast"), Qt::LeftButton);
  EXPECT_EQ(Title(wizard), "Create a Webpage Wizard");
}

TEST_F(frmWebpageWizardTest, PresetsAndThePreview) {
  frmWebpageWizard wizard;
  auto* presets = Find<QComboBox>(wizard, "cboPreset");
  presets->setCurrentIndex(2);
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test sends the
  // signal itself.
  emit presets->activated(2);
  // Colours are numbers with red in the lowest byte: 1, 2, 3 becomes 1 + 512 + 196608 = 197121.
  EXPECT_EQ(wizard.Wizard().Working.BackgroundColor, 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(Find<QFrame>(wizard, "picPage")->palette().color(QPalette::Window), QColor(1, 2, 3));

  // A click on the preview opens the colour dialog for that colour.
  wizard.show();
  QTest::mouseClick(Find<QPushButton>(wizard, "cmdNext"), Qt::LeftButton);
  // Red is the low byte, so 0x0000FF is pure red and the preview must show QColor(255, 0, 0).
  person.colourChoices.push_back(0x0000FF);
  QTest::mouseClick(Find<QFrame>(wizard, "picHeaderBackColor"), Qt::LeftButton, {}, QPoint(200, 30));
  EXPECT_EQ(person.CallsOf("colour dialog: "), std::vector<std::string>{"colour dialog: Header Background Color"});
  EXPECT_EQ(wizard.Wizard().Working.HeaderBackColor, 0x0000FF);
  EXPECT_EQ(Find<QFrame>(wizard, "picHeaderBackColor")->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(Find<QLabel>(wizard, "lblModified")->text(), "Modified");

  // The Gridlines item of the colour list is the only way to the grid colour.
  Find<QComboBox>(wizard, "cboChangeColor")->setCurrentIndex(13);
  person.colourChoices.push_back(0x00FF00);
  QTest::mouseClick(Find<QPushButton>(wizard, "cmdChangeColor"), Qt::LeftButton);
  // The record still holds the header colour's call, so only the last entry belongs to this click.
  EXPECT_EQ(person.CallsOf("colour dialog: ").back(), "colour dialog: Gridlines");
  EXPECT_EQ(wizard.Wizard().Working.TableGridLineColor, 0x00FF00);

  // Choosing a preset drops the changes.
  emit presets->activated(0);
  EXPECT_FALSE(wizard.Wizard().Modified);
  EXPECT_EQ(Find<QLabel>(wizard, "lblModified")->text(), "");
}

TEST_F(frmWebpageWizardTest, EnablingFollowsTheTablesAndTheBoxes) {
  // This wizard has to be made before BuildSample fills the shared tables, as it stands for the
  // case without them.
  frmWebpageWizard empty;
  EXPECT_FALSE(Find<QCheckBox>(empty, "chkExportLALR")->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>(empty, "chkShowAllLRConfigs")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(empty, "chkExportParameters")->isEnabled());

  BuildSample();
  frmWebpageWizard wizard;
  auto* lalr = Find<QCheckBox>(wizard, "chkExportLALR");
  EXPECT_TRUE(lalr->isEnabled());
  // The LALR section starts unticked in the wizard, so its options are disabled even though the
  // tables exist. One click on the section enables them, and this option is then already ticked.
  EXPECT_FALSE(Find<QCheckBox>(wizard, "chkShowAllLRConfigs")->isEnabled());
  lalr->click();
  EXPECT_TRUE(Find<QCheckBox>(wizard, "chkShowAllLRConfigs")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(wizard, "chkShowAllLRConfigs")->isChecked());
  auto* syntax = Find<QCheckBox>(wizard, "chkSyntaxRules");
  // The click unticks the section, which disables the choice of style but leaves BNF selected.
  syntax->click();
  EXPECT_FALSE(Find<QRadioButton>(wizard, "optSyntaxItalics")->isEnabled());
  EXPECT_TRUE(Find<QRadioButton>(wizard, "optSyntaxBNF")->isChecked());
  Find<QCheckBox>(wizard, "chkExportLog")->click();
  EXPECT_TRUE(Find<QCheckBox>(wizard, "chkLogDetails")->isEnabled());
}

TEST_F(frmWebpageWizardTest, TheLastStepAsksForTheFileAndWritesThePage) {
  BuildSample();
  person.text = u"! the grammar\r\n";
  frmWebpageWizard wizard;
  auto* next = Find<QPushButton>(wizard, "cmdNext");
  // Four clicks lead from the introduction through steps 1, 2 and 3 to step 4; the fifth one,
  // below, starts the export.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(Title(wizard), "4. Ready to Create the Webpage");
  Find<QCheckBox>(wizard, "chkExportGrammar")->setChecked(true);
  // Set directly instead of changing a colour, to bring up the question about saving the scheme.
  wizard.Wizard().Modified = true;

  // No to the question, then a cancelled file dialog: the wizard stays open.
  person.answers.push_back(BuilderUI::MessageAnswerNo);
  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0].Text, u"Do you want to save your color scheme?");
  EXPECT_EQ(person.messages[0].Title, u"Color Scheme Modified");
  ASSERT_EQ(person.fileRequests.size(), 1u);
  // "Web: Sample" loses its colon here, a character that some file systems do not allow in names.
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].FileName), "Web Sample");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Title), "Select a name for the new webpage");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Filter), "Webpage|*.htm;*.html");
  EXPECT_EQ(wizard.result(), 0);
  EXPECT_TRUE(next->isEnabled());
  EXPECT_TRUE(wizard.ControlsEnabled());

  // With the mark cleared the question is not asked again, so only a file name has to be queued.
  wizard.Wizard().Modified = false;
  person.fileChoices.push_back(files.Name("page.htm"));
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_EQ(person.statusText, u"The webpage was created");
  EXPECT_FALSE(BuilderUI::IsBusy());
  const std::string page = GetBytes(files.File("page.htm"));
  EXPECT_NE(page.find("<h1>Web: Sample</h1>"), std::string::npos);
  // Blanks of the grammar text become non-breaking ones and the line end becomes a br tag, so the
  // layout survives in HTML.
  EXPECT_NE(page.find("!&nbsp;the&nbsp;grammar<br>"), std::string::npos);
  EXPECT_NE(page.find("<h2>Syntax</h2>"), std::string::npos);
}

}  // namespace
