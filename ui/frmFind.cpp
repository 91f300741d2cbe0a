/*
 * Builds the Find, Replace and Go to Line dialogs and ties their buttons to the text search.
 * DisplayData stores the editor pointer and, in the two search dialogs, seeds the find field from
 * the editor's selection. The click handlers then hand that editor, the current field texts and
 * the options to search_, which carries the search from one click to the next. Without an editor
 * the handlers touch no text. The dialogs do not own the editor, so it must live as long as they
 * may use it.
 */
#include "ui/frmFind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "shell/BuilderUI.h"
#include "shell/qt/QtText.h"
#include "ui/RichText.h"

namespace {

QFont FindFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  // A machine without Courier New still gets a fixed-pitch font.
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("monospace")});
  font.setPointSizeF(8.25);
  return font;
}

QComboBox* NewTextCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(true);
  // Enter in an editable combo box would otherwise add the typed text to its drop-down list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setFont(FindFont());
  combo->setMinimumWidth(260);
  return combo;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(QString::fromLatin1(name));
  return check;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Qt makes a push button in a dialog auto-default unless told otherwise, and such a button takes
  // over Enter when it has the focus. With this off, Enter in a text field goes to the one button
  // marked by setDefault(true).
  button->setAutoDefault(false);
  return button;
}

QStatusBar* NewStatus(QWidget* parent, const char* name) {
  auto* bar = new QStatusBar(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setSizeGripEnabled(false);
  return bar;
}

QLabel* NewLabel(const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  // Keeps Qt from guessing that a caption with markup characters is rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

void FixedDialog(QDialog* dialog, const char* name, const QString& caption) {
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setWindowTitle(caption);
  // setWindowFlags replaces the whole set, so the title bar and the close button have to be named
  // along with the fixed-size hint. That hint works on Windows only; the SetFixedSize constraint
  // of the dialogs' layouts holds the size on the other platforms.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  dialog->setModal(true);
}

// The dialogs' handlers report what escapes them as the rich-text routines
// do and go on.
void Guarded(const char16_t* procedure, const std::function<void()>& work) {
  BuilderUI::RunGuarded(u"BuilderUI", procedure, false, work);
}

// The two check boxes of a search in their frame.
QGroupBox* NewSearchOptions(QWidget* parent, QCheckBox*& wholeWord, QCheckBox*& matchCase) {
  auto* options = new QGroupBox(QStringLiteral("Search Options"), parent);
  // Both check boxes go back through the reference parameters, since the dialog keeps them as
  // members and reads them at each search. The group box is their parent and deletes them.
  wholeWord = NewCheck(options, "chkWholeWord", QStringLiteral("Find Whole Word Only"));
  matchCase = NewCheck(options, "chkMatchCase", QStringLiteral("Match Case"));
  auto* column = new QVBoxLayout(options);
  column->addWidget(wholeWord);
  column->addWidget(matchCase);
  return options;
}

// A search dialog: the labelled text fields and the options on the left,
// the buttons on the right, the status bar along the bottom.
void LayOutSearchDialog(QDialog* dialog, const QList<QPair<QString, QWidget*>>& fields, QGroupBox* options,
                        const QList<QPushButton*>& buttons, QStatusBar* status) {
  // The inner layouts are made without a parent; addLayout passes each one to its enclosing
  // layout, and the outermost belongs to the dialog.
  auto* left = new QVBoxLayout;
  for (const auto& [caption, field] : fields) {
    left->addWidget(NewLabel(caption, dialog));
    left->addWidget(field);
  }
  left->addWidget(options);
  auto* right = new QVBoxLayout;
  for (QPushButton* button : buttons) right->addWidget(button);
  // The stretch takes up the spare height below the buttons, so they stay together at the top.
  right->addStretch();
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right);
  auto* outer = new QVBoxLayout(dialog);
  outer->addLayout(body);
  outer->addWidget(status);
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

// --- Find ---------------------------------------------------------------------

frmFind::frmFind(QWidget* parent) : QDialog(parent) {
  FixedDialog(this, "frmFind", QStringLiteral("Find"));
  txtFind = NewTextCombo(this, "txtFind");
  QGroupBox* options = NewSearchOptions(this, chkWholeWord, chkMatchCase);
  cmdFind = NewButton(this, "cmdFind", QStringLiteral("Find Next"));
  cmdFind->setDefault(true);
  cmdDone = NewButton(this, "cmdDone", QStringLiteral("Done"));
  sbFindMessage = NewStatus(this, "sbFindMessage");
  LayOutSearchDialog(this, {{QStringLiteral("Find Text:"), txtFind}}, options, {cmdFind, cmdDone}, sbFindMessage);

  connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
  // Done only hides the dialog: TargetRichText and search_ keep their values until the next
  // DisplayData.
  connect(cmdDone, &QPushButton::clicked, this, &QDialog::reject);
}

// Binds the dialog to an editor and sets the search back to position 0. The check boxes stay as
// the user left them. A null editor gives an empty find field, and Find Next then does nothing.
void frmFind::DisplayData(RichText* richText) {
  TargetRichText = richText;
  search_.SearchPosition = 0;
  txtFind->setEditText(richText != nullptr ? QtText::ToQString(richText->SelText()) : QString());
}

void frmFind::cmdFind_Click() {
  Guarded(u"RichTextFind", [&] {
    if (TargetRichText == nullptr) return;
    // The field and the options are read afresh at each click, so a change made between two clicks
    // counts from the next search on.
    const std::u16string status = search_.FindNext(*TargetRichText, QtText::FromQString(txtFind->currentText()),
                                                   chkWholeWord->isChecked(), chkMatchCase->isChecked());
    // With an empty find text the search still runs, but its status is not shown and the bar keeps
    // what it had.
    if (!txtFind->currentText().isEmpty()) sbFindMessage->showMessage(QtText::ToQString(status));
  });
}

// --- Replace ------------------------------------------------------------------

frmReplace::frmReplace(QWidget* parent) : QDialog(parent) {
  FixedDialog(this, "frmReplace", QStringLiteral("Replace"));
  txtFind = NewTextCombo(this, "txtFind");
  txtReplace = NewTextCombo(this, "txtReplace");
  QGroupBox* options = NewSearchOptions(this, chkWholeWord, chkMatchCase);
  cmdReplace = NewButton(this, "cmdReplace", QStringLiteral("Find"));
  cmdReplace->setDefault(true);
  cmdReplaceAll = NewButton(this, "cmdReplaceAll", QStringLiteral("Replace All"));
  cmdDone = NewButton(this, "cmdDone", QStringLiteral("Done"));
  sbReplaceMessage = NewStatus(this, "sbReplaceMessage");
  LayOutSearchDialog(this, {{QStringLiteral("Find Text:"), txtFind}, {QStringLiteral("Replace With:"), txtReplace}},
                     options, {cmdReplace, cmdReplaceAll, cmdDone}, sbReplaceMessage);

  connect(cmdReplace, &QPushButton::clicked, this, &frmReplace::cmdReplace_Click);
  connect(cmdReplaceAll, &QPushButton::clicked, this, &frmReplace::cmdReplaceAll_Click);
  connect(cmdDone, &QPushButton::clicked, this, &QDialog::reject);
  // A message such as the count of Replace All belongs to the texts it was made with, so an edit
  // of either field wipes it.
  connect(txtFind, &QComboBox::editTextChanged, this, &frmReplace::ClearStatus);
  connect(txtReplace, &QComboBox::editTextChanged, this, &frmReplace::ClearStatus);
}

// Starts a new search: search_ is replaced as a whole, not just its position as in frmFind. The
// button's caption comes from search_, so UpdateCaption has to follow. Where setEditText changes a
// field, it also runs ClearStatus through editTextChanged.
void frmReplace::DisplayData(RichText* richText) {
  TargetRichText = richText;
  search_ = {};
  txtFind->setEditText(richText != nullptr ? QtText::ToQString(richText->SelText()) : QString());
  txtReplace->setEditText(QString());
  UpdateCaption();
}

void frmReplace::ClearStatus() { sbReplaceMessage->clearMessage(); }

// Has to be called after each step that may change search_, or the button would name the wrong
// action; DisplayData and both click handlers do so.
void frmReplace::UpdateCaption() { cmdReplace->setText(QtText::ToQString(search_.ButtonCaption())); }

void frmReplace::cmdReplace_Click() {
  Guarded(u"RichTextReplace", [&] {
    if (TargetRichText != nullptr) {
      const auto outcome = search_.ReplaceNext(*TargetRichText, QtText::FromQString(txtFind->currentText()),
                                               QtText::FromQString(txtReplace->currentText()),
                                               chkWholeWord->isChecked(), chkMatchCase->isChecked());
      // The caption is renewed before the outcome is looked at, so the button is already up to
      // date when the message appears.
      UpdateCaption();
      if (outcome == BuilderUI::ReplaceSearch::Outcome::Complete) {
        BuilderUI::MessageRequest request;
        request.Text = u"Search is complete";
        request.Title = u"Replace";
        request.Icon = BuilderUI::MessageIconInformation;
        BuilderUI::Dialogs().ShowMessage(request);
      }
    }
    // Brings the dialog back in front after the work on the editor or the message box; this is
    // done without an editor too.
    raise();
    activateWindow();
  });
}

void frmReplace::cmdReplaceAll_Click() {
  Guarded(u"RichTextReplace", [&] {
    if (TargetRichText != nullptr) {
      const std::int32_t count = search_.ReplaceAll(*TargetRichText, QtText::FromQString(txtFind->currentText()),
                                                    QtText::FromQString(txtReplace->currentText()),
                                                    chkWholeWord->isChecked(), chkMatchCase->isChecked());
      // Zero is a result like any other and shows "0 replacement(s) were made."; a negative count
      // leaves both the caption and the status bar alone.
      if (count >= 0) {
        UpdateCaption();
        sbReplaceMessage->showMessage(QString::number(count) + QStringLiteral(" replacement(s) were made."));
      }
    }
    raise();
    activateWindow();
  });
}

// --- Go to Line ---------------------------------------------------------------

frmGotoLine::frmGotoLine(QWidget* parent) : QDialog(parent) {
  FixedDialog(this, "frmGotoLine", QStringLiteral("Go to Line"));
  txtLineNumber = new QLineEdit(this);
  txtLineNumber->setObjectName(QStringLiteral("txtLineNumber"));
  cmdGoTo = NewButton(this, "cmdGoTo", QStringLiteral("Go"));
  cmdGoTo->setDefault(true);
  cmdCancel = NewButton(this, "cmdCancel", QStringLiteral("Cancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(NewLabel(QStringLiteral("Line Number:"), this));
  row->addWidget(txtLineNumber);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdGoTo);
  buttons->addWidget(cmdCancel);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(row);
  outer->addLayout(buttons);
  outer->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdGoTo, &QPushButton::clicked, this, &frmGotoLine::cmdGoTo_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGotoLine::DisplayData(RichText* richText) { TargetRichText = richText; }

void frmGotoLine::showEvent(QShowEvent* event) {
  // The base class handles the event first, then the field gets the focus at each showing, so a
  // number can be typed at once. The text of an earlier use stays in the field.
  QDialog::showEvent(event);
  txtLineNumber->setFocus();
}

// accept, reject and the window's close button all end here, so the editor is let go however the
// dialog is closed. DisplayData must bind it again before the next showing; until then Go only
// closes the dialog.
void frmGotoLine::done(int result) {
  TargetRichText = nullptr;
  QDialog::done(result);
}

void frmGotoLine::cmdGoTo_Click() {
  Guarded(u"RichTextGotoLine", [&] {
    if (TargetRichText != nullptr) {
      BuilderUI::RichTextGotoLine(*TargetRichText, BuilderUI::TypedWholeNumber(QtText::FromQString(txtLineNumber->text())),
                                  1);
    }
  });
  // Stands outside the guarded work, so the dialog closes even when there is no editor or the jump
  // failed. It must come after the jump, because it runs done, which clears TargetRichText.
  accept();
}
