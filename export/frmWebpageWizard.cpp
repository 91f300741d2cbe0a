/*
 * Builds the five step frames of the web page wizard and joins them to a WebpageWizard::State,
 * which holds the working colours and the presets. Clicks in the preview, the colour list and the
 * preset controls change that state, and RefreshPreview then copies it into the widgets; the
 * syntax and table choices stay in their check boxes and radio buttons until CurrentOptions reads
 * them. enabled_ and step_ feed UpdateControls, which decides what can be used. Once NextStep
 * returns true, Next offers to save changed colours, asks for a file and hands copies of the
 * choices to WebpageExport.
 */
#include "export/frmWebpageWizard.h"

#include <QButtonGroup>
#include <QInputDialog>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

#include "engine/Text.h"
#include "export/ExportCommands.h"
#include "export/qt/TableChoiceBoxes.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/qt/QtText.h"
#include "ui/qt/QtColor.h"
#include "ui/qt/WindowRoutines.h"

namespace {

// The wizard is larger than the frame's own size: the colour step holds the
// preview beside its controls.
constexpr int kWidth = 720;
constexpr int kHeight = 500;

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool ticked, int x, int y) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setChecked(ticked);
  box->setGeometry(x, y, 260, 22);
  return box;
}

// A button group is exclusive by default, so checking one option unchecks the others. The left
// edge of 24 sets the options in under chkSyntaxRules, which starts at 0.
QRadioButton* Option(QWidget* parent, QButtonGroup* group, const char* name, const char* caption, int y) {
  auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setGeometry(24, y, 500, 22);
  group->addButton(b);
  return b;
}

QFont ArialFont(bool bold) { return BuilderUI::SmallFont(QStringLiteral("Arial"), bold); }

// Without the automatic fill a child widget leaves its background unpainted and the parent's
// colour shows through, so setting the palette alone would change nothing visible.
void Paint(QWidget* w, std::int32_t back) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, QtColor::ToQColor(back));
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

// With fillBack false the label is transparent and back is not read, which is why callers pass 0
// for it. With fillBack true the label covers its parent with back.
void PaintText(QLabel* label, std::int32_t fore, std::int32_t back, bool fillBack) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QtColor::ToQColor(fore));
  if (fillBack) palette.setColor(QPalette::Window, QtColor::ToQColor(back));
  label->setPalette(palette);
  label->setAutoFillBackground(fillBack);
}

// Plain text is required: the nonterminal samples stand in angle brackets, which automatic
// detection could take for markup.
QLabel* PreviewLabel(QWidget* parent, const char* name, const char* text, QFont font, QRect where) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setGeometry(where);
  return label;
}

QFrame* Box(QWidget* parent, const char* name, QRect where) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(where);
  return frame;
}

}  // namespace

frmWebpageWizard::frmWebpageWizard(QWidget* parent)
    : WizardDialog("frmWebpageWizard", QStringLiteral("Webpage Wizard"), WebpageWizard::kStepCount,
                   &WebpageWizard::StepTitle, &WebpageWizard::StepDescription, parent) {
  PlaceParts(kWidth, kHeight, 58);
  picSideGraphic->setScaledContents(true);

  AddStepFrame("fraStepIntroduction", false);
  QFrame* colors = AddStepFrame("fraStepColors", false);
  QFrame* syntax = AddStepFrame("fraStepSyntax", false);
  QFrame* tables = AddStepFrame("fraStepTables", false);
  AddStepFrame("fraStepReady", false);

  // Step 1: the presets, the current scheme and the preview.
  cboPreset = new QComboBox(colors);
  cboPreset->setObjectName("cboPreset");
  cboPreset->setToolTip(QStringLiteral("Preset color schemes"));
  cboPreset->setGeometry(0, 0, 148, 24);
  cmdPresetSave = new QPushButton(QStringLiteral("Save"), colors);
  cmdPresetSave->setObjectName("cmdPresetSave");
  cmdPresetSave->setToolTip(QStringLiteral("Save the colors as a preset"));
  cmdPresetSave->setGeometry(152, 0, 56, 24);
  cmdPresetDelete = new QPushButton(QStringLiteral("Delete"), colors);
  cmdPresetDelete->setObjectName("cmdPresetDelete");
  cmdPresetDelete->setToolTip(QStringLiteral("Delete the preset"));
  cmdPresetDelete->setGeometry(212, 0, 58, 24);
  // In a dialog push buttons are auto-default unless told otherwise, so Enter could press Save or
  // Delete instead of the wizard's own button.
  for (QPushButton* b : {cmdPresetSave, cmdPresetDelete}) b->setAutoDefault(false);
  lblModified = new QLabel(colors);
  lblModified->setObjectName("lblModified");
  lblModified->setTextFormat(Qt::PlainText);
  lblModified->setGeometry(0, 28, 270, 18);
  PaintText(lblModified, 0x000080, 0, false);  // dark red: r 128

  fraCurrentScheme = new QGroupBox(QStringLiteral("Current Scheme"), colors);
  fraCurrentScheme->setObjectName("fraCurrentScheme");
  fraCurrentScheme->setGeometry(0, 50, 270, 284);
  auto* lblComments = new QLabel(QStringLiteral("Comments:"), fraCurrentScheme);
  lblComments->setGeometry(10, 22, 200, 18);
  txtComment = new QTextEdit(fraCurrentScheme);
  txtComment->setObjectName("txtComment");
  txtComment->setReadOnly(true);
  txtComment->setAcceptRichText(false);
  txtComment->setGeometry(10, 42, 250, 150);
  auto* lblChangeColor = new QLabel(QStringLiteral("Change Color:"), fraCurrentScheme);
  lblChangeColor->setGeometry(10, 202, 200, 18);
  cboChangeColor = new QComboBox(fraCurrentScheme);
  cboChangeColor->setObjectName("cboChangeColor");
  cboChangeColor->setGeometry(10, 222, 178, 24);
  cmdChangeColor = new QPushButton(QStringLiteral("Edit"), fraCurrentScheme);
  cmdChangeColor->setObjectName("cmdChangeColor");
  cmdChangeColor->setAutoDefault(false);
  cmdChangeColor->setGeometry(194, 222, 66, 24);

  picPage = Box(colors, "picPage", QRect(282, 0, 260, 334));
  picPage->setFrameShape(QFrame::Box);
  picPage->setCursor(Qt::PointingHandCursor);
  // A border is a box with a smaller one inside: 240 by 40 around 234 by 34 at offset 3 leaves 3
  // pixels on each side. Clicking the rim therefore picks the border colour, and clicking inside
  // picks the background.
  picHeaderBorderColor = Box(picPage, "picHeaderBorderColor", QRect(10, 10, 240, 40));
  picHeaderBackColor = Box(picHeaderBorderColor, "picHeaderBackColor", QRect(3, 3, 234, 34));
  lblHeaderTextColor = PreviewLabel(picHeaderBackColor, "lblHeaderTextColor", "Header Text", ArialFont(true),
                                    QRect(8, 8, 120, 18));
  lblSectionTextColor = PreviewLabel(picPage, "lblSectionTextColor", "Section Text", ArialFont(true),
                                     QRect(10, 62, 120, 18));
  QFont syntaxFont = FixedFont();
  syntaxFont.setBold(true);
  lblNonterminalColor.push_back(PreviewLabel(picPage, "lblNonterminalColor", "<S>", syntaxFont, QRect(18, 90, 30, 18)));
  lblDefaultTextColor = PreviewLabel(picPage, "lblDefaultTextColor", "::=", syntaxFont, QRect(52, 90, 30, 18));
  lblTerminalColor = PreviewLabel(picPage, "lblTerminalColor", "Id", syntaxFont, QRect(86, 90, 20, 18));
  lblNonterminalColor.push_back(PreviewLabel(picPage, "lblNonterminalColor", "<E>", syntaxFont, QRect(110, 90, 30, 18)));
  // The parts add up to the frame's height: rim 3, title 30, column row 24, cells 138 and rim 3
  // make 198. A change to one height has to be carried into the offsets below it.
  picTableBorderColor = Box(picPage, "picTableBorderColor", QRect(10, 124, 240, 198));
  picTableTitleBackColor = Box(picTableBorderColor, "picTableTitleBackColor", QRect(3, 3, 234, 30));
  lblTableTitleTextColor = PreviewLabel(picTableTitleBackColor, "lblTableTitleTextColor", "Title", ArialFont(true),
                                        QRect(0, 6, 234, 18));
  lblTableTitleTextColor->setAlignment(Qt::AlignCenter);
  lblTableColumnBackColor = PreviewLabel(picTableBorderColor, "lblTableColumnBackColor", "", ArialFont(false),
                                         QRect(3, 33, 234, 24));
  lblTableColumnBackColor->setToolTip(QStringLiteral("Column Cell"));
  for (int i = 0; i < 2; ++i) {
    auto* label = PreviewLabel(lblTableColumnBackColor, "lblTableColumnTextColor", "Column", ArialFont(true),
                               QRect(i * 117, 3, 117, 18));
    label->setAlignment(Qt::AlignCenter);
    lblTableColumnTextColor.push_back(label);
  }
  picCells = Box(picTableBorderColor, "picCells", QRect(3, 57, 234, 138));
  // Three horizontal lines at 0, 34 and 68 and one upright line at 116, the last pixel of the
  // first column. Each line is a frame one pixel thick, and its fill is the grid colour.
  const QRect gridLines[] = {QRect(0, 0, 234, 1), QRect(0, 34, 234, 1), QRect(0, 68, 234, 1), QRect(116, 0, 1, 138)};
  for (const QRect& r : gridLines) lineGrid.push_back(Box(picCells, "lineGrid", r));

  using S = WebPageColorScheme;
  // Nested widgets are registered one by one because they stand for different colours. The
  // lineGrid frames are left out, so TableGridLineColor cannot be reached by clicking a line; such
  // a click goes on to picCells beneath.
  Clickable(picPage, &S::BackgroundColor, u"Background Color");
  Clickable(picHeaderBorderColor, &S::HeaderBorderColor, u"Header Border Color");
  Clickable(picHeaderBackColor, &S::HeaderBackColor, u"Header Background Color");
  Clickable(lblHeaderTextColor, &S::HeaderTextColor, u"Header Text Color");
  Clickable(lblSectionTextColor, &S::SectionTextColor, u"Section Text Color");
  for (QLabel* l : lblNonterminalColor) Clickable(l, &S::NonterminalColor, u"Nonterminal Text Color");
  Clickable(lblDefaultTextColor, &S::DefaultTextColor, u"Default Text Color");
  Clickable(lblTerminalColor, &S::TerminalColor, u"Terminal Text Color");
  Clickable(picTableBorderColor, &S::TableBorderColor, u"Table Border Color");
  Clickable(picTableTitleBackColor, &S::TableTitleBackColor, u"Title Cell Color");
  Clickable(lblTableTitleTextColor, &S::TableTitleTextColor, u"Title Text Color");
  Clickable(lblTableColumnBackColor, &S::TableColumnBackColor, u"Column Cell Color");
  for (QLabel* l : lblTableColumnTextColor) Clickable(l, &S::TableColumnTextColor, u"Column Text Color");
  Clickable(picCells, &S::TableBodyBackColor, u"Body Background (should be close to white)");

  // Step 2: the syntax tables.
  chkSyntaxRules = Check(syntax, "chkSyntaxRules", "Include hyperlinked syntax rules", true, 0, 0);
  chkSyntaxRules->setGeometry(0, 0, 500, 22);
  auto* styles = new QButtonGroup(syntax);
  optSyntaxBNF = Option(syntax, styles, "optSyntaxBNF", "Brackets aligned with the Rule's name (grammar notation)", 30);
  optSyntaxBNFIndent =
      Option(syntax, styles, "optSyntaxBNFIndent", "Brackets with uniform indentation (grammar notation)", 56);
  optSyntaxItalics = Option(syntax, styles, "optSyntaxItalics", "Italics aligned with the Rule's name ", 82);
  optSyntaxItalicsIndent =
      Option(syntax, styles, "optSyntaxItalicsIndent", "Italics with uniform indentation (common on websites)", 108);
  optSyntaxBNF->setChecked(true);
  chkExportGrammar = Check(syntax, "chkExportGrammar", "Include the VORN grammar", false, 0, 150);

  // Step 3: the tables.
  chkExportParameters = Check(tables, "chkExportParameters", "Parameters", false, 0, 0);
  chkExportTerminals = Check(tables, "chkExportTerminals", "Terminals", false, 0, 26);
  chkExportNonterminals = Check(tables, "chkExportNonterminals", "Nonterminals", false, 0, 52);
  chkExportDefinedSets = Check(tables, "chkExportDefinedSets", "User Defined Sets", false, 0, 78);
  chkExportRules = Check(tables, "chkExportRules", "Rules", false, 0, 104);
  chkExportDFA = Check(tables, "chkExportDFA", "DFA States", false, 270, 0);
  chkExportLALR = Check(tables, "chkExportLALR", "LALR States", false, 270, 26);
  chkShowAllLRConfigs = Check(tables, "chkShowAllLRConfigs", "Show all configurations", true, 292, 52);
  chkOnlyConflictStates = Check(tables, "chkOnlyConflictStates", "Only conflict states", false, 292, 78);
  chkShowLRPriorStates = Check(tables, "chkShowLRPriorStates", "Show the Prior State List", false, 292, 104);
  chkExportLog = Check(tables, "chkExportLog", "Log", false, 270, 140);
  chkLogDetails = Check(tables, "chkLogDetails", "Show Details", false, 292, 166);

  connect(cmdNext, &QPushButton::clicked, this, &frmWebpageWizard::Next);
  connect(cmdCancel, &QPushButton::clicked, this, &frmWebpageWizard::Cancel);
  // activated reports the user's choice and not a setCurrentIndex from code, and it comes even
  // when the same entry is chosen again. Choosing the current preset once more thus reloads it
  // over edited colours.
  connect(cboPreset, &QComboBox::activated, this, &frmWebpageWizard::PresetChosen);
  connect(cmdPresetSave, &QPushButton::clicked, this, &frmWebpageWizard::SavePreset);
  connect(cmdPresetDelete, &QPushButton::clicked, this, &frmWebpageWizard::DeletePreset);
  connect(cmdChangeColor, &QPushButton::clicked, this, &frmWebpageWizard::ChangeColor);
  for (QCheckBox* box : {chkSyntaxRules, chkExportLALR, chkExportLog}) {
    connect(box, &QCheckBox::clicked, this, &frmWebpageWizard::UpdateControls);
  }

  // Loading: the colour list, the presets with the built-in one chosen, step 0.
  for (const auto& item : WebpageWizard::ColourItems()) cboChangeColor->addItem(QtText::ToQString(item.Item));
  cboChangeColor->setCurrentIndex(0);
  BuilderUI::RunGuarded(u"frmWebpageWizard", u"Form_Load", false, [this] {
    state_.LoadPresets();
    SelectScheme(std::u16string(ColorSchemes::kDefaultName));
    FillPresetList(std::u16string(ColorSchemes::kDefaultName));
  });
  step_ = 0;
  ShowCurrentStep();
  // Comes last because UpdateControls touches widgets of several steps and reads step_.
  SetControlsEnabled(true);
}

// The title is copied into targets_, so the view passed in need not outlive the call. Installing
// the filter makes the widget's events pass through eventFilter before the widget handles them.
void frmWebpageWizard::Clickable(QWidget* w, std::int32_t WebPageColorScheme::*field, std::u16string_view title) {
  targets_[w] = Target{field, std::u16string(title)};
  w->installEventFilter(this);
}

// Turns a left button release on a registered widget into the colour dialog for its field. The
// filter runs ahead of the widget, so clicks on a disabled one can still arrive here; enabled_ and
// picPage are therefore tested explicitly.
bool frmWebpageWizard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto it = targets_.find(watched);
    if (it != targets_.end() && mouse->button() == Qt::LeftButton && enabled_ && picPage->isEnabled()) {
      // A copy, so that the title stays valid while the dialog is open, whatever happens to
      // targets_.
      const Target target = it->second;
      EditColor(target.field, target.title);
      // Stops the release here. Otherwise it could travel on to the parents, which are targets
      // too: a click on lblHeaderTextColor would go on to picHeaderBackColor, picHeaderBorderColor
      // and picPage and open a dialog for each.
      return true;
    }
  }
  return WizardDialog::eventFilter(watched, event);
}

void frmWebpageWizard::SetControlsEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateControls();
}

void frmWebpageWizard::UpdateControls() {
  const bool e = enabled_;
  for (QRadioButton* b : {optSyntaxBNF, optSyntaxBNFIndent, optSyntaxItalics, optSyntaxItalicsIndent}) {
    b->setEnabled(e && chkSyntaxRules->isChecked());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{chkSyntaxRules, chkExportGrammar, chkExportLog, picPage, cboPreset,
                                                    cmdPresetSave, cmdPresetDelete, cmdNext, cmdCancel,
                                                    cboChangeColor, cmdChangeColor}) {
    w->setEnabled(e);
  }
  ApplyTableChoices(this, e);
  cmdLast->setEnabled(e && step_ > 0);
  chkExportParameters->setEnabled(true);
}

void frmWebpageWizard::SelectScheme(const std::u16string& name) {
  if (state_.SelectScheme(name)) RefreshPreview();
}

// Rebuilds the list from state_.Schemes and loads the preset of the given name. Loading replaces
// the working colours, so the name has to be that of the scheme to be shown afterwards. If it is
// not in the list, no entry is chosen and the colours stay.
void frmWebpageWizard::FillPresetList(const std::u16string& name) {
  const QSignalBlocker block(cboPreset);
  cboPreset->clear();
  std::vector<QString> names;
  for (const auto& scheme : state_.Schemes) names.push_back(QtText::ToQString(scheme.Name));
  // Ignores case, so Amber comes before blue; names that differ only in case keep their order from
  // Schemes.
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  for (const QString& n : names) cboPreset->addItem(n);
  // The match is exact: without MatchCaseSensitive, Blue could select an entry named blue.
  // findText gives -1 when nothing matches, and setCurrentIndex(-1) clears the choice.
  cboPreset->setCurrentIndex(cboPreset->findText(QtText::ToQString(name), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  // Choosing an entry loads it, also when the list chooses it.
  if (cboPreset->currentIndex() >= 0) SelectScheme(name);
}

// Copies the colours, the Modified mark and the comment from state_ into the widgets. Nothing here
// follows the state by itself, so a change to it has to be followed by a call of this method.
void frmWebpageWizard::RefreshPreview() {
  const WebPageColorScheme& w = state_.Working;
  Paint(picPage, w.BackgroundColor);
  Paint(picHeaderBorderColor, w.HeaderBorderColor);
  Paint(picHeaderBackColor, w.HeaderBackColor);
  PaintText(lblHeaderTextColor, w.HeaderTextColor, 0, false);
  PaintText(lblSectionTextColor, w.SectionTextColor, 0, false);
  for (QLabel* l : lblNonterminalColor) PaintText(l, w.NonterminalColor, w.BackgroundColor, true);
  PaintText(lblDefaultTextColor, w.DefaultTextColor, w.BackgroundColor, true);
  PaintText(lblTerminalColor, w.TerminalColor, w.BackgroundColor, true);
  Paint(picTableBorderColor, w.TableBorderColor);
  Paint(picTableTitleBackColor, w.TableTitleBackColor);
  PaintText(lblTableTitleTextColor, w.TableTitleTextColor, 0, false);
  // This label has no text, so only its fill is seen; the two column captions are its children and
  // stay transparent over it.
  PaintText(lblTableColumnBackColor, w.TableColumnTextColor, w.TableColumnBackColor, true);
  for (QLabel* l : lblTableColumnTextColor) PaintText(l, w.TableColumnTextColor, 0, false);
  Paint(picCells, w.TableBodyBackColor);
  for (QFrame* line : lineGrid) Paint(line, w.TableGridLineColor);
  lblModified->setText(state_.Modified ? QStringLiteral("Modified") : QString());
  txtComment->setPlainText(QtText::ToQString(state_.CommentText()));
}

void frmWebpageWizard::EditColor(std::int32_t WebPageColorScheme::*field, std::u16string_view title) {
  BuilderUI::RunGuarded(u"frmWebpageWizard", u"EditColor", false, [&] {
    if (state_.EditColor(field, title, this)) RefreshPreview();
  });
}

void frmWebpageWizard::ChangeColor() {
  const auto& items = WebpageWizard::ColourItems();
  const int index = cboChangeColor->currentIndex();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  EditColor(items[static_cast<std::size_t>(index)].Field, items[static_cast<std::size_t>(index)].Title);
}

// Goes by the name and not by the index, because the list is sorted and its positions can differ
// from those in Schemes.
void frmWebpageWizard::PresetChosen(int index) {
  if (index >= 0) SelectScheme(QtText::FromQString(cboPreset->itemText(index)));
}

void frmWebpageWizard::SavePreset() {
  BuilderUI::RunGuarded(u"frmWebpageWizard", u"SavePreset", false, [this] {
    const auto ask = [this](std::u16string_view prompt, std::u16string_view initial) -> std::optional<std::u16string> {
      bool ok = false;
      const QString text = QInputDialog::getText(this, windowTitle(), QtText::ToQString(prompt), QLineEdit::Normal,
                                                 QtText::ToQString(initial), &ok);
      // Cancel and an empty answer are kept apart: Cancel gives no value, while OK on an empty box
      // gives an empty string.
      if (!ok) return std::nullopt;
      return QtText::FromQString(text);
    };
    if (const auto saved = state_.SavePreset(QtText::FromQString(cboPreset->currentText()), ask)) {
      FillPresetList(*saved);
    }
    RefreshPreview();
  });
}

// After a deletion the built-in scheme is loaded in place of the working colours; when False comes
// back, the list and the colours stay as they are.
void frmWebpageWizard::DeletePreset() {
  BuilderUI::RunGuarded(u"frmWebpageWizard", u"DeletePreset", false, [this] {
    if (state_.DeletePreset(QtText::FromQString(cboPreset->currentText()))) {
      FillPresetList(std::u16string(ColorSchemes::kDefaultName));
    }
  });
}

WebpageExport::Options frmWebpageWizard::CurrentOptions() const {
  WebpageExport::Options o;
  o.SyntaxRules = chkSyntaxRules->isChecked();
  // One style is always checked, as the button group is exclusive and the constructor checks
  // optSyntaxBNF; the last case therefore stands for optSyntaxItalicsIndent without a test of its
  // own.
  o.Style = optSyntaxBNF->isChecked()         ? WebpageExport::SyntaxBNF
            : optSyntaxBNFIndent->isChecked() ? WebpageExport::SyntaxBNFIndent
            : optSyntaxItalics->isChecked()   ? WebpageExport::SyntaxItalics
                                              : WebpageExport::SyntaxItalicsIndent;
  o.Grammar = chkExportGrammar->isChecked();
  o.Parameters = chkExportParameters->isChecked();
  o.Terminals = chkExportTerminals->isChecked();
  o.Nonterminals = chkExportNonterminals->isChecked();
  o.DefinedSets = chkExportDefinedSets->isChecked();
  o.Rules = chkExportRules->isChecked();
  o.DFA = chkExportDFA->isChecked();
  o.LALR = chkExportLALR->isChecked();
  // Ticks are read whether or not a box is enabled, so this can be true while LALR is false; the
  // box is ticked from the start.
  o.ShowAllLRConfigs = chkShowAllLRConfigs->isChecked();
  o.OnlyConflictStates = chkOnlyConflictStates->isChecked();
  o.ShowLRPriorStates = chkShowLRPriorStates->isChecked();
  o.Log = chkExportLog->isChecked();
  o.LogDetails = chkLogDetails->isChecked();
  return o;
}

// A false from NextStep ends the click here. Saving the colours is optional: after No, or when an
// input box is cancelled, the export goes on with the working colours. The wizard closes only when
// a file was chosen; a cancelled file dialog leaves it open with its choices.
void frmWebpageWizard::Next() {
  if (!NextStep()) return;
  if (state_.Modified) {
    BuilderUI::MessageRequest question;
    question.Text = u"Do you want to save your color scheme?";
    question.Title = u"Color Scheme Modified";
    question.Icon = BuilderUI::MessageIconExclamation;
    question.Buttons = BuilderUI::MessageButtonsYesNo;
    if (BuilderUI::Dialogs().ShowMessage(question) == BuilderUI::MessageAnswerYes) SavePreset();
  }
  if (ChooseFileAndExport()) accept();
}

// The scope object lives until the return, so it covers both the file dialog and the export. True
// means that a file was chosen and ExportTables came back; it carries no result of the writing.
bool frmWebpageWizard::ChooseFileAndExport() {
  WizardDisabledScope disabled([this](bool on) { SetControlsEnabled(on); });
  const std::u16string file = BuilderFrontEnd::ChooseExportFile(
      BuilderFrontEnd::SafeGrammarName(), u"Select a name for the new webpage", u"Webpage|*.htm;*.html", u"htm", this);
  if (file.empty()) return false;
  ExportTables(file);
  return true;
}

void frmWebpageWizard::ExportTables(const std::u16string& fileName) {
  // The page is made from copies, so nothing the window does meanwhile can
  // change what is written.
  const WebpageExport::Options options = CurrentOptions();
  const WebPageColorScheme scheme = state_.CurrentScheme();
  const std::u16string grammarText = BuilderUI::Windows().GrammarText();
  BuilderUI::RunGuarded(u"frmExportWebpage", u"ExportTables", false, [&] {
    // Declared inside the guarded function, so the busy state has ended before RunGuarded gets
    // control back, also after an exception.
    BuilderUI::BusyScope busy;
    WebpageExport::ExportTables(fileName, options, scheme, grammarText,
                                [](const std::u16string& message) { BuilderUI::SetStatusMessage(message); });
  });
}

// The qualified name calls QDialog's own reject directly and passes over an override in a derived
// class. Presets saved or deleted earlier in the wizard are not restored.
void frmWebpageWizard::Cancel() { QDialog::reject(); }
