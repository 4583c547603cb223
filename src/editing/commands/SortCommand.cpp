// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/SortCommand.h"

#include "editing/Sort.h"
#include "platform/Progress.h"

namespace tabrix {

std::vector<int> SortRows(Session& session, int direction) {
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
    ProgressScope progress(*display, "Sorting...");
    return SortRecords(grid, sortCol, direction, separator,
                       [display](int done, int total) { return display->Update(done, total); });
}

} // namespace tabrix
