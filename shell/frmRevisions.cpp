/*
 * Fills a tree with versions and their changes and shows the details of a clicked node in a
 * read-only box below it. The detail text is worked out when a node is built and stored in the
 * node under kDetailsRole, so a click only reads it back and needs no search in the history. The
 * constructor creates both panes before it loads the tree, because the loading and the click
 * handler use the widgets without a null check.
 */
#include "shell/frmRevisions.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTreeWidget>

#include "shell/BuilderUI.h"
#include "shell/qt/InfoPictures.h"
#include "shell/qt/QtText.h"
#include "ui/qt/LayoutFrame.h"
#include "ui/qt/WindowRoutines.h"

namespace {

constexpr int kDetailsRole = Qt::UserRole + 1;
// A twip is 1/1440 inch, so 15 of them make a pixel at 96 dots per inch.
constexpr std::int32_t kTwipsPerPixel = 15;

}  // namespace

frmRevisions::frmRevisions(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmRevisions"));
  setWindowTitle(QStringLiteral("Revision History"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  // Closing deletes the window, so it has to be created with new, and a pointer kept to it is
  // invalid afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  Layout = new LayoutFrame(this);
  Layout->setObjectName(QStringLiteral("Layout"));
  tvRevision = new QTreeWidget(Layout);
  tvRevision->setObjectName(QStringLiteral("tvRevision"));
  tvRevision->setHeaderHidden(true);
  tvRevision->setColumnCount(1);
  tvRevision->setUniformRowHeights(true);
  txtDetails = new QPlainTextEdit(Layout);
  txtDetails->setObjectName(QStringLiteral("txtDetails"));
  txtDetails->setReadOnly(true);
  txtDetails->setFrameShape(QFrame::NoFrame);
  txtDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  txtDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtDetails->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtDetails->setFont(BuilderUI::SmallFont(QStringLiteral("Arial")));
  QPalette face = txtDetails->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  txtDetails->setPalette(face);

  Layout->AddColumn(LayoutMeasure::Fill);
  // The tree's row fills what the details row leaves. The sizes are passed in twips: 75 pixels
  // become 1125 and 50 pixels become 750.
  Layout->AddRow(LayoutMeasure::Fill, 0, true, 50 * kTwipsPerPixel);
  Layout->AddRow(LayoutMeasure::Fixed, 75 * kTwipsPerPixel, true, 50 * kTwipsPerPixel);
  Layout->Link(tvRevision, 0, 0);
  Layout->Link(txtDetails, 1, 0);
  Layout->SetResizeLines(true);
  Layout->SetPadding(180);
  Layout->SetMargin(90);

  LoadRevisions();
  txtDetails->setPlainText(QtText::ToQString(RevisionHistory::kClickForDetails));
  connect(tvRevision, &QTreeWidget::itemClicked, this, &frmRevisions::tvRevisionNodeClick);
  resize(460, 400);
}

void frmRevisions::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Layout is a plain child that no Qt layout manages, so it follows the window's size only
  // through this call. While minimized it keeps its last geometry.
  if (!isMinimized()) Layout->setGeometry(rect());
}

QTreeWidgetItem* frmRevisions::AddVersion(const std::u16string& label, const std::u16string& releaseDate,
                                         const std::u16string& notes) {
  auto* node = new QTreeWidgetItem(tvRevision);
  node->setText(0, QtText::ToQString(label));
  node->setIcon(0, InfoPictures::RevisionIcon(RevisionHistory::kVersionImage));
  node->setData(0, kDetailsRole, QtText::CoreToEditor(RevisionHistory::VersionDetails(releaseDate, notes)));
  return node;
}

void frmRevisions::AddRevisionItem(QTreeWidgetItem* version, RevisionHistory::ItemKind kind,
                                   const std::u16string& text, const std::u16string& details) {
  // Without a version node there is no parent to hang the entry on, so it is dropped.
  if (version == nullptr) return;
  auto* node = new QTreeWidgetItem(version);
  node->setText(0, QtText::ToQString(RevisionHistory::ItemText(text)));
  node->setIcon(0, InfoPictures::RevisionIcon(RevisionHistory::ImageOf(kind)));
  node->setData(0, kDetailsRole, QtText::CoreToEditor(RevisionHistory::ItemDetails(details)));
}

void frmRevisions::LoadRevisions() {
  // A failure keeps the nodes added so far.
  try {
    // Emptying the tree first lets a second call rebuild it instead of doubling the entries.
    tvRevision->clear();
    for (const RevisionHistory::Version& version : RevisionHistory::History()) {
      QTreeWidgetItem* node = AddVersion(version.Label, version.ReleaseDate, version.Notes);
      for (const RevisionHistory::Item& item : version.Items) AddRevisionItem(node, item.Kind, item.Text, item.Details);
    }
    // Opens the first version only. An exception while nodes are added skips this loop too, so the
    // nodes kept then stay collapsed.
    for (int i = 0; i < tvRevision->topLevelItemCount(); ++i) tvRevision->topLevelItem(i)->setExpanded(i == 0);
  } catch (...) {
  }
}

void frmRevisions::tvRevisionNodeClick(QTreeWidgetItem* node) {
  if (node == nullptr) return;
  const QString details = node->data(0, kDetailsRole).toString();
  txtDetails->setPlainText(details.isEmpty() ? QtText::ToQString(RevisionHistory::kNoDetails) : details);
}
