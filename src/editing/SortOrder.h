// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Sort.h"
#include "table/TStringGrid.h"

#include <optional>
#include <vector>

namespace tabrix {

// The order a sort on column `col` gives the records, without moving them: `order[r]` is
// the row whose record belongs in row r (order[0] is 0). The same comparisons and the same
// exchange steps as SortRows, so the order is exactly the one SortRows makes.
std::vector<int> SortedRowOrder(const TStringGrid& grid, int col, int direction,
                                char decimalSeparator);

// The same, polling `progress` while it sorts; nothing when `progress` cancelled it.
std::optional<std::vector<int>> SortedRowOrder(const TStringGrid& grid, int col, int direction,
                                               char decimalSeparator, const SortProgress& progress);

// Moves the records so that the one in row order[r] comes to row r. Moves row handles only.
void ApplyRowOrder(TStringGrid& grid, const std::vector<int>& order);

} // namespace tabrix
