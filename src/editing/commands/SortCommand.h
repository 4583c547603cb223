#pragma once

#include "app/commands/Session.h"

// Sort Ascending (direction 1) and Sort Descending (any other direction): sorts all records
// on the field under the cursor under the hourglass (see SortRecords). Field names, the
// number column, the cursor and Modified stay.
void SortRows(Session& ws, int direction);
