#pragma once
// frmTestGrammar ("Test Grammar "): the child window of the main window in
// which a sample text is parsed with the current tables. The input above,
// the parse actions and the parse tree on two tabs below, a status box and
// the four test commands in the footer. The window shows what the test
// driver (testing/TestCommands.h) tells it, and registers itself with the
// driver while it exists.
//
// Constructing the window is its load; closing it is refused while Parse
// All runs, and otherwise ends the run and forgets its records.

#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "testing/TestDriver.h"

class EditorAdapter;
class LayoutFrame;
class PlainTextEditor;
class QAction;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class ParseActionModel;
class QModelIndex;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

class frmTestGrammar : public QWidget, public TestWindowView {
  Q_OBJECT

 public:
  explicit frmTestGrammar(QWidget* parent = nullptr);
  ~frmTestGrammar() override;

  // --- The window's members, as the driver and the shell call them.
  void Clear() override;
  void HighLightText(std::int32_t line, std::int32_t column, std::int32_t length) override;
  void ClearHighLight() override;
  bool SourceModified() const { return sourceModified_; }
  void SetSourceModified(bool modified) override { sourceModified_ = modified; }
  void LoadTestText(std::u16string_view text) override;
  void DisplayData();
  void LoadReductionTree(const TestParseNodePtr& tree) override;
  void LoadTestReportList(const TestParseItemList& records) override;
  void LoadTestReportItem(const TestParseItemPtr& record) override;
  void RefreshControls();
  void Reset();
  void SetMessage(std::u16string_view text) override;
  void SetTab(std::int32_t index) override;
  void CollapseNodes();
  void ExpandNodes();
  std::u16string TestText() const override;
  ParseActionModel* ParseActions() const { return parseActions_; }
  // Replaces the input (CR LF line ends).
  void SetTestText(std::u16string_view text);

  // The input as the core's editor model.
  EditorAdapter& Editor() { return *editor_; }

  // Opens the LALR state browser at a state and brings it to the front (a
  // Reduce or Shift row's double-click): the command layer's by default.
  std::function<void(std::int32_t state)> ShowLALRState;

  LayoutFrame* Layout;
  PlainTextEditor* txtTest;
  QTabWidget* TabData;
  // The parse actions: one row per record of ParseActions().
  QTreeView* lvParseData;
  QTreeWidget* tvParse;
  LayoutFrame* LayoutFooter;
  QPlainTextEdit* txtStatus;
  QToolBar* tbControls;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tbControls_ButtonClick(const QString& key);
  void lvParseData_Click();
  void lvParseData_DblClick(const QModelIndex& index);
  void txtTest_Change();
  void txtTest_SelChange();
  void DrawChildren(QTreeWidgetItem* parent, const TestParseNode& node);
  QAction* Button(const QString& key) const;

  std::unique_ptr<EditorAdapter> editor_;
  ParseActionModel* parseActions_;
  bool sourceModified_ = false;
  bool closed_ = false;
  std::chrono::steady_clock::time_point lastPaint_;
};
