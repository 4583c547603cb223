// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/PackedRow.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// One change of the grid's shape, as a view replays it to follow the grid without rebuilding.
struct GridLayoutChange {
    enum class Kind {
        InsertRow,
        DeleteRow,
        MoveRow,
        InsertColumn,
        DeleteColumn,
        MoveColumn,
        RowCount,
        ColCount
    };
    Kind kind = Kind::RowCount;
    // Insert and Delete: the row or column; Move: from, to; RowCount and ColCount: the
    // count before and after.
    int first = 0;
    int second = 0;
};

// The table's storage: a grid of byte-string cells with one fixed row (the field names)
// and one fixed column (the record numbers).
//
// Rows are held as handles (`PackedRow`), so inserting, deleting, moving or swapping a row
// moves one pointer whatever the row holds. The number column is not stored: cell [0, r]
// of every record row always reads as the record number of r ("0001", "0002", ...), which
// is what every operation that adds, removes or moves rows leaves behind.
class TStringGrid {
  public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 20;

    TStringGrid();

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Growing adds empty columns (width 64) or rows at the end; shrinking drops them at the
    // end and pulls the current cell back inside.
    void SetColCount(int count);
    void SetRowCount(int count);
    // Back to a fresh grid's 5 x 5 empty cells, giving up every row and the bytes they point
    // into (an opened file's image): what a closed document leaves.
    void Clear();

    // The text of cell [col, row]. The view stays valid until the grid is next changed.
    std::string_view Cell(int col, int row) const;
    void SetCell(int col, int row, std::string_view text);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // The current cell; the grid keeps it out of the fixed row and column.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    void SetRow(int row);

    // Row handles, for operations that move whole records.
    void InsertRow(int row);        // an empty row at `row`, the rest moving down
    void DeleteRow(int row);        // the rest moving up
    void MoveRow(int from, int to); // as a drag does: the row and its number cell
    void SwapRows(int a, int b);    // the data cells of two records trade places
    void ReplaceRow(int row, PackedRow cells);
    // Trades the cells of `row` with `cells`: a change kept aside goes back without a copy.
    void ExchangeRow(int row, PackedRow& cells);
    const PackedRow& RowCells(int row) const { return rows_[row]; }

    // Column operations move a cell in every row and the width with it.
    void InsertColumn(int col); // an empty column at `col`, the rest moving right
    // A column at `col` filled with `texts[r]` for row r (rows past the list stay empty).
    void InsertColumn(int col, std::span<const std::string_view> texts);
    void DeleteColumn(int col);
    void MoveColumn(int from, int to); // as a drag does: name, cells and width

    // Asks the view to redraw everything. Views also watch `Revision()`.
    void Repaint() { ++paintRevision_; }
    // Changes whenever the grid's contents, shape, widths or cursor change.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t PaintRevision() const { return paintRevision_; }
    // Changes whenever the number of rows or columns changes, or rows or columns move.
    std::uint64_t LayoutRevision() const { return layoutRevision_; }
    // The changes that took the layout from `revision` to LayoutRevision(), oldest first;
    // nothing when they are no longer all kept (only the last few are).
    std::optional<std::vector<GridLayoutChange>> LayoutChangesSince(std::uint64_t revision) const;

  private:
    static constexpr std::size_t KeptLayoutChanges = 64;

    void ClampCursor();
    void Touch() { ++revision_; }
    void TouchLayout(GridLayoutChange change);

    std::vector<PackedRow> rows_;
    std::vector<int> colWidths_;
    int colCount_ = 0;
    int col_ = 1;
    int row_ = 1;
    std::uint64_t revision_ = 0;
    std::uint64_t paintRevision_ = 0;
    std::uint64_t layoutRevision_ = 0;
    std::deque<GridLayoutChange> recentLayoutChanges_; // the last ones, the newest at the back
};

// Record number r as the number column shows it: at least four digits ("0001", "10000").
std::string RecordNumberText(int r);

} // namespace tabrix
