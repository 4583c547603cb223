// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/ReplaceCommand.h"

#include "editing/commands/EditHistory.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"
#include "table/TDB.h"

#include <optional>
#include <vector>

namespace tabrix {

namespace {

// Finds and replaces text in a region of the grid and words the results for the user.
// ReplaceRegion turns the chosen scope into a block; single steps then search it from the cursor,
// while ReplaceAll plans all changes first and applies them together. Records hidden by a filter
// are passed over unless the caller includes them. Writes to cells happen inside a RecordedChange,
// which must be opened before the first write so that the edit can be undone.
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
        // Data starts at row 1, since row 0 holds the field names; a replacement must not reach
        // them.
        return CellBlock{grid.Col(), 1, grid.Col(), lastRow};
    case ReplaceScope::SelectedBlock:
        // Returned as given, without a check against the table's size; ReplaceCurrentCell clips
        // the region itself.
        return selected;
    case ReplaceScope::AllFields:
        break;
    }
    return CellBlock{1, 1, lastCol, lastRow};
}

namespace {

// Whether the replacement looks in every record: no filter hides any, or hidden records are
// included.
bool EveryRecord(const Session& session, bool includeHidden) {
    return includeHidden || !session.document.View().Filtering();
}

// The next match of the region in a record in view (or any record, see EveryRecord).
std::optional<GridCursor> NextMatchShown(const Session& session, const CellBlock& region,
                                         GridCursor from, const ReplaceCriteria& criteria,
                                         bool includeHidden) {
    const TStringGrid& grid = session.document.Grid();
    std::optional<GridCursor> hit = NextMatch(grid, region, from, criteria);
    if (EveryRecord(session, includeHidden)) {
        return hit;
    }
    const RecordsInView& view = session.document.View();
    const std::optional<GridCursor> first = hit;
    // The search goes round the region, so it has to stop when it meets its first hit again. With
    // matches in records 3, 5 and 9 and just 9 shown, it passes 3 and 5 and returns 9; with none
    // shown it comes back to 3 and gives up. The mark is the first hit and not `from`, because the
    // starting cell need not match and might never come up again.
    while (hit && !view.Shows(hit->row)) {
        hit = NextMatch(grid, region, *hit, criteria);
        if (hit && hit->row == first->row && hit->col == first->col) {
            return std::nullopt; // round the region: every match is hidden
        }
    }
    return hit;
}

// Every match of the region replaced in the records in view: the region cut into the runs
// of records shown one after the other.
ReplacePlan PlanReplaceShown(const Session& session, const CellBlock& region,
                             const ReplaceCriteria& criteria) {
    const std::vector<int> rows = session.document.View().RowsBetween(region.top, region.bottom);
    ReplacePlan plan;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i + 1;
        // Extends the run while the row numbers follow one another. Rows 2, 3, 4, 8 and 9 give the
        // blocks 2 to 4 and 8 to 9, so the hidden records 5 to 7 are not in any block that is
        // planned.
        while (j < rows.size() && rows[j] == rows[j - 1] + 1) {
            ++j;
        }
        ReplacePlan run = PlanReplaceAll(
            session.document.Grid(), {region.left, rows[i], region.right, rows[j - 1]}, criteria);
        for (ReplacePlan::Row& row : run.rows) {
            plan.rows.push_back(std::move(row));
        }
        // The runs do not overlap, so their counts can be added without counting a cell twice.
        plan.cellsChanged += run.cellsChanged;
        plan.occurrences += run.occurrences;
        plan.cellsCut += run.cellsCut;
        i = j;
    }
    return plan;
}

} // namespace

bool ReplaceFindNext(Session& session, const ReplaceCriteria& criteria, const CellBlock& region,
                     bool includeHidden) {
    TStringGrid& grid = session.document.Grid();
    const std::optional<GridCursor> hit =
        NextMatchShown(session, region, CursorOf(grid), criteria, includeHidden);
    if (!hit) {
        session.platform.messages.Show(SearchTextNotFoundText, CaptionReplace, MB_OK);
        return false;
    }
    RecordsInView& view = session.document.View();
    // Just a search that includes hidden records can get here with a hidden hit; otherwise
    // NextMatchShown has already passed over it. The filter has to go before the cursor is placed.
    if (!view.Shows(hit->row)) {
        view.Clear(); // the cursor never stands on a hidden record
    }
    PlaceCursor(grid, *hit);
    return true;
}

ReplaceOutcome ReplaceCurrentCell(Session& session, const ReplaceCriteria& criteria,
                                  const CellBlock& region, std::size_t replacementLost,
                                  bool includeHidden) {
    TStringGrid& grid = session.document.Grid();
    ReplaceOutcome outcome;
    const GridCursor cursor = CursorOf(grid);
    // Empty when no part of the region lies on data cells; the current cell is then left alone and
    // the search below still runs.
    const std::optional<CellBlock> clipped = ClipToData(grid, region);
    const bool inView =
        EveryRecord(session, includeHidden) || session.document.View().Shows(cursor.row);
    if (clipped && Inside(*clipped, cursor) && inView) {
        const std::optional<ReplacedText> replaced =
            ReplaceInCell(grid.Cell(cursor.col, cursor.row), criteria);
        if (replaced) {
            RecordedChange change(session, {cursor.row}, CaptionReplace);
            grid.SetCell(cursor.col, cursor.row, replaced->text);
            // If the new text equals the old, as when "a" is replaced by "a", no step is recorded
            // and the outcome stays at zero.
            if (change.Finish()) {
                session.document.MarkUnsaved();
                outcome.cellsChanged = 1;
                outcome.cellsCut = replaced->cut ? 1 : 0;
                // The replacement text goes in once per occurrence, and its lost characters with
                // it: 2 lost characters and 3 occurrences count as 6.
                outcome.lostCharacters =
                    replacementLost * static_cast<std::size_t>(replaced->occurrences);
            }
        }
    }
    // Runs whether or not the cell was replaced, so a call with the cursor on a cell that does not
    // match simply moves to the next match. If there is none, the user is told, but the outcome of
    // this replacement is still returned.
    ReplaceFindNext(session, criteria, region, includeHidden);
    return outcome;
}

ReplaceOutcome ReplaceAll(Session& session, const ReplaceCriteria& criteria,
                          const CellBlock& region, std::size_t replacementLost,
                          bool includeHidden) {
    TStringGrid& grid = session.document.Grid();
    const bool filtering = session.document.View().Filtering();
    ReplaceOutcome outcome;
    {
        // The inner block ends the hourglass before the message at the end is shown.
        HourglassScope hourglass(session.platform.cursor);
        ReplacePlan plan = EveryRecord(session, includeHidden)
                               ? PlanReplaceAll(grid, region, criteria)
                               : PlanReplaceShown(session, region, criteria);
        // An empty plan leaves the table, the history and the unsaved flag alone; the message then
        // reports zero cells.
        if (!plan.rows.empty()) {
            std::vector<int> rows;
            rows.reserve(plan.rows.size());
            for (const ReplacePlan::Row& row : plan.rows) {
                // The recorder gets just the rows the plan will change, not the whole region. The
                // list must be complete before ApplyReplacePlan writes.
                rows.push_back(row.row);
            }
            RecordedChange change(session, std::move(rows), TextReplaceAll);
            ApplyReplacePlan(grid, plan);
            change.Finish();
            session.document.MarkUnsaved();
            outcome.cellsChanged = plan.cellsChanged;
            outcome.cellsCut = plan.cellsCut;
            outcome.lostCharacters = replacementLost * static_cast<std::size_t>(plan.occurrences);
        }
    }
    session.platform.messages.ShowSentence(
        filtering ? FilteredReplacedCellsSentence(outcome.cellsChanged, includeHidden)
                  : ReplacedCellsSentence(outcome.cellsChanged),
        CaptionReplace, MB_OK);
    return outcome;
}

Sentence ReplacedCellsSentence(int cellsChanged) {
    // Zero has a wording of its own; the count sentence is given just a form for one cell and a
    // form for several.
    if (cellsChanged == 0) {
        return MakeSentence(NoCellMatchesText);
    }
    return MakeCountSentence(Text1CellWasChanged, TextNCellsWereChanged, cellsChanged);
}

Sentence FilteredReplacedCellsSentence(int cellsChanged, bool includeHidden) {
    if (cellsChanged == 0) {
        // With hidden records included every record was searched, so the message used without a
        // filter is accurate here too.
        return MakeSentence(includeHidden ? NoCellMatchesText : TextNoCellOfTheRecordsShown);
    }
    return includeHidden ? MakeCountSentence(Text1CellWasChangedHiddenIncluded,
                                             TextNCellsWereChangedHiddenIncluded, cellsChanged)
                         : MakeCountSentence(Text1CellWasChangedInTheRecordsShown,
                                             TextNCellsWereChangedInTheRecordsShown, cellsChanged);
}

Sentence CutCellsSentence(int cellsCut) {
    // The limit is passed in as a value, so the sentence follows MaxTypedCellLength if that
    // changes. Unlike the two functions above, this one has no separate wording for zero.
    return MakeCountSentence(Text1CellWasCut, TextNCellsWereCut, cellsCut, {MaxTypedCellLength});
}

// This and the two functions below take their text from the sentence builders, so a change of
// wording is made there.
std::string ReplacedCellsText(int cellsChanged) {
    return ReplacedCellsSentence(cellsChanged).text;
}

std::string FilteredReplacedCellsText(int cellsChanged, bool includeHidden) {
    return FilteredReplacedCellsSentence(cellsChanged, includeHidden).text;
}

std::string CutCellsText(int cellsCut) {
    return CutCellsSentence(cellsCut).text;
}

} // namespace tabrix
