// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/StringGridModel.h"

#include "platform/qt/QtText.h"

#include <algorithm>

namespace tabrix {

namespace {

// Data rows and columns of a grid with `count` rows or columns: all but the fixed one.
int DataCount(int count) {
    return std::max(count - 1, 0);
}

// Qt names the place before which a moved row or column goes, counted before the move; the
// grid names the place it has after it. Both in data indexes.
int MoveDestination(int from, int to) {
    return to > from ? to + 1 : to;
}

} // namespace

StringGridModel::StringGridModel(Workspace& ws, QObject* parent)
    : QAbstractTableModel(parent), ws_(ws), rows_(DataCount(ws.document.Grid().RowCount())),
      cols_(DataCount(ws.document.Grid().ColCount())) {
    ws_.document.View().SetObserver(this);
}

StringGridModel::~StringGridModel() {
    RecordsInView& view = ws_.document.View();
    if (view.Observer() == this) {
        view.SetObserver(nullptr);
    }
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return Filtering() ? static_cast<int>(View().Rows().size()) : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return ToQString(ws_.document.Grid().Cell(index.column() + 1, GridRow(index.row())),
                     ws_.document.Page());
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    WriteTypedText(index, value.toString());
    emit dataChanged(index, index);
    return true;
}

void StringGridModel::WriteTypedText(const QModelIndex& index, const QString& text) {
    if (index.isValid()) {
        const CodePage page = ws_.document.Page();
        const int col = index.column() + 1;
        const int row = GridRow(index.row());
        // A text as it was shown keeps the cell's bytes, also those not valid in its page.
        if (!page.IsDefault() && text == ToQString(ws_.document.Grid().Cell(col, row), page)) {
            return;
        }
        writingTypedText_ = true;
        ws_.document.Grid().SetCell(col, row, FromQString(text, page));
        writingTypedText_ = false;
    }
}

void StringGridModel::PageChanged() {
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    const TStringGrid& grid = ws_.document.Grid();
    if (orientation == Qt::Horizontal) {
        return ToQString(grid.Cell(section + 1, 0), ws_.document.Page());
    }
    return ToQString(grid.Cell(0, GridRow(section)));
}

int StringGridModel::ViewRow(int gridRow) const {
    if (!Filtering()) {
        return gridRow >= 1 && gridRow <= rows_ ? gridRow - 1 : -1;
    }
    return View().IndexOf(gridRow);
}

void StringGridModel::BeginShapeChange() {
    emit shapeAboutToChange();
    changingShape_ = true;
}

void StringGridModel::EndShapeChange() {
    changingShape_ = false;
    emit shapeChanged();
}

// The grid tells of rows and columns other than the fixed ones here (a change that takes
// those along comes as a reset): grid index i is data index i - 1. The records in view have
// not changed yet in the calls before a change, and have followed it in the calls after.

void StringGridModel::RowsAboutToBeInserted(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    filteringBefore_ = Filtering();
    if (filteringBefore_) {
        // The records in view show the rows inserted.
        pendingFrom_ = View().IndexFrom(first);
        beginInsertRows({}, pendingFrom_, pendingFrom_ + pendingCount_ - 1);
    } else {
        beginInsertRows({}, first - 1, last - 1);
    }
}

void StringGridModel::RowsInserted() {
    rows_ += pendingCount_;
    endInsertRows();
    EndShapeChange();
}

void StringGridModel::RowsAboutToBeRemoved(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    filteringBefore_ = Filtering();
    pendingShown_ = pendingCount_;
    if (filteringBefore_) {
        pendingFrom_ = View().IndexFrom(first);
        pendingShown_ = View().IndexFrom(last + 1) - pendingFrom_;
        if (pendingShown_ > 0) {
            beginRemoveRows({}, pendingFrom_, pendingFrom_ + pendingShown_ - 1);
        }
    } else {
        beginRemoveRows({}, first - 1, last - 1);
    }
}

void StringGridModel::RowsRemoved() {
    rows_ -= pendingCount_;
    if (pendingShown_ > 0) {
        endRemoveRows();
    }
    EndShapeChange();
}

void StringGridModel::RowAboutToBeMoved(int from, int to) {
    BeginShapeChange();
    filteringBefore_ = Filtering();
    if (filteringBefore_) {
        // The shown rows keep their records: renumbered, and in table order again.
        beginResetModel();
        return;
    }
    moving_ = beginMoveRows({}, from - 1, from - 1, {}, MoveDestination(from - 1, to - 1));
}

void StringGridModel::RowMoved() {
    if (filteringBefore_) {
        endResetModel();
        EndShapeChange();
        return;
    }
    if (moving_) {
        endMoveRows();
    }
    moving_ = false;
    EndShapeChange();
}

void StringGridModel::ColumnsAboutToBeInserted(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    beginInsertColumns({}, first - 1, last - 1);
}

void StringGridModel::ColumnsInserted() {
    cols_ += pendingCount_;
    endInsertColumns();
    EndShapeChange();
}

void StringGridModel::ColumnsAboutToBeRemoved(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    beginRemoveColumns({}, first - 1, last - 1);
}

void StringGridModel::ColumnsRemoved() {
    cols_ -= pendingCount_;
    endRemoveColumns();
    EndShapeChange();
}

void StringGridModel::ColumnAboutToBeMoved(int from, int to) {
    BeginShapeChange();
    moving_ = beginMoveColumns({}, from - 1, from - 1, {}, MoveDestination(from - 1, to - 1));
}

void StringGridModel::ColumnMoved() {
    if (moving_) {
        endMoveColumns();
    }
    moving_ = false;
    EndShapeChange();
}

void StringGridModel::TableAboutToBeReset() {
    BeginShapeChange();
    beginResetModel();
}

void StringGridModel::TableReset() {
    const TStringGrid& grid = ws_.document.Grid();
    rows_ = DataCount(grid.RowCount());
    cols_ = DataCount(grid.ColCount());
    endResetModel();
    EndShapeChange();
}

void StringGridModel::CellsChanged(const TableRange& range) {
    // Typed text is in the open editor already.
    if (writingTypedText_) {
        return;
    }
    const int firstCol = std::max(range.firstCol, 1) - 1;
    const int lastCol = std::min(range.lastCol, cols_) - 1;
    if (firstCol > lastCol) {
        return;
    }
    if (range.firstRow == 0) {
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    }
    int firstRow = std::max(range.firstRow, 1) - 1;
    int lastRow = std::min(range.lastRow, rows_) - 1;
    if (Filtering()) {
        firstRow = View().IndexFrom(firstRow + 1);
        lastRow = View().IndexFrom(lastRow + 2) - 1;
    }
    if (firstRow <= lastRow) {
        emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
    }
}

void StringGridModel::ColumnWidthsChanged() {
    emit columnWidthsChanged();
}

void StringGridModel::CurrentCellChanged() {
    emit currentCellChanged();
}

} // namespace tabrix
