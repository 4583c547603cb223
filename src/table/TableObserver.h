// SPDX-License-Identifier: GPL-3.0-or-later
// What a table tells the one who shows it, as each change happens.
#pragma once

namespace tabrix {

// A rectangle of cells, in the grid's indexes (row 0 holds the field names, column 0 the
// record numbers), both ends included.
struct TableRange {
    int firstCol = 0;
    int firstRow = 0;
    int lastCol = 0;
    int lastRow = 0;
};

// Told by a TStringGrid of every change to it: a change of shape before it is made (so that
// the observer still sees the table as it was) and after; a change of texts, widths or the
// current cell after it. Indexes are the grid's. A move names the index the row or column
// has after it. Inside a batch (TableChangeBatch) the table may instead say it is about to
// change as a whole and, when the batch ends, that it has: only what it holds then counts.
class TableObserver {
  public:
    virtual ~TableObserver() = default;

    virtual void RowsAboutToBeInserted(int first, int last) = 0;
    virtual void RowsInserted() = 0;
    virtual void RowsAboutToBeRemoved(int first, int last) = 0;
    virtual void RowsRemoved() = 0;
    virtual void RowAboutToBeMoved(int from, int to) = 0;
    virtual void RowMoved() = 0;

    virtual void ColumnsAboutToBeInserted(int first, int last) = 0;
    virtual void ColumnsInserted() = 0;
    virtual void ColumnsAboutToBeRemoved(int first, int last) = 0;
    virtual void ColumnsRemoved() = 0;
    virtual void ColumnAboutToBeMoved(int from, int to) = 0;
    virtual void ColumnMoved() = 0;

    virtual void TableAboutToBeReset() = 0;
    virtual void TableReset() = 0;

    virtual void CellsChanged(const TableRange& range) = 0;
    virtual void ColumnWidthsChanged() = 0;
    virtual void CurrentCellChanged() = 0;
};

// Told by a TStringGrid after each change of its contents, shape or widths (for a batch,
// once when it ends); a move of the current cell is no change. It learns nothing of what
// changed and is told while the change may still be told to the observer: it notes the
// change and acts on it later (the comparison beside the grid compares again once the edits
// pause). Several may follow one grid, besides its observer.
class TableListener {
  public:
    virtual ~TableListener() = default;
    virtual void TableChanged() = 0;
};

} // namespace tabrix
