// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/UndoHistory.h"
#include "table/PackedRow.h"
#include "table/TStringGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace tabrix {

// A whole table as its rows, widths and count of columns: what a merge replaces at once.
// The rows share their cells with the grid they came from, so keeping a table costs a
// handle per row, not a copy of its cells.
struct TableContents {
    int colCount = 0;
    std::vector<PackedRow> rows; // header row included
    std::vector<int> widths;     // of every column
};

TableContents KeepTable(const TStringGrid& grid);

// Makes `grid` hold `contents` (its shape through the counts, so that a view follows),
// the cursor kept inside.
void PutTable(TStringGrid& grid, const TableContents& contents);

// The table replaced by another as one step: it keeps the table as it was before, and
// trades it with whatever the grid holds when it is undone or redone, so that changes made
// to the new table before anything else is recorded belong to the same step.
std::unique_ptr<UndoStep> TableReplacedStep(std::string name, TableContents before,
                                            GridCursor cursorBefore, GridCursor cursorAfter);

} // namespace tabrix
