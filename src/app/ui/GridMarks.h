// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tabrix {

// What a comparison marks in the grid: records only this table has, cells that differ from
// the other table's, conflicts of a merge, and the places where records of the other table
// are missing here. Kept per row and per marked cell, never per cell of the table.
struct GridMarks {
    enum class Kind : std::uint8_t { None, Added, Changed, Conflict };

    std::vector<Kind> rows;                 // by grid row
    std::vector<std::uint8_t> missingAbove; // by grid row: the other table's records stand here
    std::vector<std::uint64_t> cells;       // CellKey of each marked cell, sorted
    std::vector<Kind> cellKinds;            // beside `cells`

    static std::uint64_t CellKey(int col, int row) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) |
               static_cast<std::uint32_t>(col);
    }
    Kind Row(int row) const {
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)]
                                                               : Kind::None;
    }
    bool MissingAbove(int row) const {
        return row >= 0 && row < static_cast<int>(missingAbove.size()) &&
               missingAbove[static_cast<std::size_t>(row)] != 0;
    }
    Kind Cell(int col, int row) const {
        const std::uint64_t key = CellKey(col, row);
        const auto at = std::lower_bound(cells.begin(), cells.end(), key);
        if (at == cells.end() || *at != key) {
            return Kind::None;
        }
        return cellKinds[static_cast<std::size_t>(at - cells.begin())];
    }
    void MarkRow(int row, Kind kind) {
        if (row < 0) {
            return;
        }
        if (row >= static_cast<int>(rows.size())) {
            rows.resize(static_cast<std::size_t>(row) + 1, Kind::None);
        }
        rows[static_cast<std::size_t>(row)] = kind;
    }
    void MarkMissingAbove(int row) {
        if (row < 0) {
            return;
        }
        if (row >= static_cast<int>(missingAbove.size())) {
            missingAbove.resize(static_cast<std::size_t>(row) + 1, 0);
        }
        missingAbove[static_cast<std::size_t>(row)] = 1;
    }
    // Cells may be added in any order; Sort once they all are.
    void MarkCell(int col, int row, Kind kind) {
        cells.push_back(CellKey(col, row));
        cellKinds.push_back(kind);
    }
    void Sort() {
        std::vector<std::size_t> order(cells.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(),
                  [this](std::size_t a, std::size_t b) { return cells[a] < cells[b]; });
        std::vector<std::uint64_t> sortedCells;
        std::vector<Kind> sortedKinds;
        sortedCells.reserve(order.size());
        sortedKinds.reserve(order.size());
        for (const std::size_t i : order) {
            sortedCells.push_back(cells[i]);
            sortedKinds.push_back(cellKinds[i]);
        }
        cells = std::move(sortedCells);
        cellKinds = std::move(sortedKinds);
    }
};

} // namespace tabrix
