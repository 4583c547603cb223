// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/HandheldMerge.h"

#include "editing/TableReplacement.h"
#include "platform/Texts.h"
#include "sync/HandheldChanges.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tabrix {

namespace {

constexpr const char* MergeStepName = "Merge Handheld's Copy";

// A change of the merged table: part of the merge's step while nothing else was recorded
// since, else a step of its own.
void ChangeMergedTable(Session& session, HandheldMerge& merge, const char* name,
                       const std::function<void()>& change) {
    TStringGrid& grid = session.StringGrid;
    if (session.History.Revision() == merge.historyRevision) {
        change();
    } else {
        const GridCursor before = CursorOf(grid);
        TableContents kept = KeepTable(grid);
        change();
        session.History.Push(TableReplacedStep(name, std::move(kept), before, CursorOf(grid)));
        merge.undoCount = session.History.UndoCount();
    }
    merge.historyRevision = session.History.Revision();
    merge.layoutRevision = grid.LayoutRevision();
    session.DB.Modified = true;
}

// Writes what conflict `index` now holds in the merge's table into the document's table.
void CopySettledText(TStringGrid& grid, const MergeResult& result, const MergeConflict& conflict) {
    switch (conflict.kind) {
    case MergeConflict::Kind::Cell:
        grid.SetCell(conflict.mergedField, conflict.mergedRecord,
                     result.table.Cell(conflict.mergedField, conflict.mergedRecord));
        break;
    case MergeConflict::Kind::FieldName:
        grid.SetCell(conflict.mergedField, 0, result.table.Cell(conflict.mergedField, 0));
        break;
    case MergeConflict::Kind::FieldWidth:
        grid.SetColWidth(conflict.mergedField, result.table.ColWidth(conflict.mergedField));
        break;
    default:
        break; // goes or stays when the merge is finished
    }
}

// The table the merge shows keeps everything a conflict may still remove; the records or
// fields that both sides added past the table's limits would break them while it shows, so
// such a merge is not made here. Nothing is cut silently: the user decides which side's
// additions go.
std::optional<std::string> LimitRefusal(const MergeResult& result) {
    for (const MergeConflict& conflict : result.conflicts) {
        const bool records = conflict.kind == MergeConflict::Kind::TooManyRecords;
        if (records || conflict.kind == MergeConflict::Kind::TooManyFields) {
            const std::string what = records ? "records" : "fields";
            return "The " + what + " added on the desktop and on the handheld together pass the " +
                   "limit of " + conflict.baseText + " " + what + " (keeping the desktop's " +
                   "additions leaves " + conflict.mineText + ", the handheld's " +
                   conflict.theirsText + ").\rNothing is merged. Remove " + what +
                   " on one side first, or merge with tabrix merge --prefer mine|theirs.";
        }
    }
    return std::nullopt;
}

MergeSide Chosen(const MergeConflict& conflict) {
    return conflict.settled.value_or(MergeSide::Mine);
}

} // namespace

std::optional<HandheldMerge> MergeHandheldCopy(Session& session, const std::string& copyPath,
                                               const std::string& basePath) {
    std::string problem;
    std::optional<TableFromFile> theirs = ReadTableFile(copyPath, problem);
    std::optional<TableFromFile> base;
    if (theirs) {
        base = ReadTableFile(basePath, problem);
    }
    if (!theirs || !base) {
        session.platform.messages.ShowWithDetails(problem, CaptionError, MB_ICONERROR,
                                                  theirs ? basePath : copyPath);
        return std::nullopt;
    }
    HandheldMerge merge;
    merge.copyPath = copyPath;
    merge.basePath = basePath;
    TStringGrid& grid = session.StringGrid;
    const GridCursor before = CursorOf(grid);
    {
        HourglassScope hourglass(session.platform.cursor);
        merge.result = MergeTables(base->grid, grid, theirs->grid);
    }
    if (const std::optional<std::string> refusal = LimitRefusal(merge.result)) {
        session.platform.messages.Show(*refusal, CaptionInformation, MB_ICONERROR | MB_OK);
        return std::nullopt;
    }
    {
        HourglassScope hourglass(session.platform.cursor);
        TableContents kept = KeepTable(grid);
        PutTable(grid, KeepTable(merge.result.table));
        session.History.Push(
            TableReplacedStep(MergeStepName, std::move(kept), before, CursorOf(grid)));
    }
    merge.historyRevision = session.History.Revision();
    merge.undoCount = session.History.UndoCount();
    merge.layoutRevision = grid.LayoutRevision();
    session.DB.Modified = true;
    return merge;
}

bool MergeStillApplies(const Session& session, const HandheldMerge& merge) {
    return session.History.UndoCount() >= merge.undoCount &&
           session.StringGrid.LayoutRevision() == merge.layoutRevision;
}

bool SettleMergeConflict(Session& session, HandheldMerge& merge, std::size_t index,
                         MergeSide side) {
    if (index >= merge.result.conflicts.size() || !MergeStillApplies(session, merge)) {
        return false;
    }
    ChangeMergedTable(session, merge, "Settle Conflict", [&] {
        SettleConflict(merge.result, index, side);
        CopySettledText(session.StringGrid, merge.result, merge.result.conflicts[index]);
    });
    return true;
}

bool SettleAllMergeConflicts(Session& session, HandheldMerge& merge, MergeSide side) {
    if (!MergeStillApplies(session, merge)) {
        return false;
    }
    ChangeMergedTable(session, merge, "Settle Conflicts", [&] {
        for (std::size_t i = 0; i < merge.result.conflicts.size(); ++i) {
            if (!merge.result.conflicts[i].settled) {
                SettleConflict(merge.result, i, side);
                CopySettledText(session.StringGrid, merge.result, merge.result.conflicts[i]);
            }
        }
    });
    return true;
}

bool FinishHandheldMerge(Session& session, HandheldMerge& merge) {
    if (!MergeStillApplies(session, merge)) {
        return false;
    }
    std::vector<int> rows;
    std::vector<int> cols;
    for (const MergeConflict& conflict : merge.result.conflicts) {
        if (!conflict.removedBy || Chosen(conflict) != *conflict.removedBy) {
            continue;
        }
        if (conflict.kind == MergeConflict::Kind::RecordRemoved && conflict.mergedRecord > 0) {
            rows.push_back(conflict.mergedRecord);
        } else if (conflict.kind == MergeConflict::Kind::FieldRemoved && conflict.mergedField > 0) {
            cols.push_back(conflict.mergedField);
        }
    }
    if (rows.empty() && cols.empty()) {
        return true;
    }
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::sort(cols.begin(), cols.end(), std::greater<>());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    ChangeMergedTable(session, merge, "Finish Merge", [&] {
        TStringGrid& grid = session.StringGrid;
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
