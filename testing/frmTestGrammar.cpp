/*
 * Presents a test parse to the user: the constructor builds the controls, button clicks go to
 * TestCommands, and what the driver reports comes back through the TestWindowView overrides. Parse
 * records pass into ParseActionModel, which feeds the action list; selecting a row fills the
 * status box, and double-clicking one may lead to an LALR state or to a place in the input. The
 * parse tree is drawn separately, from the finished reduction tree. What is enabled depends on
 * state shared through BuilderUI, chiefly TestRunning, so RefreshControls has to run again after
 * that state changes. The window and its editor are registered with BuilderUI during construction
 * and withdrawn on closing or destruction.
 */
#include "testing/frmTestGrammar.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/qt/BuilderFrontEnd.h"
#include "shell/qt/QtText.h"
#include "testing/TestCommands.h"
#include "testing/qt/ParseActionModel.h"
#include "testing/qt/TestIcons.h"
#include "ui/TextSearch.h"
#include "ui/frmMDIMain.h"
#include "ui/qt/EditorAdapter.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr char16_t kModule[] = u"frmTestGrammar";

// Image indexes of the tree nodes.
constexpr std::int32_t kImageAccept = 1;
// These numbers agree with ParseActionModel::ImageOf, where Accept is 1, a token read is 3 and
// Reduce is 5, so the tree and the action list show the same pictures. Change them together.
constexpr std::int32_t kImageToken = 3;
constexpr std::int32_t kImageReduce = 5;
// The image number of a tree node, kept beside its picture.
constexpr int kImageRole = Qt::UserRole + 1;

// With a parent the node goes below it and tree is not used, so DrawChildren may pass nullptr for
// tree. Without a parent the node becomes a top-level one and tree is required. An image of 0
// leaves the node without picture and without kImageRole data.
QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, std::int32_t image) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  node->setText(0, text);
  if (image > 0) {
    node->setIcon(0, TestIcons::DataIcon(image));
    node->setData(0, kImageRole, image);
  }
  return node;
}

// Fills gaps in the stored settings: an empty name becomes Courier New and a size of 0 or less
// becomes 9, so ("", 0) gives Courier New 9.
void SetFont(QWidget* control, const std::u16string& name, std::int16_t size, bool bold) {
  BuilderUI::SetControlFont(control, QtText::ToQString(name.empty() ? u"Courier New" : name), size > 0 ? size : 9,
                            bold);
}

}  // namespace


// Works in three stages: create and link the controls, connect the signals, then register the
// window and load its first contents. Registration comes late because Reset and RefreshControls
// use the tabs, the model, the buttons and the editor adapter, which must exist by then.
frmTestGrammar::frmTestGrammar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmTestGrammar"));
  setWindowTitle(QStringLiteral("Test Grammar "));
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  resize(600, 420);

  Layout = new LayoutFrame(this);
  Layout->setObjectName(QStringLiteral("Layout"));
  txtTest = new PlainTextEditor(this);
  txtTest->setObjectName(QStringLiteral("txtTest"));
  // The handlers and the event filter dereference editor_ without a test, so it is created before
  // any of them is hooked up.
  editor_ = std::make_unique<EditorAdapter>(txtTest);
  ShowLALRState = [](std::int32_t state) { BuilderFrontEnd::WindowLALR(state); };
  // Both objects are watched because Qt delivers key events to the editor itself, but a right
  // click to its viewport.
  txtTest->installEventFilter(this);
  txtTest->viewport()->installEventFilter(this);

  TabData = new QTabWidget(this);
  TabData->setObjectName(QStringLiteral("TabData"));
  lvParseData = new QTreeView;
  lvParseData->setObjectName(QStringLiteral("lvParseData"));
  parseActions_ = new ParseActionModel(lvParseData);
  lvParseData->setModel(parseActions_);
  lvParseData->setRootIsDecorated(false);
  lvParseData->setItemsExpandable(false);
  lvParseData->setUniformRowHeights(true);
  lvParseData->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvParseData->setSelectionMode(QAbstractItemView::SingleSelection);
  lvParseData->setAllColumnsShowFocus(true);
  lvParseData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int widths[] = {120, 50, 50, 45, 150, 300};
  for (int c = 0; c < 6; ++c) lvParseData->setColumnWidth(c, widths[c]);
  tvParse = new QTreeWidget;
  tvParse->setObjectName(QStringLiteral("tvParse"));
  tvParse->setHeaderHidden(true);
  tvParse->setUniformRowHeights(true);
  tvParse->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvParse->setContextMenuPolicy(Qt::CustomContextMenu);
  // The order of these two calls matters: SetTab chooses a page by its position.
  TabData->addTab(lvParseData, QStringLiteral("Parse Actions"));
  TabData->addTab(tvParse, QStringLiteral("Parse Tree"));

  LayoutFooter = new LayoutFrame(this, LayoutProperties::TestWindowFooter());
  LayoutFooter->setObjectName(QStringLiteral("LayoutFooter"));
  txtStatus = new QPlainTextEdit;
  txtStatus->setObjectName(QStringLiteral("txtStatus"));
  txtStatus->setReadOnly(true);
  txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tbControls = new QToolBar;
  tbControls->setObjectName(QStringLiteral("tbControls"));
  tbControls->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tbControls->setIconSize(QSize(16, 16));
  const std::pair<const char*, QString> buttons[] = {{"start", QStringLiteral("Start")},
                                                     {"step", QStringLiteral("Step")},
                                                     {"all", QStringLiteral("Parse All")},
                                                     {"stop", QStringLiteral("Stop")}};
  // The key serves three times: it picks the icon, names the action for Button() and is the
  // command handed to TestCommands::Run. Renaming one means changing RefreshControls too.
  for (const auto& [key, caption] : buttons) {
    const QString k = QString::fromLatin1(key);
    QAction* action = tbControls->addAction(TestIcons::ControlIcon(k), caption);
    action->setObjectName(k);
    // k is captured by value, since the loop's string is gone by the time a button is clicked.
    connect(action, &QAction::triggered, this, [this, k] { tbControls_ButtonClick(k); });
  }
  tbControls->adjustSize();

  // The three parts: the input, the tabs and the footer.
  Layout->AddColumn();
  Layout->AddRow(LayoutMeasure::Percent, 30, true, 750);
  Layout->AddRow(LayoutMeasure::Fill, 0, true, 1500);
  Layout->AddRow(LayoutMeasure::Fixed, 960);
  Layout->Link(txtTest, 0, 0);
  Layout->Link(TabData, 1, 0);
  Layout->Link(LayoutFooter, 2, 0);
  Layout->SetResizeLines(true);
  Layout->SetPadding(180);
  Layout->SetMargin(120);

  LayoutFooter->AddRow();
  LayoutFooter->AddColumn();
  LayoutFooter->AddColumn(LayoutMeasure::Fixed);
  LayoutFooter->Link(txtStatus, 0, 0);
  LayoutFooter->Link(tbControls, 0, 1, LayoutAlign::Center, LayoutAlign::End);
  LayoutFooter->SetPadding(90);
  LayoutFooter->SetMargin(0);

  // This must follow setModel, which gives the view a new selection model; a connection made
  // earlier would be to the old one. Listening to the selection rather than to clicks lets the
  // arrow keys update the status box too.
  connect(lvParseData->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &frmTestGrammar::lvParseData_Click);
  connect(lvParseData, &QAbstractItemView::doubleClicked, this, &frmTestGrammar::lvParseData_DblClick);
  connect(txtTest, &QPlainTextEdit::textChanged, this, &frmTestGrammar::txtTest_Change);
  connect(txtTest, &QPlainTextEdit::cursorPositionChanged, this, &frmTestGrammar::txtTest_SelChange);
  // For a scroll area Qt reports this position in viewport coordinates, so it is the viewport that
  // maps it to the screen.
  connect(tvParse, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (frmMDIMain* main = BuilderFrontEnd::MainWindow()) main->menuPopupTree->popup(tvParse->viewport()->mapToGlobal(at));
  });

  BuilderUI::RunGuarded(kModule, u"Form_Load", false, [&] {
    BuilderUI::State().TestWindowLoaded = true;
    BuilderUI::SetTestWindow(this);
    BuilderUI::SetTestEditor(this, editor_.get());
    txtTest->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetMessage(u"");
    SetTestText(u"Put your text here.\r\nPlease note: this window might not support non-ASCII characters.");
    // The placeholder text does not count as the user's edit.
    sourceModified_ = false;
    Reset();
    RefreshControls();
  });
  // Places the parts at once instead of waiting for the first resize event.
  Layout->setGeometry(rect());
}

// The editor is withdrawn first, because editor_ dies with this object and BuilderUI must not keep
// a pointer to it. The shared flags are reset here only for a window destroyed without an accepted
// close.
frmTestGrammar::~frmTestGrammar() {
  BuilderUI::SetTestEditor(nullptr, nullptr);
  // After a close, TestWindowClosed has already had its turn, and another window may have
  // registered since. Both tests keep this destructor from clearing that window's state.
  if (!closed_ && BuilderUI::TestWindow() == this) {
    BuilderUI::SetTestWindow(nullptr);
    BuilderUI::State().TestWindowLoaded = false;
    BuilderUI::State().TestRunning = false;
  }
}

// --- Members ---------------------------------------------------------------------

void frmTestGrammar::Clear() {
  tvParse->clear();
  parseActions_->Clear();
}

void frmTestGrammar::HighLightText(std::int32_t line, std::int32_t column, std::int32_t length) {
  BuilderUI::RichTextSelectText(*editor_, line, column, length);
  txtTest->ensureCursorVisible();
}

// Setting the position to itself moves the anchor to the caret, which drops the selection but
// leaves the caret where it is.
void frmTestGrammar::ClearHighLight() {
  QTextCursor cursor = txtTest->textCursor();
  cursor.setPosition(cursor.position());
  txtTest->setTextCursor(cursor);
}

void frmTestGrammar::DisplayData() { RefreshControls(); }

// Replaces the whole tree. Too many reductions give three lines of explanation instead, a null
// tree leaves the control empty, and otherwise the root shows the text of its rule and is expanded
// one level.
void frmTestGrammar::LoadReductionTree(const TestParseNodePtr& tree) {
  BuilderUI::RunGuarded(kModule, u"LoadReductionTree", false, [&] {
    tvParse->setUpdatesEnabled(false);
    tvParse->clear();
    // This test comes before the one for tree, so the explanation appears whether or not a tree
    // was passed. A count equal to the limit is still drawn.
    if (TestGrammar::ReductionCount() > TestGrammar::kMaxDrawnReductions) {
      AddNode(tvParse, nullptr, QStringLiteral("The text string parsed successfully."), kImageAccept);
      AddNode(tvParse, nullptr, QStringLiteral("However, there are too many reductions to display a parse tree."), 0);
      AddNode(tvParse, nullptr, QStringLiteral("You can still export it to formatted text from the 'Test' menu."), 0);
    } else if (tree) {
      QTreeWidgetItem* root = AddNode(
          tvParse, nullptr, QtText::ToQString(tree->ParentRule ? tree->ParentRule->Text() : std::u16string()),
          kImageReduce);
      DrawChildren(root, *tree);
      root->setExpanded(true);
    }
    tvParse->setUpdatesEnabled(true);
  });
  // Repeated outside the guarded block: if the block ends early, the tree would otherwise stay
  // frozen with updates off.
  tvParse->setUpdatesEnabled(true);
}

// Adds one item per token of the node, in order, and calls itself for each nonterminal that has a
// child node. For a rule with the tokens "(", Expr and ")", the parent gets a leaf, a branch
// labelled with the rule that produced Expr, and a second leaf.
void frmTestGrammar::DrawChildren(QTreeWidgetItem* parent, const TestParseNode& node) {
  BuilderUI::RunGuarded(kModule, u"DrawChildren", false, [&] {
    for (std::int32_t i = 0; i < node.TokenCount(); ++i) {
      const TokenPtr token = node.Tokens(i);
      if (token && token->Kind() == SymbolKindNonterminal) {
        const auto child = node.Child(i);
        // A nonterminal without a child node or rule still gets an item, with empty text, so the
        // number of items matches the number of tokens.
        QTreeWidgetItem* item = AddNode(
            nullptr, parent,
            QtText::ToQString(child && child->ParentRule ? child->ParentRule->Text() : std::u16string()),
            kImageReduce);
        if (child) DrawChildren(item, *child);
      } else {
        AddNode(nullptr, parent, QtText::ToQString(token ? TestGrammar::TokenDisplayText(*token) : std::u16string()),
                kImageToken);
      }
    }
  });
}

// Swaps in a complete set of records at once, whereas LoadTestReportItem adds a single one while
// keeping the rows already there.
void frmTestGrammar::LoadTestReportList(const TestParseItemList& records) {
  parseActions_->SetRecords(records);
  lvParseData->clearSelection();
}

void frmTestGrammar::LoadTestReportItem(const TestParseItemPtr& record) {
  if (!record) return;
  parseActions_->Append(record);
  // Keeps the newest action in view as records arrive.
  lvParseData->scrollToBottom();
}

// Derives every enabled state from BuilderUI afresh. With tables loaded and nothing busy, Start is
// enabled while no test runs, and Step, Parse All and Stop while one does. When the program is
// busy all four are disabled and the input is read-only.
void frmTestGrammar::RefreshControls() {
  BuilderUI::RunGuarded(kModule, u"RefreshControls", false, [&] {
    const bool enabled = !BuilderUI::IsBusy();
    const bool tables = BuilderUI::TablesAvailable();
    // A run counts only while there are tables, so the buttons are already right when the leftover
    // flag is cleared below.
    const bool running = BuilderUI::State().TestRunning && tables;
    TabData->setEnabled(enabled);
    txtTest->setReadOnly(!enabled || running);
    Button(QStringLiteral("start"))->setEnabled(tables && !running && enabled);
    for (const char* key : {"step", "all", "stop"}) Button(QString::fromLatin1(key))->setEnabled(tables && running && enabled);
    if (!tables) {
      // A run whose tables are gone cannot go on.
      if (BuilderUI::State().TestRunning) BuilderUI::ClearTestRunning();
      Reset();
    }
    const BuilderUI::UIState& s = BuilderUI::State();
    SetFont(lvParseData, s.TablesFontName, s.TablesFontSize, s.TablesFontBold);
    SetFont(txtTest, s.TestFontName, s.TestFontSize, s.TestFontBold);
  });
}

// Empties both tabs and returns to the parse actions. The input text and its modified flag are
// left alone.
void frmTestGrammar::Reset() {
  BuilderUI::RunGuarded(kModule, u"Reset", false, [&] {
    Clear();
    SetTab(TestDriver::kTabActions);
  });
}

void frmTestGrammar::SetMessage(std::u16string_view text) {
  txtStatus->setPlainText(QtText::CoreToEditor(text));
  // Repainted at once, but not more often than the eye can follow: Parse
  // All may report thousands of lines a second.
  const auto now = std::chrono::steady_clock::now();
  // The text is set on each call; only the forced repaint is rationed. After a repaint at 0 ms,
  // messages at 15 and 30 ms just replace the text and one at 45 ms repaints. Skipped calls leave
  // lastPaint_ unchanged, so a steady stream cannot put off the repaint for good.
  if (now - lastPaint_ > std::chrono::milliseconds(40)) {
    lastPaint_ = now;
    txtStatus->repaint();
  }
}

void frmTestGrammar::SetTab(std::int32_t index) {
  // The driver's tab numbers are one higher than QTabWidget's, which start at 0. Other values are
  // ignored.
  if (index == TestDriver::kTabActions || index == TestDriver::kTabTree) TabData->setCurrentIndex(index - 1);
}

// The tree is hidden while its nodes change, to spare it repeated layout and painting. It is shown
// again only if its tab is the current one; otherwise it would appear on top of the parse actions.
// ExpandNodes does the same.
void frmTestGrammar::CollapseNodes() {
  tvParse->setVisible(false);
  tvParse->collapseAll();
  tvParse->setVisible(TabData->currentWidget() == tvParse);
}

void frmTestGrammar::ExpandNodes() {
  tvParse->setVisible(false);
  tvParse->expandAll();
  tvParse->setVisible(TabData->currentWidget() == tvParse);
}

// Uses the raw text because toPlainText turns nonbreaking spaces into ordinary ones, and the
// parser would then read other characters than the input holds.
std::u16string frmTestGrammar::TestText() const { return QtText::EditorToCore(txtTest->document()->toRawText()); }

void frmTestGrammar::SetTestText(std::u16string_view text) {
  // With signals blocked, neither txtTest_Change nor txtTest_SelChange runs, so loading a text
  // does not mark it modified or overwrite the status box.
  const QSignalBlocker quiet(txtTest);
  txtTest->setPlainText(QtText::CoreToEditor(text));
}

void frmTestGrammar::LoadTestText(std::u16string_view text) {
  Reset();
  SetTestText(text);
  // SetTestText leaves the flag as it was, so a mark left from the previous text has to be removed
  // here.
  sourceModified_ = false;
}

// Finds an action by the object name given in the constructor. RefreshControls uses the result
// directly, so the key must be one of those four names.
QAction* frmTestGrammar::Button(const QString& key) const { return tbControls->findChild<QAction*>(key); }

// --- Events ------------------------------------------------------------------------

void frmTestGrammar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The child window of the main window has no minimize button.
  if (event->type() == QEvent::ParentChange) {
    // The constructor removed the button from this widget's own flags, but inside the main window
    // the frame belongs to the QMdiSubWindow, which is known only once it has become the parent.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    }
  }
}

// A refused close changes nothing. An accepted one withdraws the editor before TestWindowClosed
// runs, and sets closed_ so that the destructor leaves the shared state alone.
void frmTestGrammar::closeEvent(QCloseEvent* event) {
  if (!TestCommands::TestWindowMayClose()) {
    event->ignore();
    return;
  }
  closed_ = true;
  BuilderUI::SetTestEditor(nullptr, nullptr);
  TestCommands::TestWindowClosed();
  event->accept();
}

void frmTestGrammar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A minimized window reports a tiny size, and laying out the parts for it would be pointless.
  if (!isMinimized()) Layout->setGeometry(rect());
}

// Gives the editor its own shortcut keys and context menu. Returning true ends the event here; a
// break passes it on to the default handling.
bool frmTestGrammar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtTest && watched != txtTest->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      // While a test runs or the program is busy the input is read-only, and editing keys are left
      // to Qt.
      if (txtTest->isReadOnly()) break;
      auto* key = static_cast<QKeyEvent*>(event);
      if (!BuilderFrontEnd::IsEditorShortcut(key->key(), key->modifiers())) break;
      // Qt asks with ShortcutOverride before it triggers a shortcut. Once accepted, the same key
      // arrives again as a KeyPress and is carried out below.
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the input, not a menu's shortcut, takes these keys
        return true;
      }
      if (BuilderFrontEnd::EditorKeyDown(*editor_, key->key(), key->modifiers())) return true;
      break;
    }
    case QEvent::ContextMenu:
      if (frmMDIMain* main = BuilderFrontEnd::MainWindow(); main && !txtTest->isReadOnly()) {
        main->menuPopupBasic->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      }
      // Returned for a read-only input as well, so that Qt's standard menu does not open in place
      // of this one.
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void frmTestGrammar::tbControls_ButtonClick(const QString& key) {
  BuilderUI::RunGuarded(kModule, u"tbControls_ButtonClick", false,
                        [&] { TestCommands::Run(QtText::FromQString(key.toLower())); });
}

void frmTestGrammar::lvParseData_Click() {
  BuilderUI::RunGuarded(kModule, u"lvParseData_Click", false, [&] {
    const QModelIndexList selected = lvParseData->selectionModel()->selectedRows();
    // Clearing the list or its selection also raises this signal; the status box then keeps its
    // text.
    if (selected.isEmpty()) return;
    const TestParseItemPtr record = parseActions_->Record(selected.front().row());
    if (!record) return;
    std::u16string text = record->ActionName();
    if (!record->Description.empty()) text += u"\r\n" + record->Description;
    SetMessage(text);
  });
}

// Reduce and Shift rows open their LALR state; token and error rows move the caret to their place
// in the input. Other actions, such as Accept, do nothing.
void frmTestGrammar::lvParseData_DblClick(const QModelIndex& index) {
  BuilderUI::RunGuarded(kModule, u"lvParseData_DblClick", false, [&] {
    const TestParseItemPtr record = parseActions_->Record(index.row());
    if (!record) return;
    switch (record->Action) {
      case TestParseActionReduce:
      case TestParseActionShift:
        // ShowLALRState is a public member and may have been set to an empty function. The record
        // keeps its numbers as text, hence the conversion.
        if (ShowLALRState) ShowLALRState(TestDriver::PositionNumber(record->LALRState));
        break;
      case TestParseActionTokenRead:
      case TestParseActionLexicalError:
      case TestParseActionSyntaxError:
        BuilderUI::RichTextGotoLine(*editor_, TestDriver::PositionNumber(record->LineNumber), TestDriver::PositionNumber(record->ColumnNumber));
        BuilderUI::SafeSetFocus(txtTest);
        break;
      default:
        break;
    }
  });
}

void frmTestGrammar::txtTest_Change() { sourceModified_ = true; }

void frmTestGrammar::txtTest_SelChange() {
  // During a run the status box belongs to the driver's messages, and highlighting tokens moves
  // the caret, which would replace them with a position.
  if (BuilderUI::State().TestRunning) return;
  SetMessage(u"Line: " + BuilderUI::CaretLine(*editor_) + u"\r\nColumn: " + BuilderUI::CaretColumn(*editor_));
}
