// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <vector>

namespace tabrix {

// Sort Ascending (direction 1) and Sort Descending (any other direction): sorts all records
// on the field under the cursor under the hourglass (see SortRecords). Field names, the
// number column, the cursor and Modified stay. Returns the order made, which undoes it.
std::vector<int> SortRows(Session& session, int direction);

} // namespace tabrix
