// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SortOrder.h"

#include "editing/Sort.h"

#include <algorithm>

namespace tabrix {

// Works out a sorted row order from keys without touching the grid, and separately moves the rows
// into such an order. This form passes an empty `progress`, which cannot cancel, so it unwraps the
// result unchecked. ApplyRowOrder takes the finished order and carries it out by swaps.
std::vector<int> SortedRowOrder(const TStringGrid& grid, int col, int direction,
                                char decimalSeparator) {
    return *SortedRowOrder(grid, col, direction, decimalSeparator, SortProgress{});
}

std::optional<std::vector<int>> SortedRowOrder(const TStringGrid& grid, int col, int direction,
                                               char decimalSeparator,
                                               const SortProgress& progress) {
    const int last = grid.RowCount() - 1;
    std::vector<int> order(std::max(last + 1, 1));
    for (int r = 0; r <= last; ++r) {
        order[r] = r;
    }
    if (last < 2) {
        return order;
    }
    // keys[0] stays unused so that indexes match grid rows; the sort starts at 1 and leaves the
    // header row out.
    std::vector<SortKey> keys(last + 1);
    for (int r = 1; r <= last; ++r) {
        keys[r] = MakeSortKey(grid.Cell(col, r), decimalSeparator, r);
    }
    if (!QuickSortRows(keys, 1, last, direction, progress)) {
        return std::nullopt;
    }
    for (int r = 1; r <= last; ++r) {
        order[r] = keys[r].row;
    }
    return order;
}

void ApplyRowOrder(TStringGrid& grid, const std::vector<int>& order) {
    const TableChangeBatch batch(grid); // the rows it moved, told once
    // Follows each cycle of the permutation: every swap puts one record in its place.
    const int count = std::min(static_cast<int>(order.size()), grid.RowCount());
    std::vector<bool> placed(count, false);
    for (int start = 0; start < count; ++start) {
        if (placed[start]) {
            continue;
        }
        placed[start] = true;
        int at = start;
        // Row `at` holds the record that began in `start`, and each swap passes it on until its
        // own place comes up. Order {0, 3, 1, 2} swaps rows 1 and 3, then 3 and 2, and stops at
        // row 2 because order[2] is 1.
        while (order[at] != start && order[at] >= 0 && order[at] < count) {
            const int from = order[at];
            grid.SwapRows(at, from);
            placed[from] = true;
            at = from;
        }
    }
}

} // namespace tabrix
