// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/UndoHistory.h"
#include "table/PackedRow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tabrix {

// The kinds of undoable change. Each keeps the least that restores the table exactly: the
// rows whose cells changed, a deleted row or column as its cells, a reordering as its
// permutation, a move as its two positions.

// Cells changed in place in some rows, records appended at the end, column widths changed.
// Remember the rows before the change, make the change, then Finish: only the rows that
// really changed are kept. Typing, Edit Cell, Cut, Paste, a block paste, Delete and a
// width drag are recorded this way.
class TableChangeRecorder {
  public:
    TableChangeRecorder(const TStringGrid& grid, std::vector<int> rows);
    // Rows first ... last.
    TableChangeRecorder(const TStringGrid& grid, int firstRow, int lastRow);

    // The step for what changed since the recorder was made, or nothing when nothing did.
    // The rows must still have their places (no row inserted, deleted or moved), and the
    // number of columns must be the same; records may have been added at the end.
    std::unique_ptr<UndoStep> Finish(const TStringGrid& grid, std::string name);
    std::unique_ptr<UndoStep> Finish(const TStringGrid& grid, std::string name, GridCursor after);
    // Instead of Finish: puts the remembered rows, row count and widths back, recording
    // nothing.
    void Revert(TStringGrid& grid);

  private:
    std::vector<int> rows_;
    std::vector<PackedRow> before_;
    std::vector<int> widths_;
    int rowCount_;
    GridCursor cursor_;
};

// An empty record inserted at `row` (Insert Row, and Append Row with `row` the old count).
std::unique_ptr<UndoStep> RowInsertedStep(std::string name, int row, GridCursor before,
                                          GridCursor after);
// The record that was at `row`, with its cells as they were.
std::unique_ptr<UndoStep> RowDeletedStep(std::string name, int row, PackedRow cells,
                                         GridCursor before, GridCursor after);

// A new field at `col` with its name and width (Insert Column, Append Column).
std::unique_ptr<UndoStep> ColumnInsertedStep(std::string name, int col, std::string fieldName,
                                             int width, GridCursor before, GridCursor after);

// A column's cells, header included, and its width, packed into one text.
struct ColumnCells {
    int col = 0;
    int width = 0;
    std::string texts;               // the cells back to back, rows 0 ... RowCount-1
    std::vector<std::uint32_t> ends; // the end of each row's text in `texts`
};
ColumnCells KeepColumn(const TStringGrid& grid, int col);
// The field kept by KeepColumn just before it was deleted.
std::unique_ptr<UndoStep> ColumnDeletedStep(std::string name, ColumnCells cells, GridCursor before,
                                            GridCursor after);

// A record or field dragged from one place to another.
std::unique_ptr<UndoStep> RowMovedStep(std::string name, int from, int to, GridCursor before,
                                       GridCursor after);
std::unique_ptr<UndoStep> ColumnMovedStep(std::string name, int from, int to, GridCursor before,
                                          GridCursor after);

// Records reordered (a sort): `order[r]` is the row whose record now stands in row r, for
// r = 0 ... RowCount-1.
std::unique_ptr<UndoStep> RowOrderStep(std::string name, std::vector<int> order, GridCursor before,
                                       GridCursor after);

// The database name changed.
std::unique_ptr<UndoStep> DatabaseNameStep(std::string name, std::string oldName,
                                           std::string newName, GridCursor cursor);

} // namespace tabrix
