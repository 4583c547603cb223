// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "editing/SortByFields.h"

#include <span>

namespace tabrix {

// Tools > Sort by...: sorts all records on the given fields (the first deciding, the next
// ones breaking its ties), stably, under the hourglass, as one undo step "Sort by". Like
// Sort normal it leaves the field names, the number column, the cursor and the
// unsaved-changes flag alone. Dates are read in the order of the user's short date format.
// Returns whether any record moved.
bool SortByFields(Session& session, std::span<const SortField> fields);

// The order of day, month and year in the user's short date format.
DateOrder UserDateOrder(const Session& session);

} // namespace tabrix
