// SPDX-License-Identifier: GPL-3.0-or-later
// The record rows of a table handed out one at a time, from a grid or straight from a file.
#pragma once

#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tabrix {

// The texts of one row's cells, 1 ... 20 (0, the number column, stays empty).
using RowTexts = std::array<std::string_view, MaxFields + 1>;

// The record rows 1 ... n of a table, one at a time: the rows a grid holds, or those of an
// opened file read from its bytes as they are written out (copy and export need no table
// of them). The shape, header row and widths are always the grid's.
class RecordRows {
  public:
    virtual ~RecordRows() = default;
    // Sets cells 1 ... n - 1 to the texts of record row `row` (from 1) and returns n; the
    // cells from n on are left as they were (they read as empty), cell 0 too. The views
    // stay valid as long as the rows do.
    virtual std::size_t Cells(int row, RowTexts& cells) const = 0;
    // Whether a text may hold a NUL byte: the rows of a file never do, a NUL ends a cell.
    virtual bool MayHoldNul() const = 0;
    // False once rows read from a file as they are asked for could not be read: what was
    // written of them is to be thrown away.
    virtual bool Ok() const { return true; }
    // The bytes of the database record of the row Cells read last, when a save writes that
    // row back as exactly these bytes (a file's record as a save writes it); empty otherwise.
    virtual std::string_view StoredRecord() const { return {}; }
};

// The record rows of a grid.
class GridRecordRows : public RecordRows {
  public:
    explicit GridRecordRows(const TStringGrid& grid) : grid_(grid) {}
    std::size_t Cells(int row, RowTexts& cells) const override {
        return grid_.RowCells(row).CellsInto(cells);
    }
    bool MayHoldNul() const override { return true; }

  private:
    const TStringGrid& grid_;
};

} // namespace tabrix
