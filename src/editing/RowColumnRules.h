// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TDB.h"
#include "table/TStringGrid.h"

namespace tabrix {

// The rules for changing the shape of a table: when a record or field may be added or
// deleted, which drags move anything, and where the cursor goes when one does. Row 0 holds
// the field names and column 0 the record numbers, so a grid of R rows and C columns has
// R - 1 records and C - 1 fields. Each rule is a line or two, so it is defined here.

// No further record fits: the table already holds MaxRecords.
inline bool RecordsFull(const TStringGrid& grid) {
    return grid.RowCount() - 1 >= MaxRecords;
}

// No further field fits: the table already holds MaxFields.
inline bool FieldsFull(const TStringGrid& grid) {
    return grid.ColCount() - 1 >= MaxFields;
}

// A table keeps at least one record and one field, so only a table with two or more may
// lose one.
inline bool CanDeleteRecord(const TStringGrid& grid) {
    return grid.RowCount() - 1 >= 2;
}
inline bool CanDeleteField(const TStringGrid& grid) {
    return grid.ColCount() - 1 >= 2;
}

// A drag from `from` to `to` among items 1 ... `last` moves something: both lie in that
// range and differ. Any other drag changes nothing.
inline bool MoveChangesOrder(int from, int to, int last) {
    return from != to && from >= 1 && to >= 1 && from <= last && to <= last;
}

// Where the item at `position` ends up when the item at `from` moves to `to` and the items
// between shift by one, so the cursor stays on the record or field it was on.
inline int FollowMove(int position, int from, int to) {
    if (position == from) {
        return to;
    }
    if (from < to && position > from && position <= to) {
        return position - 1;
    }
    if (from > to && position >= to && position < from) {
        return position + 1;
    }
    return position;
}

} // namespace tabrix
