// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/UndoSteps.h"

#include "editing/SortOrder.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tabrix {

namespace {

// Builds the steps that undo and redo changes to the table. TableChangeRecorder copies rows,
// widths and cursor before an edit, and its Finish compares them with the grid to make a
// TableChangeStep; the free functions make the other steps from positions, kept cells or a
// permutation. In each step class Revert and Apply are opposites, and ByteSize reports the memory
// held. TableChangeStep and RowDeleted swap cells with the grid, so their contents differ between
// the done and the undone state: Revert and Apply must run in turn, Revert first.
std::vector<int> WidthsOf(const TStringGrid& grid) {
    std::vector<int> widths(grid.ColCount());
    for (int c = 0; c < grid.ColCount(); ++c) {
        widths[c] = grid.ColWidth(c);
    }
    return widths;
}

// Puts `widths` on the grid and keeps the widths it had in their place.
void TradeWidths(TStringGrid& grid, std::vector<int>& widths) {
    // Read before the loop overwrites them; these widths are what the next trade puts back.
    std::vector<int> present = WidthsOf(grid);
    for (int c = 0; c < grid.ColCount() && c < static_cast<int>(widths.size()); ++c) {
        grid.SetColWidth(c, widths[c]);
    }
    widths = std::move(present);
}

// Compares up to the longer row, so extra text at the end of either one counts as a difference.
// With 3 and 5 cells, indexes 3 and 4 are asked of the shorter row too.
bool SameCells(const PackedRow& a, const PackedRow& b) {
    const int count = std::max(a.CellCount(), b.CellCount());
    for (int i = 0; i < count; ++i) {
        if (a.Cell(i) != b.Cell(i)) {
            return false;
        }
    }
    return true;
}

// Holds the other version of each changed row; undo and redo trade it with the table's.
class TableChangeStep : public UndoStep {
  public:
    TableChangeStep(std::string name, GridCursor before, GridCursor after, std::vector<int> rows,
                    std::vector<PackedRow> kept, int countBefore, int countAfter,
                    std::vector<int> widths)
        : UndoStep(std::move(name), before, after), rows_(std::move(rows)), kept_(std::move(kept)),
          countBefore_(countBefore), countAfter_(countAfter), widths_(std::move(widths)) {}

    // The size depends on the state: undoing a change that added records moves their cells into
    // appended_, and redoing empties it again.
    std::size_t ByteSize() const override {
        std::size_t bytes = sizeof(*this) + rows_.size() * sizeof(int) +
                            (kept_.size() + appended_.size()) * sizeof(PackedRow) +
                            widths_.size() * sizeof(int);
        for (const PackedRow& row : kept_) {
            bytes += row.ByteSize();
        }
        for (const PackedRow& row : appended_) {
            bytes += row.ByteSize();
        }
        return bytes;
    }

  protected:
    // Puts the old rows back, then takes the added records off the end. With countBefore_ 5 and
    // countAfter_ 8, rows 5, 6 and 7 go to appended_[0], [1] and [2] before the table shrinks to 5
    // rows.
    void Revert(UndoTarget& target) override {
        TStringGrid& grid = target.grid;
        TradeRows(grid);
        if (countAfter_ > countBefore_) {
            appended_.resize(countAfter_ - countBefore_);
            for (int r = countBefore_; r < countAfter_; ++r) {
                // The cells must leave the grid before SetRowCount drops these rows, or redo would
                // have nothing to put back.
                grid.ExchangeRow(r, appended_[r - countBefore_]);
            }
            grid.SetRowCount(countBefore_);
        }
        TradeWidths(grid);
    }
    // Relies on an earlier Revert: that is what fills appended_, which is indexed here for each
    // added row. The table has to grow first so that the rows to exchange exist.
    void Apply(UndoTarget& target) override {
        TStringGrid& grid = target.grid;
        if (countAfter_ > countBefore_) {
            grid.SetRowCount(countAfter_);
            for (int r = countBefore_; r < countAfter_; ++r) {
                grid.ExchangeRow(r, appended_[r - countBefore_]);
            }
            // After the exchange these hold just the blank rows the grid had made, so they are let
            // go.
            appended_.clear();
        }
        TradeRows(grid);
        TradeWidths(grid);
    }

  private:
    // rows_ and kept_ run in parallel. Exchanging leaves the grid's version in kept_, so the same
    // call serves undo and redo.
    void TradeRows(TStringGrid& grid) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            grid.ExchangeRow(rows_[i], kept_[i]);
        }
    }
    void TradeWidths(TStringGrid& grid) {
        // Trading an empty list would fill it with the grid's present widths, and a step without a
        // width change would start to set widths.
        if (!widths_.empty()) {
            // The qualifier is needed: inside the class the plain name finds this one-argument
            // member and hides the function above.
            tabrix::TradeWidths(grid, widths_);
        }
    }

    std::vector<int> rows_;
    std::vector<PackedRow> kept_;
    std::vector<PackedRow> appended_; // the added records while they are undone
    int countBefore_;
    int countAfter_;
    std::vector<int> widths_; // the other widths; empty when no width changed
};

// Keeps the position alone. Undo deletes the row without saving its cells, so anything typed into
// it later must have been undone by its own step first.
class RowInserted : public UndoStep {
  public:
    RowInserted(std::string name, int row, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), row_(row) {}
    std::size_t ByteSize() const override { return sizeof(*this); }

  protected:
    void Revert(UndoTarget& target) override { target.grid.DeleteRow(row_); }
    void Apply(UndoTarget& target) override { target.grid.InsertRow(row_); }

  private:
    int row_;
};

// Carries the record's cells back and forth: the exchange hands them to the grid on undo and takes
// them out again on redo.
class RowDeleted : public UndoStep {
  public:
    RowDeleted(std::string name, int row, PackedRow cells, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), row_(row), cells_(std::move(cells)) {}
    std::size_t ByteSize() const override { return sizeof(*this) + cells_.ByteSize(); }

  protected:
    void Revert(UndoTarget& target) override {
        target.grid.InsertRow(row_);
        target.grid.ExchangeRow(row_, cells_);
    }
    void Apply(UndoTarget& target) override {
        // Exchange before delete; the other way round, row_ would already be the following record
        // and its cells would be taken.
        target.grid.ExchangeRow(row_, cells_);
        target.grid.DeleteRow(row_);
    }

  private:
    int row_;
    PackedRow cells_; // the record while it is deleted; empty while it is in the table
};

class ColumnInserted : public UndoStep {
  public:
    ColumnInserted(std::string name, int col, std::string fieldName, int width, GridCursor before,
                   GridCursor after)
        : UndoStep(std::move(name), before, after), col_(col), fieldName_(std::move(fieldName)),
          width_(width) {}
    std::size_t ByteSize() const override { return sizeof(*this) + fieldName_.capacity(); }

  protected:
    void Revert(UndoTarget& target) override { target.grid.DeleteColumn(col_); }
    void Apply(UndoTarget& target) override {
        // InsertColumn gets just the position here, so the field name in row 0 and the width have
        // to be set again.
        target.grid.InsertColumn(col_);
        target.grid.SetCell(col_, 0, fieldName_);
        target.grid.SetColWidth(col_, width_);
    }

  private:
    int col_;
    std::string fieldName_;
    int width_;
};

class ColumnDeleted : public UndoStep {
  public:
    ColumnDeleted(std::string name, ColumnCells cells, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), cells_(std::move(cells)) {}
    std::size_t ByteSize() const override {
        return sizeof(*this) + cells_.texts.capacity() +
               cells_.ends.capacity() * sizeof(std::uint32_t);
    }

  protected:
    void Revert(UndoTarget& target) override {
        // Cuts the packed text into one view per row. For the cells "Name", "Ann" and "Bo", texts
        // is "NameAnnBo" and ends is 4, 7, 9, so row 1 starts at 4 and has 7 - 4 = 3 characters.
        // An empty cell repeats the previous end. The views point into cells_.texts, which must
        // stay unchanged until InsertColumn returns.
        std::vector<std::string_view> texts(cells_.ends.size());
        std::uint32_t start = 0;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            texts[r] = std::string_view(cells_.texts).substr(start, cells_.ends[r] - start);
            start = cells_.ends[r];
        }
        target.grid.InsertColumn(cells_.col, texts);
        target.grid.SetColWidth(cells_.col, cells_.width);
    }
    void Apply(UndoTarget& target) override { target.grid.DeleteColumn(cells_.col); }

  private:
    ColumnCells cells_;
};

// One class for rows and columns, with rows_ choosing between them. Both positions are indexes at
// the time of the move: a record moved from 2 to 5 is undone by moving 5 to 2.
class Moved : public UndoStep {
  public:
    Moved(std::string name, bool rows, int from, int to, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), rows_(rows), from_(from), to_(to) {}
    std::size_t ByteSize() const override { return sizeof(*this); }

  protected:
    void Revert(UndoTarget& target) override { Move(target.grid, to_, from_); }
    void Apply(UndoTarget& target) override { Move(target.grid, from_, to_); }

  private:
    void Move(TStringGrid& grid, int from, int to) const {
        if (rows_) {
            grid.MoveRow(from, to);
        } else {
            grid.MoveColumn(from, to);
        }
    }
    bool rows_;
    int from_;
    int to_;
};

class RowOrder : public UndoStep {
  public:
    RowOrder(std::string name, std::vector<int> order, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), order_(std::move(order)),
          inverse_(order_.size()) {
        // Turns "row r came from order_[r]" around. For the order 0, 3, 1, 2 the inverse is 0, 2,
        // 3, 1: the record now in row 1 came from row 3, so inverse_[3] is 1. The order must hold
        // each row from 0 to size - 1 once, since its values are used as indexes.
        for (std::size_t r = 0; r < order_.size(); ++r) {
            inverse_[order_[r]] = static_cast<int>(r);
        }
    }
    std::size_t ByteSize() const override {
        return sizeof(*this) + (order_.capacity() + inverse_.capacity()) * sizeof(int);
    }

  protected:
    void Revert(UndoTarget& target) override { ApplyRowOrder(target.grid, inverse_); }
    void Apply(UndoTarget& target) override { ApplyRowOrder(target.grid, order_); }

  private:
    // Must stay declared before inverse_, whose size is taken from it during construction.
    std::vector<int> order_;
    std::vector<int> inverse_;
};

// Both names are copied out, not traded, so the step itself stays the same through undo and redo.
// The cursor is the same before and after.
class DatabaseName : public UndoStep {
  public:
    DatabaseName(std::string name, std::string oldName, std::string newName, GridCursor cursor)
        : UndoStep(std::move(name), cursor, cursor), oldName_(std::move(oldName)),
          newName_(std::move(newName)) {}
    std::size_t ByteSize() const override {
        return sizeof(*this) + oldName_.capacity() + newName_.capacity();
    }

  protected:
    void Revert(UndoTarget& target) override { target.databaseName = oldName_; }
    void Apply(UndoTarget& target) override { target.databaseName = newName_; }

  private:
    std::string oldName_;
    std::string newName_;
};

} // namespace

// Takes the state to compare with, so it must run before the edit. In a table of 6 rows, the list
// 4, 2, 4, 9 becomes 2, 4.
TableChangeRecorder::TableChangeRecorder(const TStringGrid& grid, std::vector<int> rows)
    : widths_(WidthsOf(grid)), rowCount_(grid.RowCount()), cursor_(CursorOf(grid)) {
    std::sort(rows.begin(), rows.end());
    // A row listed twice would spoil redo: the first exchange would bring the new cells in and the
    // second would put the old ones back. unique needs the sorted order.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int r) { return r < 0 || r >= rowCount_; });
    rows_ = std::move(rows);
    before_.reserve(rows_.size());
    for (int r : rows_) {
        before_.push_back(grid.RowCells(r));
    }
}

// Both ends are clipped to the table: 3 to 9 in a table of 6 rows gives 3, 4, 5. Rows added later
// past the old end are covered by the row count instead.
TableChangeRecorder::TableChangeRecorder(const TStringGrid& grid, int firstRow, int lastRow)
    : TableChangeRecorder(grid, [&] {
          std::vector<int> rows;
          for (int r = std::max(firstRow, 0); r <= lastRow && r < grid.RowCount(); ++r) {
              rows.push_back(r);
          }
          return rows;
      }()) {}

std::unique_ptr<UndoStep> TableChangeRecorder::Finish(const TStringGrid& grid, std::string name) {
    return Finish(grid, std::move(name), CursorOf(grid));
}

// Can be used once: it moves the remembered rows and widths out of the recorder, after which
// neither another Finish nor Revert has them.
std::unique_ptr<UndoStep> TableChangeRecorder::Finish(const TStringGrid& grid, std::string name,
                                                      GridCursor after) {
    std::vector<int> rows;
    std::vector<PackedRow> kept;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!SameCells(before_[i], grid.RowCells(rows_[i]))) {
            rows.push_back(rows_[i]);
            kept.push_back(std::move(before_[i]));
        }
    }
    std::vector<int> widths;
    // The old widths are handed on just when some width differs; an empty list tells the step to
    // leave widths alone.
    if (WidthsOf(grid) != widths_) {
        widths = std::move(widths_);
    }
    const int rowCount = grid.RowCount();
    // Callers must expect null here; it means no step belongs in the history.
    if (rows.empty() && widths.empty() && rowCount == rowCount_) {
        return nullptr;
    }
    return std::make_unique<TableChangeStep>(std::move(name), cursor_, after, std::move(rows),
                                             std::move(kept), rowCount_, rowCount,
                                             std::move(widths));
}

void TableChangeRecorder::Revert(TStringGrid& grid) {
    const TableChangeBatch batch(grid); // the rows it puts back, told once
    // Added records go first. The remembered rows all lie below rowCount_, so shrinking cannot
    // remove one that is about to be put back.
    if (grid.RowCount() > rowCount_) {
        grid.SetRowCount(rowCount_);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        grid.ReplaceRow(rows_[i], before_[i]);
    }
    tabrix::TradeWidths(grid, widths_);
    // The trade left the abandoned widths in widths_; reading the grid again makes the recorder
    // remember the restored ones.
    widths_ = WidthsOf(grid);
}

std::unique_ptr<UndoStep> RowInsertedStep(std::string name, int row, GridCursor before,
                                          GridCursor after) {
    return std::make_unique<RowInserted>(std::move(name), row, before, after);
}

std::unique_ptr<UndoStep> RowDeletedStep(std::string name, int row, PackedRow cells,
                                         GridCursor before, GridCursor after) {
    return std::make_unique<RowDeleted>(std::move(name), row, std::move(cells), before, after);
}

std::unique_ptr<UndoStep> ColumnInsertedStep(std::string name, int col, std::string fieldName,
                                             int width, GridCursor before, GridCursor after) {
    return std::make_unique<ColumnInserted>(std::move(name), col, std::move(fieldName), width,
                                            before, after);
}

// Must run while the column is still in the grid. Row 0 is included, so the field name is kept
// along with the cells.
ColumnCells KeepColumn(const TStringGrid& grid, int col) {
    ColumnCells cells;
    cells.col = col;
    cells.width = grid.ColWidth(col);
    cells.ends.reserve(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        cells.texts += grid.Cell(col, r);
        // Ends are 32 bits wide, so the texts of one column together must stay below 4 GiB.
        cells.ends.push_back(static_cast<std::uint32_t>(cells.texts.size()));
    }
    // Appending can leave spare capacity, which would stay allocated as long as the step and be
    // counted by its ByteSize.
    cells.texts.shrink_to_fit();
    return cells;
}

std::unique_ptr<UndoStep> ColumnDeletedStep(std::string name, ColumnCells cells, GridCursor before,
                                            GridCursor after) {
    return std::make_unique<ColumnDeleted>(std::move(name), std::move(cells), before, after);
}

std::unique_ptr<UndoStep> RowMovedStep(std::string name, int from, int to, GridCursor before,
                                       GridCursor after) {
    // true selects rows in Moved; ColumnMovedStep passes false.
    return std::make_unique<Moved>(std::move(name), true, from, to, before, after);
}

std::unique_ptr<UndoStep> ColumnMovedStep(std::string name, int from, int to, GridCursor before,
                                          GridCursor after) {
    return std::make_unique<Moved>(std::move(name), false, from, to, before, after);
}

std::unique_ptr<UndoStep> RowOrderStep(std::string name, std::vector<int> order, GridCursor before,
                                       GridCursor after) {
    return std::make_unique<RowOrder>(std::move(name), std::move(order), before, after);
}

std::unique_ptr<UndoStep> DatabaseNameStep(std::string name, std::string oldName,
                                           std::string newName, GridCursor cursor) {
    return std::make_unique<DatabaseName>(std::move(name), std::move(oldName), std::move(newName),
                                          cursor);
}

} // namespace tabrix
