// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/SortByCommand.h"

#include "editing/SortOrder.h"
#include "editing/UndoSteps.h"
#include "platform/TextsEditing.h"
#include "table/DateTime.h"

#include <algorithm>

namespace tabrix {

// Sorts the records by several fields and keeps the new row order as one undo step. The date order
// used in comparing is read off a formatted sample, whose day 25, month 11 and year 2013 cannot be
// mistaken for each other.
DateOrder UserDateOrder(const Session& session) {
    const TDateTime sample = EncodeDateTime(DateTimeParts{2013, 11, 25});
    return DateOrderOf(session.platform.locale.FormatShortDate(sample));
}

bool SortByFields(Session& session, std::span<const SortField> fields) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor cursor = CursorOf(grid);
    HourglassScope hourglass(session.platform.cursor);
    std::vector<int> order = SortByFieldsOrder(
        grid, fields, session.platform.locale.DecimalSeparator(), UserDateOrder(session));
    const bool moved =
        std::any_of(order.begin(), order.end(), [r = 0](int from) mutable { return from != r++; });
    if (!moved) {
        return false;
    }
    ApplyRowOrder(grid, order);
    // Sorting leaves the unsaved-changes flag alone, and so do its undo and redo.
    session.document.Record(RowOrderStep(TextSortBy, std::move(order), cursor, CursorOf(grid)),
                            false);
    session.document.View().Reapply(); // the records moved: a filter shows the matching ones
    return true;
}

} // namespace tabrix
