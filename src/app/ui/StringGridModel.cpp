// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/StringGridModel.h"

#include "platform/qt/QtText.h"

namespace tabrix {

namespace {

// Data rows and columns of a grid with `count` rows or columns: all but the fixed one.
int DataCount(int count) {
    return std::max(count - 1, 0);
}

} // namespace

StringGridModel::StringGridModel(Workspace& ws, QObject* parent)
    : QAbstractTableModel(parent), ws_(ws), rows_(DataCount(ws.document.Grid().RowCount())),
      cols_(DataCount(ws.document.Grid().ColCount())),
      seenLayout_(ws.document.Grid().LayoutRevision()) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return ToQString(ws_.document.Grid().Cell(index.column() + 1, index.row() + 1));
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
        ws_.document.Grid().SetCell(index.column() + 1, index.row() + 1, FromQString(text));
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
    if (orientation == Qt::Horizontal) {
        return ToQString(ws_.document.Grid().Cell(section + 1, 0));
    }
    return ToQString(ws_.document.Grid().Cell(0, section + 1));
}

void StringGridModel::FollowLayout() {
    const TStringGrid& grid = ws_.document.Grid();
    if (grid.LayoutRevision() == seenLayout_) {
        return;
    }
    const std::optional<std::vector<GridLayoutChange>> changes =
        grid.LayoutChangesSince(seenLayout_);
    bool followed = changes.has_value();
    if (followed) {
        for (const GridLayoutChange& change : *changes) {
            if (!Replay(change)) {
                followed = false;
                break;
            }
        }
    }
    if (!followed || rows_ != DataCount(grid.RowCount()) || cols_ != DataCount(grid.ColCount())) {
        Reset();
    }
    seenLayout_ = grid.LayoutRevision();
}

bool StringGridModel::Replay(const GridLayoutChange& change) {
    using Kind = GridLayoutChange::Kind;
    // Grid row and column 0 are the fixed ones; a change of those is no data row or column.
    const int at = change.first - 1;
    const int to = change.second - 1;
    switch (change.kind) {
    case Kind::RowCount:
        return ReplayCount(Qt::Vertical, change.first, change.second);
    case Kind::ColCount:
        return ReplayCount(Qt::Horizontal, change.first, change.second);
    case Kind::InsertRow:
        if (at < 0 || at > rows_) {
            return false;
        }
        beginInsertRows({}, at, at);
        ++rows_;
        endInsertRows();
        return true;
    case Kind::DeleteRow:
        if (at < 0 || at >= rows_) {
            return false;
        }
        beginRemoveRows({}, at, at);
        --rows_;
        endRemoveRows();
        return true;
    case Kind::InsertColumn:
        if (at < 0 || at > cols_) {
            return false;
        }
        beginInsertColumns({}, at, at);
        ++cols_;
        endInsertColumns();
        return true;
    case Kind::DeleteColumn:
        if (at < 0 || at >= cols_) {
            return false;
        }
        beginRemoveColumns({}, at, at);
        --cols_;
        endRemoveColumns();
        return true;
    case Kind::MoveRow:
    case Kind::MoveColumn: {
        const bool rows = change.kind == Kind::MoveRow;
        const int count = rows ? rows_ : cols_;
        if (at < 0 || to < 0 || at >= count || to >= count) {
            return false;
        }
        // Qt names the place before which the moved one goes, counted before the move.
        const int before = to > at ? to + 1 : to;
        const bool moving =
            rows ? beginMoveRows({}, at, at, {}, before) : beginMoveColumns({}, at, at, {}, before);
        if (moving) {
            rows ? endMoveRows() : endMoveColumns();
        }
        return true;
    }
    }
    return false;
}

bool StringGridModel::ReplayCount(Qt::Orientation orientation, int before, int after) {
    const bool rows = orientation == Qt::Vertical;
    int& reported = rows ? rows_ : cols_;
    if (reported != DataCount(before)) {
        return false;
    }
    const int wanted = DataCount(after);
    if (wanted > reported) {
        rows ? beginInsertRows({}, reported, wanted - 1)
             : beginInsertColumns({}, reported, wanted - 1);
        reported = wanted;
        rows ? endInsertRows() : endInsertColumns();
    } else if (wanted < reported) {
        rows ? beginRemoveRows({}, wanted, reported - 1)
             : beginRemoveColumns({}, wanted, reported - 1);
        reported = wanted;
        rows ? endRemoveRows() : endRemoveColumns();
    }
    return true;
}

void StringGridModel::Reset() {
    beginResetModel();
    rows_ = DataCount(ws_.document.Grid().RowCount());
    cols_ = DataCount(ws_.document.Grid().ColCount());
    endResetModel();
}

} // namespace tabrix
