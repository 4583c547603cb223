// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/PackedRow.h"
#include "table/TableObserver.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The table's storage: a grid of byte-string cells with one fixed row (the field names)
// and one fixed column (the record numbers).
//
// Rows are held as handles (`PackedRow`), so inserting, deleting, moving or swapping a row
// moves one pointer whatever the row holds. The number column is not stored: cell [0, r]
// of every record row always reads as the record number of r ("0001", "0002", ...), which
// is what every operation that adds, removes or moves rows leaves behind.
//
// The grid tells its observer (the view's model) of each change as it happens: a change of
// shape before and after it, texts, widths and the cursor after. A change of shape that
// takes the fixed row or column along is told as a change of the whole table. Operations
// that change many rows at once run inside a TableChangeBatch, which tells them once.
class TStringGrid {
  public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 20;

    TStringGrid();
    // A copy takes the cells, widths and cursor; the observer stays with its grid, and an
    // assigned grid tells its observer that the whole table changed.
    TStringGrid(const TStringGrid& other);
    TStringGrid(TStringGrid&& other) noexcept;
    TStringGrid& operator=(const TStringGrid& other);
    TStringGrid& operator=(TStringGrid&& other) noexcept;
    ~TStringGrid() = default;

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

    // Changes whenever the grid's contents, shape or widths change; a cursor move is none.
    std::uint64_t Revision() const { return revision_; }

    // The one observer told of every change (nullptr: nobody). It must stay alive while set.
    void SetObserver(TableObserver* observer) { observer_ = observer; }
    TableObserver* Observer() const { return observer_; }
    // Those told that the table changed (see TableListener); each must stay alive while
    // added, and none is added or removed while they are told. A copy has none.
    void AddListener(TableListener* listener);
    void RemoveListener(TableListener* listener);

  private:
    friend class TableChangeBatch;

    enum class Shape { InsertRows, RemoveRows, MoveRow, InsertColumns, RemoveColumns, MoveColumn };
    // Tells the observer what is about to change; the matching ShapeChanged tells that it
    // has.
    void ShapeAboutToChange(Shape shape, int first, int last);
    void ShapeChanged(Shape shape);
    void CellsChanged(TableRange range);
    void WidthsChanged();
    void CursorChanged(int colBefore, int rowBefore);
    void WholeTableAboutToChange();
    void WholeTableChanged();
    void BeginBatch();
    void EndBatch();

    void ClampCursor();
    // Counts a change and tells the listeners of it (in a batch, once when it ends).
    void Touch();
    void TellListeners();

    std::vector<PackedRow> rows_;
    std::vector<int> colWidths_;
    int colCount_ = 0;
    int col_ = 1;
    int row_ = 1;
    std::uint64_t revision_ = 0;

    TableObserver* observer_ = nullptr;
    std::vector<TableListener*> listeners_;
    // How the change of shape under way was told.
    enum class Told { Nothing, Shape, WholeTable };
    Told told_ = Told::Nothing;
    // What a batch holds back until it ends.
    struct Batch {
        int depth = 0;
        int shapesTold = 0;      // changes of shape told one by one so far
        bool wholeTable = false; // told as a change of the whole table
        bool cells = false;
        TableRange range;
        bool widths = false;
        bool cursor = false;
        bool touched = false; // something changed: the listeners are told at the end
    };
    Batch batch_;
};

// Holds back what the grid tells its observer while it lives, so that an operation over many
// rows (a sort, a load, the undo of a large step) is told once: the texts it changed as one
// range, and its changes of shape one by one while they are few, as a change of the whole
// table once they are many.
class TableChangeBatch {
  public:
    explicit TableChangeBatch(TStringGrid& grid) : grid_(grid) { grid_.BeginBatch(); }
    ~TableChangeBatch() { grid_.EndBatch(); }
    TableChangeBatch(const TableChangeBatch&) = delete;
    TableChangeBatch& operator=(const TableChangeBatch&) = delete;

  private:
    TStringGrid& grid_;
};

// Record number r as the number column shows it: at least four digits ("0001", "10000").
std::string RecordNumberText(int r);

} // namespace tabrix
