#pragma once
// The tip of the day: one tip at a time from the text files in tips/ beside
// the program, chosen at random when the window opens; Next Tip steps on.

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class frmTip : public QDialog {
  Q_OBJECT

 public:
  // tipFolder "" reads the tips folder beside the program.
  explicit frmTip(QWidget* mainWindow, const std::u16string& tipFolder = u"");

  void DisplayCurrentTip();
  void NextTip();
  std::int32_t CurrentTip() const { return current_; }
  const std::vector<std::u16string>& Tips() const { return tips_; }

  QWidget* Picture1 = nullptr;
  QLabel* Image1 = nullptr;
  QTextEdit* txtTip = nullptr;
  QCheckBox* chkLoadTipsAtStartup = nullptr;
  QPushButton* cmdNextTip = nullptr;
  QPushButton* cmdOK = nullptr;

 private:
  void LoadTips(const std::u16string& folder);
  void chkLoadTipsAtStartupClick();

  std::vector<std::u16string> tips_;
  std::int32_t current_ = 1;
};
