// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/HandheldMerge.h"

#include "editing/TableReplacement.h"
#include "platform/Ansi.h"
#include "platform/MessageText.h"
#include "platform/Texts.h"
#include "platform/TextsSync.h"
#include "sync/HandheldChanges.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

// Merges a handheld's copy into the open table and then settles the conflicts. MergeHandheldCopy
// computes the merge beside the grid and replaces the grid only after its checks; the
// HandheldMerge it returns is the state the later calls share. Settling and finishing first test
// that the table still has the merge's shape, then write through ChangeMergedTable, which decides
// whether the change joins an existing undo step. Finishing comes last, because removing rows or
// columns ends that match in shape.
constexpr const char* MergeStepName = TextMergeHandheldSCopy;

// A change of the merged table: part of the merge's step while nothing else was recorded
// since, else a step of its own.
void ChangeMergedTable(Session& session, HandheldMerge& merge, const char* name,
                       const std::function<void()>& change) {
    Document& document = session.document;
    TStringGrid& grid = document.Grid();
    // With an equal revision the last step already holds the table from before it, so undoing that
    // step takes this change back too and nothing is recorded.
    if (document.History().Revision() == merge.historyRevision) {
        TableChangeBatch batch(grid);
        change();
    } else {
        // Cursor and contents are taken before the change runs, since they are what undo returns
        // to.
        const GridCursor before = CursorOf(grid);
        TableContents kept = KeepTable(grid);
        {
            TableChangeBatch batch(grid);
            change();
        }
        document.Record(TableReplacedStep(name, std::move(kept), before, CursorOf(grid)));
    }
    // Storing the new revision lets the next change join the step just recorded. If the merge left
    // revision 7 and typing made it 8, the first settling records a step of its own, and a second
    // one right after it finds the revisions equal and adds none.
    merge.historyRevision = document.History().Revision();
}

// The table the merge shows keeps everything a conflict may still remove; the records or
// fields that both sides added past the table's limits would break them while it shows, so
// such a merge is not made here. Nothing is cut silently: the user decides which side's
// additions go.
std::optional<Sentence> LimitRefusal(const MergeResult& result) {
    // The first conflict about a limit decides; conflicts of other kinds can be settled later and
    // do not stop the merge.
    for (const MergeConflict& conflict : result.conflicts) {
        const bool records = conflict.kind == MergeConflict::Kind::TooManyRecords;
        if (records || conflict.kind == MergeConflict::Kind::TooManyFields) {
            return MakeSentence(records ? TextRecordsPassTheLimit : TextFieldsPassTheLimit,
                                {conflict.baseText, conflict.mineText, conflict.theirsText});
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<HandheldMerge> MergeHandheldCopy(Session& session, const std::string& copyPath,
                                               const std::string& basePath) {
    std::string problem;
    std::optional<TableFromFile> theirs = ReadTableFile(copyPath, problem);
    std::optional<TableFromFile> base;
    // The base is read only after the copy succeeded, so the problem text belongs to one file, and
    // the message can tell which: with the copy read, it must be the base.
    if (theirs) {
        base = ReadTableFile(basePath, problem);
    }
    if (!theirs || !base) {
        session.platform.messages.ShowWithDetails(problem, CaptionError, MB_ICONERROR,
                                                  theirs ? basePath : copyPath);
        return std::nullopt;
    }
    // What a damaged copy lacks would count as removed: merged only when the user says so.
    for (const auto& [table, path] :
         {std::pair{&*theirs, &copyPath}, std::pair{&*base, &basePath}}) {
        // Each damaged file gets its own question, the copy first. No is the default button, and
        // any reply but Yes leaves before the table is touched.
        if (!table->damage.empty() &&
            session.platform.messages.ShowSentence(
                MakeSentence(TextTheCopyIsDamaged, {PathInMessage(*path), table->damage}),
                CaptionConfirm, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            return std::nullopt;
        }
    }
    HandheldMerge merge;
    merge.copyPath = copyPath;
    merge.basePath = basePath;
    Document& document = session.document;
    TStringGrid& grid = document.Grid();
    const GridCursor before = CursorOf(grid);
    {
        HourglassScope hourglass(session.platform.cursor);
        // The result is built apart from the grid, so both refusals below can return with the open
        // table as it was.
        merge.result = MergeTables(base->grid, grid, theirs->grid);
    }
    if (const std::optional<Sentence> refusal = LimitRefusal(merge.result)) {
        session.platform.messages.ShowSentence(*refusal, CaptionInformation, MB_ICONERROR | MB_OK);
        return std::nullopt;
    }
    if (const std::optional<std::string> reason = UnstorableMergeReason(merge.result.table)) {
        session.platform.messages.ShowSentence(MakeSentence(TextNothingIsMerged, {*reason}),
                                               CaptionInformation, MB_ICONERROR | MB_OK);
        return std::nullopt;
    }
    {
        HourglassScope hourglass(session.platform.cursor);
        // The old contents have to be kept before PutTable overwrites them. The merged table
        // remains in the result, where RowStillMerged later compares the grid with it.
        TableContents kept = KeepTable(grid);
        PutTable(grid, KeepTable(merge.result.table));
        document.Record(TableReplacedStep(MergeStepName, std::move(kept), before, CursorOf(grid)));
    }
    // Reached only once the table has taken the changes; a refused or declined merge is not noted.
    NoteMergedCopy(basePath, theirs->grid);
    // Both values are read after the merge was recorded, so they include its step. If 4 steps
    // could be undone before, the count kept is 5, and undoing the merge brings the history to 4,
    // below it.
    merge.historyRevision = document.History().Revision();
    merge.undoCount = document.History().UndoCount();
    return merge;
}

bool MergeStillApplies(const Session& session, const HandheldMerge& merge) {
    const TStringGrid& grid = session.document.Grid();
    // Later edits only raise the undo count, hence the comparison with at least. Only the shape is
    // compared here; changed cells are left to RowStillMerged.
    return session.document.History().UndoCount() >= merge.undoCount &&
           grid.RowCount() == merge.result.table.RowCount() &&
           grid.ColCount() == merge.result.table.ColCount();
}

bool RowStillMerged(const Session& session, const HandheldMerge& merge, int row) {
    const TStringGrid& grid = session.document.Grid();
    const TStringGrid& merged = merge.result.table;
    if (row < 0 || row >= grid.RowCount() || row >= merged.RowCount()) {
        return false;
    }
    // Column 0 is not compared. The column count comes from the grid alone, so callers check
    // MergeStillApplies first, which makes it valid for the merged table too.
    for (int c = 1; c < grid.ColCount(); ++c) {
        if (grid.Cell(c, row) != merged.Cell(c, row)) {
            return false;
        }
    }
    return true;
}

bool SettleMergeConflict(Session& session, HandheldMerge& merge, std::size_t index,
                         MergeSide side) {
    // The order of the tests matters: the index is checked before it is used, and the shape before
    // the record's cells are compared.
    if (index >= merge.result.conflicts.size() || !MergeStillApplies(session, merge) ||
        !RowStillMerged(session, merge, merge.result.conflicts[index].mergedRecord)) {
        return false;
    }
    ChangeMergedTable(session, merge, TextSettleConflict, [&] {
        // Grid and result have to stay in step: a settled text put into only one of them would
        // make the record look edited when its next conflict is settled.
        SettleConflict(merge.result, index, side);
        PutSettledText(session.document.Grid(), merge.result.conflicts[index]);
    });
    return true;
}

bool SettleAllMergeConflicts(Session& session, HandheldMerge& merge, MergeSide side) {
    if (!MergeStillApplies(session, merge)) {
        return false;
    }
    // One call around the whole loop puts all the settled conflicts into a single undo step.
    // Conflicts that are skipped do not turn the result to false.
    ChangeMergedTable(session, merge, TextSettleConflicts, [&] {
        for (std::size_t i = 0; i < merge.result.conflicts.size(); ++i) {
            const MergeConflict& conflict = merge.result.conflicts[i];
            // A record edited since the merge keeps what was typed into it.
            if (!conflict.settled && RowStillMerged(session, merge, conflict.mergedRecord)) {
                SettleConflict(merge.result, i, side);
                PutSettledText(session.document.Grid(), conflict);
            }
        }
    });
    return true;
}

bool FinishHandheldMerge(Session& session, HandheldMerge& merge) {
    if (!MergeStillApplies(session, merge)) {
        return false;
    }
    // The rows and columns go from the last, so that each index still names its own.
    const MergeDrops drops = DroppedByFinishing(merge.result);
    std::vector<int> rows;
    std::vector<int> cols;
    // The size is made signed before 1 is taken off, so an empty list starts at -1 and the loop
    // does not run. Row 0 is never removed. With rows 3 and 7 dropped the list is 7, 3; removing 3
    // first would make index 7 name the former row 8.
    for (int r = static_cast<int>(drops.rows.size()) - 1; r > 0; --r) {
        // A record edited since the merge keeps what was typed into it.
        if (drops.rows[static_cast<std::size_t>(r)] && RowStillMerged(session, merge, r)) {
            rows.push_back(r);
        }
    }
    for (int c = static_cast<int>(drops.cols.size()) - 1; c > 0; --c) {
        if (drops.cols[static_cast<std::size_t>(c)]) {
            cols.push_back(c);
        }
    }
    // With nothing to remove the merge counts as finished, and no empty undo step can arise.
    if (rows.empty() && cols.empty()) {
        return true;
    }
    // The indexes were gathered before this point because RowStillMerged needs rows that have not
    // moved. After a removal the counts differ from the merge result, so MergeStillApplies turns
    // false and no further conflict can be settled.
    ChangeMergedTable(session, merge, TextFinishMerge, [&] {
        TStringGrid& grid = session.document.Grid();
        for (const int row : rows) {
            grid.DeleteRow(row);
        }
        for (const int col : cols) {
            grid.DeleteColumn(col);
        }
    });
    return true;
}

} // namespace tabrix
