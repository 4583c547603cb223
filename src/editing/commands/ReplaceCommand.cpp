// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/ReplaceCommand.h"

#include "editing/commands/EditHistory.h"
#include "platform/Texts.h"
#include "table/TDB.h"

#include <vector>

namespace tabrix {

namespace {

// Runs the find and replace actions on the grid of the session's document and words the notices
// about them. ReplaceRegion turns a scope into a block of cells, which the three actions then take
// as their region. Replacing one cell edits the cell under the cursor and goes on to the find
// step, while replacing all works from a plan made before the first cell is written. Both write
// their cells between making a RecordedChange and finishing it, so that the undo step knows the
// former text.
bool Inside(const CellBlock& block, GridCursor cursor) {
    return cursor.col >= block.left && cursor.col <= block.right && cursor.row >= block.top &&
           cursor.row <= block.bottom;
}

} // namespace

CellBlock ReplaceRegion(const TStringGrid& grid, ReplaceScope scope, const CellBlock& selected) {
    const int lastCol = grid.ColCount() - 1;
    const int lastRow = grid.RowCount() - 1;
    switch (scope) {
    case ReplaceScope::CurrentField:
        return CellBlock{grid.Col(), 1, grid.Col(), lastRow};
    case ReplaceScope::SelectedBlock:
        return selected;
    case ReplaceScope::AllFields:
        break;
    }
    // Row 0 holds the field names and column 0 the record numbers, so the data starts at 1, 1: a
    // grid of 4 columns and 11 rows gives columns 1 to 3 and rows 1 to 10.
    return CellBlock{1, 1, lastCol, lastRow};
}

bool ReplaceFindNext(Session& session, const ReplaceCriteria& criteria, const CellBlock& region) {
    TStringGrid& grid = session.document.Grid();
    const std::optional<GridCursor> hit = NextMatch(grid, region, CursorOf(grid), criteria);
    if (!hit) {
        session.platform.messages.Show(SearchTextNotFoundText, CaptionReplace, MB_OK);
        return false;
    }
    PlaceCursor(grid, *hit);
    return true;
}

ReplaceOutcome ReplaceCurrentCell(Session& session, const ReplaceCriteria& criteria,
                                  const CellBlock& region, std::size_t replacementLost) {
    TStringGrid& grid = session.document.Grid();
    ReplaceOutcome outcome;
    const GridCursor cursor = CursorOf(grid);
    // With the cursor outside the clipped region nothing is replaced, and the call only searches
    // on.
    const std::optional<CellBlock> clipped = ClipToData(grid, region);
    if (clipped && Inside(*clipped, cursor)) {
        const std::optional<ReplacedText> replaced =
            ReplaceInCell(grid.Cell(cursor.col, cursor.row), criteria);
        if (replaced) {
            // Must be made before SetCell, because it remembers the row as it stands now.
            RecordedChange change(session, {cursor.row}, "Replace");
            grid.SetCell(cursor.col, cursor.row, replaced->text);
            // Putting in the same text again, such as "a" for "a", changes nothing: no step is
            // recorded, and the flag and the counts stay as they are.
            if (change.Finish()) {
                session.document.MarkUnsaved();
                outcome.cellsChanged = 1;
                outcome.cellsCut = replaced->cut ? 1 : 0;
                // The loss is counted for one insertion, so 2 lost characters put in at 3 places
                // make 6.
                outcome.lostCharacters =
                    replacementLost * static_cast<std::size_t>(replaced->occurrences);
            }
        }
    }
    ReplaceFindNext(session, criteria, region);
    return outcome;
}

ReplaceOutcome ReplaceAllCommand(Session& session, const ReplaceCriteria& criteria,
                                 const CellBlock& region, std::size_t replacementLost) {
    TStringGrid& grid = session.document.Grid();
    ReplaceOutcome outcome;
    {
        // The inner block ends before the message below, so the hourglass is gone while the box
        // waits for an answer.
        HourglassScope hourglass(session.platform.cursor);
        ReplacePlan plan = PlanReplaceAll(grid, region, criteria);
        // Without a match there is no step and the flag stays alone; the message then reports zero
        // cells.
        if (!plan.rows.empty()) {
            std::vector<int> rows;
            rows.reserve(plan.rows.size());
            for (const ReplacePlan::Row& row : plan.rows) {
                rows.push_back(row.row);
            }
            RecordedChange change(session, std::move(rows), "Replace All");
            ApplyReplacePlan(grid, plan);
            change.Finish();
            session.document.MarkUnsaved();
            outcome.cellsChanged = plan.cellsChanged;
            outcome.cellsCut = plan.cellsCut;
            outcome.lostCharacters = replacementLost * static_cast<std::size_t>(plan.occurrences);
        }
    }
    session.platform.messages.Show(ReplacedCellsText(outcome.cellsChanged), CaptionReplace, MB_OK);
    return outcome;
}

std::string ReplacedCellsText(int cellsChanged) {
    if (cellsChanged == 0) {
        return NoCellMatchesText;
    }
    if (cellsChanged == 1) {
        return "1 cell was changed.";
    }
    return std::to_string(cellsChanged) + " cells were changed.";
}

std::string CutCellsText(int cellsCut) {
    const std::string limit = std::to_string(MaxTypedCellLength);
    return std::to_string(cellsCut) + (cellsCut == 1 ? " cell" : " cells") + " would have passed " +
           limit + " characters and " + (cellsCut == 1 ? "was" : "were") + " cut to " + limit;
}

} // namespace tabrix
