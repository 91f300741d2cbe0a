#pragma once
// The frame both wizards share: a picture down the left side, the step's
// title and description, one frame of controls per step below them, and a
// footer with Back, Next and Cancel. The wizard subclass fills its frames and
// reacts to the buttons; ShowStep places the current frame under the
// description and shows the step's texts.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace BuilderUI {
class DividerBox;
}

class WizardDialog : public QDialog {
  Q_OBJECT

 public:
  WizardDialog(const QString& name, const QString& caption, QWidget* parent);

  std::int32_t Step() const { return step_; }

 protected:
  // A frame for the next step; its controls are placed by the subclass.
  QFrame* AddStepFrame(const QString& name, bool border);
  void ShowStep(std::int32_t step, const std::u16string& title, const std::u16string& description);
  virtual void RefreshControls() = 0;
  // Closing by the window's close box or Escape counts as Cancel.
  void reject() override;
  virtual void Cancel() = 0;

  QLabel* picSideGraphic = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblDescription = nullptr;
  QWidget* picFooter = nullptr;
  QPushButton* cmdLast = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;
  std::vector<QFrame*> frames_;
  std::int32_t step_ = 0;
  bool enabled_ = true;
};

// Holds a wizard's controls disabled, with the wait cursor, for one scope.
class WizardDisabledScope {
 public:
  explicit WizardDisabledScope(std::function<void(bool)> setEnabled) : setEnabled_(std::move(setEnabled)) {
    setEnabled_(false);
  }
  ~WizardDisabledScope() { setEnabled_(true); }
  WizardDisabledScope(const WizardDisabledScope&) = delete;
  WizardDisabledScope& operator=(const WizardDisabledScope&) = delete;

 private:
  std::function<void(bool)> setEnabled_;
};
