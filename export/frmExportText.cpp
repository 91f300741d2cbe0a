/*
 * Builds the dialog of the formatted text export and runs the export from it. The constructor
 * makes the widgets, lays them out, fills the two combo boxes and connects the signals; from then
 * on the widgets themselves hold the user's choices. A click on Export goes through
 * cmdExportClicked, which guards cmdExport_Click: that one checks the two layout texts, asks for a
 * file and calls WriteTextFile, which reads the widgets into a TextExport::Options. The controls
 * are off during this, and cmdExportClicked switches them on again on the way out.
 */
#include "export/frmExportText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/qt/TableChoiceBoxes.h"
#include "export/ExportCommands.h"
#include "export/TextExport.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/Product.h"
#include "shell/qt/QtText.h"

namespace {

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, bool ticked) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setChecked(ticked);
  return box;
}

void Warn(const std::u16string& text) {
  BuilderUI::MessageRequest request;
  request.Text = text;
  request.Icon = BuilderUI::MessageIconExclamation;
  BuilderUI::Dialogs().ShowMessage(request);
}

}  // namespace

frmExportText::frmExportText(QWidget* parent) : QDialog(parent) {
  setObjectName("frmExportText");
  setWindowTitle("Export to Formatted Text");

  chkExportLog = NewCheck(this, "chkExportLog", "Log", true);
  chkLogDetails = NewCheck(this, "chkLogDetails", "Show Details", true);
  chkExportGrammar = NewCheck(this, "chkExportGrammar", "Grammar", false);
  chkExportTerminals = NewCheck(this, "chkExportTerminals", "Terminals", true);
  chkExportNonterminals = NewCheck(this, "chkExportNonterminals", "Nonterminals", true);
  chkExportDefinedSets = NewCheck(this, "chkExportDefinedSets", "User Defined Sets", false);
  chkExportRules = NewCheck(this, "chkExportRules", "Rules", true);
  chkExportDFA = NewCheck(this, "chkExportDFA", "DFA States", true);
  chkExportLALR = NewCheck(this, "chkExportLALR", "LALR States", true);
  chkShowAllLRConfigs = NewCheck(this, "chkShowAllLRConfigs", "Show All Configurations", true);
  chkShowLRLookahead = NewCheck(this, "chkShowLRLookahead", "Show Lookahead Sets", true);
  chkOnlyConflictStates = NewCheck(this, "chkOnlyConflictStates", "Only Conflict States", false);
  chkShowLRPriorStates = NewCheck(this, "chkShowLRPriorStates", "Show the Prior State List", true);

  fraOptions = new QGroupBox("Options", this);
  fraOptions->setObjectName("fraOptions");
  lblPadding = new QLabel("Column padding (in characters)", fraOptions);
  lblPadding->setObjectName("lblPadding");
  cboPadding = new QComboBox(fraOptions);
  cboPadding->setObjectName("cboPadding");
  // Both combo boxes take typed text, so their values are read with currentText and have to pass
  // ReadLayoutOptions; an item index would miss a typed value.
  cboPadding->setEditable(true);
  lblMarker = new QLabel("Cursor Indicator for LR Configurations", fraOptions);
  lblMarker->setObjectName("lblMarker");
  cboMarker = new QComboBox(fraOptions);
  cboMarker->setObjectName("cboMarker");
  cboMarker->setEditable(true);
  QFont markerFont("Courier New", 9);
  markerFont.setStyleHint(QFont::TypeWriter);
  cboMarker->setFont(markerFont);
  for (QLabel* label : {lblPadding, lblMarker}) label->setTextFormat(Qt::PlainText);

  cmdExport = new QPushButton("Export", this);
  cmdExport->setObjectName("cmdExport");
  cmdExport->setDefault(true);
  cmdCancel = new QPushButton("Done", this);
  cmdCancel->setObjectName("cmdCancel");

  // Sections on the left, each dependent option indented under its box.
  auto* sections = new QGroupBox("Sections", this);
  sections->setObjectName("fraSections");
  auto* grid = new QGridLayout(sections);
  int row = 0;
  // An indent of 0 spans columns 0 to 2, an indent of 1 starts in column 1 and spans two, so both
  // end at the same right edge. The row counter moves with each call, so the order of the calls
  // below is the order on screen.
  auto put = [&](QCheckBox* box, int indent) { grid->addWidget(box, row++, indent, 1, 3 - indent); };
  put(chkExportLog, 0);
  put(chkLogDetails, 1);
  put(chkExportGrammar, 0);
  put(chkExportTerminals, 0);
  put(chkExportNonterminals, 0);
  put(chkExportDefinedSets, 0);
  put(chkExportRules, 0);
  put(chkExportDFA, 0);
  put(chkExportLALR, 0);
  put(chkShowAllLRConfigs, 1);
  put(chkShowLRLookahead, 1);
  put(chkOnlyConflictStates, 1);
  put(chkShowLRPriorStates, 1);
  // No box sits in column 0 alone, so without a minimum width the column could shrink to nothing
  // and the dependent options would lose their indentation.
  grid->setColumnMinimumWidth(0, 20);

  auto* options = new QVBoxLayout(fraOptions);
  options->addWidget(lblPadding);
  options->addWidget(cboPadding);
  options->addSpacing(8);
  options->addWidget(lblMarker);
  options->addWidget(cboMarker);
  options->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdCancel);

  auto* right = new QVBoxLayout;
  right->addWidget(fraOptions);
  right->addStretch();
  right->addLayout(buttons);

  auto* top = new QHBoxLayout(this);
  top->addWidget(sections);
  top->addLayout(right);

  // Loading: the two boxes' items, the first of each chosen.
  cboMarker->clear();
  for (auto marker : TextExport::kMarkers) cboMarker->addItem(QtText::ToQString(marker));
  cboPadding->clear();
  for (auto padding : TextExport::kPaddings) cboPadding->addItem(QtText::ToQString(padding));
  cboMarker->setCurrentIndex(0);
  cboPadding->setCurrentIndex(0);

  // clicked comes from a click and not from setChecked, so code that ticks one of these two boxes
  // itself must call UpdateControls afterwards.
  connect(chkExportLALR, &QCheckBox::clicked, this, [this] { SetControlsEnabled(true); });
  connect(chkExportLog, &QCheckBox::clicked, this, [this] { SetControlsEnabled(true); });
  connect(cmdExport, &QPushButton::clicked, this, &frmExportText::cmdExportClicked);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetControlsEnabled(true);
}

void frmExportText::SetControlsEnabled(bool enabled) {
  controlsEnabled_ = enabled;
  UpdateControls();
}

void frmExportText::UpdateControls() {
  const bool e = controlsEnabled_;
  // These follow the flag alone; the boxes with further conditions are left to ApplyTableChoices.
  // The list type is spelled out because the pointers differ in type, so it could not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{chkExportGrammar, chkExportLog, cboMarker, cboPadding, cmdExport,
                                                    cmdCancel}) {
    w->setEnabled(e);
  }
  ApplyTableChoices(this, e);
}

// cmdExport_Click returns early with the controls off when a layout text is refused or no file is
// chosen, so switching them on again is done here, in one place for these outcomes.
void frmExportText::cmdExportClicked() {
  BuilderUI::RunGuarded(u"frmExportText", u"cmdExport_Click", false, [this] { cmdExport_Click(); });
  // A failure half-way must not leave the dialog dead.
  setEnabled(true);
  SetControlsEnabled(true);
}

void frmExportText::cmdExport_Click() {
  SetControlsEnabled(false);
  TextExport::Options options;
  // The options filled here serve the check only; WriteTextFile reads the same boxes again into
  // its own set. An empty result means that both texts were accepted.
  const std::u16string problem = TextExport::ReadLayoutOptions(QtText::FromQString(cboMarker->currentText()),
                                                               QtText::FromQString(cboPadding->currentText()), options);
  if (!problem.empty()) {
    Warn(problem);
    return;
  }
  const std::u16string file =
      BuilderFrontEnd::ChooseExportFile(BuilderFrontEnd::SafeGrammarName() + u" Tables",
                                        u"Select a name for the text file", u"Text File|*.txt;*.text", u"txt", this);
  if (file.empty()) return;
  // Disables the dialog with all its children, so that no choice can be changed by hand while the
  // file is written. If WriteTextFile throws, accept is skipped and the dialog stays open for
  // another try.
  setEnabled(false);
  WriteTextFile(file);
  setEnabled(true);
  accept();
}

void frmExportText::WriteTextFile(const std::u16string& fileName) {
  TextExport::Options o;
  // isChecked tells the tick and not whether the box is enabled, so a dependent option that is
  // ticked but greyed out is still handed over as ticked.
  o.Log = chkExportLog->isChecked();
  o.LogDetails = chkLogDetails->isChecked();
  o.Grammar = chkExportGrammar->isChecked();
  o.Terminals = chkExportTerminals->isChecked();
  o.Nonterminals = chkExportNonterminals->isChecked();
  o.DefinedSets = chkExportDefinedSets->isChecked();
  o.Rules = chkExportRules->isChecked();
  o.DFA = chkExportDFA->isChecked();
  o.LALR = chkExportLALR->isChecked();
  o.AllConfigurations = chkShowAllLRConfigs->isChecked();
  o.LookaheadSets = chkShowLRLookahead->isChecked();
  o.OnlyConflictStates = chkOnlyConflictStates->isChecked();
  o.PriorStates = chkShowLRPriorStates->isChecked();
  // The boxes were checked before the file was asked for.
  TextExport::ReadLayoutOptions(QtText::FromQString(cboMarker->currentText()),
                                QtText::FromQString(cboPadding->currentText()), o);
  // Lives to the end of the function, so the busy state also ends when the export throws.
  BuilderUI::BusyScope busy;
  TextExport::WriteTextFile(fileName, o, BuilderUI::Windows().GrammarText(), Builder::ProductName(),
                            Builder::VersionText(),
                            [](const std::u16string& message) { BuilderUI::SetStatusMessage(message); });
}
