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
  // title and description give the texts of a step; count is the number of steps.
  using StepText = std::u16string (*)(std::int32_t step);
  WizardDialog(const QString& name, const QString& caption, std::int32_t count, StepText title,
               StepText description, QWidget* parent);

  std::int32_t Step() const { return step_; }

 protected:
  // Sizes the wizard and places the side picture, the title, the
  // description (descriptionHeight high) and the footer's buttons to fit.
  void PlaceParts(int width, int height, int descriptionHeight);
  // A frame for the next step; its controls are placed by the subclass.
  QFrame* AddStepFrame(const QString& name, bool border);
  // Shows the current step: its frame under the description, its texts.
  void ShowCurrentStep();
  // Back: one step back; Next on any step but the last: one step on. True
  // when Next was on the last step (the subclass finishes).
  void Last();
  bool NextStep();
  // Courier New 8.25, or the platform's fixed font.
  static QFont FixedFont();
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
  std::int32_t count_;
  StepText title_, description_;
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
