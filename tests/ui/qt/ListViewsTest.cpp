/*
 * Checks the BuilderUI routines that set up and fill a QTreeWidget as a flat list of rows. A fill
 * runs from ListViewClear, which stops painting, through ListViewAddRow or ListViewAddEx to
 * ListViewDeselectAll, which drops the selection and lets the list paint again. Row colours and
 * weight come from a stylesheet that the fixture fills first, and row calls made without a list
 * reach the fixture's report vector through the internal error hook.
 */
#include "ui/qt/ListViews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QItemDelegate>
#include <QLineEdit>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "engine/Hooks.h"
#include "ui/UIStylesheet.h"

namespace {

// One call of the internal error hook; the hook's fourth argument is not kept.
struct Reported {
  std::u16string module, procedure;
  bool critical;
};

class ListViews : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::FillUIStylesheet();
    list.setColumnCount(3);
    BuilderUI::ListViewSetup(&list);
    // The lambda captures this, so reports collect in the fixture of the running test; googletest
    // builds a new fixture for each test, so the vector starts empty.
    Hooks::SetInternalErrorHook([this](const std::u16string& module, const std::u16string& procedure, bool critical,
                                       const std::u16string&) { reports.push_back({module, procedure, critical}); });
  }

  Hooks::ScopedHooks hooks;
  QTreeWidget list;
  std::vector<Reported> reports;
};

TEST_F(ListViews, SetupMakesAFlatReadOnlyList) {
  EXPECT_FALSE(list.rootIsDecorated());
  EXPECT_TRUE(list.uniformRowHeights());
  EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(list.isSortingEnabled());
  // The delegate from the first setup is remembered to show that a second setup keeps it instead
  // of installing another.
  QAbstractItemDelegate* hiding = list.itemDelegate();
  BuilderUI::ListViewSetup(&list);  // set up again at the next fill
  EXPECT_EQ(list.itemDelegate(), hiding);

  QTreeWidget own;
  // setItemDelegate does not take ownership, so the delegate gets the tree as its parent.
  auto* delegate = new QItemDelegate(&own);
  own.setItemDelegate(delegate);
  BuilderUI::ListViewSetup(&own);
  EXPECT_EQ(own.itemDelegate(), delegate);  // a window's own delegate stays
}

TEST_F(ListViews, ASelectedRowShowsOnlyWhileTheListHasTheFocus) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* shown = new QTreeWidget(&window);
  shown->setGeometry(0, 30, 200, 100);
  BuilderUI::ListViewSetup(shown);
  BuilderUI::ListViewAddRow(shown, {u"row"});
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  shown->topLevelItem(0)->setSelected(true);
  const QPoint inRow = shown->visualItemRect(shown->topLevelItem(0)).center() + QPoint(40, 0);
  // Grabs the viewport anew at each call, so the pixel shows the row as painted under the current
  // focus.
  auto rowColour = [&] { return shown->viewport()->grab().toImage().pixel(inRow); };
  const QRgb base = shown->palette().color(QPalette::Base).rgb();
  shown->setFocus();
  QApplication::processEvents();
  // A widget gets the focus only in an active window, hence the activation and the rounds of
  // events; without it the colour checks below would prove nothing, so the test stops here.
  ASSERT_TRUE(shown->hasFocus());
  EXPECT_NE(rowColour(), base);  // painted as selected
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(rowColour(), base);
  EXPECT_TRUE(shown->topLevelItem(0)->isSelected());  // hidden, not dropped
}

TEST_F(ListViews, StyledRowTakesColourWeightAndTagInEveryColumn) {
  BuilderUI::ListViewClear(&list);
  // The cells mix a text, an empty string and a number; the QVariant ends up under Qt::UserRole in
  // column 0.
  QTreeWidgetItem* row = BuilderUI::ListViewAddEx(&list, BuilderUI::kLogErrorStyle, true, QIcon(), QVariant(42),
                                                  {u"Error", u"", 17});
  QTreeWidgetItem* conflict =
      BuilderUI::ListViewAddEx(&list, BuilderUI::kConflictStyle, false, QIcon(), QVariant(), {u"<A>"});
  // An unknown style name is no error: the row is added without brushes and nothing is reported.
  QTreeWidgetItem* plain = BuilderUI::ListViewAddEx(&list, u"NoSuchStyle", false, QIcon(), QVariant(), {u"x", u"y"});
  BuilderUI::ListViewDeselectAll(&list);
  ASSERT_EQ(list.topLevelItemCount(), 3);
  ASSERT_NE(row, nullptr);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(row->foreground(column).color(), QColor(128, 0, 0));
    EXPECT_FALSE(row->font(column).bold());
  }
  EXPECT_EQ(row->text(0), "Error");
  EXPECT_EQ(row->text(1), " ");  // the empty middle cell shows one blank
  EXPECT_EQ(row->text(2), "17");
  EXPECT_EQ(row->data(0, Qt::UserRole).toInt(), 42);
  EXPECT_TRUE(conflict->font(0).bold());
  EXPECT_EQ(conflict->foreground(0).color(), QColor(192, 0, 0));
  EXPECT_EQ(plain->foreground(0).style(), Qt::NoBrush);  // an unknown style keeps the list's colours
  EXPECT_EQ(plain->foreground(1).style(), Qt::NoBrush);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ListViews, CheckBoxesShowOnlyInListsThatHaveThem) {
  BuilderUI::ListViewAddEx(&list, u"", true, QIcon(), QVariant(), {u"a"});
  // No valid check state means no box is drawn, although true was passed for this row.
  EXPECT_FALSE(list.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());

  QTreeWidget checked;
  BuilderUI::ListViewSetup(&checked);
  BuilderUI::ListViewSetCheckBoxes(&checked, true);
  BuilderUI::ListViewAddEx(&checked, u"", true, QIcon(), QVariant(), {u"a"});
  BuilderUI::ListViewAddEx(&checked, u"", false, QIcon(), QVariant(), {u"b"});
  // ListViewAddRow is given no check state, so in a list with boxes its row starts unchecked.
  BuilderUI::ListViewAddRow(&checked, {u"c"});
  EXPECT_EQ(checked.topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(checked.topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(checked.topLevelItem(2)->checkState(0), Qt::Unchecked);
}

TEST_F(ListViews, RowCellsBecomeTextsAndAnEmptyRowHasNoText) {
  BuilderUI::ListViewAddRow(&list, {u"", true, -7});
  // A row without cells keeps an empty text, unlike a cell holding an empty string, which becomes
  // one blank.
  BuilderUI::ListViewAddRow(&list, {});
  BuilderUI::ListViewAddEx(&list, BuilderUI::kShiftStyle, false, QIcon(), QVariant(7), {});
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.topLevelItem(0)->text(0), " ");
  EXPECT_EQ(list.topLevelItem(0)->text(1), "True");
  EXPECT_EQ(list.topLevelItem(0)->text(2), "-7");
  EXPECT_EQ(list.topLevelItem(1)->text(0), "");
  EXPECT_EQ(list.topLevelItem(2)->text(0), "");
  EXPECT_EQ(list.topLevelItem(2)->data(0, Qt::UserRole).toInt(), 7);
  EXPECT_EQ(list.topLevelItem(0)->text(0), BuilderUI::NonEmptyText(QString()));
}

TEST_F(ListViews, AReloadLeavesNoRowSelectedAndPaintsAgain) {
  for (int i = 0; i < 3; ++i) BuilderUI::ListViewAddRow(&list, {i});
  list.topLevelItem(1)->setSelected(true);
  BuilderUI::ListViewClear(&list);
  EXPECT_FALSE(list.updatesEnabled());
  for (int i = 0; i < 3000; ++i) BuilderUI::ListViewAddRow(&list, {i, u"name", u""});
  list.topLevelItem(5)->setSelected(true);
  BuilderUI::ListViewDeselectAll(&list);
  EXPECT_TRUE(list.updatesEnabled());
  EXPECT_EQ(list.topLevelItemCount(), 3000);
  EXPECT_TRUE(list.selectedItems().isEmpty());
  EXPECT_EQ(list.topLevelItem(2999)->text(0), "2999");
}

TEST_F(ListViews, AFillWithoutDeselectPaintsAgainOnceTheEventLoopRuns) {
  BuilderUI::ListViewClear(&list);
  BuilderUI::ListViewAddRow(&list, {u"a"});
  // Painting is still off right after the fill and returns during processEvents, so a caller that
  // leaves out ListViewDeselectAll does not freeze the list.
  EXPECT_FALSE(list.updatesEnabled());
  QApplication::processEvents();
  EXPECT_TRUE(list.updatesEnabled());
}

TEST_F(ListViews, AMissingListIsReportedByTheRowRoutinesAndIgnoredByTheOthers) {
  BuilderUI::ListViewSetup(nullptr);
  BuilderUI::ListViewClear(nullptr);
  BuilderUI::ListViewDeselectAll(nullptr);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(BuilderUI::ListViewAddRow(nullptr, {u"a"}), nullptr);
  EXPECT_EQ(BuilderUI::ListViewAddEx(nullptr, u"Shift", false, QIcon(), QVariant(), {u"a"}), nullptr);
  // The two row routines report once each; ASSERT guards the indexing that follows.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].module, u"BuilderUI");
  EXPECT_EQ(reports[0].procedure, u"ListViewAddRow");
  EXPECT_EQ(reports[1].procedure, u"ListViewAddEx");
  EXPECT_FALSE(reports[1].critical);
}

}  // namespace
