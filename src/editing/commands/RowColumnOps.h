// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// Changing the shape of the table: records (grid rows) and fields (grid columns). Each
// operation refuses at the table's limits with a message and no change, asks before it
// deletes, runs under the hourglass, sets Modified and is recorded as one undo step.

void AppendRow(Session& session);
void InsertRow(Session& session);
void DeleteRow(Session& session);
void AppendColumn(Session& session);
void InsertColumn(Session& session);
void DeleteColumn(Session& session);

// What a drag in the table view calls. The record at grid row `fromIndex` (its number cell
// and its data) moves to `toIndex`, the rows between shifting by one, and the current cell
// stays on the record it was on; then Modified is set, the hourglass reset (the numbers
// follow the positions by themselves) and the move recorded as an undo step. Indices
// outside the records, or equal ones, change nothing.
void MoveRecord(Session& session, int fromIndex, int toIndex);
// The same for a field dragged by its header cell: its name, its cells and its width move.
void MoveField(Session& session, int fromIndex, int toIndex);

} // namespace tabrix
