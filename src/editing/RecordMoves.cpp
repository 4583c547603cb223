// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/RecordMoves.h"

#include <algorithm>

namespace tabrix {

// Pairs equal records that an in-order comparison left apart, and answers which row moved where.
// PairMovedRecords chains the unpaired old records by id, then lets each unpaired new record take
// the head of its id's chain, filling newOf and oldOf together so that they mirror each other. The
// queries index those vectors unchecked, so they need a filled result and rows within its tables.
bool MovedRecords::Moved(int oldRow, int newRow) const {
    // An old row that did not move holds 0, so without the second test it would count as moved to
    // row 0.
    return newOf[static_cast<std::size_t>(oldRow)] == newRow && newRow != 0;
}

MovedRecords PairMovedRecords(const std::vector<std::uint32_t>& oldIds,
                              const std::vector<std::uint32_t>& newIds,
                              const std::vector<IndexPair>& inOrder) {
    MovedRecords moves;
    moves.newOf.assign(oldIds.size() + 1, 0);
    moves.oldOf.assign(newIds.size() + 1, 0);
    std::vector<bool> oldPaired(oldIds.size(), false);
    std::vector<bool> newPaired(newIds.size(), false);
    for (const IndexPair& pair : inOrder) {
        oldPaired[static_cast<std::size_t>(pair.a)] = true;
        newPaired[static_cast<std::size_t>(pair.b)] = true;
    }
    // The ids are small numbers (at most one per record of both sides): the unpaired old
    // records of each id are chained in order, one list per id.
    std::uint32_t idCount = 0;
    for (const std::uint32_t id : oldIds) {
        // One more than the largest id, so that every old id is a valid index into first and last.
        idCount = std::max(idCount, id + 1);
    }
    constexpr int None = -1;
    std::vector<int> first(idCount, None);
    std::vector<int> last(idCount, None);
    std::vector<int> next(oldIds.size(), None);
    for (std::size_t i = 0; i < oldIds.size(); ++i) {
        if (oldPaired[i]) {
            continue;
        }
        const std::uint32_t id = oldIds[i];
        if (last[id] == None) {
            first[id] = static_cast<int>(i);
        } else {
            next[static_cast<std::size_t>(last[id])] = static_cast<int>(i);
        }
        last[id] = static_cast<int>(i);
    }
    for (std::size_t j = 0; j < newIds.size(); ++j) {
        const std::uint32_t id = newIds[j];
        // An id found only among the new records can lie past the lists, so the range test must
        // come before first[id] is read.
        if (newPaired[j] || id >= idCount || first[id] == None) {
            continue;
        }
        const int i = first[id];
        // Taking the head off the chain keeps an old record from being paired twice. With old ids
        // 0, 1, 0, new ids 0, 0, 1 and the first two paired in order, old row 3 goes to new row 2
        // and old row 2 to new row 3.
        first[id] = next[static_cast<std::size_t>(i)];
        moves.newOf[static_cast<std::size_t>(i) + 1] = static_cast<int>(j) + 1;
        moves.oldOf[j + 1] = i + 1;
    }
    return moves;
}

} // namespace tabrix
