// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <string>
#include <vector>

using namespace tabrix;

// Tables as rows of cell texts, the header row first and the number column left out.
using Table = std::vector<std::vector<std::string>>;

inline TStringGrid GridOf(const Table& rows) {
    TStringGrid grid;
    grid.SetColCount(static_cast<int>(rows.at(0).size()) + 1);
    grid.SetRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetCell(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
        }
    }
    return grid;
}

inline Table CellsOf(const TStringGrid& grid) {
    Table cells(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            cells[r].emplace_back(grid.Cell(c, r));
        }
    }
    return cells;
}
