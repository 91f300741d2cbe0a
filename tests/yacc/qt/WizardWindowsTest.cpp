// The two wizard windows, offscreen: their steps, enabling, results and
// pictures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"
#include "yacc/ImportWizard.h"
#include "yacc/YACCtoVORN.h"
#include "yacc/frmGrammarWizard.h"
#include "yacc/frmImportYACC.h"
#include "shell/qt/BuilderFrontEnd.h"

#include <QTimer>

namespace {

// Pictures of the steps for looking at; written when VORN_SHOTS names a folder.
void Shot(QWidget& window, const std::string& name) {
  const QByteArray folder = qgetenv("VORN_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromUtf8(folder));
  window.grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

// BuilderUI and YACCtoVORN keep their state outside the fixture, so both are reset before and
// after each test; otherwise a pending text or build state from one test would show up in the
// next. The fake person takes the place of dialogs, messages and the editor, and records what it
// was asked.
class WizardWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::ResetModule();
    person.Install();
    YACCtoVORN::Reset();
    // A failed assertion in SetUp skips the test body, so no wizard runs without its YACC tables.
    ASSERT_TRUE(YACCtoVORN::Setup(Text::FromUtf8(VORN_BIN_DIR "/bison.dat")));
  }
  void TearDown() override {
    YACCtoVORN::Reset();
    BuilderUI::ResetModule();
  }
  shell_test::FakePerson person;
  TempFolder files;
};

// The frame name must exist, since the result of findChild is used unchecked. A child counts as
// visible only when its window is shown too, so call show() on the window first.
bool Shown(QWidget& window, const char* frame) { return window.findChild<QWidget*>(frame)->isVisible(); }

TEST_F(WizardWindows, ImportWalksItsStepsAndImports) {
  // One left-associative operator is enough to make the import split the rule by precedence: the
  // left operand stays <e> and the right one becomes a second-level rule.
  PutBytes(files.File("calc.y"), "%token NUM\n%left '+'\n%%\ne: e '+' e | NUM ;\n");
  BuilderUI::State().PendingGrammarText = u"left over";
  frmImportYACC w;
  w.show();
  EXPECT_EQ(w.windowTitle(), "Import a YACC / Bison Grammar");
  auto* title = w.findChild<QLabel*>("lblTitle");
  auto* next = w.findChild<QPushButton*>("cmdNext");
  auto* last = w.findChild<QPushButton*>("cmdLast");
  EXPECT_EQ(title->text(), "YACC / Bison Import Wizard");
  EXPECT_FALSE(last->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_TRUE(Shown(w, "fraStepIntroduction"));
  Shot(w, "import-0");

  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(title->text(), "1. Select a YACC / Bison Grammar");
  EXPECT_TRUE(Shown(w, "fraStepSource"));
  EXPECT_FALSE(Shown(w, "fraStepIntroduction"));
  EXPECT_FALSE(next->isEnabled());  // no file yet
  // Blanks alone count as no file, so Next stays disabled.
  w.txtYACCFile->setText("   ");
  EXPECT_FALSE(next->isEnabled());
  // Browse, cancelled: the box is emptied.
  w.txtYACCFile->setText("x.y");
  EXPECT_TRUE(next->isEnabled());
  // No file choice is queued in the fake person at this point, which plays the cancelled dialog;
  // the typed "x.y" is lost and Next goes off again.
  QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
  EXPECT_EQ(w.txtYACCFile->text(), "");
  EXPECT_FALSE(next->isEnabled());
  ASSERT_EQ(person.fileRequests.size(), 1u);
  EXPECT_EQ(person.fileRequests[0].Title, u"Please select the YACC / Bison file");
  EXPECT_EQ(person.fileRequests[0].Filter, u"YACC / Bison Grammar|*.y;*.yacc|All Files|*.*");
  EXPECT_EQ(person.fileRequests[0].DefaultExt, u"y");
  // Browse, chosen.
  person.fileChoices.push_back(files.Name("calc.y"));
  QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
  EXPECT_EQ(w.txtYACCFile->text().toStdString(), files.File("calc.y").string());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_TRUE(w.findChild<QPushButton*>("cmdCancel")->isEnabled());
  Shot(w, "import-1");

  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(title->text(), "2. Rule Name Options");
  EXPECT_TRUE(w.chkConvertUnderscores->isChecked());
  EXPECT_TRUE(w.chkConvertCaseChanges->isChecked());
  Shot(w, "import-2");
  // The grammar itself has no underscore, but the generated second-level name does. With this
  // option off it keeps it, which is why the result below reads <e_2>.
  w.chkConvertUnderscores->setChecked(false);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(title->text(), "3. Formatting Styles");
  EXPECT_EQ(next->text(), "Finish");
  EXPECT_TRUE(w.optStyleUniformIndentation->isChecked());
  Shot(w, "import-3");
  // The style is visible in the expected text: "<e>" plus eight blanks puts "::=" at column 11 of
  // the same line as the name.
  w.optStyleNameIndentation->setChecked(true);
  QTest::mouseClick(next, Qt::LeftButton);

  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());
  // The window on its own only leaves the text pending and sets the import state; moving it into
  // the editor is up to the caller, as the last test here shows through BuilderFrontEnd.
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateImport);
  const std::u16string& text = BuilderUI::State().PendingGrammarText;
  EXPECT_NE(text.find(u"<e>        ::= <e> '+' <e_2> \r\n"), std::u16string::npos) << Text::ToUtf8(text);
  EXPECT_EQ(person.statusText, u"The YACC file was successfully imported");
}

TEST_F(WizardWindows, ImportBackCancelAndAFailedFile) {
  {
    frmImportYACC w;
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton*>("cmdLast"), Qt::LeftButton);
    EXPECT_EQ(w.Step(), 0);
    // Planted so that the empty text after the click proves that Cancel clears it, and not that it
    // was empty all along.
    BuilderUI::State().PendingGrammarText = u"left over";
    QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(BuilderUI::State().PendingGrammarText, u"");
  }
  PutBytes(files.File("bad.y"), "%token\n%%\n");
  frmImportYACC w;
  w.show();
  auto* next = w.findChild<QPushButton*>("cmdNext");
  QTest::mouseClick(next, Qt::LeftButton);
  w.txtYACCFile->setText(QString::fromStdString(files.File("bad.y").string()));
  QTest::mouseClick(next, Qt::LeftButton);
  QTest::mouseClick(next, Qt::LeftButton);
  // A name emptied on the last step is refused there.
  w.txtYACCFile->setText(" ");
  QTest::mouseClick(next, Qt::LeftButton);
  // The first message is the refusal alone: no import was tried, and the window stays open so that
  // the same wizard can go on.
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0].Text, u"Please select a YACC file");
  EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconInformation);
  EXPECT_TRUE(w.isVisible());
  w.txtYACCFile->setText(QString::fromStdString(files.File("bad.y").string()));
  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(person.messages.size(), 2u);
  EXPECT_EQ(person.messages[1].Title, u"Import Error");
  EXPECT_EQ(person.messages[1].Text, u"There was a problem with the YACC file:\r\n\r\nSyntax Error: Line 2: Read %%");
  // A syntax error still closes the wizard as accepted. The pending text is then the error report,
  // starting with "!", so callers cannot tell success from the dialog result alone.
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(BuilderUI::State().PendingGrammarText.rfind(u"! There was a problem with the YACC file: \r\n", 0), 0u);
  // The controls are live again after the run.
  EXPECT_TRUE(w.findChild<QPushButton*>("cmdCancel")->isEnabled());
}

TEST_F(WizardWindows, GrammarWizardWalksItsStepsAndWritesTheGrammar) {
  frmGrammarWizard w;
  w.show();
  EXPECT_EQ(w.windowTitle(), "Create a New Grammar Wizard");
  auto* title = w.findChild<QLabel*>("lblTitle");
  auto* next = w.findChild<QPushButton*>("cmdNext");
  auto* last = w.findChild<QPushButton*>("cmdLast");
  const char* titles[] = {"New Grammar Wizard", "1. Is the Grammar Line Based?", "2. Identifiers", "3. Strings",
                          "4. Expressions"};
  const char* frames[] = {"fraStepIntroduction", "fraStepLineBased", "fraStepIdentifiers", "fraStepStrings",
                          "fraStepExpressions"};
  // Each pass checks the step it is on before clicking on. The click is left out on step 4, where
  // it would finish the wizard, and is made after the loop.
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(title->text(), titles[step]);
    EXPECT_TRUE(Shown(w, frames[step]));
    EXPECT_EQ(last->isEnabled(), step > 0);
    EXPECT_EQ(next->text(), step == 4 ? "Finish" : "Next >");
    Shot(w, "grammar-" + std::to_string(step));
    if (step == 3) {
      EXPECT_EQ(w.cboStringDelimiter->currentText(), "\"");
      EXPECT_EQ(w.cboStringEscape->currentText(), "(None)");
      EXPECT_EQ(w.cboStringDelimiter->count(), 2);
      // Choosing no strings disables both boxes. The choice is set back to yes afterwards because
      // the final comparison expects untouched defaults.
      w.optStringsNone->setChecked(true);
      EXPECT_FALSE(w.cboStringDelimiter->isEnabled());
      EXPECT_FALSE(w.cboStringEscape->isEnabled());
      w.optStringsYes->setChecked(true);
      EXPECT_TRUE(w.cboStringEscape->isEnabled());
    }
    if (step < 4) QTest::mouseClick(next, Qt::LeftButton);
  }
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // The expected text comes from default-constructed Choices, so this also ties the window's
  // initial settings to the defaults of that struct; changing one without the other fails here.
  EXPECT_EQ(BuilderUI::State().PendingGrammarText, GrammarWizard::GenerateGrammar(GrammarWizard::Choices()));
}

TEST_F(WizardWindows, GrammarWizardChoicesAndCancel) {
  {
    frmGrammarWizard w;
    w.show();
    w.optLineBasedYes->setChecked(true);
    w.optIDCOBOL->setChecked(true);
    w.cboStringDelimiter->setCurrentIndex(1);
    // Entry 0 of this box is "(None)", so index 1 is the backslash expected in Escape.
    w.cboStringEscape->setCurrentIndex(1);
    w.optExpFull->setChecked(true);
    // The choices are read straight from the controls, without finishing the wizard or walking to
    // the steps that show them.
    const GrammarWizard::Choices c = w.CurrentChoices();
    EXPECT_TRUE(c.LineBased);
    EXPECT_EQ(c.Identifiers, GrammarWizard::kIDCOBOL);
    EXPECT_EQ(c.Delimiter, u"'");
    EXPECT_EQ(c.Escape, u"\\");
    EXPECT_EQ(c.Expressions, GrammarWizard::kExpFull);
  }
  frmGrammarWizard w;
  w.show();
  // One step forward first, so that Cancel is tried from the middle of the wizard.
  QTest::mouseClick(w.findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
  BuilderUI::State().PendingGrammarText = u"left over";
  QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(BuilderUI::State().PendingGrammarText, u"");
}

TEST_F(WizardWindows, FileNewAndFileImportShowTheirWizardsModally) {
  std::string seen;
  // Finish the new-grammar wizard at once by walking it to its end.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    seen += modal ? modal->objectName().toStdString() : "none";
    if (!modal) return;
    auto* next = modal->findChild<QPushButton*>("cmdNext");
    for (int i = 0; i < 5; ++i) QTest::mouseClick(next, Qt::LeftButton);
  });
  BuilderFrontEnd::FileNew();
  EXPECT_EQ(seen, "frmGrammarWizard");
  // The fake person's text is the editor's content here, so the front end has moved the pending
  // grammar on and the state is ready, not import.
  EXPECT_EQ(person.text, GrammarWizard::GenerateGrammar(GrammarWizard::Choices()));
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);

  // Queued only after FileNew has returned; set up earlier, it would fire in the first wizard's
  // event loop and cancel that one.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Appending to seen makes the final comparison cover both wizards, their order and that each
    // lambda ran once.
    seen += modal ? " " + modal->objectName().toStdString() : " none";
    if (modal) QTest::mouseClick(modal->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  });
  // Clears the modified mark so that FileImport starts from a grammar with no unsaved changes.
  BuilderUI::State().GrammarModified = false;
  BuilderFrontEnd::FileImport();
  EXPECT_EQ(seen, "frmGrammarWizard frmImportYACC");
  // Cancel leaves no text: the editor gets the default header.
  EXPECT_NE(person.text, u"");
  EXPECT_EQ(person.text.find(u"<Program>"), std::u16string::npos);
  // A cancelled import must also release the busy state.
  EXPECT_FALSE(BuilderUI::IsBusy());
}

}  // namespace
