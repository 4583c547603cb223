// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/RowColumnOps.h"

#include "editing/RowColumnRules.h"
#include "editing/UndoSteps.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"
#include "table/FieldName.h"
#include "table/TDB.h"

namespace tabrix {

namespace {

void Refuse(Session& session, const char* text) {
    session.platform.messages.Show(text, CaptionInformation, MB_ICONERROR);
}

// Any answer but No goes ahead.
bool Confirmed(Session& session, const char* text) {
    return session.platform.messages.Show(text, CaptionConfirm, MB_ICONQUESTION | MB_YESNO) != IDNO;
}

void AppendRowUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (RecordsFull(grid)) {
        Refuse(session, TooManyRecords);
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // A row added at the end is empty and numbered by its position.
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetRow(grid.RowCount() - 1);
    grid.SetCol(1);
}

void InsertRowUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (RecordsFull(grid)) {
        Refuse(session, TooManyRecords);
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // The records from the cursor down move one row lower as whole rows; the cursor stays
    // where it was and so stands on the new empty record.
    grid.InsertRow(grid.Row());
}

void DeleteRowUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (!CanDeleteRecord(grid)) {
        Refuse(session, LastRow);
        return;
    }
    if (!Confirmed(session, ConfirmRow)) {
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // Deleting the last record pulls the cursor up to the new last row.
    grid.DeleteRow(grid.Row());
}

void AppendColumnUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (FieldsFull(grid)) {
        Refuse(session, TooManyColumnsAppend);
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // Growing keeps every existing width, the former last column's included.
    grid.SetColCount(grid.ColCount() + 1);
    grid.SetRow(1);
    grid.SetCol(grid.ColCount() - 1);
    const int col = grid.Col();
    grid.SetCell(col, 0, DefaultFieldName(col));
    grid.SetColWidth(col, NewFieldWidth);
}

void InsertColumnUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (FieldsFull(grid)) {
        Refuse(session, TooManyColumnsInsert);
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // The fields from the cursor on move right with their names and widths; the cursor
    // stays where it was and so stands in the new empty field.
    const int col = grid.Col();
    grid.InsertColumn(col);
    grid.SetCell(col, 0, DefaultFieldName(col));
    grid.SetColWidth(col, NewFieldWidth);
}

void DeleteColumnUnrecorded(Session& session) {
    TStringGrid& grid = session.document.Grid();
    if (!CanDeleteField(grid)) {
        Refuse(session, LastColumn);
        return;
    }
    if (!Confirmed(session, ConfirmColumn)) {
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.MarkUnsaved();
    // Deleting the last field pulls the cursor back to the new last column.
    grid.DeleteColumn(grid.Col());
}

void MoveRecordUnrecorded(Session& session, int fromIndex, int toIndex) {
    TStringGrid& grid = session.document.Grid();
    if (!MoveChangesOrder(fromIndex, toIndex, grid.RowCount() - 1)) {
        return;
    }
    const int row = FollowMove(grid.Row(), fromIndex, toIndex);
    grid.MoveRow(fromIndex, toIndex);
    grid.SetRow(row);
    session.document.MarkUnsaved();
    // The grid shows every record's number from its position, so no number is rewritten;
    // the hourglass is still reset at the end, also for a caller that had set it.
    HourglassScope hourglass(session.platform.cursor);
}

void MoveFieldUnrecorded(Session& session, int fromIndex, int toIndex) {
    TStringGrid& grid = session.document.Grid();
    if (!MoveChangesOrder(fromIndex, toIndex, grid.ColCount() - 1)) {
        return;
    }
    const int col = FollowMove(grid.Col(), fromIndex, toIndex);
    grid.MoveColumn(fromIndex, toIndex);
    grid.SetCol(col);
    session.document.MarkUnsaved();
}

} // namespace

void AppendRow(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int row = grid.RowCount();
    AppendRowUnrecorded(session);
    if (grid.RowCount() > row) {
        session.document.Record(RowInsertedStep(TextAppendRow, row, before, CursorOf(grid)));
    }
}

void InsertRow(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int count = grid.RowCount();
    InsertRowUnrecorded(session);
    if (grid.RowCount() > count) {
        session.document.Record(RowInsertedStep(TextInsertRow, before.row, before, CursorOf(grid)));
    }
}

void DeleteRow(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int count = grid.RowCount();
    PackedRow cells = grid.RowCells(before.row); // one record: cheap to keep in any case
    DeleteRowUnrecorded(session);
    if (grid.RowCount() < count) {
        session.document.Record(
            RowDeletedStep(TextDeleteRow, before.row, std::move(cells), before, CursorOf(grid)));
    }
}

void AppendColumn(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int col = grid.ColCount();
    AppendColumnUnrecorded(session);
    if (grid.ColCount() > col) {
        session.document.Record(ColumnInsertedStep(TextAppendColumn, col,
                                                   std::string(grid.Cell(col, 0)),
                                                   grid.ColWidth(col), before, CursorOf(grid)));
    }
}

void InsertColumn(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int count = grid.ColCount();
    InsertColumnUnrecorded(session);
    if (grid.ColCount() > count) {
        session.document.Record(
            ColumnInsertedStep(TextInsertColumn, before.col, std::string(grid.Cell(before.col, 0)),
                               grid.ColWidth(before.col), before, CursorOf(grid)));
    }
}

void DeleteColumn(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const int count = grid.ColCount();
    if (count <= 2) {
        DeleteColumnUnrecorded(session); // refused with its message
        return;
    }
    ColumnCells cells = KeepColumn(grid, before.col);
    DeleteColumnUnrecorded(session);
    if (grid.ColCount() < count) {
        session.document.Record(
            ColumnDeletedStep(TextDeleteColumn, std::move(cells), before, CursorOf(grid)));
    }
}

void MoveRecord(Session& session, int fromIndex, int toIndex) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const std::uint64_t revision = grid.Revision();
    MoveRecordUnrecorded(session, fromIndex, toIndex);
    if (grid.Revision() != revision) {
        session.document.Record(
            RowMovedStep(TextMoveRow, fromIndex, toIndex, before, CursorOf(grid)));
    }
}

void MoveField(Session& session, int fromIndex, int toIndex) {
    TStringGrid& grid = session.document.Grid();
    const GridCursor before = CursorOf(grid);
    const std::uint64_t revision = grid.Revision();
    MoveFieldUnrecorded(session, fromIndex, toIndex);
    if (grid.Revision() != revision) {
        session.document.Record(
            ColumnMovedStep(TextMoveColumn, fromIndex, toIndex, before, CursorOf(grid)));
    }
}

} // namespace tabrix
