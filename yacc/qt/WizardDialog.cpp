/*
 * Lays out the common wizard window and keeps track of the current step. A subclass constructor
 * adds its frames in step order, creates its controls and then calls ShowCurrentStep, which the
 * base constructor can't do because RefreshControls is still pure virtual there. Last and NextStep
 * change step_ and show the result; Back is connected here, while Next and Cancel are left for the
 * subclass to connect. Window closing passes through reject, which enabled_ can block.
 */
#include "yacc/qt/WizardDialog.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 380;
constexpr int kSideWidth = 150;
constexpr int kFooterHeight = 48;
constexpr int kMargin = 14;

// The side picture: a deep blue band with a few grammar-tree branches.
QPixmap SidePicture(int width, int height) {
  // A new pixmap has undefined contents, so the gradient has to cover all of it before anything
  // else is drawn.
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(24, 52, 112));
  sky.setColorAt(1, QColor(70, 120, 190));
  p.fillRect(pixmap.rect(), sky);
  p.setPen(QPen(QColor(255, 255, 255, 170), 2));
  const QPointF root(width / 2.0, 60);
  const QPointF kids[] = {{width * 0.25, 130}, {width * 0.75, 130}};
  const QPointF leaves[] = {{width * 0.12, 200}, {width * 0.38, 200}, {width * 0.62, 200}, {width * 0.88, 200}};
  for (const QPointF& k : kids) p.drawLine(root, k);
  // Integer division pairs the leaves with their parents: leaves 0 and 1 hang from kid 0, leaves 2
  // and 3 from kid 1. The nodes are painted after the lines to cover their ends.
  for (int i = 0; i < 4; ++i) p.drawLine(kids[i / 2], leaves[i]);
  p.setBrush(QColor(255, 214, 102));
  p.setPen(Qt::NoPen);
  p.drawEllipse(root, 9, 9);
  p.setBrush(QColor(255, 255, 255));
  for (const QPointF& k : kids) p.drawEllipse(k, 7, 7);
  for (const QPointF& l : leaves) p.drawRect(QRectF(l.x() - 6, l.y() - 6, 12, 12));
  return pixmap;
}

}  // namespace

WizardDialog::WizardDialog(const QString& name, const QString& caption, std::int32_t count, StepText title,
                           StepText description, QWidget* parent)
    : QDialog(parent), count_(count), title_(title), description_(description) {
  setObjectName(name);
  setWindowTitle(caption);
  // CustomizeWindowHint turns off the default title bar hints, leaving just the title requested
  // here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  picSideGraphic = new QLabel(this);
  picSideGraphic->setObjectName("picSideGraphic");
  picSideGraphic->setPixmap(SidePicture(kSideWidth, kHeight - kFooterHeight));

  lblTitle = new QLabel(this);
  lblTitle->setObjectName("lblTitle");
  // Plain text keeps a label from reading angle brackets in a step's text as markup.
  lblTitle->setTextFormat(Qt::PlainText);
  QFont titleFont(QStringLiteral("Arial"), 12, QFont::Bold);
  titleFont.setStyleHint(QFont::SansSerif);
  lblTitle->setFont(titleFont);

  lblDescription = new QLabel(this);
  lblDescription->setObjectName("lblDescription");
  lblDescription->setTextFormat(Qt::PlainText);
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));

  auto* footer = new BuilderUI::DividerBox(this);
  picFooter = footer;
  picFooter->setObjectName("picFooter");
  const auto button = [&](const char* objectName, const QString& text) {
    auto* b = new QPushButton(text, picFooter);
    b->setObjectName(objectName);
    b->resize(84, 26);
    // Keeps Enter in an input field from pressing a footer button.
    b->setAutoDefault(false);
    return b;
  };
  cmdLast = button("cmdLast", tr("< Back"));
  cmdNext = button("cmdNext", tr("Next >"));
  cmdCancel = button("cmdCancel", tr("Cancel"));
  connect(cmdLast, &QPushButton::clicked, this, &WizardDialog::Last);
  PlaceParts(kWidth, kHeight, 104);
}

void WizardDialog::PlaceParts(int width, int height, int descriptionHeight) {
  setFixedSize(width, height);
  picSideGraphic->setGeometry(0, 0, kSideWidth, height - kFooterHeight);
  const int left = kSideWidth + kMargin;
  // With the default width of 540, left is 164 and the text is 362 wide.
  const int textWidth = width - left - kMargin;
  lblTitle->setGeometry(left, kMargin, textWidth, 26);
  lblDescription->setGeometry(left, kMargin + 32, textWidth, descriptionHeight);
  picFooter->setGeometry(0, height - kFooterHeight, width, kFooterHeight);
  // Each button takes a slot of 92, its width of 84 plus a gap of 8. At width 540 they start at
  // 256, 348 and 440.
  cmdLast->move(width - 3 * 92 - 8, 12);
  cmdNext->move(width - 2 * 92 - 8, 12);
  cmdCancel->move(width - 92 - 8, 12);
}

QFrame* WizardDialog::AddStepFrame(const QString& name, bool border) {
  auto* frame = new QFrame(this);
  frame->setObjectName(name);
  frame->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  // Hidden explicitly, otherwise every frame would appear together with the dialog. The dialog
  // owns the frames; frames_ only refers to them by step.
  frame->hide();
  frames_.push_back(frame);
  return frame;
}

QFont WizardDialog::FixedFont() { return BuilderUI::SmallFont(QStringLiteral("Courier New")); }

void WizardDialog::Last() {
  if (step_ <= 0) return;
  --step_;
  ShowCurrentStep();
}

bool WizardDialog::NextStep() {
  // With five steps, a call at step 3 moves to 4 and returns false; a call at step 4 stays there
  // and returns true.
  if (step_ >= count_ - 1) return true;
  ++step_;
  ShowCurrentStep();
  return false;
}

void WizardDialog::ShowCurrentStep() {
  const std::int32_t step = step_;
  for (QFrame* f : frames_) f->hide();
  lblTitle->setText(QtText::ToQString(title_(step)));
  lblDescription->setText(QtText::CoreToEditor(description_(step)));
  // A step without a frame still shows its title and description.
  if (step >= 0 && step < static_cast<std::int32_t>(frames_.size())) {
    QFrame* frame = frames_[static_cast<std::size_t>(step)];
    const QRect d = lblDescription->geometry();
    // QRect::bottom is the last row inside the label. By default the description spans 46 to 149,
    // so the frame starts at 150 and is 332 - 149 - 1 - 8 = 174 high, 8 above the footer.
    frame->setGeometry(d.left(), d.bottom() + 1, d.width(), picFooter->y() - d.bottom() - 1 - 8);
    frame->show();
  }
  // The caption follows the number of frames, whereas NextStep follows count_, so a subclass must
  // add exactly count_ frames for Finish to appear on the finishing step.
  cmdNext->setText(step == static_cast<std::int32_t>(frames_.size()) - 1 ? tr("Finish") : tr("Next >"));
  RefreshControls();
}

void WizardDialog::reject() {
  // While the controls are disabled the request is ignored, so the dialog stays open during
  // running work. An override of Cancel has to close through QDialog::reject to avoid endless
  // recursion.
  if (enabled_) Cancel();
}
