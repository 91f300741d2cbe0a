#pragma once
// The shared routines that fill every table list of the program. A list is a
// QTreeWidget used as a flat report list; the data stays in the core and the
// widget only shows it.
//
// Fill a list always in this order (a reload then leaves no row selected):
//
//   BuilderUI::ListViewSetup(lvSymbols);          // once or at every fill
//   BuilderUI::ListViewClear(lvSymbols);          // updates off from here
//   for (...) BuilderUI::ListViewAddRow(lvSymbols, {name, index, u""});
//   BuilderUI::ListViewDeselectAll(lvSymbols);    // updates on, one repaint
//
// Rows coloured by a style of the "UI" stylesheet, with a tag:
//
//   BuilderUI::ListViewAddEx(lvActions, BuilderUI::kShiftStyle, false, QIcon(),
//                            QVariant::fromValue(stateIndex), {symbolText, u"Shift", target});
//
// The tag is the first column's Qt::UserRole data (item->data(0, Qt::UserRole)).
// Cells are texts (QString, std::u16string, u"..."), integers (decimal) or
// Booleans ("True"/"False"); an empty cell shows one blank. A row whose
// style name is "" or unknown keeps the list's own colours.
//
// Check boxes show only in lists set up with ListViewSetCheckBoxes(list,
// true), one in every row (ListViewAddRow's unchecked); elsewhere the checked
// argument is ignored, so no empty box is drawn.
//
// ListViewClear switches the list's updates off until ListViewDeselectAll,
// and in any case until control returns to the event loop, so a fill of
// thousands of rows repaints once.
//
// A row routine that fails (no list, out of memory) reports through the
// core's internal-error hook with "BuilderUI" and its own name; the rows
// added before stay. The other routines ignore a missing list.

#include <QIcon>
#include <QString>
#include <QVariant>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace BuilderUI {

// One cell value, converted to its text when the row is built.
class ListCell {
 public:
  ListCell(const QString& text) : text_(text) {}
  ListCell(std::u16string_view text) : text_(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))) {}
  ListCell(const std::u16string& text) : ListCell(std::u16string_view(text)) {}
  ListCell(const char16_t* text) : ListCell(std::u16string_view(text != nullptr ? text : u"")) {}
  ListCell(const char* text) : text_(QString::fromUtf8(text != nullptr ? text : "")) {}
  ListCell(bool value) : text_(value ? QStringLiteral("True") : QStringLiteral("False")) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t>)
  ListCell(T number) : text_(QString::number(static_cast<qlonglong>(number))) {}

  template <std::floating_point T>
  ListCell(T) = delete;  // fractions have no one decimal form; format them first
  ListCell(std::nullptr_t) = delete;

  const QString& Text() const { return text_; }

 private:
  QString text_;
};

using ListCells = std::vector<ListCell>;

// Read-only report list: no root decoration, whole-row selection, uniform
// row heights, no in-place editing, no sorting, no alternating row colours,
// and the selection hidden while the list has no focus.
void ListViewSetup(QTreeWidget* list);
// Lists that show a check box in each row (off by default).
void ListViewSetCheckBoxes(QTreeWidget* list, bool show);
bool ListViewShowsCheckBoxes(const QTreeWidget* list);
void ListViewClear(QTreeWidget* list);
// Appends a row: cell 0 is the first column, cell k column k. An empty cell
// list adds a row without text. Returns the row, nullptr on failure.
QTreeWidgetItem* ListViewAddRow(QTreeWidget* list, const ListCells& cells);
// Appends a row in a style of the "UI" stylesheet (every column takes its
// colour and weight), with a check mark (in lists that show check boxes), an
// icon (when not null) and a tag. Returns the row, nullptr on failure.
QTreeWidgetItem* ListViewAddEx(QTreeWidget* list, std::u16string_view styleName, bool checked, const QIcon& icon,
                               const QVariant& tag, const ListCells& cells);
// No row selected; switches updates back on and repaints.
void ListViewDeselectAll(QTreeWidget* list);

QString NonEmptyText(const QString& text);

}  // namespace BuilderUI
