// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tabrix {

// Comparing two tables: what changed from `oldTable` to `newTable`.
//
// Both tables are grids as the document holds them: row 0 the field names, column 0 the
// record numbers (never compared), cells [1 ... fields, 1 ... records] the data, column
// widths per field. Results name records by their grid row and fields by their grid column
// (both counted from 1, 0 where a side has none); the texts are read from the tables, which
// the caller keeps.
//
// Fields are paired by name first (the first unpaired field of the same name, left to
// right), then the fields left on both sides pair up in their order (a field renamed in
// place). Records are paired by content: records equal in every paired field pair up in
// order, as `diff` pairs equal lines (see AlignSequences). Between two
// such pairs, records left over that hold the same content on both sides pair up as moved
// (see RecordMoves.h: a reorder is not a change of content); then, between two in-order
// pairs, a record of one side and a record of the other pair up as changed when at
// least half of the paired fields, and at least one, hold the same text in both (so that a
// record with one cell edited stays one record); the others count as removed and added.
// Cells of a field that only one side has are covered by that field's difference and are
// not listed per record.

// A field of the old table and the field of the new table it pairs with.
struct FieldPair {
    int oldField = 0;
    int newField = 0;
};

struct FieldDifference {
    enum class Kind {
        Added,   // only the new table has the field: newField
        Removed, // only the old table has it: oldField
        Renamed, // paired by position, the names differ
        Width,   // paired, the column widths differ
        Moved,   // paired, out of the order of the other pairs (a field dragged elsewhere)
    };
    Kind kind = Kind::Added;
    int oldField = 0; // 0 when added
    int newField = 0; // 0 when removed
};

// A cell of a changed record: the paired fields whose texts differ.
struct CellDifference {
    int oldField = 0;
    int newField = 0;
};

struct RecordDifference {
    enum class Kind {
        Removed, // oldRecord only
        Added,   // newRecord only
        Changed, // both, with the cells that differ
        Moved,   // both, equal in content, out of the order of the other pairs
    };
    Kind kind = Kind::Changed;
    int oldRecord = 0;                 // grid row in the old table, 0 when added
    int newRecord = 0;                 // grid row in the new table, 0 when removed
    std::vector<CellDifference> cells; // Changed only, in the new table's field order
};

struct TableComparison {
    // Every pair of fields, in the new table's order.
    std::vector<FieldPair> fields;
    // Removed fields first (old order), then the new table's fields in order: added, or
    // renamed, resized and moved (a field can be all three).
    std::vector<FieldDifference> fieldDifferences;
    // In table order: each removed or added record sits where it was, a changed one where
    // both sides have it, a moved one where the new table has it.
    std::vector<RecordDifference> records;
    // For each grid row of the old table, the row of the new table it pairs with (equal or
    // changed), 0 when removed; index 0 (the field names) is 0. `oldRecordOf` likewise
    // for the rows of the new table.
    std::vector<int> newRecordOf;
    std::vector<int> oldRecordOf;

    bool Equal() const { return fieldDifferences.empty() && records.empty(); }
    std::size_t AddedRecords() const;
    std::size_t RemovedRecords() const;
    std::size_t ChangedRecords() const;
    std::size_t MovedRecords() const;
    // Records that are not the same on both sides: added, removed, changed and moved ones (what
    // Install's question names as the records changed on the handheld since the base).
    std::size_t DifferingRecords() const { return records.size(); }
};

TableComparison CompareTables(const TStringGrid& oldTable, const TStringGrid& newTable);

// BASE compared with MINE and with THEIRS, each as CompareTables compares it, the records of
// BASE hashed once where both pair the same fields of it: what a three-way merge and a
// view of both sides' changes start from.
std::pair<TableComparison, TableComparison>
CompareWithBase(const TStringGrid& base, const TStringGrid& mine, const TStringGrid& theirs);

// The number of records of `copy` that differ from `base` (added, removed or changed).
std::size_t CountDifferingRecords(const TStringGrid& base, const TStringGrid& copy);

// The pairing of two sequences of row identities (equal numbers stand for equal rows): a
// common subsequence found as `diff` finds one. Rows that occur once on each side serve as
// anchors (the most of them that keep their order on both sides), the stretches between
// anchors are paired the same way, and a stretch without such rows gets the longest common
// subsequence by Myers' search (or stays unpaired when that would need more than a
// thousand insertions and deletions). Equal rows at both ends always pair. Returns the
// pairs (index into `a`, index into `b`), both increasing. Used by CompareTables; public
// for its tests.
struct IndexPair {
    int a = 0;
    int b = 0;
};
std::vector<IndexPair> AlignSequences(const std::vector<std::uint32_t>& a,
                                      const std::vector<std::uint32_t>& b);

} // namespace tabrix
