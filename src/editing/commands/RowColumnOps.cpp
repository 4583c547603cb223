// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/RowColumnOps.h"

#include "platform/Texts.h"
#include "table/FieldName.h"
#include "table/TDB.h"

namespace tabrix {

namespace {

void Refuse(Session& ws, const char* text) {
    ws.platform.messages.Show(text, CaptionInformation, MB_ICONERROR);
}

// Any answer but No goes ahead.
bool Confirmed(Session& ws, const char* text) {
    return ws.platform.messages.Show(text, CaptionConfirm, MB_ICONQUESTION | MB_YESNO) != IDNO;
}

bool RecordsFull(const TStringGrid& grid) {
    return grid.RowCount() - 1 > MaxRecords - 1;
}
bool FieldsFull(const TStringGrid& grid) {
    return grid.ColCount() - 1 > MaxFields - 1;
}

// Where a position ends up when the item at `from` moves to `to` and the items between
// shift by one: the grid keeps its cursor on the record or field it was on.
int FollowMove(int position, int from, int to) {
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

} // namespace

void AppendRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (RecordsFull(grid)) {
        Refuse(ws, TooManyRecords);
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // A row added at the end is empty and numbered by its position.
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetRow(grid.RowCount() - 1);
    grid.SetCol(1);
}

void InsertRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (RecordsFull(grid)) {
        Refuse(ws, TooManyRecords);
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // The records from the cursor down move one row lower as whole rows; the cursor stays
    // where it was and so stands on the new empty record.
    grid.InsertRow(grid.Row());
}

void DeleteRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (grid.RowCount() <= 2) {
        Refuse(ws, LastRow);
        return;
    }
    if (!Confirmed(ws, ConfirmRow)) {
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // Deleting the last record pulls the cursor up to the new last row.
    grid.DeleteRow(grid.Row());
}

void AppendColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (FieldsFull(grid)) {
        Refuse(ws, TooManyColumnsAppend);
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // Growing keeps every existing width, the former last column's included.
    grid.SetColCount(grid.ColCount() + 1);
    grid.SetRow(1);
    grid.SetCol(grid.ColCount() - 1);
    const int col = grid.Col();
    grid.SetCell(col, 0, DefaultFieldName(col));
    grid.SetColWidth(col, NewFieldWidth);
}

void InsertColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (FieldsFull(grid)) {
        Refuse(ws, TooManyColumnsInsert);
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // The fields from the cursor on move right with their names and widths; the cursor
    // stays where it was and so stands in the new empty field.
    const int col = grid.Col();
    grid.InsertColumn(col);
    grid.SetCell(col, 0, DefaultFieldName(col));
    grid.SetColWidth(col, NewFieldWidth);
}

void DeleteColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    if (grid.ColCount() <= 2) {
        Refuse(ws, LastColumn);
        return;
    }
    if (!Confirmed(ws, ConfirmColumn)) {
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    ws.DB.Modified = true;
    // Deleting the last field pulls the cursor back to the new last column.
    grid.DeleteColumn(grid.Col());
}

void RenumberRows(Session& ws) {
    // The grid shows every record's number from its position, so there is nothing to
    // rewrite. The hourglass is still reset at the end, also for a caller that had set it.
    HourglassScope hourglass(ws.platform.cursor);
}

void MoveRecord(Session& ws, int fromIndex, int toIndex) {
    TStringGrid& grid = ws.StringGrid;
    const int last = grid.RowCount() - 1;
    if (fromIndex == toIndex || fromIndex < 1 || toIndex < 1 || fromIndex > last ||
        toIndex > last) {
        return;
    }
    const int row = FollowMove(grid.Row(), fromIndex, toIndex);
    grid.MoveRow(fromIndex, toIndex);
    grid.SetRow(row);
    ws.DB.Modified = true;
    RenumberRows(ws);
}

void MoveField(Session& ws, int fromIndex, int toIndex) {
    TStringGrid& grid = ws.StringGrid;
    const int last = grid.ColCount() - 1;
    if (fromIndex == toIndex || fromIndex < 1 || toIndex < 1 || fromIndex > last ||
        toIndex > last) {
        return;
    }
    const int col = FollowMove(grid.Col(), fromIndex, toIndex);
    grid.MoveColumn(fromIndex, toIndex);
    grid.SetCol(col);
    ws.DB.Modified = true;
}

} // namespace tabrix
