#pragma once
// Pieces the table windows share: their read-only lists, the frame of the
// one-list windows (rules, sets, parameters) and the tables font.

#include <QWidget>

#include <initializer_list>
#include <utility>

class QTreeWidget;

namespace TableWindow {

// A read-only list named name with the columns (caption, width in twips).
QTreeWidget* NewList(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, int>> columns);
// The frame over the window's whole client area, following its size.
void CoverWindow(QWidget* window, QWidget* frame);
// Names the window, gives it the caption and lays the list over all of it
// with a frame of its own.
void SetUp(QWidget* window, const char* name, const char* caption, QTreeWidget* list);
// The column's caption and every row's cell centred.
void CentreColumn(QTreeWidget* list, int column);
// The tables font for the list.
void ApplyTablesFont(QTreeWidget* list);

}  // namespace TableWindow
