// File > Import and File > New of the running program: the wizards come up
// modally over the main window and their text becomes the new grammar.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/BuilderUI.h"
#include "tests/support/qt/RunningProgram.h"
#include "yacc/YACCtoVORN.h"
#include "yacc/frmImportYACC.h"

namespace {

using ImportInMainWindow = program_test::RunningProgram;

// Runs against the full program window from the fixture. The wizard is driven first, then the
// three build steps, so the imported text is shown to be a usable grammar and not just plausible
// text.
TEST_F(ImportInMainWindow, AnImportedGrammarOpensAsANewGrammar) {
  // The start-up loaded the YACC tables.
  EXPECT_EQ(YACCtoVORN::State().YaccParser.Parameter(u"Version"), u"1.2");
  const std::string fixture = VORN_SOURCE_DIR "/tests/yacc/fixtures/calc.y";
  std::string seen;
  // Trigger does not return while the modal wizard is open, so the clicks are queued beforehand
  // and run inside the wizard's own event loop.
  QTimer::singleShot(0, [&] {
    auto* wizard = qobject_cast<frmImportYACC*>(QApplication::activeModalWidget());
    seen = wizard ? "frmImportYACC" : "none";
    // Leaving here keeps a null wizard from being used; the check of seen after Trigger then fails
    // with "none".
    if (!wizard) return;
    seen += wizard->parentWidget() == main_.get() ? " over the main window" : " elsewhere";
    auto* next = wizard->findChild<QPushButton*>("cmdNext");
    QTest::mouseClick(next, Qt::LeftButton);
    // The path can only go in after the first click, on the source step, and before the second
    // one, because Next stays disabled while the box is empty.
    wizard->txtYACCFile->setText(QString::fromStdString(fixture));
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);  // Finish
  });
  Trigger("menuFileImport");
  EXPECT_EQ(seen, "frmImportYACC over the main window");
  const std::u16string text = BuilderUI::Windows().GrammarText();
  EXPECT_NE(text.find(u"<expr 2>\r\n        ::= <expr 2> '*' <expr 3> \r\n"), std::u16string::npos) << Text::ToUtf8(text);
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);
  // An imported grammar belongs to no file yet, so the name stays empty.
  EXPECT_EQ(BuilderUI::State().CurrentFileName, u"");
  EXPECT_FALSE(BuilderUI::IsBusy());
  const QByteArray shots = qgetenv("VORN_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromUtf8(shots));
    main_->grab().save(QString::fromUtf8(shots) + "/main-after-import.png");
  }

  // The imported grammar builds.
  for (int i = 0; i < 3; ++i) Trigger("next");
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
}

TEST_F(ImportInMainWindow, FileNewStartsFromTheWizard) {
  QTimer::singleShot(0, [&] {
    QWidget* wizard = QApplication::activeModalWidget();
    // A fatal assertion inside the lambda leaves only the lambda; the test itself goes on after
    // Trigger.
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->objectName(), "frmGrammarWizard");
    auto* next = wizard->findChild<QPushButton*>("cmdNext");
    // Four clicks go from step 0 to step 4, and the fifth presses the same button as Finish.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(next, Qt::LeftButton);
  });
  Trigger("menuFileNew");
  const std::u16string text = BuilderUI::Windows().GrammarText();
  // Searching backward from position 0 can only match at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(text.rfind(u"\"Name\"     = 'Enter the name of the grammar'\r\n", 0), 0u) << Text::ToUtf8(text);
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);
}

}  // namespace
