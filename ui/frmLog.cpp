/*
 * Lists the build log, shows the text of the selected entry below it and leads from an entry to
 * the place it names. LoadLog fills the list from Builder::BuildLog(), and each row's tag keeps
 * its log entry. A selection turns that entry into the description, a double-click into a jump
 * through the callbacks of ViewsShell::CurrentJumps(). RefreshControls sets fonts and the check
 * box, which is enabled only while controlsEnabled_ is set and the shell is not busy.
 */
#include "ui/frmLog.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "engine/Report.h"
#include "engine/Text.h"
#include "shell/qt/QtText.h"
#include "ui/ViewRows.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/TableWindow.h"
#include "ui/qt/ViewIcons.h"
#include "ui/qt/ViewRowList.h"
#include "ui/qt/ViewsShell.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr char16_t kModule[] = u"Log Form";

QFont SmallArial() { return BuilderUI::SmallFont(QStringLiteral("Arial")); }

}  // namespace

frmLog::frmLog(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmLog"));
  setWindowTitle(QStringLiteral("Log"));

  chkShowDetails = new QCheckBox(QStringLiteral("Show All Entries"), this);
  chkShowDetails->setObjectName(QStringLiteral("chkShowDetails"));
  chkShowDetails->setFont(SmallArial());

  tbHelp = new QToolBar(this);
  tbHelp->setObjectName(QStringLiteral("tbHelp"));
  tbHelp->setIconSize(QSize(16, 16));
  tbHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* help = tbHelp->addAction(ViewIcons::Help(), QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("help"));

  lvLog = TableWindow::NewList(this, "lvLog", {{"Section", 2822}, {"Type", 2540}, {"Line / State", 1235}, {"Name", 7056}});
  lvLog->setIconSize(QSize(16, 16));

  txtDescription = new QPlainTextEdit(this);
  txtDescription->setObjectName(QStringLiteral("txtDescription"));
  txtDescription->setReadOnly(true);
  txtDescription->setFrameShape(QFrame::NoFrame);
  txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDescription->setBackgroundRole(QPalette::Button);
  QPalette palette = txtDescription->palette();
  // A text edit paints with the Base and Text roles. Giving them the button colours makes the
  // read-only description look like part of the window, not like a field to type in.
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
  txtDescription->setPalette(palette);
  txtDescription->setFont(SmallArial());
  txtDescription->setPlainText(QStringLiteral("Description"));

  // The boundary between the list and the description can be dragged, the
  // one under the check box cannot.
  Layout = new LayoutFrame(this);
  Layout->setObjectName(QStringLiteral("Layout"));
  Layout->AddColumn(LayoutMeasure::Fill, 0, false, 200 * 15);
  Layout->AddRow(LayoutMeasure::Fixed, 24 * 15);
  Layout->AddRow(LayoutMeasure::Fill, 0, true, 50 * 15);
  Layout->AddRow(LayoutMeasure::Fixed, 64 * 15, true, 50 * 15);
  // The check box and the help bar share the top cell; Start and End alignment keep them at
  // opposite sides.
  Layout->Link(chkShowDetails, 0, 0, LayoutAlign::Center, LayoutAlign::Start);
  Layout->Link(tbHelp, 0, 0, LayoutAlign::Center, LayoutAlign::End);
  Layout->Link(lvLog, 1, 0);
  Layout->Link(txtDescription, 2, 0);
  Layout->SetResizeLines(true);
  Layout->SetPadding(180);
  Layout->SetMargin(90);
  TableWindow::CoverWindow(this, Layout);

  // clicked comes only from the user, unlike toggled, so setting the box from code does not reload
  // the log.
  connect(chkShowDetails, &QCheckBox::clicked, this, &frmLog::ShowDetailsClicked);
  connect(lvLog, &QTreeWidget::itemSelectionChanged, this, &frmLog::LogClicked);
  connect(lvLog, &QTreeWidget::itemDoubleClicked, this, &frmLog::LogDoubleClicked);
  connect(help, &QAction::triggered, this, &frmLog::HelpClicked);
  // Needs the check box, the list and the description, so it comes after all of them are made.
  RefreshControls();
  // Wide enough that the entries' names start inside the list.
  resize(760, 400);
}

void frmLog::DisplayData() {
  EnableControls(true);
  LoadLog();
  // Set last, since a description from before the reload would belong to a row that is no longer
  // in the list.
  txtDescription->setPlainText(QStringLiteral("(Click on any log entry to see the description here)"));
}

void frmLog::RefreshControls() {
  chkShowDetails->setEnabled(controlsEnabled_ && !ViewsShell::IsBusy());
  TableWindow::ApplyTablesFont(lvLog);
  // Replaces the small Arial set in the constructor, so the description follows the tables font
  // from the first refresh on.
  txtDescription->setFont(ViewsShell::TablesFont());
}

void frmLog::LoadLog() {
  // Without the blocker, replacing the rows could emit itemSelectionChanged and run LogClicked in
  // the middle of the filling, which would overwrite the description.
  const QSignalBlocker blocker(lvLog);
  ViewRowList::Fill(lvLog, ViewRowBuilder::LogRows(Builder::BuildLog(), chkShowDetails->isChecked()));
}

void frmLog::EnableControls(bool enabled) {
  controlsEnabled_ = enabled;
  RefreshControls();
}

void frmLog::ShowDetailsClicked() {
  ViewsShell::Guarded(kModule, u"ShowDetails", [&] {
    EnableControls(false);
    LoadLog();
    EnableControls(true);
  });
}

void frmLog::LogClicked() {
  // Has its own try block instead of Guarded, because a failure must also clear the description;
  // otherwise the text of the entry selected before would stand beside the new selection. A tag
  // without an entry gives an empty text.
  try {
    const ViewRowTag tag = ViewRowList::SelectedTag(lvLog);
    txtDescription->setPlainText(tag.Item ? QtText::ToQString(ViewRowBuilder::LogDescription(*tag.Item)) : QString());
  } catch (...) {
    txtDescription->clear();
    ViewsShell::HandleError(kModule, u"Click");
  }
}

void frmLog::HelpClicked() {
  ViewsShell::Guarded(kModule, u"tbHelp_ButtonClick", [] {
    // The jump targets are callbacks that may be unset; the test skips an empty one, as do the
    // tests in LogDoubleClicked.
    if (const auto& helpMain = ViewsShell::CurrentJumps().HelpMain) helpMain();
  });
}

void frmLog::LogDoubleClicked() {
  ViewsShell::Guarded(kModule, u"DblClick", [&] {
    const ViewRowTag tag = ViewRowList::SelectedTag(lvLog);
    if (!tag.Item) return;
    // LogTarget reads the entry's section and target text: a DFA entry with the target " 12 "
    // gives DFAState and 12, while "12a" gives None and ends in the default branch.
    const ViewRowBuilder::LogJump jump = ViewRowBuilder::LogTarget(*tag.Item);
    const ViewsShell::Jumps& jumps = ViewsShell::CurrentJumps();
    switch (jump.Target) {
      case ViewRowBuilder::LogJump::GrammarLine:
        ViewsShell::SetStatusMessage(u"Going to line " + Text::FromInt(jump.Number));
        if (jumps.GotoGrammarLine) jumps.GotoGrammarLine(jump.Number);
        // Comes after the jump, because a caret move in the grammar window writes the caret's
        // position to the status bar and would replace the title.
        ViewsShell::SetStatusMessage(tag.Item->Title);
        break;
      case ViewRowBuilder::LogJump::DFAState:
        if (jumps.ShowDFAStateBrowser) jumps.ShowDFAStateBrowser(jump.Number);
        break;
      case ViewRowBuilder::LogJump::LALRState:
        if (jumps.ShowLALRStateBrowser) jumps.ShowLALRStateBrowser(jump.Number);
        break;
      default:
        break;
    }
  });
}
