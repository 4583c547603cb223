// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableMerge.h"

#include "editing/TableCompare.h"

#include <algorithm>

namespace tabrix {

std::size_t MergeResult::UnsettledConflicts() const {
    return static_cast<std::size_t>(
        std::count_if(conflicts.begin(), conflicts.end(),
                      [](const MergeConflict& conflict) { return !conflict.settled; }));
}

MergeResult MergeTables(const TStringGrid& base, const TStringGrid& mine,
                        const TStringGrid& theirs) {
    (void)base;
    (void)theirs;
    MergeResult result;
    result.table = mine;
    return result;
}

void SettleConflict(MergeResult& result, std::size_t index, MergeSide side) {
    result.conflicts.at(index).settled = side;
}

void SettleAllConflicts(MergeResult& result, MergeSide side) {
    for (MergeConflict& conflict : result.conflicts) {
        if (!conflict.settled) {
            conflict.settled = side;
        }
    }
}

std::optional<TStringGrid> FinishMerge(const MergeResult& result) {
    return result.table;
}

} // namespace tabrix
