#pragma once
// The revision history: the program's versions, newest first, each with the
// additions, changes and fixes it brought; a click shows an entry's details.

#include <QWidget>

#include <string>

#include "shell/InfoWindows.h"

class LayoutFrame;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class frmRevisions : public QWidget {
  Q_OBJECT

 public:
  explicit frmRevisions(QWidget* parent = nullptr);

  void LoadRevisions();
  QTreeWidgetItem* AddVersion(const std::u16string& label, const std::u16string& releaseDate,
                              const std::u16string& notes);
  void AddRevisionItem(QTreeWidgetItem* version, RevisionHistory::ItemKind kind, const std::u16string& text,
                       const std::u16string& details);

  LayoutFrame* Layout = nullptr;
  QTreeWidget* tvRevision = nullptr;
  QPlainTextEdit* txtDetails = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void tvRevisionNodeClick(QTreeWidgetItem* node);
};
