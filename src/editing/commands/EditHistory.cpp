// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/EditHistory.h"

#include "editing/RecordFilter.h"
#include "editing/SortOrder.h"
#include "editing/UndoSteps.h"
#include "editing/commands/CellEditing.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"

#include <algorithm>
#include <optional>

namespace tabrix {

namespace {

// Runs undo and redo and records edits of the table as single undo steps. An edit opens a
// RecordedChange over the rows it may touch, changes the grid and then calls Finish, which hands
// the resulting step to the document through Record. Cut, copy, delete and fill ask RowsShownOf
// whether a filter hides part of the block, and then take either the whole block or just the shown
// records. A block paste plans everything before it writes, so a refusal leaves the table as it
// was.
void Record(Session& session, std::unique_ptr<UndoStep> step, bool marksUnsaved = true) {
    session.document.Record(std::move(step), marksUnsaved);
}

} // namespace

void Undo(Session& session) {
    if (!session.document.History().CanUndo()) {
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.Undo();
}

void Redo(Session& session) {
    if (!session.document.History().CanRedo()) {
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    session.document.Redo();
}

// The recorder must read `rows` before the vector is moved into rows_. Members are initialised in
// the order the class declares them, so recorder_ has to stay declared ahead of rows_. The unsaved
// flag is also read here, so the object must be created before the caller marks the document
// unsaved, or Abandon would bring back the wrong state.
RecordedChange::RecordedChange(Session& session, std::vector<int> rows, std::string name,
                               bool marksUnsaved)
    : session_(session), recorder_(session.document.Grid(), rows), name_(std::move(name)),
      rows_(std::move(rows)), modified_(session.document.Modified()), marksUnsaved_(marksUnsaved) {}

RecordedChange::RecordedChange(Session& session, int firstRow, int lastRow, std::string name)
    : session_(session), recorder_(session.document.Grid(), firstRow, lastRow),
      name_(std::move(name)), modified_(session.document.Modified()) {}

bool RecordedChange::Finish() {
    // The recorder gives no step when nothing changed. The history then stays as it is, and false
    // tells the caller so.
    std::unique_ptr<UndoStep> step = recorder_.Finish(session_.document.Grid(), name_);
    if (!step) {
        return false;
    }
    Record(session_, std::move(step), marksUnsaved_);
    return true;
}

void RecordedChange::Abandon() {
    // Both parts are needed: the revert restores the cells, but the flag may have been set while
    // the change was running.
    recorder_.Revert(session_.document.Grid());
    session_.document.RestoreModified(modified_);
}

void RecordDatabaseName(Session& session, const std::string& oldName) {
    // The new name is read from the document, so it must already be set there when this is called.
    if (session.document.Name() != oldName) {
        Record(session, DatabaseNameStep(TextDBProperties, oldName, session.document.Name(),
                                         CursorOf(session.document.Grid())));
    }
}

namespace {

// The records of `block` in view, when a filter hides some of those between its first and
// last record; nothing when the block is whole on the screen.
std::optional<std::vector<int>> RowsShownOf(const Session& session, const CellBlock& block) {
    const RecordsInView& view = session.document.View();
    if (view.ShowsAllOf(block.top, block.bottom)) {
        return std::nullopt;
    }
    // An empty list differs from nullopt: it means that no record of the block is shown and there
    // is nothing to act on, while nullopt means that the whole block can be taken as it stands.
    return view.RowsBetween(block.top, block.bottom);
}

void CopyRows(Session& session, const CellBlock& block, const std::vector<int>& rows) {
    if (rows.empty()) {
        return;
    }
    const TStringGrid shown = RecordsTable(session.document.Grid(), rows);
    const CellBlock lines{block.left, 1, block.right, shown.RowCount() - 1};
    if (lines.SingleCell()) {
        CopyCell(session);
        return;
    }
    // PasteBlock compares the clipboard with this text. A value left from an earlier Copy Cell
    // could make it take an equal block text for a single cell.
    session.CopiedCell.reset();
    session.platform.clipboard.SetText(BlockToText(shown, lines), session.document.Page());
}

void ClearRows(TStringGrid& grid, const CellBlock& block, const std::vector<int>& rows) {
    for (const int row : rows) {
        // One block per record, because a block from the first to the last would also empty the
        // hidden records between them.
        ClearBlock(grid, {block.left, row, block.right, row});
    }
}

} // namespace

void CutBlock(Session& session, const CellBlock& block) {
    TStringGrid& grid = session.document.Grid();
    const std::optional<std::vector<int>> shown = RowsShownOf(session, block);
    if (shown) {
        if (shown->empty()) {
            return;
        }
        if (shown->size() == 1 && block.left == block.right) {
            CutCell(session);
            return;
        }
        RecordedChange change(session, *shown, TextCut);
        // The text is read from the grid, so copying has to come before clearing.
        CopyRows(session, block, *shown);
        ClearRows(grid, block, *shown);
        session.document.MarkUnsaved();
        change.Finish();
        return;
    }
    if (block.SingleCell()) {
        CutCell(session);
        return;
    }
    RecordedChange change(session, block.top, block.bottom, TextCut);
    CopyBlock(session, block);
    ClearBlock(grid, block);
    session.document.MarkUnsaved();
    change.Finish();
}

void CopyBlock(Session& session, const CellBlock& block) {
    if (const std::optional<std::vector<int>> shown = RowsShownOf(session, block)) {
        CopyRows(session, block, *shown);
        return;
    }
    if (block.SingleCell()) {
        CopyCell(session);
        return;
    }
    session.CopiedCell.reset();
    session.platform.clipboard.SetText(BlockToText(session.document.Grid(), block),
                                       session.document.Page());
}

std::size_t PasteBlock(Session& session) {
    TStringGrid& grid = session.document.Grid();
    const AnsiConversion text = session.platform.clipboard.CountedText(session.document.Page());
    // A cell copied here may itself contain tabs or line breaks. As long as the clipboard still
    // holds exactly its text, it goes back into one cell and is not split up.
    const bool ownCell = session.CopiedCell && *session.CopiedCell == text.text;
    if (!session.platform.clipboard.HasText() || ownCell || !IsBlockText(text.text)) {
        return PasteCell(session);
    }
    const BlockLines lines = ParseBlockText(text.text);
    const int col = grid.Col();
    const int row = grid.Row();
    const RecordsInView& view = session.document.View();
    const int last = grid.RowCount() - 1;
    // Just the records from the cursor down matter here; hidden ones above it do not prevent
    // pasting as one block.
    if (view.ShowsAllOf(row, last)) {
        // The records from the cursor's on are all in view: one block.
        const BlockPastePlan plan = PlanBlockPaste(grid, lines, col, row);
        if (plan.refused) {
            session.platform.messages.ShowSentences(plan.sentences, CaptionInformation,
                                                    MB_ICONERROR);
            return 0;
        }
        HourglassScope hourglass(session.platform.cursor);
        RecordedChange change(session, row, plan.lastRow, TextPaste);
        PasteBlock(grid, lines, col, row, plan);
        session.document.MarkUnsaved();
        change.Finish();
        return text.lost;
    }
    // A line for each record shown from the cursor's on; the lines past the last of them go
    // to records appended after the table's last.
    std::vector<int> rows = view.RowsBetween(row, last);
    // With records 4, 7 and 9 shown and five lines, the first three lines go to those records and
    // two are left to append. With two lines the list is cut to 4 and 7, and nothing is left.
    if (rows.size() > lines.size()) {
        rows.resize(lines.size());
    }
    std::vector<BlockPastePlan> plans;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The target rows need not be adjacent, so each line is planned as a block of its own. All
        // plans are made before the first write; a refusal at the third line therefore leaves the
        // first two records untouched.
        plans.push_back(PlanBlockPaste(grid, BlockLines{lines[i]}, col, rows[i]));
        if (plans.back().refused) {
            session.platform.messages.ShowSentences(plans.back().sentences, CaptionInformation,
                                                    MB_ICONERROR);
            return 0;
        }
    }
    // After the resize there are never more rows than lines, so this start lies within the lines
    // or at their end.
    const BlockLines rest(lines.begin() + static_cast<long>(rows.size()), lines.end());
    BlockPastePlan restPlan;
    if (!rest.empty()) {
        restPlan = PlanBlockPaste(grid, rest, col, last + 1);
        if (restPlan.refused) {
            session.platform.messages.ShowSentences(restPlan.sentences, CaptionInformation,
                                                    MB_ICONERROR);
            return 0;
        }
    }
    HourglassScope hourglass(session.platform.cursor);
    // The list is copied and not moved, since the loop below still needs it.
    RecordedChange change(session, rows, TextPaste);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PasteBlock(grid, BlockLines{lines[i]}, col, rows[i], plans[i]);
    }
    if (!rest.empty()) {
        // `last` was read before anything was pasted, so last + 1 is still the first row after the
        // old table.
        PasteBlock(grid, rest, col, last + 1, restPlan);
    }
    session.document.MarkUnsaved();
    change.Finish();
    return text.lost;
}

void DeleteBlock(Session& session, const CellBlock& block) {
    const std::optional<std::vector<int>> shown = RowsShownOf(session, block);
    if (shown && shown->empty()) {
        return;
    }
    // The change must exist before any cell is emptied, as it has to remember the old contents.
    RecordedChange change = shown ? RecordedChange(session, *shown, TextDelete)
                                  : RecordedChange(session, block.top, block.bottom, TextDelete);
    if (shown) {
        ClearRows(session.document.Grid(), block, *shown);
    } else {
        ClearBlock(session.document.Grid(), block);
    }
    // Emptying cells that were already empty records no step and so does not mark the document
    // unsaved here.
    if (change.Finish()) {
        session.document.MarkUnsaved();
    }
}

void FillDown(Session& session, const CellBlock& block) {
    std::optional<std::vector<int>> shown = RowsShownOf(session, block);
    const RecordsInView& view = session.document.View();
    if (view.Filtering() && block.top == block.bottom && view.IndexOf(block.top) > 0) {
        // A block of one row takes the record shown above it, not a hidden one.
        shown = std::vector<int>{view.RowAt(view.IndexOf(block.top) - 1), block.top};
    }
    // Filling needs a record to take from and at least one to fill.
    if (shown && shown->size() < 2) {
        return;
    }
    HourglassScope hourglass(session.platform.cursor);
    RecordedChange change = shown ? RecordedChange(session, *shown, TextFillDown)
                                  : RecordedChange(session, block.top, block.bottom, TextFillDown);
    if (shown) {
        FillRowsDown(session.document.Grid(), block, *shown);
    } else {
        FillBlockDown(session.document.Grid(), block);
    }
    if (change.Finish()) {
        session.document.MarkUnsaved();
    }
}

} // namespace tabrix
