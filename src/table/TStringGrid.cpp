// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TStringGrid.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tabrix {

namespace {

// The number column is derived from the position, so its texts are formatted once and
// shared by every grid. A record number never needs more than 11 characters.
struct NumberCache {
    std::vector<std::array<char, 12>> texts;
    std::vector<std::uint8_t> lengths;

    // Gives the text of record number `r`, which must not be negative, growing the cache when `r`
    // lies past its end. Doubling keeps a walk down a long table from growing it at every row: a
    // cache of 6 entries asked for 6 grows to 12. The view points into `texts`, so it lasts only
    // until a call that grows the cache; keep a copy to hold it longer.
    std::string_view Get(int r) {
        if (r >= static_cast<int>(texts.size())) {
            const std::size_t grown = std::max<std::size_t>(r + 1, texts.size() * 2);
            const std::size_t from = texts.size();
            texts.resize(grown);
            lengths.resize(grown);
            // Only the new entries are formatted. At least four digits are written, so 7 gives
            // "0007" and 12345 stays "12345".
            for (std::size_t i = from; i < grown; ++i) {
                lengths[i] = static_cast<std::uint8_t>(
                    std::snprintf(texts[i].data(), texts[i].size(), "%.4d", static_cast<int>(i)));
            }
        }
        return {texts[r].data(), lengths[r]};
    }
};

NumberCache& Numbers() {
    static NumberCache cache;
    return cache;
}

} // namespace

// Returns a copy, so the caller's text does not depend on the cache's storage staying in place.
std::string RecordNumberText(int r) {
    return std::string(Numbers().Get(r));
}

namespace {

// A batch tells this many changes of shape one by one; past them, it tells the whole table.
constexpr int ShapesToldOneByOne = 16;

// The smallest rectangle that holds both ranges. It may take in cells that neither has: cell [1,
// 1] and cell [3, 4] merge into columns 1 to 3 of rows 1 to 4.
TableRange Merged(const TableRange& a, const TableRange& b) {
    return {std::min(a.firstCol, b.firstCol), std::min(a.firstRow, b.firstRow),
            std::max(a.lastCol, b.lastCol), std::max(a.lastRow, b.lastRow)};
}

} // namespace

TStringGrid::TStringGrid() {
    // A fresh grid is 5 x 5, like the form library's, with the cursor on [1, 1].
    SetColCount(5);
    SetRowCount(5);
}

// Takes the table, the cursor and the revision, but not the observer, the listeners or an open
// batch: those belong to the grid they were set on. The copied rows share their blocks with
// `other` until one side edits them.
TStringGrid::TStringGrid(const TStringGrid& other)
    : rows_(other.rows_), colWidths_(other.colWidths_), colCount_(other.colCount_),
      col_(other.col_), row_(other.row_), revision_(other.revision_) {}

// As with the copy, observer and listeners are not taken along. `other` keeps its column count
// while its rows and widths are gone, so afterwards it is fit only to be assigned to or destroyed.
TStringGrid::TStringGrid(TStringGrid&& other) noexcept
    : rows_(std::move(other.rows_)), colWidths_(std::move(other.colWidths_)),
      colCount_(other.colCount_), col_(other.col_), row_(other.row_), revision_(other.revision_) {}

// The copy is made before anything here changes, so running out of memory while copying leaves
// this grid as it was. The move assignment then does the telling.
TStringGrid& TStringGrid::operator=(const TStringGrid& other) {
    if (this != &other) {
        TStringGrid copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The observer and listeners of this grid stay and are told of a whole new table. The revision is
// counted on from this grid's own value rather than taken from `other`, so the assignment shows as
// a change even if both had the same number.
TStringGrid& TStringGrid::operator=(TStringGrid&& other) noexcept {
    if (this != &other) {
        WholeTableAboutToChange();
        rows_ = std::move(other.rows_);
        colWidths_ = std::move(other.colWidths_);
        colCount_ = other.colCount_;
        col_ = other.col_;
        row_ = other.row_;
        Touch();
        WholeTableChanged();
    }
    return *this;
}

void TStringGrid::SetColCount(int count) {
    count = std::max(count, 0);
    if (count == colCount_) {
        return;
    }
    const int colBefore = col_;
    const int rowBefore = row_;
    const Shape shape = count > colCount_ ? Shape::InsertColumns : Shape::RemoveColumns;
    // The range is the columns that come or go: from 5 to 8 columns inserts 5 to 7, and from 8 to
    // 5 removes 5 to 7.
    ShapeAboutToChange(shape, std::min(count, colCount_), std::max(count, colCount_) - 1);
    // Cells cut off must leave the rows too, or their texts would show again when the columns come
    // back. Growing needs no such step, since cells past a row's stored count read as empty.
    if (count < colCount_) {
        for (PackedRow& row : rows_) {
            row.Truncate(count);
        }
    }
    colWidths_.resize(count, DefaultColWidth);
    colCount_ = count;
    ClampCursor();
    Touch();
    ShapeChanged(shape);
    CursorChanged(colBefore, rowBefore);
}

void TStringGrid::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count == RowCount()) {
        return;
    }
    const int colBefore = col_;
    const int rowBefore = row_;
    const Shape shape = count > RowCount() ? Shape::InsertRows : Shape::RemoveRows;
    ShapeAboutToChange(shape, std::min(count, RowCount()), std::max(count, RowCount()) - 1);
    rows_.resize(count);
    ClampCursor();
    Touch();
    ShapeChanged(shape);
    CursorChanged(colBefore, rowBefore);
}

// Back to the size and cursor of a fresh grid, told as one change of the whole table.
void TStringGrid::Clear() {
    WholeTableAboutToChange();
    // Swapped out, so that the memory goes too, not only the rows.
    std::vector<PackedRow>().swap(rows_);
    std::vector<int>().swap(colWidths_);
    rows_.resize(5);
    colWidths_.assign(5, DefaultColWidth);
    colCount_ = 5;
    col_ = 1;
    row_ = 1;
    Touch();
    WholeTableChanged();
}

// Outside the grid every cell reads as empty. The view is borrowed from the row's block or from
// the number cache, so it must not be kept across an edit of that row.
std::string_view TStringGrid::Cell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) {
        return {};
    }
    // Row 0 is left out because the corner cell holds a stored text of its own, unlike the numbers
    // below it.
    if (col == 0 && row > 0) {
        return Numbers().Get(row);
    }
    return rows_[row].Cell(col);
}

void TStringGrid::SetCell(int col, int row, std::string_view text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) {
        return;
    }
    if (col == 0 && row > 0) {
        return; // the number column always shows the record number of its row
    }
    // Writing the same text again is no change: the revision stays and nobody is told.
    if (rows_[row].Cell(col) == text) {
        return;
    }
    rows_[row].SetCell(col, text);
    Touch();
    CellsChanged({col, row, col, row});
}

int TStringGrid::ColWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[col] : 0;
}

void TStringGrid::SetColWidth(int col, int width) {
    if (col >= 0 && col < colCount_ && colWidths_[col] != width) {
        colWidths_[col] = width;
        Touch();
        WidthsChanged();
    }
}

void TStringGrid::SetCol(int col) {
    // Column 0 is fixed, so the cursor starts at 1. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow; with no column but the fixed
    // one the cursor stays at 1.
    col = std::clamp(col, 1, std::max(colCount_ - 1, 1));
    if (col != col_) {
        const int before = col_;
        col_ = col;
        CursorChanged(before, row_);
    }
}

void TStringGrid::SetRow(int row) {
    row = std::clamp(row, 1, std::max(RowCount() - 1, 1));
    if (row != row_) {
        const int before = row_;
        row_ = row;
        CursorChanged(col_, before);
    }
}

// Moves the cursor without telling anyone. Callers note the old position first and pass it to
// CursorChanged once the change of shape has been told, so that the observer hears of the cursor
// when it already knows the new shape.
void TStringGrid::ClampCursor() {
    col_ = std::clamp(col_, 1, std::max(colCount_ - 1, 1));
    row_ = std::clamp(row_, 1, std::max(RowCount() - 1, 1));
}

// A row equal to the row count appends. The cursor keeps its row number, so it may now stand on a
// different record.
void TStringGrid::InsertRow(int row) {
    row = std::clamp(row, 0, RowCount());
    ShapeAboutToChange(Shape::InsertRows, row, row);
    rows_.insert(rows_.begin() + row, PackedRow{});
    Touch();
    ShapeChanged(Shape::InsertRows);
}

void TStringGrid::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    const int colBefore = col_;
    const int rowBefore = row_;
    ShapeAboutToChange(Shape::RemoveRows, row, row);
    rows_.erase(rows_.begin() + row);
    ClampCursor();
    Touch();
    ShapeChanged(Shape::RemoveRows);
    CursorChanged(colBefore, rowBefore);
}

// `to` is the row's place after the move. With A B C D in rows 1 to 4, moving 1 to 3 gives B C A
// D. Only the row handles are rotated; no texts are copied.
void TStringGrid::MoveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= RowCount() || to >= RowCount()) {
        return;
    }
    ShapeAboutToChange(Shape::MoveRow, from, to);
    if (from < to) {
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    } else {
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    }
    Touch();
    ShapeChanged(Shape::MoveRow);
}

void TStringGrid::SwapRows(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= RowCount() || b >= RowCount()) {
        return;
    }
    std::swap(rows_[a], rows_[b]);
    Touch();
    // Told as two separate rows, so the rows between are not reported. Inside a batch the two
    // ranges merge and cover those rows as well.
    CellsChanged({0, a, colCount_ - 1, a});
    CellsChanged({0, b, colCount_ - 1, b});
}

void TStringGrid::ReplaceRow(int row, PackedRow cells) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    // No row may store cells past the column count; they would turn up as soon as a column is
    // added.
    if (cells.CellCount() > colCount_) {
        cells.Truncate(colCount_);
    }
    rows_[row] = std::move(cells);
    Touch();
    CellsChanged({0, row, colCount_ - 1, row});
}

// Leaves the replaced row in `cells`, so a second call with the same row puts it back, provided
// the columns have not changed in between.
void TStringGrid::ExchangeRow(int row, PackedRow& cells) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    if (cells.CellCount() > colCount_) {
        cells.Truncate(colCount_);
    }
    std::swap(rows_[row], cells);
    Touch();
    CellsChanged({0, row, colCount_ - 1, row});
}

void TStringGrid::InsertColumn(int col) {
    InsertColumn(col, {});
}

// `texts[r]` goes to row r, the header row 0 included; rows past the end of `texts` get an empty
// cell.
void TStringGrid::InsertColumn(int col, std::span<const std::string_view> texts) {
    col = std::clamp(col, 0, colCount_);
    ShapeAboutToChange(Shape::InsertColumns, col, col);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // The number column is never stored.
        const bool stored = r < texts.size() && !(col == 0 && r > 0);
        rows_[r].InsertCell(col, stored ? texts[r] : std::string_view{});
    }
    colWidths_.insert(colWidths_.begin() + col, DefaultColWidth);
    ++colCount_;
    Touch();
    ShapeChanged(Shape::InsertColumns);
}

void TStringGrid::DeleteColumn(int col) {
    if (col < 0 || col >= colCount_) {
        return;
    }
    const int colBefore = col_;
    const int rowBefore = row_;
    ShapeAboutToChange(Shape::RemoveColumns, col, col);
    for (PackedRow& row : rows_) {
        row.RemoveCell(col);
    }
    colWidths_.erase(colWidths_.begin() + col);
    --colCount_;
    ClampCursor();
    Touch();
    ShapeChanged(Shape::RemoveColumns);
    CursorChanged(colBefore, rowBefore);
}

void TStringGrid::MoveColumn(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= colCount_ || to >= colCount_) {
        return;
    }
    ShapeAboutToChange(Shape::MoveColumn, from, to);
    for (PackedRow& row : rows_) {
        row.MoveCell(from, to);
    }
    // The width travels with its column. As the erase comes first, `to` is the final place: widths
    // 34, 60, 80, 100 moved from 1 to 3 become 34, 80, 100, 60.
    const int width = colWidths_[from];
    colWidths_.erase(colWidths_.begin() + from);
    colWidths_.insert(colWidths_.begin() + to, width);
    Touch();
    ShapeChanged(Shape::MoveColumn);
}

// Must run before the rows or columns change, with ShapeChanged after. What was announced is kept
// in `told_`, so that ShapeChanged closes exactly that. For a move, `first` and `last` are the
// places from and to, so `first` may be the larger.
void TStringGrid::ShapeAboutToChange(Shape shape, int first, int last) {
    told_ = Told::Nothing;
    if (!observer_) {
        return;
    }
    // The fixed row and column are no rows or columns of the observer's: a change that takes
    // them along changes the whole table.
    const bool fixed = first == 0 || last == 0;
    if (batch_.depth > 0) {
        // The reset is already announced and EndBatch completes it. `told_` stays at Nothing,
        // which keeps ShapeChanged silent.
        if (batch_.wholeTable) {
            return;
        }
        // The first 16 changes of a batch are told singly; the 17th turns the rest of it into one
        // reset. Cell changes still waiting need no telling then, as the reset covers them.
        if (fixed || batch_.shapesTold >= ShapesToldOneByOne) {
            batch_.wholeTable = true;
            observer_->TableAboutToBeReset();
            return;
        }
        ++batch_.shapesTold;
        // Texts changed before count in the rows and columns as they are now.
        if (batch_.cells) {
            batch_.cells = false;
            observer_->CellsChanged(batch_.range);
        }
    } else if (fixed) {
        told_ = Told::WholeTable;
        observer_->TableAboutToBeReset();
        return;
    }
    told_ = Told::Shape;
    switch (shape) {
    case Shape::InsertRows:
        observer_->RowsAboutToBeInserted(first, last);
        break;
    case Shape::RemoveRows:
        observer_->RowsAboutToBeRemoved(first, last);
        break;
    case Shape::MoveRow:
        observer_->RowAboutToBeMoved(first, last);
        break;
    case Shape::InsertColumns:
        observer_->ColumnsAboutToBeInserted(first, last);
        break;
    case Shape::RemoveColumns:
        observer_->ColumnsAboutToBeRemoved(first, last);
        break;
    case Shape::MoveColumn:
        observer_->ColumnAboutToBeMoved(first, last);
        break;
    }
}

void TStringGrid::ShapeChanged(Shape shape) {
    const Told told = told_;
    told_ = Told::Nothing;
    if (!observer_ || told == Told::Nothing) {
        return;
    }
    if (told == Told::WholeTable) {
        observer_->TableReset();
        return;
    }
    switch (shape) {
    case Shape::InsertRows:
        observer_->RowsInserted();
        break;
    case Shape::RemoveRows:
        observer_->RowsRemoved();
        break;
    case Shape::MoveRow:
        observer_->RowMoved();
        break;
    case Shape::InsertColumns:
        observer_->ColumnsInserted();
        break;
    case Shape::RemoveColumns:
        observer_->ColumnsRemoved();
        break;
    case Shape::MoveColumn:
        observer_->ColumnMoved();
        break;
    }
}

void TStringGrid::CellsChanged(TableRange range) {
    if (!observer_) {
        return;
    }
    if (batch_.depth == 0) {
        observer_->CellsChanged(range);
    } else if (!batch_.wholeTable) {
        // Without waiting cells the old range must not be merged in: it may date from before a
        // change of shape and count in rows and columns that have since shifted.
        batch_.range = batch_.cells ? Merged(batch_.range, range) : range;
        batch_.cells = true;
    }
}

void TStringGrid::WidthsChanged() {
    if (!observer_) {
        return;
    }
    if (batch_.depth == 0) {
        observer_->ColumnWidthsChanged();
    } else {
        batch_.widths = true;
    }
}

void TStringGrid::CursorChanged(int colBefore, int rowBefore) {
    // Callers may pass the old position without checking it; a cursor that has not moved is not
    // reported.
    if (!observer_ || (col_ == colBefore && row_ == rowBefore)) {
        return;
    }
    if (batch_.depth == 0) {
        observer_->CurrentCellChanged();
    } else {
        batch_.cursor = true;
    }
}

// Inside a batch the reset is announced once, at the first change that needs it, and its
// counterpart waits for EndBatch. Outside one, WholeTableChanged sends it.
void TStringGrid::WholeTableAboutToChange() {
    if (!observer_) {
        return;
    }
    if (batch_.depth == 0) {
        observer_->TableAboutToBeReset();
    } else if (!batch_.wholeTable) {
        batch_.wholeTable = true;
        observer_->TableAboutToBeReset();
    }
}

void TStringGrid::WholeTableChanged() {
    if (observer_ && batch_.depth == 0) {
        observer_->TableReset();
    }
}

// Null and listeners already in the list are ignored, so each is told once per change.
void TStringGrid::AddListener(TableListener* listener) {
    if (listener != nullptr &&
        std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void TStringGrid::RemoveListener(TableListener* listener) {
    std::erase(listeners_, listener);
}

// Called after the data has changed but before the observer hears that the change is complete. The
// revision rises at once even inside a batch; only the listeners wait for its end.
void TStringGrid::Touch() {
    ++revision_;
    if (batch_.depth > 0) {
        batch_.touched = true;
    } else {
        TellListeners();
    }
}

// The loop walks the list itself, so a listener must not add or remove listeners from within
// TableChanged.
void TStringGrid::TellListeners() {
    for (TableListener* listener : listeners_) {
        listener->TableChanged();
    }
}

// Batches nest: only the EndBatch that matches the outermost call tells what has gathered, so each
// BeginBatch needs its EndBatch.
void TStringGrid::BeginBatch() {
    ++batch_.depth;
}

void TStringGrid::EndBatch() {
    if (--batch_.depth > 0) {
        return;
    }
    // The batch is copied and cleared before anyone is called, so that a listener or observer that
    // edits the grid in response has its change told at once instead of gathered into a batch that
    // is over.
    const Batch ended = batch_;
    batch_ = {};
    if (ended.touched) {
        TellListeners();
    }
    if (!observer_) {
        return;
    }
    if (ended.wholeTable) {
        observer_->TableReset();
    } else {
        if (ended.cells) {
            observer_->CellsChanged(ended.range);
        }
        if (ended.widths) {
            observer_->ColumnWidthsChanged();
        }
    }
    // Told last, and after a reset too, so that the new position is read against a table the
    // observer already knows.
    if (ended.cursor) {
        observer_->CurrentCellChanged();
    }
}

} // namespace tabrix
