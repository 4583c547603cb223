#pragma once

#include "app/Workspace.h"

#include <string>

// Changing the shape of the table: records (grid rows) and fields (grid columns). Each
// operation refuses at the table's limits with a message and no change, asks before it
// deletes, runs under the hourglass and sets Modified.

void AppendRow(Workspace& ws);
void InsertRow(Workspace& ws);
void DeleteRow(Workspace& ws);
void AppendColumn(Workspace& ws);
void InsertColumn(Workspace& ws);
void DeleteColumn(Workspace& ws);

// Puts the number column back in order 1, 2, 3, ... from the top. The grid derives it from
// the position, so this only shows and resets the hourglass.
void RenumberRows(Workspace& ws);

// What a drag in the table view calls. The record at grid row `fromIndex` (its number cell
// and its data) moves to `toIndex`, the rows between shifting by one, and the current cell
// stays on the record it was on; then Modified is set and the rows are renumbered. Indices
// outside the records, or equal ones, change nothing.
void StringGridRowMoved(Workspace& ws, int fromIndex, int toIndex);
// The same for a field dragged by its header cell: its name, its cells and its width move.
void StringGridColumnMoved(Workspace& ws, int fromIndex, int toIndex);

// The name a new field gets: "Field " and its column index.
std::string NewFieldName(int col);
