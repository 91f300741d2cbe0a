#pragma once
// frmExportText: "Export to Formatted Text". Chooses the sections and the two
// layout options of the formatted text export, asks for the file and runs the
// export (TextExport::WriteTextFile). Shown modally over the main window; it
// starts from the initial settings at every opening and closes after a file
// was written or on Done.

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmExportText : public QDialog {
  Q_OBJECT

 public:
  explicit frmExportText(QWidget* parent = nullptr);

  bool ControlsEnabled() const { return controlsEnabled_; }
  void SetControlsEnabled(bool enabled);
  // The enabling rules, from ControlsEnabled, the tables that exist and the
  // two check boxes that others depend on.
  void UpdateControls();
  // Writes the file with the dialog's choices; the status line tells how it went.
  void WriteTextFile(const std::u16string& fileName);

  QCheckBox* chkExportLog;
  QCheckBox* chkLogDetails;
  QCheckBox* chkExportGrammar;
  QCheckBox* chkExportTerminals;
  QCheckBox* chkExportNonterminals;
  QCheckBox* chkExportDefinedSets;
  QCheckBox* chkExportRules;
  QCheckBox* chkExportDFA;
  QCheckBox* chkExportLALR;
  QCheckBox* chkShowAllLRConfigs;
  QCheckBox* chkShowLRLookahead;
  QCheckBox* chkOnlyConflictStates;
  QCheckBox* chkShowLRPriorStates;
  QGroupBox* fraOptions;
  QLabel* lblPadding;
  QComboBox* cboPadding;
  QLabel* lblMarker;
  QComboBox* cboMarker;
  QPushButton* cmdExport;
  QPushButton* cmdCancel;

 private:
  void cmdExport_Click();
  void cmdExportClicked();

  bool controlsEnabled_ = true;
};
