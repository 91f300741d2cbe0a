/*
 * Builds the builder's main window with its menus, toolbars, footer and MDI area, and shows,
 * refreshes and unloads the windows the shell asks for by name. Menu commands become QActions kept
 * by name in actions_, where the toolbars, the popups and RefreshControls find them, so the menus
 * have to be built first. A triggered command goes through Dispatch, which drops it while the
 * builder is busy. BuilderUI::State() holds the build state, and RefreshControls turns it into
 * enabled items, the progress timer and the footer texts. Tool windows are created on first show
 * and stay in tools_ until they are destroyed or unloaded.
 */
#include "ui/frmMDIMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "compiler/Builder.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "shell/qt/QtText.h"
#include "ui/MainWindowState.h"
#include "ui/frmGrammar.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/ViewsShell.h"
#include "ui/qt/WindowRoutines.h"
#include "yacc/YACCtoVORN.h"

namespace {

// Handed to RunGuarded beside a procedure name, so that each guarded call in this window is
// identified by the pair.
constexpr const char16_t* kModule = u"Form MDI Main";

QIcon Picture(const char* key) { return ProgramPicture(QString::fromLatin1(key)); }

}  // namespace

// The order of the steps matters. The pictures are loaded before the first icon is asked for,
// BuildMenus fills actions_ before BuildToolbars reads it, and menuPopupEdit has to exist before
// the grammar window receives it.
frmMDIMain::frmMDIMain(QWidget* parent) : QMainWindow(parent) {
  LoadProgramPictures();
  setObjectName(QStringLiteral("frmMDIMain"));
  setWindowTitle(QStringLiteral("VORN Parser Builder"));
  setWindowIcon(Picture("app"));
  setAcceptDrops(true);
  BuilderFrontEnd::SetMainWindow(this);

  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  mdiArea->setBackground(QColor(128, 128, 128));
  // With drops refused here, Qt offers a drag over the MDI area to the parent chain, where the
  // main window accepts it and handles the drop in one place.
  mdiArea->setAcceptDrops(false);

  timerUpdate = new QTimer(this);
  timerUpdate->setObjectName(QStringLiteral("timerUpdate"));
  // The timer is set up but not started. RefreshControls starts it when the state calls for it,
  // and the tick itself stops it when the state no longer shows progress.
  timerUpdate->setInterval(500);
  connect(timerUpdate, &QTimer::timeout, this, &frmMDIMain::timerUpdate_Timer);

  BuildMenus();
  BuildToolbars();
  BuildFooter();

  // The views' jumps into the grammar, the state browsers and the help.
  ViewsShell::SetJumps({BuilderUI::GotoGrammarLine, BuilderFrontEnd::WindowDFA, BuilderFrontEnd::WindowLALR,
                        BuilderFrontEnd::HelpMain});

  grammar_ = new frmGrammar;
  // The editor's popup holds the same QAction objects as the Edit menu, so enabling a command in
  // one place enables it in both.
  grammar_->SetPopupMenu(menuPopupEdit);
  // With CustomizeWindowHint just the parts named here appear on the title bar: a title and a
  // maximize button, but no close or minimize button.
  grammarSub_ = mdiArea->addSubWindow(grammar_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowMaximizeButtonHint);
  grammarSub_->setObjectName(QStringLiteral("frmGrammarSubWindow"));
  grammarSub_->resize(640, 420);
  // The grammar window has no Close command.
  if (QMenu* system = grammarSub_->systemMenu()) {
    for (QAction* action : system->actions()) {
      // The Close action is recognised by its standard shortcut or, failing that, by its text,
      // because the system menu is made by Qt and gives no name to look for.
      if (action->shortcut() == QKeySequence(QKeySequence::Close) || action->text().contains(QStringLiteral("Close"))) {
        action->setVisible(false);
      }
    }
  }
}

// The search for children is recursive, so it also reaches the tool widgets nested in their MDI
// subwindows. Without the disconnect their destruction would call ForgetTool on a tools_ that no
// longer exists.
frmMDIMain::~frmMDIMain() {
  // The tool windows go with the MDI area, after this object's members: none
  // may call back into it then, an unloaded one waiting for its deletion
  // included.
  for (QWidget* child : findChildren<QWidget*>()) QObject::disconnect(child, &QObject::destroyed, this, nullptr);
  tools_.clear();
  ViewsShell::SetJumps({});
  // Another window may have been registered since the constructor ran, so the registration is
  // withdrawn only if it is still this window's own.
  if (BuilderFrontEnd::MainWindow() == this) BuilderFrontEnd::SetMainWindow(nullptr);
}

// --- Commands -------------------------------------------------------------------

void frmMDIMain::Dispatch(const char16_t* procedure, const std::function<void()>& command) {
  // A command that arrives during a build is dropped without a message and is not queued. This
  // also covers triggers that slip in before RefreshControls has disabled the menus.
  if (BuilderUI::IsBusy()) return;
  BuilderUI::RunGuarded(kModule, procedure, false, command);
}

// The name serves both as object name and as key in actions_, so a second command with the same
// name would replace the first in the lookup. The procedure pointer is stored as it is, not
// copied, and must outlive the action, as the string literals passed here do. A null menu gives an
// action that is registered but placed nowhere.
QAction* frmMDIMain::AddCommand(QMenu* menu, const char* name, const QString& caption, const char16_t* procedure,
                                std::function<void()> command, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    // The application context lets a shortcut such as F5 work while a tool dialog, which is a
    // window of its own, has the focus.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  connect(action, &QAction::triggered, this,
          [this, procedure, command = std::move(command)] { Dispatch(procedure, command); });
  if (menu != nullptr) menu->addAction(action);
  actions_[action->objectName()] = action;
  return action;
}

// An unknown name gives null. The toolbars and popups use the result without a test, so each name
// they ask for must have gone through AddCommand before.
QAction* frmMDIMain::Action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

// The names given to the commands are a contract: BuildToolbars, the popup lists below and the
// item list applied in RefreshControls look the actions up by them. A name that RefreshControls
// does not find is skipped there without a message, so a renamed command would keep whatever
// enabled state it had.
void frmMDIMain::BuildMenus() {
  using namespace BuilderFrontEnd;
  QMenuBar* bar = menuBar();
  auto separator = [](QMenu* menu, const char* name) {
    QAction* sep = menu->addSeparator();
    sep->setObjectName(QString::fromLatin1(name));
    return sep;
  };
  // The menu and its menuAction carry the same object name. The action is the part that
  // RefreshControls enables or disables to switch a whole menu.
  auto topMenu = [&](const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
  };

  // File
  menuFile = topMenu("menuFile", QStringLiteral("&File"));
  AddCommand(menuFile, "menuFileNew", QStringLiteral("&New"), u"menuFileNew_Click", FileNew, QKeySequence(QStringLiteral("Ctrl+N")));
  AddCommand(menuFile, "menuFileOpen", QStringLiteral("&Open File"), u"menuFileOpen_Click", [] { FileOpen(u""); },
             QKeySequence(QStringLiteral("Ctrl+O")));
  separator(menuFile, "menuFileSep1");
  AddCommand(menuFile, "menuFileSaveGrammar", QStringLiteral("&Save"), u"menuFileSaveGrammar_Click",
             [] { BuilderFrontEnd::SaveGrammar(false); }, QKeySequence(QStringLiteral("Ctrl+S")));
  AddCommand(menuFile, "menuFileSaveAs", QStringLiteral("Save &As ..."), u"menuFileSaveAs_Click",
             [] { BuilderFrontEnd::SaveGrammar(true); });
  separator(menuFile, "menuFileSep2");
  AddCommand(menuFile, "menuFileImport", QStringLiteral("Import a YACC / Bison Grammar"), u"menuFileImport_Click",
             FileImport);
  separator(menuFile, "menuFileSep3");
  AddCommand(menuFile, "menuFilePrint", QStringLiteral("&Print"), u"menuFilePrint_Click", FilePrint,
             QKeySequence(QStringLiteral("Ctrl+P")));
  AddCommand(menuFile, "menuFilePageSetup", QStringLiteral("Page Setup..."), u"menuFilePageSetup_Click", ShowPageSetup);
  AddCommand(menuFile, "menuFileRestart", QStringLiteral("&Reset"), u"menuFileRestart_Click", ResetBuild);
  menuFileSepMRU = separator(menuFile, "menuFileSepMRU");
  // The five recent-file entries are made once, empty and hidden, and SetRecentFileItem later
  // gives them a caption and shows them. Each command keeps its index and reads the path at the
  // moment of the click: menuMRU2 opens whatever RecentFiles[2] holds then, not what its caption
  // said when it was set.
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "menuMRU" + QByteArray::number(i);
    menuMRU[i] = AddCommand(menuFile, name.constData(), QString(), u"menuMRU_Click", [i] {
      FileOpen(BuilderUI::State().RecentFiles[static_cast<std::size_t>(i)]);
    });
    menuMRU[i]->setVisible(false);
  }
  menuFileSepMRU->setVisible(false);
  separator(menuFile, "menuFileSep4");
  AddCommand(menuFile, "menuFileExit", QStringLiteral("E&xit"), u"menuFileExit_Click", [this] { FileExit(); });

  // Edit
  menuEdit = topMenu("menuEdit", QStringLiteral("&Edit"));
  AddCommand(menuEdit, "menuEditCut", QStringLiteral("Cu&t"), u"menuEditCut_Click", BuilderUI::EditCut,
             QKeySequence(QStringLiteral("Ctrl+X")));
  AddCommand(menuEdit, "menuEditCopy", QStringLiteral("&Copy"), u"menuEditCopy_Click", BuilderUI::EditCopy,
             QKeySequence(QStringLiteral("Ctrl+C")));
  AddCommand(menuEdit, "menuEditPaste", QStringLiteral("&Paste"), u"menuEditPaste_Click", EditPaste,
             QKeySequence(QStringLiteral("Ctrl+V")));
  AddCommand(menuEdit, "menuEditDelete", QStringLiteral("De&lete"), u"menuEditDelete_Click", EditDelete,
             QKeySequence(Qt::Key_Delete));
  // Del belongs to the editors while they have the focus.
  Action(QStringLiteral("menuEditDelete"))->setShortcutContext(Qt::WidgetShortcut);
  separator(menuEdit, "menuEditSep1");
  AddCommand(menuEdit, "menuEditComment", QStringLiteral("Comment"), u"menuEditComment_Click", BuilderUI::EditComment);
  AddCommand(menuEdit, "menuEditUncomment", QStringLiteral("Uncomment"), u"menuEditUncomment_Click",
             BuilderUI::EditUncomment);
  separator(menuEdit, "menuEditSep2");
  AddCommand(menuEdit, "menuEditIndent", QStringLiteral("Indent"), u"menuEditIndent_Click", BuilderUI::EditIndent);
  AddCommand(menuEdit, "menuEditUnindent", QStringLiteral("Unindent"), u"menuEditUnindent_Click",
             BuilderUI::EditUnindent);
  AddCommand(menuEdit, "menuEditAlign", QStringLiteral("Auto Align"), u"menuEditAlign_Click", BuilderUI::EditAlign);
  separator(menuEdit, "menuEditSep3");
  AddCommand(menuEdit, "menuEditFind", QStringLiteral("&Find"), u"menuEditFind_Click", EditFind,
             QKeySequence(QStringLiteral("Ctrl+F")));
  AddCommand(menuEdit, "menuEditReplace", QStringLiteral("&Replace"), u"menuEditReplace_Click", EditReplace,
             QKeySequence(QStringLiteral("Ctrl+R")));
  AddCommand(menuEdit, "menuEditGoToLine", QStringLiteral("&Go To Line"), u"menuEditGoToLine_Click", EditGoToLine,
             QKeySequence(QStringLiteral("Ctrl+G")));

  // Tools
  menuTools = topMenu("menuTools", QStringLiteral("&Tools"));
  AddCommand(menuTools, "menuSaveTables", QStringLiteral("&Save the Tables"), u"menuSaveTables_Click", SaveTables);
  // The helper returns the separator's action, which lets this one be hidden on the spot.
  separator(menuTools, "menuToolsSep1")->setVisible(false);
  AddCommand(menuTools, "menuToolsCreateProgram", QStringLiteral("&Create a Skeleton Program"),
             u"menuToolsCreateProgram_Click", ToolsCreateProgram);
  separator(menuTools, "menuToolsSep2");
  AddCommand(menuTools, "menuExportWebpage", QStringLiteral("Create a Web Page"), u"menuExportWebpage_Click",
             ExportWebpage);
  separator(menuTools, "menuToolsSep3");
  menuExport = menuTools->addMenu(QStringLiteral("Export the Tables"));
  menuExport->setObjectName(QStringLiteral("menuExport"));
  AddCommand(menuExport, "menuExportText", QStringLiteral("Formatted Text"), u"menuExportText_Click", ExportText);
  AddCommand(menuExport, "menuExportXML", QStringLiteral("XML"), u"menuExportXML_Click", ExportXML);
  AddCommand(menuExport, "menuExportYACC", QStringLiteral("YACC / Bison Grammar"), u"menuExportYACC_Click", ExportYACCAsked);
  AddCommand(menuTools, "menuToolsSaveLog", QStringLiteral("Save the Log"), u"menuToolsSaveLog_Click", SaveLog);
  separator(menuTools, "menuSpecialSep3");
  AddCommand(menuTools, "menuSpecialOptions", QStringLiteral("Options..."), u"menuSpecialOptions_Click", ShowOptions);

  // Test
  menuTest = topMenu("menuTest", QStringLiteral("Te&st"));
  AddCommand(menuTest, "menuTestMultiple", QStringLiteral("Test Multiple Files Wizard"), u"menuTestMultiple_Click",
             TestMultiple);
  separator(menuTest, "menuTestSep1");
  // The test window comes up only if TestOpenFile reports success, so a failed opening leaves the
  // windows as they are. The save command below shows the window whatever the outcome.
  AddCommand(menuTest, "menuTestOpenFile", QStringLiteral("Open a Test File"), u"menuTestOpenFile_Click", [] {
    if (TestOpenFile()) WindowTest();
  });
  AddCommand(menuTest, "menuTestSaveFile", QStringLiteral("Save the Test File"), u"menuTestSaveFile_Click", [] {
    TestSaveFile();
    WindowTest();
  });
  separator(menuTest, "menuTestSep2");
  AddCommand(menuTest, "menuTestStart", QStringLiteral("Start"), u"menuTestStart_Click", TestStart,
             QKeySequence(Qt::Key_F5));
  AddCommand(menuTest, "menuTestStep", QStringLiteral("Step"), u"menuTestStep_Click", TestStep, QKeySequence(Qt::Key_F6));
  AddCommand(menuTest, "menuTestParseAll", QStringLiteral("Parse All"), u"menuTestParseAll_Click", TestParseAll,
             QKeySequence(Qt::Key_F7));
  AddCommand(menuTest, "menuTestStop", QStringLiteral("Stop"), u"menuTestStop_Click", TestStop, QKeySequence(Qt::Key_F8));
  separator(menuTest, "menuTestSep3");
  AddCommand(menuTest, "menuTestOptions", QStringLiteral("Test Options"), u"menuTestOptions_Click", TestOptions);
  // The empty command is a placeholder. Commands made by AddCommand take no argument, while this
  // one needs the checked flag of the signal, so its connection is replaced below.
  QAction* trim = AddCommand(menuTest, "menuTestTrimReductions", QStringLiteral("Trim Reductions"),
                             u"menuTestTrimReductions_Click", [] {});
  trim->setCheckable(true);
  // Removes the connection AddCommand has just made. Left in place, it would dispatch the empty
  // command on each click as well.
  disconnect(trim, &QAction::triggered, this, nullptr);
  // Qt flips the check mark before it emits triggered, so the mark can run ahead of the setting.
  // With the setting off, a click while busy turns the mark on, Dispatch drops the command, and
  // the last line turns the mark off again. Calling setChecked there does not emit triggered, so
  // the handler does not start itself anew.
  connect(trim, &QAction::triggered, this, [this, trim](bool checked) {
    Dispatch(u"menuTestTrimReductions_Click", [checked] { TestTrimReductions(checked); });
    // The check mark always shows the setting, also when nothing ran.
    trim->setChecked(BuilderFrontEnd::TrimReductions());
  });
  separator(menuTest, "menuTestSep4");
  AddCommand(menuTest, "menuTestExportParseTree", QStringLiteral("Export the Parse Tree"),
             u"menuTestExportParseTree_Click", TestExportParseTree);

  // Window
  menuWindow = topMenu("menuWindow", QStringLiteral("&Window"));
  AddCommand(menuWindow, "menuWindowGrammar", QStringLiteral("&Grammar"), u"menuWindowGrammar_Click", WindowGrammar);
  AddCommand(menuWindow, "menuWindowParameters", QStringLiteral("&Parameters"), u"menuWindowParameters_Click",
             WindowParameters);
  AddCommand(menuWindow, "menuWindowCharSet", QStringLiteral("&Character Sets"), u"menuWindowCharSet_Click",
             WindowCharSet);
  AddCommand(menuWindow, "menuWindowSymbols", QStringLiteral("&Symbols"), u"menuWindowSymbols_Click", WindowSymbols);
  AddCommand(menuWindow, "menuWindowRules", QStringLiteral("&Rules"), u"menuWindowRules_Click", WindowRules);
  // The state browser takes a state number, which a menu click cannot supply, so the lambda passes
  // 0. The same function serves as a jump given to ViewsShell, where the number comes from the
  // view.
  AddCommand(menuWindow, "menuWindowDFA", QStringLiteral("&DFA States"), u"menuWindowDFA_Click", [] { WindowDFA(0); });
  AddCommand(menuWindow, "menuWindowLALR", QStringLiteral("&LALR States"), u"menuWindowLALR_Click",
             [] { WindowLALR(0); });
  AddCommand(menuWindow, "menuWindowLog", QStringLiteral("&Log"), u"menuWindowLog_Click", WindowLog);
  separator(menuWindow, "menuWindowSep2");
  AddCommand(menuWindow, "menuWindowTest", QStringLiteral("&Test Grammar"), u"menuWindowTest_Click", WindowTest);
  separator(menuWindow, "menuWindowSep1");
  AddCommand(menuWindow, "menuWindowTips", QStringLiteral("Tip of the Day"), u"menuWindowTips_Click", WindowTips);

  // Help
  menuHelp = topMenu("menuHelp", QStringLiteral("&Help"));
  AddCommand(menuHelp, "menuHelpMain", QStringLiteral("&VORN Documentation"), u"menuHelpMain_Click", HelpMain,
             QKeySequence(Qt::Key_F1));
  separator(menuHelp, "menuHelpSep1");
  // The help commands pass a key for the page rather than an address, so this menu holds no
  // addresses to keep up to date.
  AddCommand(menuHelp, "menuHelpHomepage", QStringLiteral("VORN Parsing System &Homepage"), u"menuHelpHomepage_Click",
             [] { HelpOpenPage(u"homepage"); });
  AddCommand(menuHelp, "menuHelpUpdates", QStringLiteral("Check for &Updates"), u"menuHelpUpdates_Click",
             [] { HelpOpenPage(u"updates"); });
  AddCommand(menuHelp, "menuHelpIssues", QStringLiteral("Known Issues"), u"menuHelpIssues_Click",
             [] { HelpOpenPage(u"issues"); });
  separator(menuHelp, "menuHelpSep2");
  menuHelpLink = menuHelp->addMenu(QStringLiteral("Miscellaneous Links"));
  menuHelpLink->setObjectName(QStringLiteral("menuHelpLink"));
  AddCommand(menuHelpLink, "menuHelpLinkANSI", QStringLiteral("American National Standards Institute"),
             u"menuHelpLinkANSI_Click", [] { HelpOpenPage(u"ansi"); });
  AddCommand(menuHelpLink, "menuHelpLinkACM", QStringLiteral("Association for Computing Machinery"),
             u"menuHelpLinkACM_Click", [] { HelpOpenPage(u"acm"); });
  AddCommand(menuHelpLink, "menuHelpLinkISO", QStringLiteral("International Standards Organization"),
             u"menuHelpLinkISO_Click", [] { HelpOpenPage(u"iso"); });
  AddCommand(menuHelpLink, "menuHelpLinkUnicode", QStringLiteral("Unicode Consortium Website"),
             u"menuHelpLinkUnicode_Click", [] { HelpOpenPage(u"unicode"); });
  separator(menuHelpLink, "menuHelpLinkSep1");
  AddCommand(menuHelpLink, "menuHelpLinkBRAQ", QStringLiteral("World Wide Web Consortium"), u"menuHelpLinkBRAQ_Click",
             [] { HelpOpenPage(u"institution"); });
  separator(menuHelp, "menuHelpSep3");
  AddCommand(menuHelp, "menuHelpRevisions", QStringLiteral("&Revision History"), u"menuHelpRevisions_Click",
             HelpRevisions);
  AddCommand(menuHelp, "menuHelpAbout", QStringLiteral("&About VORN Parser Builder"), u"menuHelpAbout_Click",
             HelpAbout);

  // Popups, never in the menu bar.
  menuPopup = new QMenu(QStringLiteral("Popup"), this);
  menuPopup->setObjectName(QStringLiteral("menuPopup"));
  // The popups are filled by lookup and therefore come after the menus whose commands they share.
  // No new actions are made for editing: text, shortcut and enabled state are those of the Edit
  // menu.
  menuPopupEdit = menuPopup->addMenu(QStringLiteral("Edit"));
  menuPopupEdit->setObjectName(QStringLiteral("menuPopupEdit"));
  // An entry without characters in this list becomes a separator. The other entries must be names
  // already in actions_, since the result of the lookup is added untested.
  for (const char* name : {"menuEditCut", "menuEditCopy", "menuEditPaste", "menuEditDelete", "", "menuEditComment",
                           "menuEditUncomment", "", "menuEditIndent", "menuEditUnindent", "menuEditAlign", "",
                           "menuEditFind", "menuEditReplace"}) {
    if (*name == '\0') {
      menuPopupEdit->addSeparator();
    } else {
      menuPopupEdit->addAction(Action(QString::fromLatin1(name)));
    }
  }
  menuPopupBasic = menuPopup->addMenu(QStringLiteral("Test"));
  menuPopupBasic->setObjectName(QStringLiteral("menuPopupBasic"));
  for (const char* name : {"menuEditCut", "menuEditCopy", "menuEditPaste", "menuEditDelete", "", "menuEditFind",
                           "menuEditReplace"}) {
    if (*name == '\0') {
      menuPopupBasic->addSeparator();
    } else {
      menuPopupBasic->addAction(Action(QString::fromLatin1(name)));
    }
  }
  menuPopupTree = menuPopup->addMenu(QStringLiteral("Tree"));
  menuPopupTree->setObjectName(QStringLiteral("menuPopupTree"));
  // The tree commands live in this popup alone, but they are registered like the others and so
  // pass through Dispatch and can be enabled by name.
  AddCommand(menuPopupTree, "menuPopupTreeExpand", QStringLiteral("Expand All Nodes"), u"menuPopupTreeExpand_Click",
             [] { BuilderFrontEnd::TreeExpandAll(); });
  AddCommand(menuPopupTree, "menuPopupTreeCollapse", QStringLiteral("Collapse All Nodes"),
             u"menuPopupTreeCollapse_Click", [] { BuilderFrontEnd::TreeCollapseAll(); });
}

// The action is shared with the menu, so an icon set here shows there as well, and the first icon
// an action receives stays. The button is named after its bar and the icon key: the key "new" on
// tbFile gives tbFile_new. Name and tip go on the button that Qt made for the action, which leaves
// the action's own object name, the key in actions_, alone.
void frmMDIMain::AddButton(QToolBar* bar, QAction* action, const char* iconKey, const QString& tip) {
  if (action->icon().isNull()) action->setIcon(Picture(iconKey));
  bar->addAction(action);
  if (QWidget* button = bar->widgetForAction(action)) {
    button->setObjectName(bar->objectName() + QLatin1Char('_') + QString::fromLatin1(iconKey));
    button->setToolTip(tip);
  }
}

void frmMDIMain::BuildToolbars() {
  auto newBar = [&](const char* name) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setWindowTitle(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->setFloatable(false);
    // A main window offers a context menu with which bars can be hidden. PreventContextMenu stops
    // the request at the bar, where NoContextMenu would pass it on to the parent.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
  };
  // The result is passed on to AddButton, which uses it at once, so a misspelt name would end in a
  // null pointer.
  auto act = [&](const char* name) { return Action(QString::fromLatin1(name)); };

  tbFile = newBar("tbFile");
  AddButton(tbFile, act("menuFileNew"), "new", QStringLiteral("New Grammar"));
  AddButton(tbFile, act("menuFileOpen"), "open", QStringLiteral("Open Grammar"));
  AddButton(tbFile, act("menuFileSaveGrammar"), "save", QStringLiteral("Save Grammar"));
  AddButton(tbFile, act("menuFilePrint"), "print", QStringLiteral("Print"));

  tbEdit = newBar("tbEdit");
  AddButton(tbEdit, act("menuEditCut"), "cut", QStringLiteral("Cut"));
  AddButton(tbEdit, act("menuEditCopy"), "copy", QStringLiteral("Copy"));
  AddButton(tbEdit, act("menuEditPaste"), "paste", QStringLiteral("Paste"));
  AddButton(tbEdit, act("menuEditDelete"), "delete", QStringLiteral("Delete Text"));
  tbEdit->addSeparator();
  AddButton(tbEdit, act("menuEditFind"), "find", QStringLiteral("Find"));
  AddButton(tbEdit, act("menuEditReplace"), "replace", QStringLiteral("Replace"));
  AddButton(tbEdit, act("menuEditGoToLine"), "goto", QStringLiteral("Go To Line"));

  tbFormat = newBar("tbFormat");
  AddButton(tbFormat, act("menuEditUncomment"), "uncomment", QStringLiteral("Uncomment Block"));
  AddButton(tbFormat, act("menuEditComment"), "comment", QStringLiteral("Comment Block"));
  AddButton(tbFormat, act("menuEditUnindent"), "unindent", QStringLiteral("Unindent"));
  AddButton(tbFormat, act("menuEditIndent"), "indent", QStringLiteral("Indent"));
  AddButton(tbFormat, act("menuEditAlign"), "align", QStringLiteral("Auto Align"));

  tbHelp = newBar("tbHelp");
  AddButton(tbHelp, act("menuHelpMain"), "help", QStringLiteral("Help"));
  AddButton(tbHelp, act("menuHelpHomepage"), "homepage", QStringLiteral("Homepage"));

  // The break starts a second row: the file, edit, format and help bars stand above, the window
  // and test bars below.
  addToolBarBreak(Qt::TopToolBarArea);
  tbWindows = newBar("tbWindows");
  AddButton(tbWindows, act("menuWindowGrammar"), "grammar", QStringLiteral("Show the Grammar Window"));
  AddButton(tbWindows, act("menuWindowParameters"), "parameters", QStringLiteral("Show the Parameter Window"));
  AddButton(tbWindows, act("menuWindowCharSet"), "charsets", QStringLiteral("Show the Character Set Window"));
  AddButton(tbWindows, act("menuWindowSymbols"), "symbols", QStringLiteral("Show the Symbol Window"));
  AddButton(tbWindows, act("menuWindowRules"), "rules", QStringLiteral("Show the Rule Window"));
  AddButton(tbWindows, act("menuWindowLALR"), "lalr", QStringLiteral("Show the LALR States"));
  AddButton(tbWindows, act("menuWindowDFA"), "dfa", QStringLiteral("Show the DFA States"));
  AddButton(tbWindows, act("menuWindowLog"), "log", QStringLiteral("Show the Log"));
  AddButton(tbWindows, act("menuWindowTest"), "test", QStringLiteral("Show the Test Window"));

  tbTest = newBar("tbTest");
  // The test toolbar's own button for the test window (the Window menu's
  // command).
  auto* show = new QAction(Picture("show"), QStringLiteral("Show the Test Window"), this);
  // This action is not entered in actions_, so the item list in RefreshControls cannot reach it.
  // It is enabled and disabled together with the whole test toolbar.
  show->setObjectName(QStringLiteral("tbTestShow"));
  connect(show, &QAction::triggered, this, [this] { Dispatch(u"tbTest_ButtonClick", BuilderFrontEnd::WindowTest); });
  AddButton(tbTest, show, "show", QStringLiteral("Show the Test Window"));
  AddButton(tbTest, act("menuTestOpenFile"), "testopen", QStringLiteral("Open a Test File"));
  AddButton(tbTest, act("menuTestSaveFile"), "testsave", QStringLiteral("Save a Test File"));
  tbTest->addSeparator();
  AddButton(tbTest, act("menuTestStart"), "start", QStringLiteral("Start Parsing"));
  AddButton(tbTest, act("menuTestStep"), "step", QStringLiteral("Parse a Step"));
  AddButton(tbTest, act("menuTestParseAll"), "all", QStringLiteral("Parse All"));
  AddButton(tbTest, act("menuTestStop"), "stop", QStringLiteral("Stop Parse"));
  tbTest->addSeparator();
  AddButton(tbTest, act("menuTestOptions"), "options", QStringLiteral("Options"));
  AddButton(tbTest, act("menuTestTrimReductions"), "trim", QStringLiteral("Trim Reductions"));
  AddButton(tbTest, act("menuTestExportParseTree"), "export", QStringLiteral("Export the Parse Tree"));
}

// Builds both the footer with the build state and the status bar, then stacks the MDI area and the
// footer as the central widget. The label texts are placeholders until UpdateStateDescription
// fills them.
void frmMDIMain::BuildFooter() {
  LayoutFooter = new LayoutFrame(this, LayoutProperties::MainWindowFooter());
  LayoutFooter->setObjectName(QStringLiteral("LayoutFooter"));
  // There are 15 twips to a pixel, so 750 twips make 50 pixels, and the 480 twips of the icon
  // below make 32.
  LayoutFooter->setFixedHeight(50);  // 750 twips

  picStateIcon = new QLabel(LayoutFooter);
  picStateIcon->setObjectName(QStringLiteral("picStateIcon"));
  picStateIcon->setFixedSize(32, 32);  // 480 twips
  lblStateTitle = new QLabel(QStringLiteral("Title"), LayoutFooter);
  lblStateTitle->setObjectName(QStringLiteral("lblStateTitle"));
  // A QLabel left to itself guesses whether its text is markup. Plain text makes sure that angle
  // brackets in a text are shown as they are written.
  lblStateTitle->setTextFormat(Qt::PlainText);
  lblStateTitle->setFont(BuilderUI::SmallFont(QStringLiteral("Arial"), true));
  lblStateDescription = new QLabel(QStringLiteral("Description"), LayoutFooter);
  lblStateDescription->setObjectName(QStringLiteral("lblStateDescription"));
  lblStateDescription->setTextFormat(Qt::PlainText);
  lblStateDescription->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));
  for (QLabel* label : {lblStateTitle, lblStateDescription}) label->resize(label->sizeHint());

  tbNext = new QToolBar(LayoutFooter);
  tbNext->setObjectName(QStringLiteral("tbNext"));
  tbNext->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tbNext->setIconSize(QSize(16, 16));
  auto* next = new QAction(Picture("continue"), QStringLiteral("Continue"), this);
  next->setObjectName(QStringLiteral("next"));
  next->setToolTip(QStringLiteral("Continue to the Next Step"));
  connect(next, &QAction::triggered, this,
          [this] { Dispatch(u"tbNext_ButtonClick", BuilderFrontEnd::PerformNextAction); });
  // The Continue action is not made by AddCommand and has to be registered by hand.
  // RefreshControls looks it up under "next" and uses the result untested.
  actions_[next->objectName()] = next;
  tbNext->addAction(next);
  if (QWidget* button = tbNext->widgetForAction(next)) button->setObjectName(QStringLiteral("tbNext_next"));
  tbNext->resize(tbNext->sizeHint());

  // Three columns: the icon (48 pixels), the texts, and the button, whose
  // width the last column takes; one row.
  LayoutFooter->AddColumn(LayoutMeasure::Fixed, 48 * 15);
  LayoutFooter->AddColumn(LayoutMeasure::Fill);
  LayoutFooter->AddColumn(LayoutMeasure::Fixed);
  LayoutFooter->AddRow();
  LayoutFooter->Link(picStateIcon, 0, 0, LayoutAlign::Center, LayoutAlign::Center);
  // The title and the description share the cell at row 0, column 1. One is aligned to its start
  // and the other to its end, so they stand apart without a second row.
  LayoutFooter->Link(lblStateTitle, 0, 1, LayoutAlign::Start, LayoutAlign::Stretch);
  LayoutFooter->Link(lblStateDescription, 0, 1, LayoutAlign::End, LayoutAlign::Stretch);
  LayoutFooter->Link(tbNext, 0, 2, LayoutAlign::Center, LayoutAlign::End);
  LayoutFooter->SetMinWidth(3000);
  LayoutFooter->SetPadding(0);
  LayoutFooter->SetMargin(90);

  sbStatusMessage = new QStatusBar(this);
  sbStatusMessage->setObjectName(QStringLiteral("sbStatusMessage"));
  sbStatusMessage->setSizeGripEnabled(false);
  lblStatusText = new QLabel(sbStatusMessage);
  lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
  lblStatusText->setTextFormat(Qt::PlainText);
  // The stretch of 1 gives the label the free width of the status bar.
  sbStatusMessage->addWidget(lblStatusText, 1);

  setStatusBar(sbStatusMessage);

  // The MDI area over the footer, which runs along the bottom edge above the
  // status bar.
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("MainArea"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The stretch of 1 hands all spare height to the MDI area, while the footer keeps its fixed
  // height.
  column->addWidget(mdiArea, 1);
  column->addWidget(LayoutFooter);
  setCentralWidget(central);
}

// --- Enabling -------------------------------------------------------------------

void frmMDIMain::SetToolbarEnabled(QToolBar* bar, bool enabled) { bar->setEnabled(enabled); }

// Collects the facts about the build, the file and the test run into one input, lets
// MainWindowEnabling decide, and applies the answer. The rules for what is enabled when therefore
// live in that function, and a new condition needs a field in the input rather than a test here.
void frmMDIMain::RefreshControls() {
  const BuilderUI::UIState& ui = BuilderUI::State();
  BuilderUI::EnablingInput input;
  input.BuildState = ui.BuildState;
  input.Busy = BuilderUI::IsBusy();
  // Whether the open file holds compiled tables is judged from the current file name handed to
  // FileKind.
  input.TableFile = BuilderUI::FileKind(ui.CurrentFileName) == FileKindCompiledTables;
  input.TestRunning = ui.TestRunning;
  input.TestWindowLoaded = ui.TestWindowLoaded;
  input.TrimReductions = BuilderFrontEnd::TrimReductions();
  input.HasLALRStates = ParserBase::GrammarTables().LALRTables().Count() > 0;
  const BuilderUI::Enabling enabling = BuilderUI::MainWindowEnabling(input);

  QToolBar* bars[] = {tbFile, tbEdit, tbFormat, tbHelp, tbWindows, tbTest, tbNext};
  QMenu* menus[] = {menuFile, menuEdit, menuTools, menuTest, menuWindow, menuHelp};
  // While busy, whole bars and menus are switched off and the single items keep their last state.
  // They are brought up to date by the first refresh after the work has ended.
  for (QToolBar* bar : bars) SetToolbarEnabled(bar, !enabling.Busy);
  for (QMenu* menu : menus) menu->menuAction()->setEnabled(!enabling.Busy);
  if (!enabling.Busy) {
    for (const auto& [name, enabled] : enabling.Items) {
      // The list may name items that this window does not have, and those are passed over.
      if (QAction* action = Action(QtText::ToQString(name))) action->setEnabled(enabled);
    }
    // These two lookups are not tested for null: BuildMenus registers the one and BuildFooter the
    // other, and both have run before the constructor ends.
    Action(QStringLiteral("menuTestTrimReductions"))->setChecked(enabling.TrimChecked);
    Action(QStringLiteral("next"))->setEnabled(enabling.ContinueEnabled);
  }
  timerUpdate->setInterval(500);
  if (enabling.TimerEnabled) {
    if (!timerUpdate->isActive()) timerUpdate->start();
  } else {
    timerUpdate->stop();
  }
  // The editor belongs to the grammar window, which must exist by now, so a refresh has to wait
  // until the constructor has created it.
  grammar_->Editor().SetLocked(enabling.EditorLocked);
  UpdateStateDescription();
}

// Fills the footer from the build state and from whether the builder has warnings. The work is
// guarded, so an error while describing the state shows up as the title below instead of leaving
// this method. The description and the icon may then still be those of the state before.
void frmMDIMain::UpdateStateDescription() {
  const bool ok = BuilderUI::RunGuarded(kModule, u"UpdateStateDesc", false, [&] {
    const std::int32_t state = BuilderUI::State().BuildState;
    const BuilderUI::StateDescription description = BuilderUI::DescribeState(state, Builder::HasWarnings());
    lblStateTitle->setText(QtText::ToQString(description.Title));
    lblStateDescription->setText(QtText::ToQString(description.Description));
    // The state pictures are stored under the prefix "state " followed by the icon key, which
    // keeps them apart from the toolbar pictures.
    const QIcon icon = ProgramPicture(QStringLiteral("state ") + QtText::ToQString(description.IconKey));
    picStateIcon->setPixmap(icon.pixmap(32, 32));
    // A pixmap cannot tell which picture it came from, so the key is kept beside it as a property
    // that can be read back.
    picStateIcon->setProperty("iconKey", QtText::ToQString(description.IconKey));
  });
  if (!ok) lblStateTitle->setText(QStringLiteral("INTERNAL ERROR"));
  Hooks::Yield();
}

// Each tick rereads the build state instead of relying on being told about a change. A state
// outside the progress group ends the ticking, and RefreshControls starts it again when the
// enabling asks for it.
void frmMDIMain::timerUpdate_Timer() {
  BuilderUI::RunGuarded(kModule, u"timerUpdate_Timer", false, [&] {
    const std::int32_t state = BuilderUI::State().BuildState;
    if (!BuilderUI::GroupsForState(state).Progress) {
      timerUpdate->stop();
    } else {
      // The counters come straight from the builder and the YACC import. The group separator is
      // taken from the user's locale, so large numbers are grouped as the user expects.
      const std::u16string text = BuilderUI::ProgressStatusText(
          state, Builder::BuildPhase(), Builder::ProgressText(), Builder::ProgressCounter(),
          Builder::ProgressAnalyzed(), YACCtoVORN::CurrentLine(),
          QtText::FromQString(QLocale().groupSeparator()));
      // An empty text means there is nothing to report, and the message already in the status bar
      // stays.
      if (!text.empty()) BuilderUI::SetStatusMessage(text, u"");
    }
  });
  Hooks::Yield();
}

// --- Load, close and unload ------------------------------------------------------

void frmMDIMain::InitializeWindow() {
  BuilderUI::State().BuildState = BuildStateNone;
  // The settings come first because the size, the position and the tip setting read below are
  // taken from the state they fill.
  BuilderUI::LoadSettings();
  const BuilderUI::UIState& ui = BuilderUI::State();
  // A saved size below 200 by 150 counts as unusable, and each side is judged alone: 1200 by 100
  // opens as 1200 by 680, and 0 by 0 as 900 by 680.
  const int width = ui.WindowWidth >= 200 ? ui.WindowWidth : 900;
  const int height = ui.WindowHeight >= 150 ? ui.WindowHeight : 680;
  // Negative positions are raised to 0, so a window last left at -40 opens at the edge of the
  // screen with its title bar in reach.
  move(std::max<int>(ui.WindowLeft, 0), std::max<int>(ui.WindowTop, 0));
  resize(width, height);
  BuilderUI::ApplyEditorFont(grammar_, grammar_->txtGrammar);
  BuilderUI::NewGrammarText(u"");
  grammarSub_->show();
  mdiArea->setActiveSubWindow(grammarSub_);
  // The tip comes last, after the grammar window has been shown and activated, so that it ends up
  // in front.
  if (BuilderUI::State().ShowTips) ShowWindow(u"frmTip", true);
}


// The question about unsaved changes is asked here, before the close. The flag then keeps
// closeEvent from asking it a second time. If the user backs out, nothing has changed.
void frmMDIMain::FileExit() {
  if (!BuilderUI::QuerySaveChanges()) return;
  closingByCode_ = true;
  close();
}

// A close takes one of three ways. After the unload it is accepted at once, a close started by
// code skips the question, and one from the user is refused while the builder is busy or when
// QuerySaveChanges returns false.
void frmMDIMain::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  if (!closingByCode_) {
    // If the query itself fails inside the guard, keep stays false and the window closes, so an
    // error there cannot trap the user in the program. While busy, the test stops at IsBusy and no
    // question appears.
    bool keep = false;
    BuilderUI::RunGuarded(kModule, u"MDIForm_QueryUnload", false,
                          [&] { keep = BuilderUI::IsBusy() || !BuilderUI::QuerySaveChanges(); });
    if (keep) {
      event->ignore();
      return;
    }
  }
  Unload();
  event->accept();
}

// Reached from closeEvent and from EndProgram, but its work is done once. The flag is set before
// anything else, so a close event that arrives while the child windows go down is accepted without
// another question or a second unload.
void frmMDIMain::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  timerUpdate->stop();
  BuilderUI::RunGuarded(kModule, u"MDIForm_Unload", false, [] {
    // The settings are written while the child windows still exist, then the windows are unloaded.
    BuilderUI::SaveSettings();
    BuilderUI::UnloadChildForms();
  });
  grammar_->AllowClose();
  // Ends the event loop explicitly, so the program does not depend on the last window being
  // closed.
  QCoreApplication::quit();
}

// Ends the program without asking about unsaved changes, so a caller that wants the question must
// ask it first. All visible windows are hidden before the unload, so none is seen while the
// settings are saved and the tool windows are taken down.
void frmMDIMain::EndProgram() {
  closingByCode_ = true;
  hide();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->hide();
  }
  Unload();
}

void frmMDIMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A minimized, maximized or full-screen window does not record its size. The last normal size
  // stays in the state, and that is what SaveSettings writes for the next start.
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  BuilderUI::UIState& ui = BuilderUI::State();
  // The state holds 16-bit values, so each number is clamped before the cast. A width of 40000 is
  // stored as 32767, where a bare cast would wrap it to -25536.
  ui.WindowWidth = static_cast<std::int16_t>(std::clamp(width(), 0, 32767));
  ui.WindowHeight = static_cast<std::int16_t>(std::clamp(height(), 0, 32767));
  ui.WindowLeft = static_cast<std::int16_t>(std::clamp(x(), -32768, 32767));
  ui.WindowTop = static_cast<std::int16_t>(std::clamp(y(), -32768, 32767));
}

// --- Drops ------------------------------------------------------------------------

void frmMDIMain::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }
// A drag is accepted whatever it carries. The check waits for the drop, because DataDropped can
// then explain in a message what was wrong.
void frmMDIMain::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void frmMDIMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  DataDropped(event->mimeData());
}

// Opens a single dropped file and answers anything else with a message. Null data counts as no
// files.
void frmMDIMain::DataDropped(const QMimeData* data) {
  QStringList files;
  if (data != nullptr && data->hasUrls()) {
    for (const QUrl& url : data->urls()) {
      // Web addresses are left out before counting. One local file dropped with one web link is
      // therefore one file and opens, the link alone gives the "not a valid file" message, and two
      // local files give "one file at a time".
      if (url.isLocalFile()) files << url.toLocalFile();
    }
  }
  // The lambda may capture the local list by reference because Dispatch runs it before returning.
  // A drop during a build is ignored like any other command, without a message.
  Dispatch(u"MDIForm_OLEDragDrop", [&] {
    BuilderUI::MessageRequest request;
    request.Icon = BuilderUI::MessageIconCritical;
    if (files.size() == 1) {
      BuilderFrontEnd::OpenDroppedFile(QtText::FromQString(files.front()));
      return;
    }
    request.Text = files.isEmpty() ? u"The icon you dragged and dropped is not a valid file."
                                   : u"You can only open one file at a time.";
    BuilderUI::Dialogs().ShowMessage(request);
  });
}

// --- ShellWindows -----------------------------------------------------------------

void frmMDIMain::RefreshMainControls() { RefreshControls(); }

// The main and grammar windows are listed without a check, as they exist as long as this object.
// Tool windows appear only while they are loaded.
std::vector<std::u16string> frmMDIMain::LoadedWindowNames() const {
  std::vector<std::u16string> names{u"frmMDIMain", u"frmGrammar"};
  for (const auto& [name, tool] : tools_) names.push_back(name);
  return names;
}

// Returns the tool widget itself, not the MDI subwindow around it, and null if it is not loaded.
// Names are compared without regard to case, hence the walk over the entries in place of a lookup.
QWidget* frmMDIMain::ToolWindow(std::u16string_view name) const {
  for (const auto& [key, tool] : tools_) {
    if (Text::EqualNoCase(key, name)) return tool.Entry.Widget;
  }
  return nullptr;
}

// A window that is not loaded is not created for this, and one without a refresh callback is
// passed over.
void frmMDIMain::RefreshWindow(std::u16string_view name) {
  for (auto& [key, tool] : tools_) {
    if (Text::EqualNoCase(key, name) && tool.Entry.RefreshControls) tool.Entry.RefreshControls();
  }
}

// For callers that have no particular state to show, 0 is passed on.
void frmMDIMain::ShowWindow(std::u16string_view name, bool toFront) { ShowToolWindow(name, 0, toFront); }

// Finds or creates the named window, lets it load its data if its entry asks for that, then shows
// it. The grammar window is handled apart because it is created with the main window and is not in
// tools_. A return inside leaves just the guarded lambda.
void frmMDIMain::ShowToolWindow(std::u16string_view name, std::int32_t state, bool toFront) {
  BuilderUI::RunGuarded(kModule, u"ShowWindow", false, [&] {
    if (Text::EqualNoCase(name, u"frmGrammar")) {
      grammarSub_->show();
      if (toFront) {
        mdiArea->setActiveSubWindow(grammarSub_);
        grammarSub_->raise();
      }
      return;
    }
    std::u16string key(name);
    auto it = tools_.find(key);
    if (it == tools_.end()) {
      ToolWindowEntry entry = CreateToolWindow(name, this);
      // A name that CreateToolWindow does not know ends here, with nothing shown and nothing
      // entered in tools_.
      if (entry.Widget == nullptr) return;
      LoadedTool tool;
      tool.Entry = std::move(entry);
      // A dialog stays a window of its own and its Sub stays null, which the code below and
      // UnloadWindow use to tell the two kinds apart. Anything else is wrapped in an MDI
      // subwindow.
      if (qobject_cast<QDialog*>(tool.Entry.Widget) == nullptr) {
        // Both sizes are read before addSubWindow, because the subwindow lays the widget out anew
        // and its own size would be lost.
        const QSize designed = tool.Entry.Widget->size();
        const QSize hint = tool.Entry.Widget->sizeHint();
        tool.Sub = mdiArea->addSubWindow(tool.Entry.Widget);
        // Closing the window deletes it together with the tool widget. The widget's destroyed
        // signal then removes the entry, and the next show creates the window afresh.
        tool.Sub->setAttribute(Qt::WA_DeleteOnClose);
        // A window without a size of its own opens at a size that shows its
        // lists.
        QSize size = designed.width() >= 160 && designed.height() >= 120 ? designed : hint;
        // The size is raised to at least 480 by 320 and then cut to the MDI area, which itself
        // counts as no smaller than that. A designed 1200 by 400 in an area of 900 by 600 opens at
        // 900 by 400, and a hint of 300 by 200 at 480 by 320.
        size = size.expandedTo(QSize(480, 320)).boundedTo(mdiArea->size().expandedTo(QSize(480, 320)));
        // The difference between the subwindow and its contents is the frame and title bar. Adding
        // it gives the tool widget the full size worked out above.
        tool.Sub->resize(size + (tool.Sub->size() - tool.Sub->contentsRect().size()));
        // New windows are staggered by 24 pixels. The new one is not yet in tools_, so the first
        // opens at 40, 24 and the third, with two loaded, at 88, 72. With eight loaded the steps
        // begin again.
        const int step = 24 * static_cast<int>(tools_.size() % 8);
        tool.Sub->move(40 + step, 24 + step);
      } else {
        tool.Entry.Widget->setAttribute(Qt::WA_DeleteOnClose);
      }
      // The key is captured as a string of its own, since name is only a view that may be gone
      // when the widget dies. The signal is taken from the tool widget, which both dialogs and MDI
      // tools have.
      connect(tool.Entry.Widget, &QObject::destroyed, this, [this, key] { ForgetTool(key); });
      it = tools_.emplace(key, std::move(tool)).first;
    }
    LoadedTool& tool = it->second;
    // Entries marked DisplayOnShow reload on each show, not just the first, and do so before the
    // window appears. The state number reaches the window through this call alone.
    if (tool.Entry.DisplayOnShow && tool.Entry.DisplayData) tool.Entry.DisplayData(state);
    QWidget* shown = tool.Sub != nullptr ? static_cast<QWidget*>(tool.Sub) : tool.Entry.Widget;
    shown->show();
    if (toFront) {
      // A subwindow is activated through the MDI area, which keeps track of the active one, while
      // a dialog is raised and activated as a top-level window.
      if (tool.Sub != nullptr) {
        mdiArea->setActiveSubWindow(tool.Sub);
      } else {
        shown->raise();
        shown->activateWindow();
      }
    }
  });
}

// Runs from the destroyed signal, when the widget is already going, so the entry is dropped and
// the widget is not touched. A name no longer in the map does nothing.
void frmMDIMain::ForgetTool(const std::u16string& name) { tools_.erase(name); }

// Takes a tool window down from code. The main and grammar windows are refused, because their
// lifetime is tied to the program and not to tools_.
void frmMDIMain::UnloadWindow(std::u16string_view name) {
  if (Text::EqualNoCase(name, u"frmMDIMain") || Text::EqualNoCase(name, u"frmGrammar")) return;
  for (auto it = tools_.begin(); it != tools_.end(); ++it) {
    if (!Text::EqualNoCase(it->first, name)) continue;
    // The pointer is copied out first, since erasing the entry makes the iterator useless.
    QWidget* shown = it->second.Sub != nullptr ? static_cast<QWidget*>(it->second.Sub) : it->second.Entry.Widget;
    // The widget is deleted later, from the event loop. Still connected, it would then call
    // ForgetTool and remove the entry of a new window opened under the same name in the meantime.
    QObject::disconnect(it->second.Entry.Widget, &QObject::destroyed, this, nullptr);
    tools_.erase(it);
    shown->close();
    // Makes sure the window goes even if it refused the close. Asking Qt twice for a deferred
    // deletion has no further effect.
    shown->deleteLater();
    // The loop has to end here, as its iterator was erased above.
    return;
  }
}

void frmMDIMain::SetBusyCursor(bool busy) {
  // Qt keeps override cursors on a stack. Ignoring a repeated call leaves one cursor set for one
  // restore, so two calls with true followed by one with false do not leave the wait cursor
  // standing.
  if (busy == waitCursor_) return;
  waitCursor_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void frmMDIMain::SetStatusText(std::u16string_view text) {
  // The status bar has room for one line: a message of several lines is
  // shown on one.
  QString shown = QtText::ToQString(text);
  // The pair of carriage return and line feed is replaced first, so that it becomes one space.
  // Replacing the single characters first would turn it into two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
  shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
  lblStatusText->setText(shown);
  // Paints at once instead of waiting for the event loop, which may not run again until a long
  // step has finished.
  lblStatusText->repaint();
}

void frmMDIMain::SetCaption(std::u16string_view caption) { setWindowTitle(QtText::ToQString(caption)); }

void frmMDIMain::SetRecentFileItem(std::int32_t index, bool visible, std::u16string_view caption) {
  // There are five entries, 0 to 4, and any other index is ignored.
  if (index < 0 || index >= 5) return;
  menuMRU[index]->setText(QtText::ToQString(caption));
  menuMRU[index]->setVisible(visible);
}

void frmMDIMain::SetRecentFilesSeparatorVisible(bool visible) { menuFileSepMRU->setVisible(visible); }

std::u16string frmMDIMain::GrammarText() const { return grammar_->Editor().Text(); }

void frmMDIMain::SetGrammarText(std::u16string_view text) { grammar_->Editor().SetText(text); }

// The window is found by its object name, so no pointer to it has to be kept. If it is not open
// nothing happens, and closing one does not disturb the loop, which walks a list of its own.
void frmMDIMain::CloseAboutWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("frmAbout")) window->close();
  }
}
