// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/NewDatabase.h"

#include "platform/Paths.h"
#include "table/FieldName.h"
#include "table/TDB.h"

namespace tabrix {

// Prepares what a new database starts from: a file name without the characters Windows reserves,
// and an empty grid. The grid is sized before anything is written to it, because ReplaceRow cuts a
// row to the current column count and SetColWidth ignores a column outside the grid.
std::string NewDatabaseFileName(std::string_view name) {
    std::string sanitised(name);
    for (char& c : sanitised) {
        switch (c) {
        case '"':
        case '*':
        case '/':
        case ':':
        case '<':
        case '>':
        case '?':
        case '\\':
        case '|':
            c = '_';
            break;
        default:
            break;
        }
    }
    return ChangeFileExt(sanitised, ".pdb");
}

void MakeEmptyTable(TStringGrid& grid, int rows, int cols) {
    const TableChangeBatch batch(grid); // a new table: told once
    grid.SetColCount(cols + 1);
    grid.SetRowCount(rows + 1);
    grid.SetColWidth(0, NumberColumnWidth);
    // Resizing keeps the rows that were already there, so each record is emptied here.
    for (int r = 1; r <= rows; ++r) {
        grid.ReplaceRow(r, PackedRow{});
    }
    PackedRow header;
    for (int c = 1; c <= cols; ++c) {
        header.SetCell(c, DefaultFieldName(c));
        grid.SetColWidth(c, NewFieldWidth);
    }
    header.SetCell(0, grid.Cell(0, 0)); // the corner is left alone
    grid.ReplaceRow(0, std::move(header));
}

} // namespace tabrix
