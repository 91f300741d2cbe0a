// The shell's Qt side: the error window (also as a picture), the file and
// colour dialogs as a request configures them, and the INI settings file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest/QTest>

#include "../../engine/TempFolder.h"
#include "../FakePerson.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/ErrorReporter.h"
#include "shell/ProgramSettings.h"
#include "shell/frmError.h"
#include "shell/qt/QtDialogs.h"
#include "shell/qt/QtSettingsStore.h"
#include "shell/qt/QtText.h"

namespace {

using shell_test::FakePerson;

// Combines the real Qt dialogs with the scripted person: windows really open, while the end of the
// program is only recorded in person.ended and doesn't stop the test run.
class ShellQt : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::ResetModule();
    person.Install();
    // Comes after Install so that the Qt dialogs are the ones in use.
    BuilderUI::SetDialogs(&dialogs);
    ErrorReporter::SetFolders(Text::FromUtf8(logs.Path().string()), Text::FromUtf8(logs.Path().string()));
  }
  // Runs while the members still exist, so BuilderUI is reset before the dialogs it points to are
  // destroyed.
  void TearDown() override {
    BuilderUI::ResetModule();
    ErrorReporter::Reset();
    ProgramSettings::Reset();
  }
  TempFolder logs;
  FakePerson person;
  QtDialogs dialogs;
};

TEST_F(ShellQt, ErrorWindowShowsTheReportAndEndsTheProgramOnlyWhenCritical) {
  // The window isn't modal, so this call returns with the window still open and the test can look
  // at it.
  BuilderUI::HandleError(u"BuilderUI", u"Setup", true, u"The file 'vp.dat' cannot be loaded.");
  frmError* window = dialogs.ErrorWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->objectName(), "frmError");
  EXPECT_EQ(window->windowTitle(), "An Error Has Occurred");
  EXPECT_EQ(window->lblErrDescription->text(), "The file 'vp.dat' cannot be loaded.");
  // Plain text shows messages such as "<Table> second" literally; as rich text the part in angle
  // brackets would be taken for a tag.
  EXPECT_EQ(window->lblErrDescription->textFormat(), Qt::PlainText);
  EXPECT_TRUE(window->txtMessage->isReadOnly());
  EXPECT_TRUE(window->txtMessage->toPlainText().startsWith("Information about this error has been saved to a file "
                                                            "called 'Error Log - "));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->size(), QSize(405, 244));
  EXPECT_TRUE(window->Critical());

  // A later harmless report reuses the window and keeps it critical.
  BuilderUI::HandleError(u"m", u"p", false, u"<Table> second");
  // The same window object is used again. A harmless error may replace the text but must not take
  // back that the first one ends the program.
  EXPECT_EQ(dialogs.ErrorWindow(), window);
  EXPECT_EQ(window->lblErrDescription->text(), "<Table> second");
  EXPECT_TRUE(window->Critical());

  window->grab().save(QStringLiteral("/tmp/vorn-frmError.png"));

  // Escape does nothing; Close ends the program.
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  window->cmdClose->click();
  EXPECT_FALSE(window->isVisible());
  // The program ends when the window is closed, not when the error is reported.
  EXPECT_TRUE(person.ended);

  // Cleared so that the last check sees only what the harmless report does.
  person.ended = false;
  BuilderUI::HandleError(u"m", u"p", false, u"harmless");
  EXPECT_TRUE(window->isVisible());
  // Being critical lasts only until the window is closed; the next report starts afresh.
  EXPECT_FALSE(window->Critical());
  window->close();
  EXPECT_FALSE(person.ended);
}

// The filter is a list of names and patterns split by "|", and ";" between patterns becomes a
// blank: "Text File|*.txt;*.text" gives "Text File (*.txt *.text)". The suffix is the same with or
// without its leading dot, and an empty request offers all files.
TEST_F(ShellQt, FileDialogTakesEveryOptionOfItsRequest) {
  struct Case {
    BuilderUI::FileDialogRequest request;
    QStringList filters;
    const char* suffix;
    bool confirmOverwrite;
  } cases[] = {
      {{true, u"Compiled Grammar Table File|*.cgt|All Files|*.*", u".cgt", u"/tmp/calc", u"Please select a name for the file",
        true, nullptr},
       {"Compiled Grammar Table File (*.cgt)", "All Files (*.*)"},
       "cgt",
       true},
      {{false, u"Log|*.log|Text File|*.txt;*.text", u"log", u"", u"Save Log", false, nullptr},
       {"Log (*.log)", "Text File (*.txt *.text)"},
       "log",
       false},
      {{}, {"All Files (*.*)"}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.request.Title));
    QFileDialog dialog;
    QtDialogs::Configure(dialog, c.request);
    EXPECT_EQ(dialog.nameFilters(), c.filters);
    EXPECT_EQ(dialog.defaultSuffix(), c.suffix);
    // Qt's own dialog is made of widgets, which is what lets the next test find the name field and
    // fill it in.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // Qt's option says not to ask, the opposite of the request, hence the negation.
    EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !c.confirmOverwrite);
    EXPECT_EQ(dialog.acceptMode(), c.request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.windowTitle(), QtText::ToQString(c.request.Title));
  }
}

TEST_F(ShellQt, SaveDialogReturnsTheChosenPathWithItsSuffix) {
  TempFolder folder;
  FileDialog::Request request;
  request.Save = true;
  request.Filter = u"Grammar|*.grm|Text File|*.txt";
  request.DefaultExt = u".grm";
  request.FileName = Text::FromUtf8(folder.Path().string()) + u"/start";
  // ShowSave blocks until the dialog closes, so the answer is queued beforehand and runs inside
  // the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral(" my grammar"));
    // accept is protected in QFileDialog, so it is called by name; the direct connection runs it
    // at once.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
  const std::u16string chosen = FileDialog::ShowSave(request);
  // The typed name replaces "start" but stays in its folder. The leading blank is kept, and the
  // missing suffix is added with a single dot.
  EXPECT_EQ(chosen, Text::FromUtf8(folder.Path().string()) + u"/ my grammar.grm");

  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->reject();
  });
  // Cancelling gives an empty path, and Cancelled reports it separately.
  EXPECT_EQ(FileDialog::ShowOpen({}), u"");
  EXPECT_TRUE(FileDialog::Cancelled());
}

TEST_F(ShellQt, ColourDialogGetsTheCustomColoursAndTheColour) {
  QColorDialog dialog;
  std::array<std::int32_t, 16> custom = ColorControl::Palette(2);
  QtDialogs::Configure(dialog, u"Link colour", 0x0080FF, custom);
  EXPECT_EQ(dialog.windowTitle(), "Link colour");
  // The number holds blue, green and red from high to low: 0x0080FF is blue 0, green 128 and red
  // 255.
  EXPECT_EQ(dialog.currentColor(), QColor(255, 128, 0));
  EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
  EXPECT_EQ(QColorDialog::customColor(15), QColor(255, 0, 128));
  // Qt keeps the custom colours for all colour dialogs together, so a second Configure has to
  // replace those left by the first.
  custom.fill(0xFFFFFF);
  QtDialogs::Configure(dialog, u"", 0, custom);
  EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 255, 255));
}

TEST_F(ShellQt, SettingsRoundTripThroughARealIniFile) {
  TempFolder folder;
  const QString ini = QString::fromStdString((folder.Path() / "settings.ini").string());
  {
    QtSettingsStore store(ini);
    ProgramSettings::SetStore(&store);
    BuilderUI::LoadSettings();
    // A comma separates list items in an INI value, and the accent needs encoding, so this name
    // shows whether the file quotes and encodes its texts properly.
    BuilderUI::State().PageFontName = u"Caf\u00e9 Mono, Bold";
    BuilderUI::State().RecentFiles[0] = u"/w/a b.grm";
    BuilderUI::State().PageMarginLeft = 0.75f;
    BuilderUI::State().ShowTips = false;
    BuilderUI::SaveSettings();
    // QSettings may hold changes back; this puts them in the file before it is read below.
    store.Sync();
    // The store dies at the end of this block, so ProgramSettings must let go of it first.
    ProgramSettings::SetStore(nullptr);
  }
  // Reads the file with Qt directly, so an error that the store made both when writing and when
  // reading would still show.
  QSettings raw(ini, QSettings::IniFormat);
  EXPECT_EQ(raw.value("Page Setup/FontName").toString(), QString::fromUtf8("Caf\xc3\xa9 Mono, Bold"));
  EXPECT_EQ(raw.value("ShowTips").toString(), "False");
  EXPECT_EQ(raw.value("Editor/FontSize").toString(), "9");
  // Saving writes every setting, not just the four changed above.
  EXPECT_EQ(raw.allKeys().size(), 33);

  // Forgets the values in memory, so those compared at the end come from the file.
  BuilderUI::ResetModule();
  person.Install();
  QtSettingsStore again(ini);
  ProgramSettings::SetStore(&again);
  BuilderUI::LoadSettings();
  EXPECT_EQ(BuilderUI::State().PageFontName, u"Caf\u00e9 Mono, Bold");
  EXPECT_EQ(BuilderUI::State().RecentFiles[0], u"/w/a b.grm");
  EXPECT_EQ(BuilderUI::State().PageMarginLeft, 0.75f);
  EXPECT_FALSE(BuilderUI::State().ShowTips);
  // The store is a local variable and is gone before TearDown runs, so the pointer is cleared
  // here.
  ProgramSettings::SetStore(nullptr);
}

}  // namespace
