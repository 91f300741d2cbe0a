#pragma once
// frmSkeletonProgram ("Create a Skeleton Program"): the modal dialog that
// lists the program templates of a folder by their names, shows the header
// of the one selected and creates a skeleton program from it. The work is
// SkeletonProgram's (templates/SkeletonProgram.h); the window holds the
// headers of the last folder scanned and the position selected.
//
// Constructing the window is its load: it scans the templates folder it is
// given (the program's own by default). Templates are selected by their
// position in the list, so two templates of one name stay apart.

#include <QDialog>

#include <string>
#include <vector>

#include "templates/SkeletonProgram.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

class frmSkeletonProgram : public QDialog {
  Q_OBJECT

 public:
  explicit frmSkeletonProgram(QWidget* parent = nullptr,
                              const std::u16string& templatesFolder = SkeletonProgram::TemplatesFolder());

  // Shows the dialog modally over owner, as the command layer does, and
  // unloads it when it closes.
  static void ShowModal(QWidget* owner);

  void DisplayData();
  void RefreshControls();

  // The headers listed, in list order, and the position shown (-1 none).
  const std::vector<TemplateHeader>& Headers() const { return headers_; }
  int SelectedIndex() const { return selected_; }

  QWidget* Picture1;
  QLabel* Label3;
  QComboBox* cboLanguage;
  QPushButton* cmdBrowse;
  QLabel* Label2;
  QLineEdit* txtLanguage;
  QLabel* Label1;
  QLineEdit* txtEngineName;
  QLabel* Label5;
  QLineEdit* txtAuthor;
  QLabel* Label7;
  QLineEdit* txtFileExtension;
  QLabel* Label8;
  QTextEdit* txtNotes;
  QWidget* picFooter;
  QPushButton* cmdCreate;
  QPushButton* cmdDone;

 private:
  // Clears the enabled flag for its lifetime, so a failure cannot leave the
  // dialog dead.
  class DisabledScope {
   public:
    explicit DisabledScope(frmSkeletonProgram& window) : window_(window) { window_.SetEnabled(false); }
    ~DisabledScope() { window_.SetEnabled(true); }
    DisabledScope(const DisabledScope&) = delete;
    DisabledScope& operator=(const DisabledScope&) = delete;

   private:
    frmSkeletonProgram& window_;
  };

  void LoadTemplateHeaders(const std::u16string& folder);
  void FillTemplateList();
  void ShowTemplate(int index);
  void SetEnabled(bool enabled);

  void cboLanguage_Click(int index);
  void cmdBrowse_Click();
  void cmdCreate_Click();
  void cmdDone_Click();

  std::vector<TemplateHeader> headers_;
  int selected_ = -1;
  bool enabled_ = false;
};
