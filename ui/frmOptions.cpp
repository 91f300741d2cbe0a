/*
 * Builds the options dialog and carries its choices to and from BuilderUI's state. The constructor
 * copies the settings into three FontChoosers, where edits stay until cmdOkClick writes them back
 * and hands the grammar editor its new font. Resetting the recent files stands apart from OK and
 * Cancel and takes effect once confirmed. ShowOptions is the way in: it keeps one dialog at a time
 * and returns while that dialog is still open.
 */
#include "ui/frmOptions.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/BuilderUI.h"
#include "ui/qt/FontChooser.h"
#include "ui/qt/WindowRoutines.h"

frmOptions::frmOptions(QWidget* mainWindow) : QDialog(mainWindow) {
  BuilderUI::BusyScope busy;
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Closing the dialog destroys it. ShowOptions depends on this to build a new one, with the
  // settings read afresh, at the next call.
  setAttribute(Qt::WA_DeleteOnClose);

  tsMain = new QTabWidget(this);
  tsMain->setObjectName(QStringLiteral("tsMain"));
  auto frame = [&](const char* name, const char* caption) {
    auto* page = new QWidget(tsMain);
    page->setObjectName(QString::fromLatin1(name));
    tsMain->addTab(page, QString::fromLatin1(caption));
    return page;
  };
  fraEditor = frame("fraEditor", "Grammar Editor");
  fraTables = frame("fraTables", "Tables");
  fraTest = frame("fraTest", "Test Window");
  fraReset = frame("fraReset", "Reset");

  const BuilderUI::UIState& s = BuilderUI::State();
  Editor = new FontChooser(fraEditor, QStringLiteral("cboEditorFontName"), QStringLiteral("cboEditorFontSize"),
                           QStringLiteral("chkEditorFontBold"), QStringLiteral("lblEditorPreview"),
                           QStringLiteral("<S> ::= print <E>"));
  Tables = new FontChooser(fraTables, QStringLiteral("cboTableFontName"), QStringLiteral("cboTableFontSize"),
                           QStringLiteral("chkTableFontBold"), QStringLiteral("lblTablePreview"),
                           QStringLiteral("Shift State 3"));
  Test = new FontChooser(fraTest, QStringLiteral("cboTestFontName"), QStringLiteral("cboTestFontSize"),
                         QStringLiteral("chkTestFontBold"), QStringLiteral("lblTestPreview"),
                         QStringLiteral("Display 'Hello World'"));
  // The choosers receive copies of the settings, so Cancel has nothing to restore and simply
  // closes.
  Editor->Show(s.EditorFontName, s.EditorFontSize, s.EditorFontBold);
  Tables->Show(s.TablesFontName, s.TablesFontSize, s.TablesFontBold);
  Test->Show(s.TestFontName, s.TestFontSize, s.TestFontBold);

  cmdResetMRU = new QPushButton(QStringLiteral("Reset the Most Recent Used (MRU) List"), fraReset);
  cmdResetMRU->setObjectName(QStringLiteral("cmdResetMRU"));
  auto* resetLayout = new QVBoxLayout(fraReset);
  resetLayout->addWidget(cmdResetMRU, 0, Qt::AlignHCenter);
  resetLayout->addStretch(1);

  cmdOk = new QPushButton(QStringLiteral("OK"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tsMain);
  layout->addLayout(buttons);
  resize(440, 300);

  connect(cmdOk, &QPushButton::clicked, this, &frmOptions::cmdOkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdResetMRU, &QPushButton::clicked, this, &frmOptions::cmdResetMRUClick);
  // Comes last, so that the size set by resize above is the one being centred.
  BuilderUI::CenterInMDI(this, mainWindow);
}

void frmOptions::cmdOkClick() {
  BuilderUI::RunGuarded(u"frmOptions", u"cmdOk_Click", false, [&] {
    {
      // This inner block ends the busy scope before close() below, so the refresh runs with all
      // nine settings stored and the dialog still there.
      BuilderUI::BusyScope busy;
      BuilderUI::UIState& s = BuilderUI::State();
      s.EditorFontName = Editor->Name(s.EditorFontName);
      s.EditorFontSize = Editor->Size();
      s.EditorFontBold = Editor->Bold();
      s.TablesFontName = Tables->Name(s.TablesFontName);
      s.TablesFontSize = Tables->Size();
      s.TablesFontBold = Tables->Bold();
      s.TestFontName = Test->Name(s.TestFontName);
      s.TestFontSize = Test->Size();
      s.TestFontBold = Test->Bold();
      // The grammar window and its editor are looked up by objectName. Renaming either would break
      // this without a compile error, as a failed lookup just passes null on.
      QWidget* main = parentWidget();
      QWidget* grammar = main != nullptr ? main->findChild<QWidget*>(QStringLiteral("frmGrammar")) : nullptr;
      QWidget* editor = grammar != nullptr ? grammar->findChild<QWidget*>(QStringLiteral("txtGrammar")) : nullptr;
      BuilderUI::ApplyEditorFont(grammar, editor);
    }  // leaving busy refreshes every window, which takes up the new fonts
  });
  // Qt deletes the dialog later, from the event loop, so this handler can still return through it.
  close();
}

// Clears the list as soon as the user answers Yes; pressing Cancel in the dialog afterwards does
// not bring it back.
void frmOptions::cmdResetMRUClick() {
  const auto answer = BuilderUI::Dialogs().ShowMessage(
      BuilderUI::MessageRequest{u"Are you sure you want to reset the most recently used file list?", u"",
                                BuilderUI::MessageIconQuestion, BuilderUI::MessageButtonsYesNo});
  if (answer != BuilderUI::MessageAnswerYes) return;
  BuilderUI::ClearRecentFiles();
  // The menu is rebuilt after the list is cleared, otherwise it would go on showing the old
  // entries.
  BuilderUI::RefreshRecentFilesMenu();
}

void ShowOptions(QWidget* mainWindow) {
  BuilderUI::RunGuarded(u"frmOptions", u"Form_Load", false, [&] {
    // The QPointer turns null by itself when the closed dialog is deleted, so the test below never
    // meets a dangling pointer. A plain static pointer would.
    static QPointer<frmOptions> open;
    if (open == nullptr) open = new frmOptions(mainWindow);
    open->show();
    open->raise();
    open->activateWindow();
  });
}
