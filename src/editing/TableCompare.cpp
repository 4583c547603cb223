// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableCompare.h"

#include <algorithm>

namespace tabrix {

namespace {

std::size_t CountKind(const std::vector<RecordDifference>& records, RecordDifference::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(),
                      [kind](const RecordDifference& record) { return record.kind == kind; }));
}

} // namespace

std::size_t TableComparison::AddedRecords() const {
    return CountKind(records, RecordDifference::Kind::Added);
}

std::size_t TableComparison::RemovedRecords() const {
    return CountKind(records, RecordDifference::Kind::Removed);
}

std::size_t TableComparison::ChangedRecords() const {
    return CountKind(records, RecordDifference::Kind::Changed);
}

TableComparison CompareTables(const TStringGrid& oldTable, const TStringGrid& newTable) {
    TableComparison comparison;
    comparison.newRecordOf.assign(static_cast<std::size_t>(oldTable.RowCount()), 0);
    comparison.oldRecordOf.assign(static_cast<std::size_t>(newTable.RowCount()), 0);
    return comparison;
}

std::size_t CountDifferingRecords(const TStringGrid& base, const TStringGrid& copy) {
    return CompareTables(base, copy).DifferingRecords();
}

std::vector<IndexPair> AlignSequences(const std::vector<std::uint32_t>& a,
                                      const std::vector<std::uint32_t>& b) {
    (void)a;
    (void)b;
    return {};
}

} // namespace tabrix
