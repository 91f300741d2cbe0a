/*
 * Builds the skeleton program dialog in code and connects its controls to the functions of
 * SkeletonProgram. A scan fills headers_, FillTemplateList copies the names into the combo box at
 * the same positions, and ShowTemplate turns a position into selected_ and the boxes below it.
 * Create then uses selected_ as the index into headers_, so list and vector must be refilled
 * together. Slots run under BuilderUI::RunGuarded, except Done, and those that open dialogs hold a
 * DisabledScope meanwhile.
 */
#include "templates/frmSkeletonProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <exception>

#include "engine/Text.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/qt/QtText.h"
#include "ui/qt/WindowRoutines.h"

namespace {

// Positions and sizes are given in twips, 1440 to the inch, which makes 15 to a pixel at 96 dots
// per inch. The dialog's 7470 by 5055 becomes 498 by 337 pixels.
constexpr int kTwipsPerPixel = 15;

struct TwipsBox {
  int left, top, width, height;
};

void Place(QWidget* control, const TwipsBox& box) {
  BuilderUI::MoveControl(control, box.left, box.top, box.width, box.height);
}
// Passed with a procedure name to RunGuarded and HandleError to tell where an error arose.
constexpr char16_t kModule[] = u"frmSkeletonProgram";

// The strip down the left side: a skeleton of code lines growing out of a
// pair of braces, on a deep blue ground.
class SkeletonPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The ground fills the widget at its current height, while braces and bars sit at fixed pixels.
  // The 14 bars start at 78 and step by 15, so the last one covers 273 to 279. The widest reach is
  // 16 + 20 + 46 = 82 pixels.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, QColor(18, 40, 92));
    ground.setColorAt(1, QColor(36, 104, 140));
    p.fillRect(rect(), ground);
    QFont braces(QStringLiteral("Courier New"));
    braces.setStyleHint(QFont::TypeWriter);
    braces.setPixelSize(34);
    braces.setBold(true);
    p.setFont(braces);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRect(0, 14, width(), 44), Qt::AlignCenter, QStringLiteral("{ }"));
    // Code lines of varying indent and length.
    const int lines[][2] = {{0, 56}, {10, 40}, {20, 34}, {20, 46}, {10, 22}, {0, 30}, {10, 50}, {20, 28},
                            {20, 40}, {10, 18}, {0, 44}, {10, 36}, {20, 26}, {10, 20}};
    int y = 78;
    for (const auto& line : lines) {
      QPainterPath bar;
      bar.addRoundedRect(QRectF(16 + line[0], y, line[1], 6), 3, 3);
      // Bars without indent are drawn more opaque than indented ones, which sets the outer code
      // lines apart.
      p.fillPath(bar, QColor(255, 255, 255, line[0] == 0 ? 150 : 95));
      y += 15;
    }
  }
};

// The parent given to the constructor owns the control and deletes it, so the pointers kept in the
// window need no delete. The same holds for the other two makers.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const TwipsBox& place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  Place(label, place);
  return label;
}

// The "---" stays visible if the first scan finds no valid template, because FillTemplateList then
// does not call ShowTemplate.
QLineEdit* MakeLockedBox(QWidget* parent, const char* name, const TwipsBox& place) {
  auto* box = new QLineEdit(QStringLiteral("---"), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFrame(false);
  Place(box, place);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const TwipsBox& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one of
  // them.
  button->setAutoDefault(false);
  Place(button, place);
  return button;
}

}  // namespace

frmSkeletonProgram::frmSkeletonProgram(QWidget* parent, const std::u16string& templatesFolder) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSkeletonProgram"));
  setWindowTitle(QStringLiteral("Create a Skeleton Program"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(7470 / kTwipsPerPixel, 5055 / kTwipsPerPixel);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));

  Picture1 = new SkeletonPicture(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // Taller than the dialog, so the strip runs to the bottom edge and beyond. The footer is created
  // later and therefore lies on top of its lower end.
  Place(Picture1, TwipsBox{0, 0, 1500, 6000});
  Label3 = MakeLabel(this, "Label3", QStringLiteral("Program Template:"), TwipsBox{1800, 120, 2595, 255});
  cboLanguage = new QComboBox(this);
  cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
  cboLanguage->setEditable(false);
  Place(cboLanguage, TwipsBox{1800, 420, 5535, 330});
  cmdBrowse = MakeButton(this, "cmdBrowse", QStringLiteral("Browse"), TwipsBox{6240, 780, 1095, 375});

  Label2 = MakeLabel(this, "Label2", QStringLiteral("Language:"), TwipsBox{1800, 1260, 1215, 255});
  txtLanguage = MakeLockedBox(this, "txtLanguage", TwipsBox{3120, 1260, 4155, 255});
  Label1 = MakeLabel(this, "Label1", QStringLiteral("Engine Name:"), TwipsBox{1800, 1620, 1215, 255});
  txtEngineName = MakeLockedBox(this, "txtEngineName", TwipsBox{3120, 1620, 4155, 255});
  Label5 = MakeLabel(this, "Label5", QStringLiteral("Author:"), TwipsBox{1800, 1980, 1215, 255});
  txtAuthor = MakeLockedBox(this, "txtAuthor", TwipsBox{3120, 1980, 4155, 255});
  Label7 = MakeLabel(this, "Label7", QStringLiteral("File Extension:"), TwipsBox{1800, 2340, 1215, 255});
  txtFileExtension = MakeLockedBox(this, "txtFileExtension", TwipsBox{3120, 2340, 4155, 255});
  Label8 = MakeLabel(this, "Label8", QStringLiteral("Notes:"), TwipsBox{1800, 2700, 1215, 255});
  txtNotes = new QTextEdit(this);
  txtNotes->setObjectName(QStringLiteral("txtNotes"));
  txtNotes->setReadOnly(true);
  txtNotes->setAcceptRichText(false);
  txtNotes->setLineWrapMode(QTextEdit::WidgetWidth);
  Place(txtNotes, TwipsBox{3120, 2700, 4155, 1515});

  // The footer keeps the face colour of buttons under its etched top line.
  picFooter = new BuilderUI::DividerBox(this);
  picFooter->setAutoFillBackground(true);
  QPalette face = picFooter->palette();
  // QWidget::palette() is the dialog's palette, whose Window colour was set to white above; its
  // Button colour is unchanged and serves as the footer's ground.
  face.setColor(QPalette::Window, QWidget::palette().color(QPalette::Button));
  picFooter->setPalette(face);
  picFooter->setObjectName(QStringLiteral("picFooter"));
  Place(picFooter, TwipsBox{0, 4380, 7575, 735});
  cmdCreate = MakeButton(picFooter, "cmdCreate", QStringLiteral("Create"), TwipsBox{4440, 120, 1395, 435});
  cmdDone = MakeButton(picFooter, "cmdDone", QStringLiteral("Done"), TwipsBox{5940, 120, 1395, 435});

  connect(cboLanguage, &QComboBox::currentIndexChanged, this, &frmSkeletonProgram::cboLanguage_Click);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSkeletonProgram::cmdBrowse_Click);
  connect(cmdCreate, &QPushButton::clicked, this, &frmSkeletonProgram::cmdCreate_Click);
  connect(cmdDone, &QPushButton::clicked, this, &frmSkeletonProgram::cmdDone_Click);

  // Both calls share one guard, so the list is filled right after the scan. The signals are
  // already connected by now, which is why FillTemplateList has to block them.
  BuilderUI::RunGuarded(kModule, u"Form_Load", false, [&] {
    LoadTemplateHeaders(templatesFolder);
    FillTemplateList();
  });
  // enabled_ starts as false, so the RefreshControls inside FillTemplateList still leaves the
  // controls disabled. They become usable only here.
  SetEnabled(true);
}

// The window lives on the stack: its constructor scans the templates, with any warning boxes,
// before the dialog appears, and leaving the function destroys it.
void frmSkeletonProgram::ShowModal(QWidget* owner) {
  frmSkeletonProgram window(owner);
  window.DisplayData();
  // The command is busy while the dialog is open, and the busy state's wait
  // cursor covers the whole program; the dialog itself takes input.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  window.exec();
  QApplication::restoreOverrideCursor();
}

void frmSkeletonProgram::DisplayData() { RefreshControls(); }

// Brings the controls in line with enabled_. Create has further conditions, so it needs this call
// also after headers_ changes, not just after the flag does.
void frmSkeletonProgram::RefreshControls() {
  cmdBrowse->setEnabled(enabled_);
  cboLanguage->setEnabled(enabled_);
  cmdDone->setEnabled(enabled_);
  cmdCreate->setEnabled(SkeletonProgram::CanCreate(enabled_, static_cast<std::int32_t>(headers_.size()),
                                                   ParserBase::GrammarTables()));
}

void frmSkeletonProgram::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshControls();
}

// Headers and selection are dropped before the scan, so a scan that fails leaves an empty list and
// not the former folder's. The combo box still shows the old names afterwards; FillTemplateList
// has to follow.
void frmSkeletonProgram::LoadTemplateHeaders(const std::u16string& folder) {
  headers_.clear();
  selected_ = -1;
  BuilderUI::RunGuarded(kModule, u"LoadTemplateHeaders", false,
                        [&] { headers_ = SkeletonProgram::LoadTemplateHeaders(folder); });
}

void frmSkeletonProgram::FillTemplateList() {
  {
    // Clearing the combo box and inserting its first item both change the current index, which
    // would call cboLanguage_Click on a half-filled list. The inner block ends the blocking before
    // the template is shown.
    const QSignalBlocker blocker(cboLanguage);
    cboLanguage->clear();
    for (std::size_t i = 0; i < headers_.size(); ++i) {
      cboLanguage->insertItem(static_cast<int>(i), QtText::ToQString(headers_[i].Name));
    }
    cboLanguage->setCurrentIndex(headers_.empty() ? -1 : 0);
  }
  // The blocked signal did not show the first template, so it is done by hand. With no headers the
  // boxes are left as they are.
  if (!headers_.empty()) ShowTemplate(0);
  RefreshControls();
}

void frmSkeletonProgram::ShowTemplate(int index) {
  // Keeps selected_ either -1 or a valid index into headers_, which cmdCreate_Click relies on.
  // With three headers, 0 to 2 are taken as they are, while 3 or -1 give -1 and empty boxes.
  selected_ = index >= 0 && index < static_cast<int>(headers_.size()) ? index : -1;
  if (selected_ < 0) {
    for (QLineEdit* box : {txtLanguage, txtEngineName, txtAuthor, txtFileExtension}) box->clear();
    txtNotes->clear();
    return;
  }
  const TemplateHeader& header = headers_[static_cast<std::size_t>(selected_)];
  txtLanguage->setText(QtText::ToQString(header.Language));
  txtEngineName->setText(QtText::ToQString(header.EngineName));
  txtAuthor->setText(QtText::ToQString(header.Author));
  txtFileExtension->setText(QtText::ToQString(header.FileExtension));
  // setText leaves the cursor at the end, which would scroll a long value so that its beginning is
  // hidden.
  for (QLineEdit* box : {txtLanguage, txtEngineName, txtAuthor, txtFileExtension}) box->setCursorPosition(0);
  QString notes;
  // Caught here and not in the caller's guard, so the header stays on display and the notes box
  // shows the error in place of the notes.
  try {
    notes = QtText::CoreToEditor(SkeletonProgram::ReformatText(header.Notes));
  } catch (const std::exception& e) {
    BuilderUI::HandleError(kModule, u"ReformatText", false, u"");
    notes = QStringLiteral("ERROR: ") + QString::fromUtf8(e.what());
  }
  txtNotes->setPlainText(notes);
}

// Connected to currentIndexChanged, so it runs for a change by keyboard or program as well as by
// mouse; an index of -1 means no selection.
void frmSkeletonProgram::cboLanguage_Click(int index) {
  BuilderUI::RunGuarded(kModule, u"cboLanguage_Click", false, [&] { ShowTemplate(index); });
}

void frmSkeletonProgram::cmdBrowse_Click() {
  BuilderUI::RunGuarded(kModule, u"cmdBrowse_Click", false, [&] {
    // Created inside the guarded function, so the controls come back on the early return and when
    // an exception leaves it.
    const DisabledScope disabled(*this);
    const std::u16string folder = FolderDialog::BrowseForFolder(nullptr, u"Please select a folder");
    if (folder.empty()) return;
    LoadTemplateHeaders(folder);
    FillTemplateList();
    // When the new folder has no valid template, the current index is -1 and this call empties the
    // boxes, which FillTemplateList leaves alone. Otherwise it shows the first template again.
    ShowTemplate(cboLanguage->currentIndex());
  });
}

void frmSkeletonProgram::cmdCreate_Click() {
  BuilderUI::RunGuarded(kModule, u"cmdCreate_Click", false, [&] {
    // CreateProgram receives a reference into headers_ and uses it after its save dialog closes.
    // Browse must stay disabled that long, since a new scan would replace the vector under that
    // reference.
    const DisabledScope disabled(*this);
    if (selected_ >= 0) SkeletonProgram::CreateProgram(headers_[static_cast<std::size_t>(selected_)], this);
  });
}

// Ends the exec() in ShowModal, which ignores the result code.
void frmSkeletonProgram::cmdDone_Click() { done(QDialog::Accepted); }
