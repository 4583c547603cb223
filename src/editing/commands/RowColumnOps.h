// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// Changing the shape of the table: records (grid rows) and fields (grid columns). Each
// operation refuses at the table's limits with a message and no change, asks before it
// deletes, runs under the hourglass and sets Modified.

void AppendRow(Session& ws);
void InsertRow(Session& ws);
void DeleteRow(Session& ws);
void AppendColumn(Session& ws);
void InsertColumn(Session& ws);
void DeleteColumn(Session& ws);

// Puts the number column back in order 1, 2, 3, ... from the top. The grid derives it from
// the position, so this only shows and resets the hourglass.
void RenumberRows(Session& ws);

// What a drag in the table view calls. The record at grid row `fromIndex` (its number cell
// and its data) moves to `toIndex`, the rows between shifting by one, and the current cell
// stays on the record it was on; then Modified is set and the rows are renumbered. Indices
// outside the records, or equal ones, change nothing.
void MoveRecord(Session& ws, int fromIndex, int toIndex);
// The same for a field dragged by its header cell: its name, its cells and its width move.
void MoveField(Session& ws, int fromIndex, int toIndex);

} // namespace tabrix
