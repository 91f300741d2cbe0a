// The program as a user meets it: start-up, the main window, the build one
// step per Continue, the document commands, drops, and the enabling of every
// command in every build state.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <filesystem>
#include <set>
#include <string>

#include "../../engine/TempFolder.h"
#include "../../support/qt/RunningProgram.h"
#include "../../shell/FakePerson.h"
#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/CmdLine.h"
#include "shell/Dialogs.h"
#include "shell/ErrorReporter.h"
#include "shell/ProgramSettings.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "shell/qt/Program.h"
#include "shell/qt/QtText.h"
#include "ui/frmGrammar.h"
#include "ui/frmMDIMain.h"

namespace {

// Both sides of the text checks go through this, so they compare as plain UTF-8 strings, which
// gtest can print when they differ.
std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

// The root comes from the VORN_SOURCE_DIR macro, so the build must define it. Pass a path without
// a leading slash: the path operator / drops the left side when the right side is absolute.
std::filesystem::path SourceFile(const std::string& relative) {
  return std::filesystem::path(VORN_SOURCE_DIR) / relative;
}

// "The file was saved at h:mm:ss AM" (or PM).
bool IsSavedAtClockText(const std::string& text) {
  const std::string prefix = "The file was saved at ";
  // With position 0, rfind can match only at the very start, so this is a "starts with" test. The
  // same idiom is used in the tests below.
  if (text.rfind(prefix, 0) != 0) return false;
  const std::string clock = text.substr(prefix.size());
  const std::size_t blank = clock.find(' ');
  if (blank == std::string::npos) return false;
  const std::string suffix = clock.substr(blank + 1);
  const std::string time = clock.substr(0, blank);
  std::string shape;
  // Every digit turns into 9 and the rest stays, so only the shape is compared. "3:07:45" gives
  // "9:99:99" and "12:07:45" gives "99:99:99", which both pass; "3:7:45" gives "9:9:99" and is
  // refused.
  for (const char c : time) shape += (c >= '0' && c <= '9') ? '9' : c;
  return (suffix == "AM" || suffix == "PM") && (shape == "9:99:99" || shape == "99:99:99");
}

// The running program of the shared fixture, with the names these tests use.
class MainWindowTest : public program_test::RunningProgram {
 protected:
  // Starts nothing itself: it hands out the window that main_ already holds, so main_ must not be
  // null here.
  frmMDIMain& Start() { return *main_; }

  // ADD_FAILURE records the unknown name but does not leave the function, so the caller still gets
  // the null pointer.
  QAction* Act(const char* name) {
    QAction* action = main->Action(QString::fromLatin1(name));
    if (action == nullptr) ADD_FAILURE() << "no command " << name;
    return action;
  }
  std::string Caption() const { return main->windowTitle().toStdString(); }
  std::string Status() const { return main->lblStatusText->text().toStdString(); }
  std::int32_t BuildState() const { return BuilderUI::State().BuildState; }
  // Joins title and description with " | ". An empty description therefore leaves the separator at
  // the end, as in "Done | ", and the expected texts must include it. An empty log gives an empty
  // string instead of asking for row -1.
  std::string LastLogLine() const {
    const Report& log = Builder::BuildLog();
    if (log.Count() == 0) return {};
    const ReportItemPtr last = log.Member(log.Count() - 1);
    return U8(last->Title) + " | " + U8(last->Description);
  }
  // The path is queued before the command is triggered, because the command asks for its file
  // while Trigger is still running.
  void OpenGrammarFile(const std::filesystem::path& file) {
    person.fileChoices.push_back(Text::FromUtf8(file.string()));
    Trigger("menuFileOpen");
  }
  // The pictures are for a person to look at; the result of save is not checked, so they decide no
  // test.
  void Screenshot(const char* name) {
    main->grab().save(QString::fromStdString((shots / name).string()));
  }

  TempFolder files;
  // The system's temporary folder rather than the TempFolder above, so the pictures do not depend
  // on that object's lifetime.
  std::filesystem::path shots = std::filesystem::temp_directory_path();
  shell_test::FakePerson& person = person_;
  // A reference to the fixture's smart pointer and not to the window, so it stays valid when main_
  // is reset or assigned. Assigning to main is the same as assigning to main_.
  std::unique_ptr<frmMDIMain>& main = main_;
  TempFolder& logs = logs_;
};

// A start-up that the test runs itself, with the core's failures reported
// as the program reports them.
class StartupFailureTest : public MainWindowTest {
 protected:
  // Does not call the SetUp of the base class, so no window exists until the test itself calls
  // Program::Start. The folders and the hook have to be in place before that call, since the
  // failure happens inside it.
  void SetUp() override {
    Fresh();
    // Both folders are the one temporary folder, so the error log is written where the test lists
    // it through logs.
    ErrorReporter::SetFolders(Text::FromUtf8(logs_.Path().string()), Text::FromUtf8(logs_.Path().string()));
    Hooks::SetInternalErrorHook([](const std::u16string& module, const std::u16string& procedure, bool critical,
                                   const std::u16string& message) {
      BuilderUI::HandleError(module, procedure, critical, message);
    });
  }
  // The base class is torn down first, with the hook still set, so a failure reported meanwhile
  // still reaches HandleError. Clearing the hook afterwards keeps it from staying on for later
  // tests.
  void TearDown() override {
    MainWindowTest::TearDown();
    Hooks::SetInternalErrorHook({});
  }
};

TEST_F(MainWindowTest, StartsWithTheDefaultGrammarInStateOne) {
  frmMDIMain& window = Start();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Caption(), "VORN Parser Builder - (Untitled)");
  EXPECT_EQ(U8(window.GrammarText()), U8(BuilderUI::DefaultGrammarHeader()));
  // Held in a local because begin and end must belong to one string, which two calls of
  // GrammarText might not give.
  const std::u16string header = window.GrammarText();
  EXPECT_EQ(std::count(header.begin(), header.end(), u'\n'), 4) << "five lines";
  EXPECT_EQ(BuildState(), BuildStateGrammarReady);
  EXPECT_TRUE(Act("next")->isEnabled());
  EXPECT_EQ(window.lblStateTitle->text(), QStringLiteral("Step 1. Check the grammar."));
  EXPECT_FALSE(window.GrammarWindow()->txtGrammar->isReadOnly());
  EXPECT_TRUE(Builder::BootLog().Locked());
  EXPECT_FALSE(BuilderUI::State().FontNames.empty());
  EXPECT_TRUE(person.messages.empty());
  Screenshot("vorn-state1.png");
}

TEST_F(MainWindowTest, ContinueBuildsTheTablesOneStepAtATime) {
  frmMDIMain& window = Start();
  OpenGrammarFile(SourceFile("tests/grammars/calculator.grm"));
  ASSERT_EQ(BuildState(), BuildStateGrammarReady);
  EXPECT_EQ(Caption(), "VORN Parser Builder - calculator.grm");
  const std::int32_t expected[] = {BuildStateLALRReady, BuildStateDFAReady, BuildStateTablesComputed};
  // The state is read right after each press without waiting, so the whole step must be over when
  // Trigger returns. The other tests rely on this when they press "next" three times to get the
  // tables.
  for (const std::int32_t state : expected) {
    Trigger("next");
    EXPECT_EQ(BuildState(), state);
  }
  EXPECT_EQ(LastLogLine(), "The grammar was successfully analyzed and tables were created. | ")
      << "the log's last row";
  EXPECT_EQ(window.lblStateTitle->text(), QStringLiteral("Step 4. Ready to save the tables"));
  EXPECT_TRUE(window.GrammarWindow()->txtGrammar->isReadOnly() == false);
  Screenshot("vorn-state10.png");

  // Typing goes back to the first step and marks the grammar modified, once.
  QPlainTextEdit* editor = window.GrammarWindow()->txtGrammar;
  editor->setFocus();
  // A real key press, so that the change arrives through the editor as typing does and not through
  // SetGrammarText.
  QTest::keyClick(editor, Qt::Key_X);
  EXPECT_EQ(BuildState(), BuildStateGrammarReady);
  EXPECT_EQ(Caption(), "VORN Parser Builder - calculator.grm (Modified)");
  // This key meets a grammar that is already marked, which is the case where a second "(Modified)"
  // could be appended.
  QTest::keyClick(editor, Qt::Key_Y);
  EXPECT_EQ(Caption(), "VORN Parser Builder - calculator.grm (Modified)");
}

TEST_F(MainWindowTest, AnUndefinedSymbolStopsInStateThree) {
  frmMDIMain& window = Start();
  // The start symbol has a rule, but <Missing> is used without one, so the undefined symbol is
  // what stops the build.
  window.SetGrammarText(u"\"Start Symbol\" = <S>\r\n<S> ::= <Missing>\r\n");
  Trigger("next");
  EXPECT_EQ(BuildState(), BuildStateGrammarError);
  EXPECT_EQ(window.lblStateTitle->text(), QStringLiteral("An error was found."));
  EXPECT_GT(Builder::BuildLog().ClassCount(ReportClassError), 0);
  QWidget* log = window.ToolWindow(u"frmLog");
  ASSERT_NE(log, nullptr) << "the log window is shown";
  // In StackingOrder the topmost window comes last, hence last(). The list holds the MDI frames,
  // while ToolWindow gives the widget inside one, hence the widget() call in the comparison.
  const QList<QMdiSubWindow*> stack = window.MdiArea()->subWindowList(QMdiArea::StackingOrder);
  ASSERT_FALSE(stack.isEmpty());
  EXPECT_EQ(stack.last()->widget(), log) << "the log window is in front";
  EXPECT_TRUE(Act("menuExportText")->isEnabled());
  EXPECT_FALSE(Act("menuSaveTables")->isEnabled());
  Screenshot("vorn-state3.png");
}

TEST_F(MainWindowTest, OpenSaveAndReopenTheTables) {
  frmMDIMain& window = Start();
  OpenGrammarFile(SourceFile("tests/grammars/calculator.grm"));
  // Kept until the end of the test, where it proves that a failed load leaves the text alone.
  const std::u16string grammarText = window.GrammarText();

  // Save As writes CR LF and tells the time.
  const std::filesystem::path saved = files.File("copy.grm");
  person.fileChoices.push_back(Text::FromUtf8(saved.string()));
  Trigger("menuFileSaveAs");
  const std::string bytes = GetBytes(saved);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  // Together with the pair found above, equal counts rule out mixed line ends: "a\r\nb\n" has two
  // line feeds but only one carriage return.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
  EXPECT_TRUE(IsSavedAtClockText(Status())) << Status();
  EXPECT_EQ(Caption(), "VORN Parser Builder - copy.grm");

  for (int step = 0; step < 3; ++step) Trigger("next");
  ASSERT_EQ(BuildState(), BuildStateTablesComputed);
  const std::filesystem::path tables = files.File("copy.cgt");
  person.fileChoices.push_back(Text::FromUtf8(tables.string()));
  Trigger("menuSaveTables");
  EXPECT_TRUE(std::filesystem::exists(tables));
  EXPECT_EQ(BuildState(), BuildStateTablesComputed) << "saving from the Tools menu keeps the state";

  OpenGrammarFile(tables);
  EXPECT_EQ(BuildState(), BuildStateCGTLoaded);
  EXPECT_EQ(U8(window.GrammarText()).rfind("!*", 0), 0u) << "the note of a table file";
  EXPECT_TRUE(window.GrammarWindow()->txtGrammar->isReadOnly());
  EXPECT_FALSE(Act("menuFileSaveGrammar")->isEnabled());
  EXPECT_FALSE(Act("menuEditPaste")->isEnabled());
  EXPECT_TRUE(Act("menuExportXML")->isEnabled());

  // A damaged table file: the box, state 1, the text as it was.
  OpenGrammarFile(saved);
  // The table file had replaced the text with its note and locked the editor. The saved grammar
  // must be back before the damaged file is tried, or the final comparison with grammarText would
  // mean nothing.
  ASSERT_EQ(BuildState(), BuildStateGrammarReady);
  const std::string whole = GetBytes(tables);
  // Keeping the first half gives a file that begins like a real table file and breaks off partway.
  PutBytes(files.File("broken.cgt"), whole.substr(0, whole.size() / 2));
  // Cleared so that the count of one below covers this load alone. The count is an ASSERT because
  // the next line indexes the list.
  person.messages.clear();
  OpenGrammarFile(files.File("broken.cgt"));
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(U8(person.messages[0].Text), "The file could not loaded.\r\nThe file may be damaged or invalid.");
  EXPECT_EQ(BuildState(), BuildStateGrammarReady);
  EXPECT_EQ(U8(window.GrammarText()), U8(grammarText));
}

TEST_F(MainWindowTest, NewWithTheWizardCancelledGivesTheDefaultHeader) {
  frmMDIMain& window = Start();
  OpenGrammarFile(SourceFile("tests/grammars/ini.grm"));
  ASSERT_EQ(Caption(), "VORN Parser Builder - ini.grm");
  bool wizardShown = false;
  // Must be armed before the command: the wizard is modal and Trigger does not return until it
  // closes. The zero timer fires in the wizard's own event loop, when it is the active modal
  // widget, and closing it there counts as cancelling.
  QTimer::singleShot(0, [&] {
    if (QWidget* wizard = QApplication::activeModalWidget()) {
      wizardShown = true;
      wizard->close();
    }
  });
  Trigger("menuFileNew");
  // Without this flag the test would also pass if no wizard had come up at all.
  EXPECT_TRUE(wizardShown);
  EXPECT_EQ(U8(window.GrammarText()), U8(BuilderUI::DefaultGrammarHeader()));
  EXPECT_EQ(BuildState(), BuildStateGrammarReady);
  EXPECT_EQ(Caption(), "VORN Parser Builder - (Untitled)");
  // A busy mark left behind by the cancelled wizard would keep the commands from working
  // afterwards.
  EXPECT_FALSE(BuilderUI::IsBusy());
}

TEST_F(MainWindowTest, HelpOpensTheDocumentBesideTheProgramElseTheOnlineHelp) {
  Start();
  Hooks::ScopedHooks hooks;
  std::vector<std::string> opened;
  bool handlerAnswers = true;
  // Stands in for the system's opening of documents: it records each target and returns whether a
  // program took it. handlerAnswers is captured by reference, so changing it later switches the
  // answer without setting the hook again.
  Hooks::SetOpenDocumentHook([&](const std::u16string& target) {
    opened.push_back(U8(target));
    return handlerAnswers;
  });
  Trigger("menuHelpMain");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("/VORN Documentation.html"), std::string::npos) << opened[0];
  EXPECT_TRUE(person.messages.empty());

  // No program takes the document: the critical message, then the online help.
  opened.clear();
  handlerAnswers = false;
  Trigger("menuHelpMain");
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(U8(person.messages[0].Text).rfind("The VORN Documentation file could not be opened.\r\n\r\n", 0), 0u);
  EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconCritical);
  // The hook refuses both targets, first the document and then the online address, yet just one
  // message appears: the second refusal is not reported.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
  EXPECT_FALSE(BuilderUI::IsBusy());
}

TEST_F(MainWindowTest, TheCaretGoesToTheStatusBarAndTheRightClickShowsThePopup) {
  frmMDIMain& window = Start();
  window.SetGrammarText(u"ab\r\n" + std::u16string(2000, u'x'));
  RichText& editor = window.GrammarWindow()->Editor();
  struct Case {
    std::int32_t offset;
    const char* status;
  };
  const Case cases[] = {{0, "Line: 1    Column: 1"}, {2, "Line: 1    Column: 3"}, {4, "Line: 2    Column: 1"},
                        {2004, "Line: 2    Column: 1025"}};
  for (const Case& c : cases) {
    editor.Select(c.offset, 0);
    EXPECT_EQ(Status(), c.status);
  }

  QPlainTextEdit* widget = window.GrammarWindow()->txtGrammar;
  auto rightClick = [&] {
    // QPlainTextEdit is a scroll area and gets its mouse and context menu events through the
    // viewport, so the event is sent there, with the position in both viewport and screen
    // coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), widget->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(widget->viewport(), &click);
  };
  rightClick();
  EXPECT_TRUE(window.menuPopupEdit->isVisible());
  // Hidden again, or the last check would see this popup instead of the absence of a second one.
  window.menuPopupEdit->hide();
  // Only the name is set and no file is read: the ending .cgt is enough to make the editor
  // read-only. Writing to the state changes no widget by itself, so RefreshControls has to follow.
  BuilderUI::State().CurrentFileName = u"/x/tables.cgt";
  window.RefreshControls();
  ASSERT_TRUE(widget->isReadOnly());
  rightClick();
  EXPECT_FALSE(window.menuPopupEdit->isVisible()) << "no popup on a read-only editor";
}

TEST_F(MainWindowTest, DropsOpenOneFileOnly) {
  frmMDIMain& window = Start();
  const std::u16string before = window.GrammarText();
  struct Case {
    std::vector<std::string> files;
    const char* message;
  };
  const std::string a = SourceFile("tests/grammars/ini.grm").string();
  const std::string b = SourceFile("tests/grammars/json.grm").string();
  // The empty list stands for a drop that carries no file; the loop then fills the data with plain
  // text instead of URLs.
  const Case cases[] = {{{a, b}, "You can only open one file at a time."},
                        {{}, "The icon you dragged and dropped is not a valid file."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    person.messages.clear();
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& f : c.files) urls << QUrl::fromLocalFile(QString::fromStdString(f));
    if (urls.isEmpty()) {
      data.setText(QStringLiteral("some text"));
    } else {
      data.setUrls(urls);
    }
    // Calls the handler directly, without a simulated drag. Each refused drop must leave the text
    // equal to the copy taken at the start.
    window.DataDropped(&data);
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(U8(person.messages[0].Text), c.message);
    EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconCritical);
    EXPECT_EQ(U8(window.GrammarText()), U8(before));
  }
  QMimeData one;
  one.setUrls({QUrl::fromLocalFile(QString::fromStdString(a))});
  window.DataDropped(&one);
  EXPECT_EQ(Caption(), "VORN Parser Builder - ini.grm");
}

TEST_F(MainWindowTest, CommandsDoNothingWhileBusy) {
  frmMDIMain& window = Start();
  BuilderUI::SetBusy(true);
  // A choice is ready, so an open that got through would load ini.grm. The empty fileRequests
  // below shows that the command stopped before it even asked.
  person.fileChoices.push_back(Text::FromUtf8(SourceFile("tests/grammars/ini.grm").string()));
  Trigger("menuFileOpen");  // its shortcut still reaches the action
  Trigger("next");
  EXPECT_EQ(person.fileRequests.size(), 0u);
  EXPECT_EQ(BuildState(), BuildStateGrammarReady);
  BuilderUI::SetBusy(false);
  // A close request of the grammar window while busy does nothing at all.
  BuilderUI::State().BuildState = BuildStateTablesComputed;
  // The state above was set by hand, with no tables built; the number alone is enough to show
  // whether a close request resets it.
  BuilderUI::SetBusy(true);
  window.GrammarSubWindow()->close();
  EXPECT_EQ(BuildState(), BuildStateTablesComputed);
  EXPECT_TRUE(window.GrammarSubWindow()->isVisible());
  BuilderUI::SetBusy(false);
  // The same call without the busy mark resets the build, which proves that busy was what held it
  // back. The window stays open in both cases.
  window.GrammarSubWindow()->close();
  EXPECT_EQ(BuildState(), BuildStateGrammarReady) << "a close request resets the build";
  EXPECT_TRUE(window.GrammarSubWindow()->isVisible());
}

TEST_F(MainWindowTest, ANormalWindowKeepsItsSizeAndPlaceInPixels) {
  frmMDIMain& window = Start();
  window.setGeometry(QRect(QPoint(30, 40), QSize(900, 700)));
  window.move(30, 40);
  // A size that differs from the one set above in both directions, so the stored numbers must come
  // from this last resize.
  window.resize(901, 702);
  // A reference to the live state, so the later checks read the current values and not a copy from
  // before maximizing.
  const BuilderUI::UIState& ui = BuilderUI::State();
  EXPECT_EQ(ui.WindowWidth, 901);
  EXPECT_EQ(ui.WindowHeight, 702);
  window.showMaximized();
  // Lets the events of maximizing, among them the resize, reach the window before sizes are
  // compared.
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isMaximized());
  // Shows that the width really changed; otherwise the next check would hold for a window that
  // never grew.
  EXPECT_NE(window.width(), 901);
  EXPECT_EQ(ui.WindowWidth, 901) << "a maximized window keeps the last normal size";
}

TEST_F(MainWindowTest, CloseAsksTheSaveQuestions) {
  frmMDIMain& window = Start();
  QTest::keyClick(window.GrammarWindow()->txtGrammar, Qt::Key_A);
  // The answers queued below are meant for the save question, so the test stops here if the key
  // did not mark the grammar as modified.
  ASSERT_TRUE(BuilderUI::State().GrammarModified);
  person.answers.push_back(BuilderUI::MessageAnswerCancel);
  window.close();
  EXPECT_TRUE(window.isVisible()) << "Cancel keeps the program running";
  EXPECT_EQ(U8(person.messages.back().Title), "Save Your Changes");
  // Cancel left the grammar modified, so the second close asks again and needs an answer of its
  // own, queued before the call.
  person.answers.push_back(BuilderUI::MessageAnswerNo);
  window.close();
  EXPECT_FALSE(window.isVisible());
}

// --- The enabling of every command in every state ---------------------------------

struct Situation {
  // The build state as a bare number, so that EnablingMatrix can count through 0 to 13.
  std::int32_t state;
  bool tableFile;
  bool testWindow;
  bool running;
};

// The rules of the main window's enabling, written out per command.
bool ExpectedEnabled(const std::string& name, const Situation& s) {
  // Each set lists the build states in which a group of commands is on. State 12 is in tables,
  // text and yacc but not in edit, so there menuExportXML is on and menuFileRestart is off; state
  // 4 is in edit, text and yacc but not in tables, so it is the other way round.
  const std::set<int> edit{1, 3, 4, 6, 7, 9, 10, 11, 13};
  const std::set<int> tables{10, 11, 12};
  const std::set<int> text{3, 4, 6, 7, 9, 10, 11, 12, 13};
  const std::set<int> yacc{4, 7, 10, 11, 12};
  const bool inEdit = edit.count(s.state) > 0;
  const bool inTables = tables.count(s.state) > 0;
  if (name == "next") return s.state == 1 || s.state == 4 || s.state == 7 || s.state == 10;
  if (name == "menuFileSaveAs" || name == "menuFileSaveGrammar" || name == "menuFilePrint") return !s.tableFile;
  if (name == "menuFileRestart") return inEdit;
  // Matches by prefix, so a new command named menuEdit... is expected to follow this rule without
  // a change here.
  if (name.rfind("menuEdit", 0) == 0) return inEdit && !s.tableFile;
  if (name == "menuSaveTables" || name == "menuExportXML" || name == "menuToolsCreateProgram" ||
      name == "menuTestMultiple") {
    return inTables;
  }
  if (name == "menuExportText" || name == "menuExportWebpage") return text.count(s.state) > 0;
  if (name == "menuExportYACC") return yacc.count(s.state) > 0;
  // Needs no test window, unlike the commands in the next rule.
  if (name == "menuTestOpenFile") return !s.running;
  if (name == "menuTestSaveFile" || name == "menuTestOptions" || name == "menuTestTrimReductions") {
    return !s.running && s.testWindow;
  }
  // Start and the three commands after it are never on together. In state 10 with a test window,
  // running = false gives Start alone, and running = true gives Step, ParseAll and Stop.
  if (name == "menuTestStart") return !s.running && inTables && s.testWindow;
  if (name == "menuTestStep" || name == "menuTestParseAll" || name == "menuTestStop") {
    return s.running && inTables && s.testWindow;
  }
  // The matrix only sets the state number and builds nothing, so the tables hold no LALR states
  // even in states 10 to 12. TheParseTreeExportNeedsLALRStates covers the case where it is on.
  if (name == "menuTestExportParseTree") return false;  // no LALR state in the tables
  // Unknown names end here too, so a new command that some state disables makes the matrix fail
  // until it gets a rule above.
  return true;  // the commands that no state disables
}

TEST_F(MainWindowTest, EnablingMatrix) {
  frmMDIMain& window = Start();
  // Collected once, with actions from every level below the window, since findChildren searches
  // recursively. The filters in the loop pick out the commands.
  const QList<QAction*> actions = window.findChildren<QAction*>();
  QList<QToolBar*> bars = {window.tbFile, window.tbEdit, window.tbFormat, window.tbHelp,
                           window.tbWindows, window.tbTest, window.tbNext};
  std::int32_t checked = 0;
  for (std::int32_t state = 0; state <= 13; ++state) {
    for (const bool tableFile : {false, true}) {
      for (const bool testWindow : {false, true}) {
        for (const bool running : {false, true}) {
          const Situation s{state, tableFile, testWindow, running};
          // A failed check prints only the name of the command or button, so the trace adds which
          // of the 112 combinations it was.
          SCOPED_TRACE("state " + std::to_string(state) + (tableFile ? " table file" : "") +
                       (testWindow ? " test window" : "") + (running ? " running" : ""));
          BuilderUI::UIState& ui = BuilderUI::State();
          ui.BuildState = state;
          ui.CurrentFileName = tableFile ? u"/x/tables.cgt" : u"/x/grammar.grm";
          ui.TestWindowLoaded = testWindow;
          ui.TestRunning = running;
          // The fields above are written straight into the state; this call is what carries them
          // over to the actions, bars, editor and timer.
          window.RefreshControls();
          for (QAction* action : actions) {
            const std::string name = action->objectName().toStdString();
            if (name.rfind("menu", 0) != 0 && name != "next") continue;
            // An action with a menu is the entry that opens a submenu and not a command. The
            // menuMRU and menuPopup items skipped next have no rule in ExpectedEnabled, which
            // would answer true for them.
            if (action->isSeparator() || action->menu() != nullptr) continue;
            if (name.rfind("menuMRU", 0) == 0 || name.rfind("menuPopup", 0) == 0) continue;
            EXPECT_EQ(action->isEnabled(), ExpectedEnabled(name, s)) << name;
            ++checked;
          }
          for (QToolBar* bar : bars) {
            for (QAction* action : bar->actions()) {
              QWidget* button = bar->widgetForAction(action);
              if (button == nullptr || action->isSeparator()) continue;
              const std::string name = action->objectName().toStdString();
              // A widget counts as enabled only if its parents are too, so a button expected to be
              // on also proves that its bar is on.
              EXPECT_EQ(button->isEnabled(), ExpectedEnabled(name, s)) << button->objectName().toStdString();
            }
          }
          const bool locked = tableFile || state == 0 || state == 2 || state == 5 || state == 8 || state == 12 ||
                              state > 13;
          EXPECT_EQ(window.GrammarWindow()->txtGrammar->isReadOnly(), locked);
          // This list differs from the locked one. In state 13 the timer runs while a grammar file
          // stays editable; in states 0 and 12 the editor is locked but the timer is off.
          EXPECT_EQ(window.timerUpdate->isActive(), state == 2 || state == 5 || state == 8 || state == 13);

          // Busy: every toolbar and the six top-level menus go off, the items
          // keep their state and the editor is locked.
          ui.BusyCount = 1;
          window.RefreshControls();
          for (QToolBar* bar : bars) EXPECT_FALSE(bar->isEnabled()) << bar->objectName().toStdString();
          for (QMenu* menu : {window.menuFile, window.menuEdit, window.menuTools, window.menuTest, window.menuWindow,
                              window.menuHelp}) {
            EXPECT_FALSE(menu->menuAction()->isEnabled());
          }
          // Switching a menu off does not switch off its items, whose shortcuts still work. That
          // is why the commands must check for busy themselves, as CommandsDoNothingWhileBusy
          // tests.
          EXPECT_EQ(window.Action(QStringLiteral("menuFileRestart"))->isEnabled(), ExpectedEnabled("menuFileRestart", s));
          EXPECT_TRUE(window.GrammarWindow()->txtGrammar->isReadOnly());
          // No refresh is needed here, as the next round does one. Left at 1, the count would make
          // every later round a busy one.
          ui.BusyCount = 0;
        }
      }
    }
  }
  // 14 states times 8 combinations are 112 rounds, so this asks for more than 60 commands per
  // round on average. It catches a renaming or filter that would leave the loop with little to
  // check.
  EXPECT_GT(checked, 14 * 8 * 60);
}

TEST_F(MainWindowTest, TheParseTreeExportNeedsLALRStates) {
  frmMDIMain& window = Start();
  OpenGrammarFile(SourceFile("tests/grammars/calculator.grm"));
  // The tables must really be built here: setting the state number, as the matrix does, yields no
  // LALR states and the command would stay off.
  for (int step = 0; step < 3; ++step) Trigger("next");
  BuilderUI::State().TestWindowLoaded = true;
  window.RefreshControls();
  EXPECT_TRUE(Act("menuTestExportParseTree")->isEnabled());
  // The tables are unchanged, so the running test alone turns the command off.
  BuilderUI::State().TestRunning = true;
  window.RefreshControls();
  EXPECT_FALSE(Act("menuTestExportParseTree")->isEnabled());
}

TEST_F(MainWindowTest, BlockCommandsAndShortcutsWorkOnTheGrammarEditor) {
  frmMDIMain& window = Start();
  window.SetGrammarText(u"a\r\nb");
  RichText& editor = window.GrammarWindow()->Editor();
  // The text is a, CR, LF, b, so three characters from 0 end just before b. The second line is
  // commented all the same: a line that the selection only reaches counts as part of the block.
  editor.Select(0, 3);
  Trigger("menuEditComment");
  EXPECT_EQ(U8(window.GrammarText()), "!a\r\n!b");
  // Nothing is selected anew, so the comment command must have left both lines selected for this
  // one.
  Trigger("menuEditIndent");
  EXPECT_EQ(U8(window.GrammarText()), "    !a\r\n    !b");
  // Ctrl+C then Ctrl+V pastes once; the V itself is not typed.
  editor.Select(4, 2);
  // The selection just made skips the four blanks of the indent and covers "!a", which is the text
  // to be copied.
  QPlainTextEdit* widget = window.GrammarWindow()->txtGrammar;
  QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
  editor.Select(0, 0);
  // Shift is held as well, so the paste has to work with it too. "!a" lands in front of the four
  // blanks, once and without a typed V.
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(U8(window.GrammarText()), "!a    !a\r\n    !b");
  // A plain V must still be typed. It appears right after the pasted "!a", which also shows where
  // the paste left the caret.
  QTest::keyClick(widget, Qt::Key_V);
  EXPECT_EQ(U8(window.GrammarText()), "!av    !a\r\n    !b");
}

TEST_F(StartupFailureTest, AStartWithoutMetaTablesShowsTheErrorAndNoWindow) {
  Program::StartOptions options;
  options.SplashWaitMs = 0;
  // Nothing in the test writes a file of this name, so the start finds no tables to load.
  options.MetaTablesFile = files.Name("vp.dat");
  // Stored in main, which is the fixture's main_, so that the tear-down would also find a window
  // that was wrongly created.
  main = Program::Start(person, options);
  EXPECT_EQ(main, nullptr);
  EXPECT_EQ(person.errorWindows, 1);
  EXPECT_TRUE(person.errorCritical);
  ASSERT_FALSE(person.messages.empty());
  EXPECT_EQ(U8(person.messages.back().Text),
            "There was an error loading VORN.\r\n\r\nPlease check the error log saved in the executable's folder.");
  EXPECT_EQ(person.messages.back().Icon, BuilderUI::MessageIconCritical);
  const std::vector<std::string> written = logs.Listing();
  // One failed start must leave exactly one log file; the ASSERT also guards the use of
  // written[0].
  ASSERT_EQ(written.size(), 1u);
  const std::string log = GetBytes(logs.File(written[0]));
  EXPECT_NE(log.find("Boot Log"), std::string::npos);
  EXPECT_NE(log.find("Grammar"), std::string::npos);
}

}  // namespace

// Closes the next modal window once it is up and tells its objectName.
static void CloseNextModal(QString& seen) {
  // Call this before the command that opens the window, because that command blocks until the
  // window closes and the timer fires inside its event loop. The string is captured by reference
  // and must outlive the timer. If no modal window is up, it keeps its old value.
  QTimer::singleShot(0, [&seen] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Standard dialogs may have no objectName; the class name then identifies them, as with
      // "QPrintDialog" below.
      seen = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className()) : modal->objectName();
      modal->close();
    }
  });
}

TEST_F(MainWindowTest, InformationWindowsOptionsPageSetupAndPrintOpenFromTheirCommands) {
  Start();
  QString seen;
  CloseNextModal(seen);
  Trigger("menuHelpAbout");
  EXPECT_EQ(seen, QStringLiteral("frmAbout"));

  CloseNextModal(seen);
  Trigger("menuFilePageSetup");
  EXPECT_EQ(seen, QStringLiteral("frmPageSetup"));

  // A cancelled print dialog prints nothing and says nothing.
  seen.clear();
  person.messages.clear();
  CloseNextModal(seen);
  Trigger("menuFilePrint");
  EXPECT_EQ(seen, QStringLiteral("QPrintDialog"));
  EXPECT_TRUE(person.messages.empty());

  // No closer is armed for these three commands: their windows are not modal, so Trigger returns
  // while they stay open.
  Trigger("menuHelpRevisions");
  Trigger("menuWindowTips");
  Trigger("menuSpecialOptions");
  QStringList shown;
  for (QMdiSubWindow* sub : main->mdiArea->subWindowList()) {
    if (sub->widget() != nullptr) shown << sub->widget()->objectName();
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("frmRevisions"))) << shown.join(' ').toStdString();
  bool tip = false, options = false;
  // The tip and options windows are looked up among the top-level widgets because they stand
  // outside the MDI area. Hidden ones are skipped, since a closed window can remain in this list.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    tip = tip || top->objectName() == QStringLiteral("frmTip");
    options = options || top->objectName() == QStringLiteral("frmOptions");
  }
  EXPECT_TRUE(tip);
  EXPECT_TRUE(options);
}
