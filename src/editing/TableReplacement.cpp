// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableReplacement.h"

#include <utility>

namespace tabrix {

// Takes a snapshot of a whole grid, writes one back, and wraps the pair as an undo step. The step
// holds one table while the grid holds the other, and each undo or redo swaps them through
// KeepTable and PutTable. TableReplacedStep only builds the step, so the caller must take its
// snapshot before changing the grid.
TableContents KeepTable(const TStringGrid& grid) {
    TableContents contents;
    contents.colCount = grid.ColCount();
    contents.rows.reserve(static_cast<std::size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        contents.rows.push_back(grid.RowCells(r));
    }
    for (int c = 0; c < grid.ColCount(); ++c) {
        contents.widths.push_back(grid.ColWidth(c));
    }
    return contents;
}

void PutTable(TStringGrid& grid, const TableContents& contents) {
    // Told to the view once, as a change of the whole table when its shape changed much.
    TableChangeBatch batch(grid);
    // The shape is set before the contents, because the loops below address rows and columns by
    // index and those must already exist.
    grid.SetColCount(contents.colCount);
    grid.SetRowCount(static_cast<int>(contents.rows.size()));
    for (std::size_t r = 0; r < contents.rows.size(); ++r) {
        grid.ReplaceRow(static_cast<int>(r), contents.rows[r]);
    }
    for (std::size_t c = 0; c < contents.widths.size(); ++c) {
        grid.SetColWidth(static_cast<int>(c), contents.widths[c]);
    }
}

namespace {

class TableReplaced final : public UndoStep {
  public:
    TableReplaced(std::string name, TableContents other, GridCursor before, GridCursor after)
        : UndoStep(std::move(name), before, after), other_(std::move(other)) {}

    std::size_t ByteSize() const override {
        std::size_t bytes = sizeof(*this) + other_.rows.size() * sizeof(PackedRow);
        for (const PackedRow& row : other_.rows) {
            bytes += row.ByteSize();
        }
        return bytes;
    }

  protected:
    // Both directions are the same swap, which works only while undo and redo strictly alternate,
    // as UndoHistory runs them.
    void Revert(UndoTarget& target) override { Trade(target.grid); }
    void Apply(UndoTarget& target) override { Trade(target.grid); }

  private:
    void Trade(TStringGrid& grid) {
        // The present table must be captured before PutTable overwrites it. If the grid holds B
        // and the step A, one trade leaves A in the grid and B here, and the next reverses that.
        TableContents present = KeepTable(grid);
        PutTable(grid, other_);
        other_ = std::move(present);
    }

    TableContents other_;
};

} // namespace

std::unique_ptr<UndoStep> TableReplacedStep(std::string name, TableContents before,
                                            GridCursor cursorBefore, GridCursor cursorAfter) {
    return std::make_unique<TableReplaced>(std::move(name), std::move(before), cursorBefore,
                                           cursorAfter);
}

} // namespace tabrix
