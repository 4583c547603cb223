// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SheetCells.h"

#include "table/TDB.h"

#include <algorithm>

namespace tabrix {

void SheetCells::Put(std::int64_t row, std::int64_t column, std::string_view text,
                     std::int64_t columns, std::int64_t rows) {
    if (text.empty() || columns < 1 || rows < 1 || row < 0 || column < 0) {
        return;
    }
    if (firstRow_ < 0) {
        firstRow_ = row;
    }
    if (row < firstRow_) {
        outOfOrder_ = true;
        return;
    }
    lastRow_ = std::max(lastRow_, row + rows - 1);
    width_ = std::max(width_, column + columns);
    firstColumn_ = std::min(firstColumn_, column);
    const std::int64_t kept = MaxRecords + 1;
    const std::int64_t first = row - firstRow_;
    const std::int64_t end = std::min(first + rows, kept);
    const std::int64_t cellsKept = MaxFields + 1;
    for (std::int64_t r = first; r < end; ++r) {
        if (rows_.size() <= static_cast<std::size_t>(r)) {
            rows_.resize(static_cast<std::size_t>(r) + 1);
        }
        auto& cells = rows_[static_cast<std::size_t>(r)];
        for (std::int64_t c = column;
             c < column + columns && static_cast<std::int64_t>(cells.size()) < cellsKept; ++c) {
            cells.emplace_back(c, std::string(text));
        }
    }
}

void SheetCells::AppendKept(std::string& cell, std::string_view text) {
    if (cell.size() >= KeepBytes) {
        return;
    }
    std::size_t room = std::min(text.size(), KeepBytes - cell.size());
    if (room < text.size()) {
        // Not into the middle of a character: back to the start of the one cut.
        while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80) {
            --room;
        }
    }
    cell.append(text.substr(0, room));
    if (room < text.size()) {
        cell.resize(KeepBytes, ' '); // marks the cell as full: it was longer than kept
    }
}

std::string_view SheetCells::Text(std::size_t row, std::size_t column) const {
    if (row >= rows_.size()) {
        return {};
    }
    const std::int64_t at = static_cast<std::int64_t>(column) + firstColumn_;
    // The last text put into the cell counts, as it would in a table of cells.
    for (auto cell = rows_[row].rbegin(); cell != rows_[row].rend(); ++cell) {
        if (cell->first == at) {
            return cell->second;
        }
    }
    return {};
}

} // namespace tabrix
