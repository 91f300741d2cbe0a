#pragma once
// The Find, Replace and Go to Line dialogs. Each is bound to an editor by its
// DisplayData before it is shown modally; the search itself is core code
// (ui/TextSearch.h). A new dialog searches from the top of the text.

#include <QDialog>

#include "ui/TextSearch.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class RichText;

class frmFind : public QDialog {
  Q_OBJECT

 public:
  explicit frmFind(QWidget* parent = nullptr);
  void DisplayData(RichText* richText);

  QComboBox* txtFind;
  QCheckBox* chkWholeWord;
  QCheckBox* chkMatchCase;
  QPushButton* cmdFind;
  QPushButton* cmdDone;
  QStatusBar* sbFindMessage;

 private:
  void cmdFind_Click();

  RichText* TargetRichText = nullptr;
  BuilderUI::FindSearch search_;
};

class frmReplace : public QDialog {
  Q_OBJECT

 public:
  explicit frmReplace(QWidget* parent = nullptr);
  void DisplayData(RichText* richText);

  QComboBox* txtFind;
  QComboBox* txtReplace;
  QCheckBox* chkWholeWord;
  QCheckBox* chkMatchCase;
  QPushButton* cmdReplace;
  QPushButton* cmdReplaceAll;
  QPushButton* cmdDone;
  QStatusBar* sbReplaceMessage;

 private:
  void cmdReplace_Click();
  void cmdReplaceAll_Click();
  void ClearStatus();
  void UpdateCaption();

  RichText* TargetRichText = nullptr;
  BuilderUI::ReplaceSearch search_;
};

class frmGotoLine : public QDialog {
  Q_OBJECT

 public:
  explicit frmGotoLine(QWidget* parent = nullptr);
  void DisplayData(RichText* richText);

  QLineEdit* txtLineNumber;
  QPushButton* cmdGoTo;
  QPushButton* cmdCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void cmdGoTo_Click();

  RichText* TargetRichText = nullptr;
};
