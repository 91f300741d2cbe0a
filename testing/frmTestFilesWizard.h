#pragma once
// frmTestFilesWizard ("Test Multiple Files Wizard"): tests the current
// tables on every chosen file of a folder in five steps (introduction,
// folder and pattern, the files to test, the test itself, the results with
// their log). The listing, the tests and the log are TestGrammar's
// (testing/TestFiles.h); the wizard holds the step, the enabled and stop
// flags and the results.
//
// Closing is refused while the controls are disabled (files being listed or
// tested, the folder dialog open, the log being saved). A double-click on a
// result opens its file in the test window.

#include <QDialog>

#include <cstdint>

#include "testing/TestFiles.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class frmTestFilesWizard : public QDialog {
  Q_OBJECT

 public:
  explicit frmTestFilesWizard(QWidget* parent = nullptr);

  // Shows the wizard modally over owner, unless an interactive test run is
  // in progress (a message says so then).
  static void ShowModal(QWidget* owner);

  void LoadTestFileLog();
  void EnableControls(bool enabled);
  void RefreshButtons();
  void ShowStep();
  void ListFiles();
  void TestFiles();
  void SaveLog();

  std::int32_t Step() const { return step_; }
  const TestParseFileList& Results() const { return results_; }

  QWidget* picSideGraphic;
  QLabel* lblTitle;
  QLabel* lblDescription;
  QWidget* fraStepIntroduction;
  QWidget* fraStepFolder;
  QWidget* fraStepConfirm;
  QWidget* fraStepWorking;
  QWidget* fraStepResults;
  QComboBox* txtFolder;
  QPushButton* cmdBrowse;
  QComboBox* txtPattern;
  QListWidget* lstFiles;
  QLabel* lblParsingFileName;
  QLabel* lblParsingLine;
  QPushButton* cmdStopTest;
  QTreeWidget* lvLog;
  QPushButton* cmdSaveLog;
  QWidget* picFooter;
  QPushButton* cmdLast;
  QPushButton* cmdNext;
  QPushButton* cmdExit;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void cmdLast_Click();
  void cmdNext_Click();
  void cmdBrowse_Click();
  void cmdSaveLog_Click();
  void lvLog_DblClick(QTreeWidgetItem* item);

  std::int32_t step_ = 0;
  bool enabled_ = true;
  bool stop_ = false;
  bool done_ = false;  // the Cancel / Done button closes
  TestParseFileList results_;
};
