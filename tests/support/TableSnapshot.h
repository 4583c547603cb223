// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Header-only: the table before and after a change, for the undo tests.

#include "editing/UndoHistory.h"

#include <ostream>
#include <string>
#include <vector>

using namespace tabrix;

// Everything an undo step must restore, for comparing a table before and after.
struct TableSnapshot {
    std::vector<std::vector<std::string>> cells; // every row, header and numbers included
    std::vector<int> widths;
    GridCursor cursor;
    std::string name;
    bool operator==(const TableSnapshot&) const = default;
};

inline TableSnapshot Snapshot(const TStringGrid& grid, const std::string& name = "") {
    TableSnapshot shot;
    shot.cells.resize(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            shot.cells[r].emplace_back(grid.Cell(c, r));
        }
    }
    for (int c = 0; c < grid.ColCount(); ++c) {
        shot.widths.push_back(grid.ColWidth(c));
    }
    shot.cursor = CursorOf(grid);
    shot.name = name;
    return shot;
}

inline std::ostream& operator<<(std::ostream& out, const TableSnapshot& shot) {
    out << "name '" << shot.name << "' cursor " << shot.cursor.col << "," << shot.cursor.row
        << " widths";
    for (int w : shot.widths) {
        out << ' ' << w;
    }
    for (const auto& row : shot.cells) {
        out << "\n ";
        for (const auto& cell : row) {
            out << " [" << cell << "]";
        }
    }
    return out;
}

// A small table: fields named A, B, C ... and cell [c, r] reading "cr" ("a1", "b2" ...).
inline void FillSmallTable(TStringGrid& grid, int fields, int records) {
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    for (int c = 1; c <= fields; ++c) {
        grid.SetCell(c, 0, std::string(1, static_cast<char>('A' + c - 1)));
        grid.SetColWidth(c, 40 + c);
        for (int r = 1; r <= records; ++r) {
            grid.SetCell(c, r, std::string(1, static_cast<char>('a' + c - 1)) + std::to_string(r));
        }
    }
}
