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
    ws_.document.Grid().SetObserver(this);
}

StringGridModel::~StringGridModel() {
    TStringGrid& grid = ws_.document.Grid();
    if (grid.Observer() == this) {
        grid.SetObserver(nullptr);
    }
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return filtering_ ? static_cast<int>(shown_.size()) : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return ToQString(ws_.document.Grid().Cell(index.column() + 1, GridRow(index.row())));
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
        writingTypedText_ = true;
        ws_.document.Grid().SetCell(index.column() + 1, GridRow(index.row()), FromQString(text));
        writingTypedText_ = false;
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
        return ToQString(grid.Cell(section + 1, 0));
    }
    return ToQString(grid.Cell(0, GridRow(section)));
}

int StringGridModel::ShownFrom(int gridRow) const {
    return static_cast<int>(std::lower_bound(shown_.begin(), shown_.end(), gridRow) -
                            shown_.begin());
}

int StringGridModel::ViewRow(int gridRow) const {
    if (!filtering_) {
        return gridRow >= 1 && gridRow <= rows_ ? gridRow - 1 : -1;
    }
    const int at = ShownFrom(gridRow);
    return at < static_cast<int>(shown_.size()) && shown_[static_cast<std::size_t>(at)] == gridRow
               ? at
               : -1;
}

void StringGridModel::SetFilter(const RecordFilter& filter) {
    if (filter.text.empty()) {
        ClearFilter();
        return;
    }
    const TStringGrid& grid = ws_.document.Grid();
    // Each key typed into the bar narrows the filter: only the rows shown are looked at.
    const bool narrows = filtering_ && FilterNarrows(filter_, filter);
    std::vector<int> rows = FilterRecords(grid, filter, narrows ? &shown_ : nullptr);
    BeginShapeChange();
    beginResetModel();
    shown_ = std::move(rows);
    filter_ = filter;
    filtering_ = true;
    endResetModel();
    KeepCursorShown();
    EndShapeChange();
}

void StringGridModel::ClearFilter() {
    if (!filtering_) {
        return;
    }
    BeginShapeChange();
    beginResetModel();
    filtering_ = false;
    shown_ = {};
    filter_ = {};
    endResetModel();
    EndShapeChange();
}

void StringGridModel::KeepCursorShown() {
    TStringGrid& grid = ws_.document.Grid();
    if (filtering_ && !shown_.empty() && ViewRow(grid.Row()) < 0) {
        const int at = std::min(ShownFrom(grid.Row()), static_cast<int>(shown_.size()) - 1);
        grid.SetRow(shown_[static_cast<std::size_t>(at)]);
    }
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
// those along comes as a reset): grid index i is data index i - 1.

// While filtering, rows inserted or appended are shown (they stay until the filter changes),
// rows removed leave the shown ones, and the grid rows after them are renumbered.

void StringGridModel::RowsAboutToBeInserted(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    if (filtering_) {
        pendingFrom_ = ShownFrom(first);
        beginInsertRows({}, pendingFrom_, pendingFrom_ + pendingCount_ - 1);
        pendingShown_ = first; // the first grid row inserted
    } else {
        beginInsertRows({}, first - 1, last - 1);
    }
}

void StringGridModel::RowsInserted() {
    rows_ += pendingCount_;
    if (filtering_) {
        const auto at = shown_.begin() + pendingFrom_;
        std::for_each(at, shown_.end(), [this](int& row) { row += pendingCount_; });
        std::vector<int> inserted(static_cast<std::size_t>(pendingCount_));
        for (int i = 0; i < pendingCount_; ++i) {
            inserted[static_cast<std::size_t>(i)] = pendingShown_ + i;
        }
        shown_.insert(at, inserted.begin(), inserted.end());
    }
    endInsertRows();
    EndShapeChange();
}

void StringGridModel::RowsAboutToBeRemoved(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    if (filtering_) {
        pendingFrom_ = ShownFrom(first);
        pendingShown_ = ShownFrom(last + 1) - pendingFrom_;
        if (pendingShown_ > 0) {
            beginRemoveRows({}, pendingFrom_, pendingFrom_ + pendingShown_ - 1);
        }
    } else {
        beginRemoveRows({}, first - 1, last - 1);
    }
}

void StringGridModel::RowsRemoved() {
    rows_ -= pendingCount_;
    if (filtering_) {
        const auto from = shown_.begin() + pendingFrom_;
        const auto rest = shown_.erase(from, from + pendingShown_);
        std::for_each(rest, shown_.end(), [this](int& row) { row -= pendingCount_; });
        if (pendingShown_ > 0) {
            endRemoveRows();
        }
        KeepCursorShown();
    } else {
        endRemoveRows();
    }
    EndShapeChange();
}

void StringGridModel::RowAboutToBeMoved(int from, int to) {
    BeginShapeChange();
    if (filtering_) {
        // The shown rows keep their records: renumbered, and in table order again.
        beginResetModel();
        pendingFrom_ = from;
        pendingShown_ = to;
        return;
    }
    moving_ = beginMoveRows({}, from - 1, from - 1, {}, MoveDestination(from - 1, to - 1));
}

void StringGridModel::RowMoved() {
    if (filtering_) {
        const int from = pendingFrom_;
        const int to = pendingShown_;
        for (int& row : shown_) {
            if (row == from) {
                row = to;
            } else if (from < to && row > from && row <= to) {
                --row;
            } else if (to < from && row >= to && row < from) {
                ++row;
            }
        }
        std::sort(shown_.begin(), shown_.end());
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

// The filter's field follows its column; when its column goes, the filter looks in all
// fields. The rows shown stay until the filter changes.

void StringGridModel::ColumnsAboutToBeInserted(int first, int last) {
    BeginShapeChange();
    pendingCount_ = last - first + 1;
    if (filter_.field >= first) {
        filter_.field += pendingCount_;
    }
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
    if (filter_.field >= first && filter_.field <= last) {
        filter_.field = 0;
    } else if (filter_.field > last) {
        filter_.field -= pendingCount_;
    }
    beginRemoveColumns({}, first - 1, last - 1);
}

void StringGridModel::ColumnsRemoved() {
    cols_ -= pendingCount_;
    endRemoveColumns();
    EndShapeChange();
}

void StringGridModel::ColumnAboutToBeMoved(int from, int to) {
    BeginShapeChange();
    int& field = filter_.field;
    if (field == from) {
        field = to;
    } else if (from < to && field > from && field <= to) {
        --field;
    } else if (to < from && field >= to && field < from) {
        ++field;
    }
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
    if (filtering_) {
        // A change of the whole table (a sort, a paste, an undo of many rows): the filter
        // looks at every record again.
        if (filter_.field >= grid.ColCount() || rows_ == 0) {
            filtering_ = false;
            shown_ = {};
            filter_ = {};
        } else {
            shown_ = FilterRecords(grid, filter_);
        }
    }
    endResetModel();
    KeepCursorShown();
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
    if (filtering_) {
        firstRow = ShownFrom(firstRow + 1);
        lastRow = ShownFrom(lastRow + 2) - 1;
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
