// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tabrix {

// Sorting all records on the field under the cursor. Two keys compare as numbers when both
// read as numbers and as byte strings otherwise, which is not a total order on mixed
// columns: the order that comes out depends on the exact steps of QuickSortRows.

// A record's key in the sort column, read once per sort. `text` points into the grid,
// which the sort leaves alone until the keys are in order.
struct SortKey {
    long double number = 0;
    std::string_view text;
    int row = 0; // the grid row the key was read from
    bool isNumber = false;
};

// The value of a cell text that reads as a number: leading spaces, an optional sign,
// digits with an optional `decimalSeparator` and more digits (a lone separator reads as 0),
// an optional exponent (E or e, an optional sign, any digits), trailing spaces. A value
// that overflows extended precision is not a number.
std::optional<long double> ReadSortNumber(std::string_view text, char decimalSeparator);
SortKey MakeSortKey(std::string_view text, char decimalSeparator, int row = 0);

// True when `a` must come before `b`. Direction 1 is ascending, every other value
// descending. Equal keys give false either way.
bool SortLess(const SortKey& a, const SortKey& b, int direction);

// Partition exchange sort of keys[lo ... hi] with the middle key as pivot. Pending parts
// wait in a list on the heap instead of on the call stack, in the order the recursive form
// takes them, so adversarial key orders cannot exhaust the stack and every comparison and
// swap happens as in the recursive form.
void QuickSortRows(std::vector<SortKey>& keys, int lo, int hi, int direction);

// Polled now and then while a sort runs, with the number of keys already in their final
// place (roughly) and the number being sorted. Returning false cancels the sort.
using SortProgress = std::function<bool(int settled, int total)>;

// The same, polling `progress` between partitions once enough work has been done since the
// last poll. Returns false when `progress` cancelled it; `keys` are then in no useful order.
// The comparisons and swaps are exactly those of the form without progress.
bool QuickSortRows(std::vector<SortKey>& keys, int lo, int hi, int direction,
                   const SortProgress& progress);

// Sorts records 1 ... RowCount-1 on column `sortCol`, ascending for direction 1 and
// descending otherwise, moving row handles only. Field names, the number column and the
// cursor stay. Returns the order made (see SortedRowOrder), which is all it takes to undo
// the sort. Nothing in the grid changes until the order is known, so a sort that
// `progress` cancelled leaves it as it was and returns an empty order.
std::vector<int> SortRecords(TStringGrid& grid, int sortCol, int direction, char decimalSeparator,
                             const SortProgress& progress = {});

} // namespace tabrix
