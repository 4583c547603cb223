// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/EditHistory.h"

#include "editing/SortOrder.h"
#include "editing/UndoSteps.h"
#include "editing/commands/CellEditing.h"
#include "editing/commands/RowColumnOps.h"
#include "editing/commands/SortCommand.h"
#include "platform/Texts.h"

#include <algorithm>

namespace tabrix {

namespace {

void Record(Session& ws, std::unique_ptr<UndoStep> step, bool marksUnsaved = true) {
    ws.History.Push(std::move(step), marksUnsaved);
}

// Undo and Redo lead to a state of the table; it is unsaved unless it is the saved one, or
// differs from it only by steps that never mark a table as changed (a sort).
void FollowHistory(Session& ws) {
    ws.DB.Modified = !ws.History.UnmarkedSinceSaved();
}

} // namespace

void UndoCommand(Session& ws) {
    if (!ws.History.CanUndo()) {
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    UndoTarget target{ws.StringGrid, ws.DB.Name};
    ws.History.Undo(target);
    FollowHistory(ws);
}

void RedoCommand(Session& ws) {
    if (!ws.History.CanRedo()) {
        return;
    }
    HourglassScope hourglass(ws.platform.cursor);
    UndoTarget target{ws.StringGrid, ws.DB.Name};
    ws.History.Redo(target);
    FollowHistory(ws);
}

void NoteSaved(Session& ws) {
    ws.History.MarkSaved();
}

void UndoableAppendRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int row = grid.RowCount();
    AppendRow(ws);
    if (grid.RowCount() > row) {
        Record(ws, RowInsertedStep("Append Row", row, before, CursorOf(grid)));
    }
}

void UndoableInsertRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int count = grid.RowCount();
    InsertRow(ws);
    if (grid.RowCount() > count) {
        Record(ws, RowInsertedStep("Insert Row", before.row, before, CursorOf(grid)));
    }
}

void UndoableDeleteRow(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int count = grid.RowCount();
    PackedRow cells = grid.RowCells(before.row); // one record: cheap to keep in any case
    DeleteRow(ws);
    if (grid.RowCount() < count) {
        Record(ws,
               RowDeletedStep("Delete Row", before.row, std::move(cells), before, CursorOf(grid)));
    }
}

void UndoableAppendColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int col = grid.ColCount();
    AppendColumn(ws);
    if (grid.ColCount() > col) {
        Record(ws, ColumnInsertedStep("Append Column", col, std::string(grid.Cell(col, 0)),
                                      grid.ColWidth(col), before, CursorOf(grid)));
    }
}

void UndoableInsertColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int count = grid.ColCount();
    InsertColumn(ws);
    if (grid.ColCount() > count) {
        Record(ws, ColumnInsertedStep("Insert Column", before.col,
                                      std::string(grid.Cell(before.col, 0)),
                                      grid.ColWidth(before.col), before, CursorOf(grid)));
    }
}

void UndoableDeleteColumn(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const int count = grid.ColCount();
    if (count <= 2) {
        DeleteColumn(ws); // refused with its message
        return;
    }
    ColumnCells cells = KeepColumn(grid, before.col);
    DeleteColumn(ws);
    if (grid.ColCount() < count) {
        Record(ws, ColumnDeletedStep("Delete Column", std::move(cells), before, CursorOf(grid)));
    }
}

void UndoableSort(Session& ws, int direction) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor cursor = CursorOf(grid);
    std::vector<int> order = SortRows(ws, direction);
    const bool moved =
        std::any_of(order.begin(), order.end(), [r = 0](int from) mutable { return from != r++; });
    if (moved) {
        // Sorting leaves the unsaved-changes flag alone, and so do its undo and redo.
        Record(ws,
               RowOrderStep(direction == 1 ? "Sort normal" : "Sort reverse", std::move(order),
                            cursor, CursorOf(grid)),
               false);
    }
}

void UndoableRowMoved(Session& ws, int fromIndex, int toIndex) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const std::uint64_t layout = grid.LayoutRevision();
    MoveRecord(ws, fromIndex, toIndex);
    if (grid.LayoutRevision() != layout) {
        Record(ws, RowMovedStep("Move Row", fromIndex, toIndex, before, CursorOf(grid)));
    }
}

void UndoableColumnMoved(Session& ws, int fromIndex, int toIndex) {
    TStringGrid& grid = ws.StringGrid;
    const GridCursor before = CursorOf(grid);
    const std::uint64_t layout = grid.LayoutRevision();
    MoveField(ws, fromIndex, toIndex);
    if (grid.LayoutRevision() != layout) {
        Record(ws, ColumnMovedStep("Move Column", fromIndex, toIndex, before, CursorOf(grid)));
    }
}

RecordedChange::RecordedChange(Session& ws, std::vector<int> rows, std::string name,
                               bool marksUnsaved)
    : ws_(ws), recorder_(ws.StringGrid, rows), name_(std::move(name)), rows_(std::move(rows)),
      modified_(ws.DB.Modified), marksUnsaved_(marksUnsaved) {}

RecordedChange::RecordedChange(Session& ws, int firstRow, int lastRow, std::string name)
    : ws_(ws), recorder_(ws.StringGrid, firstRow, lastRow), name_(std::move(name)),
      modified_(ws.DB.Modified) {}

bool RecordedChange::Finish() {
    std::unique_ptr<UndoStep> step = recorder_.Finish(ws_.StringGrid, name_);
    if (!step) {
        return false;
    }
    Record(ws_, std::move(step), marksUnsaved_);
    return true;
}

void RecordedChange::Abandon() {
    recorder_.Revert(ws_.StringGrid);
    ws_.DB.Modified = modified_;
}

void RecordDatabaseName(Session& ws, const std::string& oldName) {
    if (ws.DB.Name != oldName) {
        Record(ws, DatabaseNameStep("DB Properties", oldName, ws.DB.Name, CursorOf(ws.StringGrid)));
    }
}

void UndoableCutCell(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    RecordedChange change(ws, {grid.Row()}, "Cut Cell");
    ws.CopiedCell = std::string(grid.Cell(grid.Col(), grid.Row()));
    CutCell(ws);
    change.Finish();
}

void CopyCellCommand(Session& ws) {
    ws.CopiedCell = std::string(ws.StringGrid.Cell(ws.StringGrid.Col(), ws.StringGrid.Row()));
    CopyCell(ws);
}

std::size_t UndoablePasteCell(Session& ws) {
    RecordedChange change(ws, {ws.StringGrid.Row()}, "Paste Cell");
    const std::size_t lost = PasteCell(ws);
    change.Finish();
    return lost;
}

void CutBlock(Session& ws, const CellBlock& block) {
    TStringGrid& grid = ws.StringGrid;
    if (block.SingleCell()) {
        UndoableCutCell(ws);
        return;
    }
    RecordedChange change(ws, block.top, block.bottom, "Cut");
    CopyBlock(ws, block);
    ClearBlock(grid, block);
    ws.DB.Modified = true;
    change.Finish();
}

void CopyBlock(Session& ws, const CellBlock& block) {
    if (block.SingleCell()) {
        CopyCellCommand(ws);
        return;
    }
    ws.CopiedCell.reset();
    ws.platform.clipboard.SetText(BlockToText(ws.StringGrid, block));
}

std::size_t PasteBlockCommand(Session& ws) {
    TStringGrid& grid = ws.StringGrid;
    const AnsiConversion text = ws.platform.clipboard.CountedText();
    const bool ownCell = ws.CopiedCell && *ws.CopiedCell == text.text;
    if (!ws.platform.clipboard.HasText() || ownCell || !IsBlockText(text.text)) {
        return UndoablePasteCell(ws);
    }
    const BlockLines lines = ParseBlockText(text.text);
    const int col = grid.Col();
    const int row = grid.Row();
    const BlockPastePlan plan = PlanBlockPaste(grid, lines, col, row);
    if (plan.refused) {
        ws.platform.messages.Show(plan.message, CaptionInformation, MB_ICONERROR);
        return 0;
    }
    HourglassScope hourglass(ws.platform.cursor);
    RecordedChange change(ws, row, plan.lastRow, "Paste");
    PasteBlock(grid, lines, col, row, plan);
    ws.DB.Modified = true;
    change.Finish();
    return text.lost;
}

void DeleteBlock(Session& ws, const CellBlock& block) {
    RecordedChange change(ws, block.top, block.bottom, "Delete");
    ClearBlock(ws.StringGrid, block);
    if (change.Finish()) {
        ws.DB.Modified = true;
    }
}

void FillDownCommand(Session& session, const CellBlock& block) {
    HourglassScope hourglass(session.platform.cursor);
    RecordedChange change(session, block.top, block.bottom, "Fill Down");
    FillBlockDown(session.StringGrid, block);
    if (change.Finish()) {
        session.DB.Modified = true;
    }
}

} // namespace tabrix
