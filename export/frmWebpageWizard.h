#pragma once
// frmWebpageWizard: the five steps of the web page export (introduction,
// colours on a clickable preview, syntax style, tables, ready). Its state and
// the preset operations are WebpageWizard::State; the page is written by
// WebpageExport::ExportTables on a copy of the options and the colours.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <map>
#include <string>
#include <vector>

#include "export/WebpageExport.h"
#include "export/WebpageWizard.h"
#include "yacc/qt/WizardDialog.h"

class frmWebpageWizard : public WizardDialog {
  Q_OBJECT

 public:
  explicit frmWebpageWizard(QWidget* parent = nullptr);

  WebpageWizard::State& Wizard() { return state_; }
  bool ControlsEnabled() const { return enabled_; }
  void SetControlsEnabled(bool enabled);
  void UpdateControls();
  void SelectScheme(const std::u16string& name);
  void FillPresetList(const std::u16string& name);
  void RefreshPreview();
  // The options the controls show.
  WebpageExport::Options CurrentOptions() const;
  // Asks for the file and writes the page; True when a name was chosen.
  bool ChooseFileAndExport();
  void ExportTables(const std::u16string& fileName);

  // Step 1.
  QComboBox* cboPreset;
  QPushButton* cmdPresetSave;
  QPushButton* cmdPresetDelete;
  QLabel* lblModified;
  QGroupBox* fraCurrentScheme;
  QTextEdit* txtComment;
  QComboBox* cboChangeColor;
  QPushButton* cmdChangeColor;
  QFrame* picPage;
  QFrame* picHeaderBorderColor;
  QFrame* picHeaderBackColor;
  QLabel* lblHeaderTextColor;
  QLabel* lblSectionTextColor;
  std::vector<QLabel*> lblNonterminalColor;
  QLabel* lblDefaultTextColor;
  QLabel* lblTerminalColor;
  QFrame* picTableBorderColor;
  QFrame* picTableTitleBackColor;
  QLabel* lblTableTitleTextColor;
  QLabel* lblTableColumnBackColor;
  std::vector<QLabel*> lblTableColumnTextColor;
  QFrame* picCells;
  std::vector<QFrame*> lineGrid;
  // Step 2.
  QCheckBox* chkSyntaxRules;
  QRadioButton* optSyntaxBNF;
  QRadioButton* optSyntaxBNFIndent;
  QRadioButton* optSyntaxItalics;
  QRadioButton* optSyntaxItalicsIndent;
  QCheckBox* chkExportGrammar;
  // Step 3.
  QCheckBox* chkExportParameters;
  QCheckBox* chkExportTerminals;
  QCheckBox* chkExportNonterminals;
  QCheckBox* chkExportDefinedSets;
  QCheckBox* chkExportRules;
  QCheckBox* chkExportDFA;
  QCheckBox* chkExportLALR;
  QCheckBox* chkShowAllLRConfigs;
  QCheckBox* chkOnlyConflictStates;
  QCheckBox* chkShowLRPriorStates;
  QCheckBox* chkExportLog;
  QCheckBox* chkLogDetails;

 protected:
  void RefreshControls() override { UpdateControls(); }
  void Cancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Next();
  void PresetChosen(int index);
  void SavePreset();
  void DeletePreset();
  void ChangeColor();
  void EditColor(std::int32_t WebPageColorScheme::*field, std::u16string_view title);
  void Clickable(QWidget* w, std::int32_t WebPageColorScheme::*field, std::u16string_view title);

  struct Target {
    std::int32_t WebPageColorScheme::*field;
    std::u16string title;
  };
  std::map<QObject*, Target> targets_;
  WebpageWizard::State state_;
};
