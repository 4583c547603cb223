// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/TableCompare.h"

#include <cstdint>
#include <vector>

namespace tabrix {

// Records that hold the same content on both sides but that the pairing in order left apart:
// records moved (dragged elsewhere, or the whole table sorted). A reorder is not a change of
// content, so such records pair with each other before any record is taken for changed,
// removed or added.
struct MovedRecords {
    // By grid row of the old table, the row of the new table it moved to; 0 for none.
    std::vector<int> newOf;
    // By grid row of the new table, the row of the old table it moved from; 0 for none.
    std::vector<int> oldOf;

    bool Moved(int oldRow, int newRow) const;
    bool OldMoved(int oldRow) const { return newOf[static_cast<std::size_t>(oldRow)] != 0; }
    bool NewMoved(int newRow) const { return oldOf[static_cast<std::size_t>(newRow)] != 0; }
};

// Pairs the records left unpaired by `inOrder` (pairs of indexes into the id lists, index 0
// for grid row 1) whose ids are equal: each unpaired new record, in order, takes the first
// unpaired old record of its id. `oldIds` and `newIds` number records equal in every paired
// field alike (as CompareTables numbers them). Linear in the number of records.
MovedRecords PairMovedRecords(const std::vector<std::uint32_t>& oldIds,
                              const std::vector<std::uint32_t>& newIds,
                              const std::vector<IndexPair>& inOrder);

} // namespace tabrix
