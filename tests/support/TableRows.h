// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Header-only: small tables written as rows of texts, and back, for the compare and merge
// tests.

#include "table/TStringGrid.h"

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// A table of `rows`: the first the field names, each later one a record. Every field is 60
// pixels wide unless `widths` says otherwise.
inline tabrix::TStringGrid TableOf(const Rows& rows, const std::vector<int>& widths = {}) {
    tabrix::TStringGrid grid;
    const int fields = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    grid.SetColCount(fields + 1);
    grid.SetRowCount(std::max(static_cast<int>(rows.size()), 1));
    for (int c = 1; c <= fields; ++c) {
        const auto index = static_cast<std::size_t>(c - 1);
        grid.SetColWidth(c, index < widths.size() ? widths[index] : 60);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetCell(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
        }
    }
    return grid;
}

// The field names and records of `grid`, as TableOf takes them.
inline Rows RowsOf(const tabrix::TStringGrid& grid) {
    Rows rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 1; c < grid.ColCount(); ++c) {
            rows.back().emplace_back(grid.Cell(c, r));
        }
    }
    return rows;
}

inline std::vector<int> WidthsOf(const tabrix::TStringGrid& grid) {
    std::vector<int> widths;
    for (int c = 1; c < grid.ColCount(); ++c) {
        widths.push_back(grid.ColWidth(c));
    }
    return widths;
}
