// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/TableCompare.h"
#include "table/TStringGrid.h"

#include <vector>

namespace tabrix {

// Whether two records are one record changed: at least half of the paired fields, and at
// least one, hold the same text in both.
bool SameRecordChanged(const TStringGrid& oldTable, int oldRow, const TStringGrid& newTable,
                       int newRow, const std::vector<FieldPair>& fields);

// Pairs the records of a stretch between two equal ones (old rows [oldLo, oldHi), new rows
// [newLo, newHi)) that are one record changed, keeping their order; returns the pairs (old
// row, new row), both increasing. The work stays within a few record comparisons per record
// whatever the shape of the stretch:
// - a stretch of as many records on both sides that pair up one by one in place (records
//   edited where they stand, the common case) is taken as it is;
// - a small stretch gets the most pairs possible (a table of all its pairs);
// - a longer one pairs each record with the nearest fitting one a few rows ahead on either
//   side, and leaves the record unpaired when none fits.
std::vector<IndexPair> PairChangedRecords(const TStringGrid& oldTable, int oldLo, int oldHi,
                                          const TStringGrid& newTable, int newLo, int newHi,
                                          const std::vector<FieldPair>& fields);

} // namespace tabrix
