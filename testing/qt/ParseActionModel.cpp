/*
 * Supplies the parse action list with its rows, holding one shared record per row. Append adds a
 * row as a test proceeds, while SetRecords and Clear replace the contents in one step; each
 * brackets its change with the begin and end calls by which Qt keeps attached views in step. The
 * view then asks data() for text, colour, font and icon, which are worked out from the record's
 * action each time and not stored.
 */
#include "testing/qt/ParseActionModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "engine/CharacterDisplay.h"
#include "shell/qt/QtText.h"
#include "testing/qt/TestIcons.h"
#include "ui/UIStylesheet.h"
#include "ui/qt/QtColor.h"

namespace {

// Must agree with the titles in headerData, the column cases in data() and the six widths set by
// frmTestGrammar.
constexpr int kColumns = 6;

}  // namespace

ParseActionModel::ParseActionModel(QObject* parent) : QAbstractTableModel(parent) {}

// Lexical and syntax errors, like any action not listed, take the error style; a critical error
// has a style of its own.
std::u16string_view ParseActionModel::StyleOf(std::int32_t action) {
  switch (action) {
    case TestParseActionReduce: return BuilderUI::kReportReduceStyle;
    case TestParseActionTokenRead:
    case TestParseActionCommentRead: return BuilderUI::kReportTokenStyle;
    case TestParseActionRecovered: return BuilderUI::kReportRecoveredStyle;
    case TestParseActionCriticalError: return BuilderUI::kReportCriticalStyle;
    case TestParseActionAccept: return BuilderUI::kReportAcceptStyle;
    case TestParseActionShift: return BuilderUI::kReportShiftStyle;
    default: return BuilderUI::kReportErrorStyle;
  }
}

// Coarser than StyleOf: a recovery shares picture 1 with Accept, and a critical error falls to
// picture 2 with the other errors, so colour alone tells them apart.
std::int32_t ParseActionModel::ImageOf(std::int32_t action) {
  switch (action) {
    case TestParseActionReduce: return 5;
    case TestParseActionTokenRead:
    case TestParseActionCommentRead: return 3;
    case TestParseActionRecovered:
    case TestParseActionAccept: return 1;
    case TestParseActionShift: return 4;
    default: return 2;
  }
}

void ParseActionModel::Clear() {
  beginResetModel();
  records_.clear();
  // clear() keeps the vector's capacity, so the memory of a long run is given back explicitly.
  records_.shrink_to_fit();
  endResetModel();
}

void ParseActionModel::Append(TestParseItemPtr record) {
  if (!record) return;
  // The new row's index is the count before the insertion: with three records present it is 3.
  // beginInsertRows needs it before the vector changes.
  const int row = static_cast<int>(records_.size());
  beginInsertRows(QModelIndex(), row, row);
  records_.push_back(std::move(record));
  endInsertRows();
}

void ParseActionModel::SetRecords(const TestParseItemList& records) {
  beginResetModel();
  records_.clear();
  records_.reserve(static_cast<std::size_t>(records.Count()));
  for (std::int32_t i = 0; i < records.Count(); ++i) {
    // Null members are skipped, so a row need not equal the index in the list: from A, null, B the
    // rows are 0 for A and 1 for B.
    if (TestParseItemPtr record = records.Member(i)) records_.push_back(std::move(record));
  }
  endResetModel();
}

TestParseItemPtr ParseActionModel::Record(int row) const {
  // An invalid QModelIndex has row -1, so callers may pass its row unchecked and get nullptr.
  if (row < 0 || row >= static_cast<int>(records_.size())) return nullptr;
  return records_[static_cast<std::size_t>(row)];
}

int ParseActionModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int ParseActionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ParseActionModel::data(const QModelIndex& index, int role) const {
  // The temporary pointer is gone after this line, but r stays valid because records_ still holds
  // the record.
  const TestParseItem* r = index.isValid() ? Record(index.row()).get() : nullptr;
  if (!r) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case 0: return QtText::ToQString(r->ActionName());
        case 1: return QtText::ToQString(r->LALRState);
        case 2: return QtText::ToQString(r->LineNumber);
        case 3: return QtText::ToQString(r->ColumnNumber);
        // A lexical error's value is raw text: a line break shows by name.
        case 4: return QtText::ToQString(ParserBase::PrintableText(r->ParseValue, false));
        case 5: return QtText::ToQString(r->Description);
        default: return QVariant();
      }
    case Qt::ForegroundRole:
      if (Style* style = BuilderUI::UIStylesheet().Item(StyleOf(r->Action))) {
        return QBrush(QtColor::ToQColor(style->ForeColor(), QGuiApplication::palette()));
      }
      // Without a style the empty value lets the view use its normal text colour.
      return QVariant();
    case Qt::FontRole:
      if (Style* style = BuilderUI::UIStylesheet().Item(StyleOf(r->Action)); style && style->Bold()) {
        // Only the weight is set. Qt's item delegate takes family and size from the view's font,
        // so the user's font choice still applies.
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return QVariant();
    case Qt::DecorationRole:
      // The icon appears in the Action column only.
      return index.column() == 0 ? QVariant(TestIcons::DataIcon(ImageOf(r->Action))) : QVariant();
    case Qt::UserRole:
      return QVariant::fromValue(Record(index.row()));
    default:
      return QVariant();
  }
}

QVariant ParseActionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const titles[] = {"Action", "State", "Line", "Col", "Parse Value", "Description"};
  // Vertical headers get no text, and the section check protects the access to titles.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) {
    return QVariant();
  }
  return QString::fromLatin1(titles[section]);
}
