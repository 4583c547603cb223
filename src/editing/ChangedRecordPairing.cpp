// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ChangedRecordPairing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tabrix {

namespace {

// Stretches with at most this many pairs of records get the table of all pairs: its cost
// per record is at most half the square root of it (here 16 record comparisons).
constexpr long long MaxTableCells = 1024;

// How far ahead a longer stretch looks for a record's fitting partner, on either side.
constexpr int LookAhead = 16;

// The most pairs of old rows [0, m) and new rows [0, n) of the stretch, as a table of the
// most pairs among old rows i... and new rows j..., read back from its top-left corner.
template <class Similar>
void PairByTable(int oldLo, int m, int newLo, int n, Similar similar,
                 std::vector<IndexPair>& pairs) {
    const std::size_t width = static_cast<std::size_t>(n) + 1;
    std::vector<std::uint16_t> length((static_cast<std::size_t>(m) + 1) * width, 0);
    std::vector<std::uint8_t> match(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
    auto cell = [&](int i, int j) -> std::uint16_t& {
        return length[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(j)];
    };
    auto fits = [&](int i, int j) -> std::uint8_t& {
        return match[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                     static_cast<std::size_t>(j)];
    };
    for (int i = m - 1; i >= 0; --i) {
        for (int j = n - 1; j >= 0; --j) {
            const bool same = similar(oldLo + i, newLo + j);
            fits(i, j) = same ? 1 : 0;
            cell(i, j) = same ? static_cast<std::uint16_t>(cell(i + 1, j + 1) + 1)
                              : std::max(cell(i + 1, j), cell(i, j + 1));
        }
    }
    int i = 0;
    int j = 0;
    while (i < m && j < n) {
        if (fits(i, j) != 0 && cell(i, j) == cell(i + 1, j + 1) + 1) {
            pairs.push_back({oldLo + i, newLo + j});
            ++i;
            ++j;
        } else if (cell(i + 1, j) >= cell(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Each record with the nearest fitting one at most LookAhead rows ahead on either side; a
// record with none is passed over together with the record facing it.
template <class Similar>
void PairNearby(int oldLo, int oldHi, int newLo, int newHi, Similar similar,
                std::vector<IndexPair>& pairs) {
    int o = oldLo;
    int nw = newLo;
    while (o < oldHi && nw < newHi) {
        if (similar(o, nw)) {
            pairs.push_back({o, nw});
            ++o;
            ++nw;
            continue;
        }
        int step = 1;
        for (; step <= LookAhead; ++step) {
            if (nw + step < newHi && similar(o, nw + step)) {
                nw += step;
                break;
            }
            if (o + step < oldHi && similar(o + step, nw)) {
                o += step;
                break;
            }
        }
        if (step > LookAhead) {
            ++o;
            ++nw;
        }
    }
}

} // namespace

bool SameRecordChanged(const TStringGrid& oldTable, int oldRow, const TStringGrid& newTable,
                       int newRow, const std::vector<FieldPair>& fields) {
    const std::size_t count = fields.size();
    const std::size_t needed = std::max<std::size_t>((count + 1) / 2, 1);
    if (count < needed) {
        return false;
    }
    // Stops as soon as the answer is known: enough fields the same, or too many differing.
    const PackedRow& oldCells = oldTable.RowCells(oldRow);
    const PackedRow& newCells = newTable.RowCells(newRow);
    const std::size_t allowedToDiffer = count - needed;
    std::size_t shared = 0;
    std::size_t differing = 0;
    for (const FieldPair& pair : fields) {
        if (oldCells.Cell(pair.oldField) == newCells.Cell(pair.newField)) {
            if (++shared == needed) {
                return true;
            }
        } else if (++differing > allowedToDiffer) {
            return false;
        }
    }
    return false;
}

std::vector<IndexPair> PairChangedRecords(const TStringGrid& oldTable, int oldLo, int oldHi,
                                          const TStringGrid& newTable, int newLo, int newHi,
                                          const std::vector<FieldPair>& fields) {
    std::vector<IndexPair> pairs;
    const int m = oldHi - oldLo;
    const int n = newHi - newLo;
    if (m <= 0 || n <= 0) {
        return pairs;
    }
    auto similar = [&](int o, int nw) {
        return SameRecordChanged(oldTable, o, newTable, nw, fields);
    };
    // As many records on both sides, each one the record facing it changed: no pairing has
    // more pairs, and this is the one the table of all pairs reads back.
    if (m == n) {
        int i = 0;
        while (i < m && similar(oldLo + i, newLo + i)) {
            ++i;
        }
        if (i == m) {
            pairs.reserve(static_cast<std::size_t>(m));
            for (int k = 0; k < m; ++k) {
                pairs.push_back({oldLo + k, newLo + k});
            }
            return pairs;
        }
    }
    if (static_cast<long long>(m) * n <= MaxTableCells) {
        PairByTable(oldLo, m, newLo, n, similar, pairs);
    } else {
        PairNearby(oldLo, oldHi, newLo, newHi, similar, pairs);
    }
    return pairs;
}

} // namespace tabrix
