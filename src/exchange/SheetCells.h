// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The cells of a spreadsheet's sheet as its readers find them (UTF-8 texts), kept within the
// table's limits: rows from the first that holds a cell, at most the 50001 rows a table holds
// and 21 cells a row; of a larger sheet only its extent is counted. Empty cells are not kept, so
// that the million empty rows and columns a sheet may declare cost nothing.
class SheetCells {
  public:
    // The most of a cell's text kept: more than any cell of the table holds.
    static constexpr std::size_t KeepBytes = 8192;

    // Puts `text` into the cell at `row` and `column` (from 0), repeated over `columns` cells
    // of the row and `rows` rows. An empty text puts nothing.
    void Put(std::int64_t row, std::int64_t column, std::string_view text, std::int64_t columns = 1,
             std::int64_t rows = 1);

    // Appends to a cell's text being read, keeping at most KeepBytes (never half a character).
    static void AppendKept(std::string& cell, std::string_view text);

    bool Empty() const { return firstRow_ < 0; }
    // Rows from the first holding a cell to the last, and columns likewise.
    std::int64_t RowCount() const { return Empty() ? 0 : lastRow_ - firstRow_ + 1; }
    std::int64_t ColumnCount() const { return Empty() ? 0 : width_ - firstColumn_; }
    // The kept text of a cell, counting rows and columns from the first holding one.
    std::string_view Text(std::size_t row, std::size_t column) const;
    // A cell came for a row above the first one seen (a sheet whose rows are out of order).
    bool OutOfOrder() const { return outOfOrder_; }

  private:
    static constexpr std::int64_t MaxColumn = std::int64_t{1} << 40;
    std::int64_t firstRow_ = -1;
    std::int64_t lastRow_ = -1;
    std::int64_t width_ = 0;
    std::int64_t firstColumn_ = MaxColumn;
    bool outOfOrder_ = false;
    // Each row's cells as (column, text), at most MaxFields + 1 of them: a row of more spans
    // more columns than a table holds, so the sheet is refused whatever they hold.
    std::vector<std::vector<std::pair<std::int64_t, std::string>>> rows_;
};

} // namespace tabrix
