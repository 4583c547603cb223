// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// A three-way merge of tables at cell level: BASE (what both sides started from, the copy
// last installed on the handheld), MINE (the desktop's table) and THEIRS (the handheld's
// copy). Tables are grids as in TableCompare.h; records and fields of each side are paired
// with the base's as CompareTables pairs them.
//
// - A cell changed on one side only takes that side's text; the same change on both sides
//   is no conflict.
// - Records added on either side are kept, each placed after the record it followed on its
//   side (MINE's additions before THEIRS' at the same place; a record both sides added at
//   the same place is kept once).
// - A record removed on one side and unchanged on the other is removed.
// - Fields added on either side are kept; a field removed on one side and unchanged on the
//   other is removed. Field names and widths merge like cells.
// - A conflict: a cell changed on both sides to different texts; a record removed on one
//   side and changed on the other; a field renamed (or resized) differently on both sides;
//   a field removed on one side and changed on the other; and whatever would break the
//   table's limits (MaxRecords, MaxFields). The limits are never kept by cutting anything.
//
// The merged table holds MINE's side of every conflict that concerns a text (cell, field
// name, width) and keeps every record and field that a conflict might still remove. Each
// conflict is settled on its own (SettleConflict) or all at once (SettleAllConflicts);
// FinishMerge then drops what the chosen sides removed.

enum class MergeSide { Mine, Theirs };

struct MergeConflict {
    enum class Kind {
        Cell,           // a cell changed on both sides to different texts
        RecordRemoved,  // a record removed on one side and changed on the other
        FieldName,      // a field renamed on both sides to different names
        FieldWidth,     // a field's width changed on both sides to different widths
        FieldRemoved,   // a field removed on one side and changed on the other
        TooManyRecords, // the records both sides added pass MaxRecords together
        TooManyFields,  // the fields both sides added pass MaxFields together
    };
    Kind kind = Kind::Cell;

    // Where it is, as grid rows and columns of each table (0 where a table has none, or
    // for the kinds that concern no record or no field).
    int baseRecord = 0;
    int mineRecord = 0;
    int theirsRecord = 0;
    int mergedRecord = 0; // row of MergeResult::table
    int baseField = 0;
    int mineField = 0;
    int theirsField = 0;
    int mergedField = 0; // column of MergeResult::table

    // The texts of the three sides: cell texts (Cell), field names (FieldName), widths in
    // decimal (FieldWidth). For RecordRemoved and FieldRemoved, the side that removed it has
    // an empty text and `removedBy` names it; TooManyRecords and TooManyFields give the
    // count each side's choice leaves (mineText, theirsText) and the limit (baseText).
    std::string baseText;
    std::string mineText;
    std::string theirsText;
    std::optional<MergeSide> removedBy;
    // RecordRemoved: what the side that kept the record changed in it, cell by cell (the
    // merged table's column, the base's text and that side's), so that the conflict can say
    // what each side did.
    struct CellChange {
        int mergedField = 0;
        std::string before;
        std::string after;
    };
    std::vector<CellChange> keptChanges;

    // The side chosen so far.
    std::optional<MergeSide> settled;
};

// Where a record or field of the merged table comes from: its row or column in each table,
// 0 where a table has none (a record THEIRS added has only `theirs`).
struct MergeOrigin {
    int base = 0;
    int mine = 0;
    int theirs = 0;
};

struct MergeResult {
    // The merge so far (see above): row 0 the field names, widths merged.
    TStringGrid table;
    // For each row (index 0 unused) and each column (index 0 unused) of `table`.
    std::vector<MergeOrigin> records;
    std::vector<MergeOrigin> fields;
    std::vector<MergeConflict> conflicts;

    // Records changed on each side since the base (added, removed or changed), for the
    // question before an install.
    std::size_t recordsChangedInMine = 0;
    std::size_t recordsChangedInTheirs = 0;

    std::size_t UnsettledConflicts() const;
};

MergeResult MergeTables(const TStringGrid& base, const TStringGrid& mine,
                        const TStringGrid& theirs);

// Chooses a side for conflict `index` and writes that side's text into `result.table` (a
// cell, a field name, a width). Settling again changes the choice. False, changing nothing,
// when there is no such conflict.
bool SettleConflict(MergeResult& result, std::size_t index, MergeSide side);
// The same for every conflict not settled yet.
void SettleAllConflicts(MergeResult& result, MergeSide side);
// Writes the text of the side chosen for `conflict` (MINE while unsettled) into `grid` at the
// conflict's place in the merged table: a cell, a field name, a width; nothing for a conflict
// that removes or drops (see DroppedByFinishing).
void PutSettledText(TStringGrid& grid, const MergeConflict& conflict);

// What finishing the merge drops from `result.table`: `rows[r]` for a record row, `cols[c]`
// for a field column that goes, as the chosen side of each conflict (MINE while unsettled)
// removed it or a limit conflict's choice leaves it out. Row 0 and column 0 always stay.
// FinishMerge and the desktop's merge view finish a merge by it.
struct MergeDrops {
    std::vector<bool> rows;
    std::vector<bool> cols;
};
MergeDrops DroppedByFinishing(const MergeResult& result);

// The merged table with the settled choices applied: records and fields removed by the
// chosen side dropped (an unsettled conflict counts as MINE). Nothing when the choices
// made one by one still break a limit (TooManyRecords settled for one side while records
// the other side removed are kept, and the like).
std::optional<TStringGrid> FinishMerge(const MergeResult& result);

// Why a merged table cannot be stored as a database, which holds at least one record and
// one field: "no record is left ..." or "no field is left ..."; nothing when it can. Asked
// before anything is written.
std::optional<std::string> UnstorableMergeReason(const TStringGrid& table);

// The records (or fields) added by one side only that choosing `side` in a limit conflict
// drops: what --prefer costs at the table's limits, for a warning.
std::size_t RecordsDroppedByLimit(const MergeResult& result, MergeSide side);
std::size_t FieldsDroppedByLimit(const MergeResult& result, MergeSide side);

} // namespace tabrix
