/*
 * Leads the user through five pages that pick a folder, list its matching files, parse the checked
 * ones and show, save or reopen the results. step_ chooses the visible page, and moving forward
 * onto a page starts that page's work: listing on 2, testing on 3, filling the log on 4. What the
 * test run returns is kept in results_, which both the log view and the saved log read. While work
 * runs, enabled_ is false, which greys the footer buttons and refuses closing; Stop sets a flag
 * that the run asks for through a hook.
 */
#include "testing/frmTestFilesWizard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>

#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/qt/QtText.h"
#include "testing/TestCommands.h"
#include "testing/TestGrammarPaths.h"
#include "testing/qt/TestIcons.h"
#include "ui/qt/ListViews.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr char16_t kModule[] = u"frmTestFilesWizard";
// Highest index into kSteps and into the two frames arrays, in the constructor and in ShowStep. A
// new page needs an entry in all three, and the case numbers in cmdNext_Click must still match.
constexpr std::int32_t kLastStep = 4;

// The frame text becomes the object name of the page's widget. The title is stored without its
// number, because ShowStep adds that.
struct StepText {
  const char* frame;
  const char16_t* title;
  const char16_t* description;
};

// The row order is the page order: step_ indexes this table directly.
const StepText kSteps[] = {
    {"fraStepIntroduction", u"Test Multiple Files Wizard",
     u"This wizard can be used to test multiple files with your grammar. The results can be saved."},
    {"fraStepFolder", u"Folder Containing the Test Files",
     u"Please select the folder containing the test file(s) and the pattern that will used to identify the test "
     u"files. *.* will select all files in the folder."},
    {"fraStepConfirm", u"Confirm Files",
     u"Check off the files you want to test. By default, all the files matched are selected."},
    {"fraStepWorking", u"Parsing Files...",
     u"The test files are currently being parsed. Once complete, you can review the results and save the log. "
     u"Click the Stop button below to cancel."},
    {"fraStepResults", u"Results",
     u"The following are the results. You can save the log, if you wish. This is recommended if errors were found "
     u"while parsing multiple files.\r\n\r\n"},
};

class SidePicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The picture is requested at the widget's current size, so it follows whatever size the
    // constructor gives the control.
    p.drawPixmap(0, 0, TestIcons::WizardPicture(width(), height()));
  }
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  // Plain text keeps Qt from guessing at rich text: a file name or other text with markup
  // characters is shown literally. A null name leaves the label without an object name.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons in a QDialog are auto-default otherwise, and Enter typed in the folder or pattern box
  // would then press one of them.
  button->setAutoDefault(false);
  return button;
}

// The back and next pictures of the footer buttons.
QIcon Arrow(bool forward) {
  QPixmap pixmap(20, 20);
  // A new pixmap has undefined contents, so it must be cleared before the arrow is painted on it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 90, 170));
  QPolygonF shape({QPointF(3, 8), QPointF(10, 8), QPointF(10, 3), QPointF(17, 10), QPointF(10, 17), QPointF(10, 12),
                   QPointF(3, 12)});
  // The back arrow is the same shape mirrored within the 20-pixel width: the tip at x = 17 moves
  // to 20 - 17 = 3, and the tail at 3 moves to 17.
  if (!forward) {
    for (QPointF& point : shape) point.setX(20 - point.x());
  }
  p.drawPolygon(shape);
  return QIcon(pixmap);
}

}  // namespace

frmTestFilesWizard::frmTestFilesWizard(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTestFilesWizard"));
  setWindowTitle(QStringLiteral("Test Multiple Files Wizard"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The design size is divided by 15 to give pixels: 560 by 380. The numbers passed to MoveControl
  // use the same design scale, so the footer, from 4800 with height 900, ends exactly at 5700.
  setFixedSize(8400 / 15, 5700 / 15);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  picSideGraphic = new SidePicture(this);
  picSideGraphic->setObjectName(QStringLiteral("picSideGraphic"));
  BuilderUI::MoveControl(picSideGraphic, 0, 0, 1800, 4800);
  lblTitle = MakeLabel(this, "lblTitle", QString());
  lblTitle->setFont(BuilderUI::ControlFont(QStringLiteral("Arial"), 12, true));
  BuilderUI::MoveControl(lblTitle, 2040, 180, 6120, 360);
  lblDescription = MakeLabel(this, "lblDescription", QString());
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BuilderUI::MoveControl(lblDescription, 2040, 600, 6120, 900);

  fraStepIntroduction = new QWidget(this);
  fraStepFolder = new QWidget(this);
  fraStepConfirm = new QWidget(this);
  fraStepWorking = new QWidget(this);
  fraStepResults = new QWidget(this);
  // Same order as kSteps and as the array in ShowStep; otherwise a page would carry another page's
  // name.
  QWidget* frames[] = {fraStepIntroduction, fraStepFolder, fraStepConfirm, fraStepWorking, fraStepResults};
  for (int i = 0; i <= kLastStep; ++i) frames[i]->setObjectName(QString::fromLatin1(kSteps[i].frame));

  // Step 1: the folder and the pattern.
  MakeLabel(fraStepFolder, nullptr, QStringLiteral("Test Folder:"))->setGeometry(0, 4, 300, 20);
  txtFolder = new QComboBox(fraStepFolder);
  txtFolder->setObjectName(QStringLiteral("txtFolder"));
  txtFolder->setEditable(true);
  txtFolder->setGeometry(0, 26, 310, 24);
  cmdBrowse = MakeButton(fraStepFolder, "cmdBrowse", QStringLiteral("Browse"));
  cmdBrowse->setGeometry(318, 25, 80, 26);
  MakeLabel(fraStepFolder, nullptr, QStringLiteral("File Pattern:"))->setGeometry(0, 66, 300, 20);
  txtPattern = new QComboBox(fraStepFolder);
  txtPattern->setObjectName(QStringLiteral("txtPattern"));
  txtPattern->setEditable(true);
  txtPattern->setGeometry(0, 88, 160, 24);

  // Step 2: the files found.
  lstFiles = new QListWidget(fraStepConfirm);
  lstFiles->setObjectName(QStringLiteral("lstFiles"));

  // Step 3: the progress.
  MakeLabel(fraStepWorking, nullptr, QStringLiteral("Parsing:"))->setGeometry(0, 4, 300, 20);
  lblParsingFileName = MakeLabel(fraStepWorking, "lblParsingFileName", QStringLiteral("File Name"));
  lblParsingFileName->setGeometry(16, 28, 380, 20);
  lblParsingLine = MakeLabel(fraStepWorking, "lblParsingLine", QStringLiteral("Line Number"));
  lblParsingLine->setGeometry(16, 50, 380, 20);
  cmdStopTest = MakeButton(fraStepWorking, "cmdStopTest", QStringLiteral("Stop"));
  cmdStopTest->setGeometry(16, 84, 90, 26);
  // Stop can be pressed only during a run: TestFiles enables it at the start and disables it at
  // the end. RefreshButtons leaves it alone.
  cmdStopTest->setEnabled(false);

  // Step 4: the results.
  lvLog = new QTreeWidget(fraStepResults);
  lvLog->setObjectName(QStringLiteral("lvLog"));
  lvLog->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Result"), QStringLiteral("Line"),
                          QStringLiteral("Col"), QStringLiteral("Parse Value"), QStringLiteral("Description")});
  BuilderUI::ListViewSetup(lvLog);
  const int widths[] = {110, 90, 40, 36, 80, 240};
  for (int c = 0; c < 6; ++c) lvLog->setColumnWidth(c, widths[c]);
  cmdSaveLog = MakeButton(fraStepResults, "cmdSaveLog", QStringLiteral("Save Log"));

  picFooter = new BuilderUI::DividerBox(this);
  picFooter->setObjectName(QStringLiteral("picFooter"));
  picFooter->setAutoFillBackground(true);
  // Child widgets inherit the dialog's white background, so the footer gets its own palette with
  // the button colour.
  QPalette face = picFooter->palette();
  face.setColor(QPalette::Window, QWidget::palette().color(QPalette::Button));
  picFooter->setPalette(face);
  BuilderUI::MoveControl(picFooter, 0, 4800, 8400, 900);
  cmdLast = MakeButton(picFooter, "cmdLast", QString());
  cmdLast->setIcon(Arrow(false));
  cmdLast->setToolTip(QStringLiteral("Back"));
  BuilderUI::MoveControl(cmdLast, 4680, 210, 1050, 450);
  cmdNext = MakeButton(picFooter, "cmdNext", QString());
  cmdNext->setIcon(Arrow(true));
  cmdNext->setToolTip(QStringLiteral("Next"));
  BuilderUI::MoveControl(cmdNext, 5820, 210, 1050, 450);
  cmdExit = MakeButton(picFooter, "cmdExit", QStringLiteral("Cancel"));
  BuilderUI::MoveControl(cmdExit, 7080, 210, 1110, 450);

  connect(cmdLast, &QPushButton::clicked, this, &frmTestFilesWizard::cmdLast_Click);
  connect(cmdNext, &QPushButton::clicked, this, &frmTestFilesWizard::cmdNext_Click);
  // The qualified call goes straight to the base class, past the reject override of this class.
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    done_ = true;
    QDialog::reject();
    done_ = false;
  });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmTestFilesWizard::cmdBrowse_Click);
  // Nothing is interrupted here. The run sees the flag when it next calls the StopRequested hook
  // set up in TestFiles.
  connect(cmdStopTest, &QPushButton::clicked, this, [this] { stop_ = true; });
  connect(cmdSaveLog, &QPushButton::clicked, this, &frmTestFilesWizard::cmdSaveLog_Click);
  connect(lvLog, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { lvLog_DblClick(item); });

  BuilderUI::RunGuarded(kModule, u"Form_Load", false, [&] {
    // The items go in before the edit text is set: adding to an empty combo box selects the first
    // item, which would put *.* over the remembered pattern. With no remembered pattern the box
    // shows *.txt.
    txtPattern->addItems({QStringLiteral("*.*"), QStringLiteral("*.txt")});
    const BuilderUI::UIState& s = BuilderUI::State();
    txtPattern->setEditText(s.TestLoadPattern.empty() ? QStringLiteral("*.txt") : QtText::ToQString(s.TestLoadPattern));
    txtFolder->setEditText(QtText::ToQString(s.TestLoadFolder));
  });
  // Comes after all controls are placed, since ShowStep computes the page area from the
  // description label and the footer. EnableControls(true) then also permits closing.
  step_ = 0;
  ShowStep();
  EnableControls(true);
  if (parent) BuilderUI::CenterInMDI(this, parent);
}

void frmTestFilesWizard::ShowModal(QWidget* owner) {
  // The test window and this wizard share one engine and one run state, so starting here would
  // replace a run in progress there.
  if (!TestCommands::MultipleFilesMayStart()) {
    BuilderUI::MessageRequest message;
    message.Text = u"A test is running in the Test Grammar window.\r\nPlease stop it before testing multiple files.";
    message.Title = u"Test Multiple Files Wizard";
    message.Icon = BuilderUI::MessageIconExclamation;
    BuilderUI::Dialogs().ShowMessage(message);
    return;
  }
  frmTestFilesWizard wizard(owner);
  wizard.exec();
}

// --- Steps ----------------------------------------------------------------------------

void frmTestFilesWizard::ShowStep() {
  // Must list the pages in the order of kSteps, as both are indexed by step_.
  QWidget* frames[] = {fraStepIntroduction, fraStepFolder, fraStepConfirm, fraStepWorking, fraStepResults};
  for (QWidget* frame : frames) frame->hide();
  const StepText& text = kSteps[step_];
  // The introduction has no number; step 2, for instance, reads "2. Confirm Files".
  lblTitle->setText(step_ == 0 ? QtText::ToQString(text.title)
                               : QString::number(step_) + QStringLiteral(". ") + QtText::ToQString(text.title));
  lblDescription->setText(QtText::CoreToEditor(text.description));
  const QRect below = lblDescription->geometry();
  const int top = below.y() + below.height();
  QWidget* frame = frames[step_];
  // The page fills the space from the description down to 8 pixels above the footer. The list and
  // log sizes below are taken from their pages, so this has to come first.
  frame->setGeometry(below.x(), top, below.width(), picFooter->y() - top - 8);
  lstFiles->setGeometry(0, 0, fraStepConfirm->width(), fraStepConfirm->height());
  // Leaves a strip for the Save Log button. With a page height of 200 the log ends at 166 and the
  // button runs from 172 to 198. The lower bound of 0 matters while the results page still has a
  // smaller size, as it is only resized when shown.
  lvLog->setGeometry(0, 0, fraStepResults->width(), std::max(0, fraStepResults->height() - 34));
  cmdSaveLog->setGeometry(0, std::max(0, fraStepResults->height() - 28), 90, 26);
  frame->show();
  RefreshButtons();
}

// Besides the buttons, this flag decides whether closeEvent and reject let the window go, so every
// false needs a matching true or the wizard cannot be closed.
void frmTestFilesWizard::EnableControls(bool enabled) {
  enabled_ = enabled;
  RefreshButtons();
}

// Derives the button states from step_ and enabled_ together, so it has to run after a change to
// either; ShowStep and EnableControls both call it.
void frmTestFilesWizard::RefreshButtons() {
  cmdExit->setEnabled(enabled_);
  cmdLast->setEnabled(step_ > 0 && enabled_);
  cmdNext->setEnabled(step_ < kLastStep && enabled_);
  cmdSaveLog->setEnabled(enabled_);
  cmdExit->setText(step_ == kLastStep ? QStringLiteral("Done") : QStringLiteral("Cancel"));
}

// Going back only shows the earlier page and repeats no work. Going forward again does: entering
// page 2 lists the files anew and checks them all, and entering page 3 runs the tests again.
void frmTestFilesWizard::cmdLast_Click() {
  if (step_ <= 0) return;
  --step_;
  ShowStep();
}

void frmTestFilesWizard::cmdNext_Click() {
  if (step_ >= kLastStep) return;
  ++step_;
  // The page is shown before its work starts, so the progress labels and the Stop button are
  // already there when the test run begins.
  ShowStep();
  switch (step_) {
    case 2: {
      EnableControls(false);
      // Remembered in the shared UI state, from which the constructor fills both boxes the next
      // time the wizard opens.
      BuilderUI::State().TestLoadFolder = QtText::FromQString(txtFolder->currentText());
      BuilderUI::State().TestLoadPattern = QtText::FromQString(txtPattern->currentText());
      ListFiles();
      EnableControls(true);
      break;
    }
    case 3:
      EnableControls(false);
      TestFiles();
      lblParsingFileName->setText(QStringLiteral("Complete"));
      lblParsingLine->setText(QString());
      EnableControls(true);
      break;
    case 4:
      LoadTestFileLog();
      break;
    default:
      break;
  }
}

void frmTestFilesWizard::cmdBrowse_Click() {
  EnableControls(false);
  BuilderUI::RunGuarded(kModule, u"cmdBrowse_Click", false, [&] {
    const std::u16string folder = FolderDialog::BrowseForFolder(this, u"Please select a folder");
    // An empty result leaves the folder already typed unchanged.
    if (!folder.empty()) txtFolder->setEditText(QtText::ToQString(folder));
  });
  EnableControls(true);
}

void frmTestFilesWizard::ListFiles() {
  lstFiles->hide();
  lstFiles->clear();
  BuilderUI::RunGuarded(kModule, u"ListFiles", false, [&] {
    std::vector<std::u16string> names;
    const std::u16string problem = TestGrammar::ListTestFiles(QtText::FromQString(txtFolder->currentText()),
                                                              QtText::FromQString(txtPattern->currentText()), names);
    // The message does not end the routine: whatever names were returned are still listed, and
    // with none the list stays empty.
    if (!problem.empty()) {
      BuilderUI::MessageRequest message;
      message.Text = problem;
      message.Title = u"Test Multiple Files Wizard";
      message.Icon = BuilderUI::MessageIconExclamation;
      BuilderUI::Dialogs().ShowMessage(message);
    }
    for (const std::u16string& name : names) {
      // Passing the list as parent adds the item to it and gives the list ownership.
      auto* item = new QListWidgetItem(QtText::ToQString(name), lstFiles);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (int i = lstFiles->count() - 1; i >= 0; --i) lstFiles->item(i)->setCheckState(Qt::Checked);
  });
  lstFiles->show();
}

void frmTestFilesWizard::TestFiles() {
  // Cleared first, so that results of an earlier run cannot remain if the guarded part ends before
  // the assignment. stop_ is reset as well, or a Stop from the last run would still be reported to
  // this one.
  results_.Clear();
  stop_ = false;
  cmdStopTest->setEnabled(true);
  BuilderUI::RunGuarded(kModule, u"TestFiles", false, [&] {
    std::vector<TestGrammar::TestFileEntry> entries;
    // Unchecked files are passed too, with their flag false, so the entries keep the positions of
    // the list.
    for (int i = 0; i < lstFiles->count(); ++i) {
      entries.push_back({QtText::FromQString(lstFiles->item(i)->text()), lstFiles->item(i)->checkState() == Qt::Checked});
    }
    TestGrammar::TestFileHooks hooks;
    hooks.StopRequested = [this] { return stop_; };
    hooks.FileStarted = [this](std::int32_t index, const std::u16string& name) {
      lblParsingFileName->setText(QString::number(index) + QStringLiteral(": ") + QtText::ToQString(name));
    };
    hooks.LineParsed = [this](const std::u16string& line) {
      lblParsingLine->setText(QStringLiteral("Parsing line: ") + QtText::ToQString(line));
    };
    // The folder box can be edited only on page 1, and the way from there to here passes through
    // ListFiles, so the folder and the listed names belong together.
    results_ = TestGrammar::TestFiles(QtText::FromQString(txtFolder->currentText()), entries, hooks);
  });
  cmdStopTest->setEnabled(false);
}

void frmTestFilesWizard::LoadTestFileLog() {
  BuilderUI::ListViewSetup(lvLog);
  // The page can be entered repeatedly, and without clearing, the rows would pile up.
  BuilderUI::ListViewClear(lvLog);
  const QIcon accept = TestIcons::DataIcon(QStringLiteral("accept"));
  const QIcon error = TestIcons::DataIcon(QStringLiteral("error"));
  for (std::int32_t i = 0; i < results_.Count(); ++i) {
    const TestParseFile* r = results_.Get(i);
    if (!r) continue;
    // The values follow the order of the header labels. The file name has to stay in the first
    // column, because lvLog_DblClick reads it from there. The parse value may be raw input text,
    // so it is put into display notation first.
    BuilderUI::ListViewAddEx(lvLog, u"", false, r->Accepted ? accept : error, QVariant(),
                             {r->FileName, r->ResultName, r->LineNumber, r->ColumnNumber,
                              ParserBase::PrintableText(r->ParseValue, false), r->Description});
  }
  BuilderUI::ListViewDeselectAll(lvLog);
}

void frmTestFilesWizard::cmdSaveLog_Click() {
  EnableControls(false);
  SaveLog();
  EnableControls(true);
}

void frmTestFilesWizard::SaveLog() {
  BuilderUI::RunGuarded(kModule, u"SaveLog", false, [&] {
    const QDate today = QDate::currentDate();
    FileDialog::Request request;
    request.Save = true;
    request.DefaultExt = u"log";
    // Qt gives the month and day as int, while the chrono types take unsigned, hence the casts.
    request.FileName = TestGrammar::DefaultTestLogName(
        BuilderUI::State().CurrentFileName,
        std::chrono::year_month_day{std::chrono::year{today.year()}, std::chrono::month{static_cast<unsigned>(today.month())},
                                    std::chrono::day{static_cast<unsigned>(today.day())}});
    request.Filter = u"Log|*.log|Text File|*.txt;*.text";
    request.Title = u"Save Log";
    request.Owner = this;
    request.OverwritePrompt = true;
    const std::u16string path = FileDialog::ShowSave(request);
    // No path means that no file was chosen, and nothing is written.
    if (path.empty()) return;
    TestGrammar::SaveTestFileLog(path, results_);  // a log that cannot be written is silently not written
  });
}

void frmTestFilesWizard::lvLog_DblClick(QTreeWidgetItem* item) {
  BuilderUI::RunGuarded(kModule, u"lvLog_DblClick", false, [&] {
    if (!item) return;
    // PathCombine adds a slash only where neither side has a separator: "tests" and "a.txt" give
    // "tests/a.txt", while "tests/" and "a.txt" give the same. With an empty folder the bare name
    // remains.
    const std::u16string path =
        TestGrammar::PathCombine(QtText::FromQString(txtFolder->currentText()), QtText::FromQString(item->text(0)));
    // Into the test window, never to the desktop's handler: a listed file
    // may be a program.
    if (!TestCommands::OpenTestFileIntoWindow(path)) {
      BuilderUI::MessageRequest message;
      message.Text = u"The file could not be opened.";
      message.Title = u"File Not Found";
      message.Icon = BuilderUI::MessageIconExclamation;
      BuilderUI::Dialogs().ShowMessage(message);
    }
  });
}

void frmTestFilesWizard::closeEvent(QCloseEvent* event) {
  // Refuses the close box while work runs, before the base class can turn the close into a reject.
  if (!enabled_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape arrives here without passing through closeEvent, so the busy test is needed in both
// places.
void frmTestFilesWizard::reject() {
  // Escape and the close box: refused while files are listed or tested.
  if (!enabled_ && !done_) return;
  QDialog::reject();
}
