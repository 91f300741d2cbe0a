#pragma once
// The rows of the test window's parse-action list: one per record of the
// run, read from the records themselves, so that a run of a million records
// fills the list at once and costs no memory beside the records. Columns:
// "Action", "State", "Line", "Col", "Parse Value", "Description". A row's
// colour and weight come from the "UI" stylesheet by its action, its icon
// from the test window's images; Qt::UserRole of any cell is the record.

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

#include "testing/TestGrammar.h"

class ParseActionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ParseActionModel(QObject* parent = nullptr);

  void Clear();
  void Append(TestParseItemPtr record);
  // Every record of the list, in order, in place of the rows shown.
  void SetRecords(const TestParseItemList& records);
  // The record of a row; nullptr out of range.
  TestParseItemPtr Record(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The style name and image index of an action's rows.
  static std::u16string_view StyleOf(std::int32_t action);
  static std::int32_t ImageOf(std::int32_t action);

 private:
  std::vector<TestParseItemPtr> records_;
};

Q_DECLARE_METATYPE(TestParseItemPtr)
