// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// Sort Ascending (direction 1) and Sort Descending (any other direction): sorts all records
// on the field under the cursor under the hourglass (see SortRecords), recorded as one undo
// step when the order changed; then a filter standing shows the matching records again.
// Field names, the number column, the cursor and Modified stay.
void SortTable(Session& session, int direction);

} // namespace tabrix
