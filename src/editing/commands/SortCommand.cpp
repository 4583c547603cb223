// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/SortCommand.h"

#include "editing/Sort.h"
#include "editing/UndoSteps.h"
#include "platform/Progress.h"
#include "platform/TextsEditing.h"

#include <algorithm>

namespace tabrix {

namespace {

// Sorts the records and returns the order made, which undoes it.
std::vector<int> SortRowsUnrecorded(Session& session, int direction) {
    TStringGrid& grid = session.document.Grid();
    const int sortCol = grid.Col();
    HourglassScope hourglass(session.platform.cursor);
    const char separator = session.platform.locale.DecimalSeparator();
    ProgressDisplay* const display = session.platform.progress;
    if (display == nullptr) {
        return SortRecords(grid, sortCol, direction, separator);
    }
    // A long sort (crafted keys can take the partition scheme to its worst case) shows its
    // progress with Cancel; a cancelled sort leaves the table as it was.
    ProgressScope progress(*display, TextSorting);
    return SortRecords(grid, sortCol, direction, separator,
                       [display](int done, int total) { return display->Update(done, total); });
}

} // namespace

void SortTable(Session& session, int direction) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor cursor = CursorOf(grid);
    std::vector<int> order = SortRowsUnrecorded(session, direction);
    const bool moved =
        std::any_of(order.begin(), order.end(), [r = 0](int from) mutable { return from != r++; });
    if (moved) {
        // Sorting leaves the unsaved-changes flag alone, and so do its undo and redo.
        session.document.Record(RowOrderStep(direction == 1 ? TextSortNormal : TextSortReverse,
                                             std::move(order), cursor, CursorOf(grid)),
                                false);
    }
    session.document.View().Reapply(); // the records moved: a filter shows the matching ones
}

} // namespace tabrix
