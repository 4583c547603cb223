// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string_view>

namespace tabrix {

// The OK checks of the New Database dialog, in their order, each with its message. On
// success builds the empty table of that size (the dialog then closes and calls
// `OpenNewTable`). Returns false, with nothing changed, when a check fails.
bool CreateNewTable(Session& session, std::string_view name, std::string_view rowsText,
                    std::string_view colsText);

// The steps after the dialog has closed: cursor on [1, 1], document open, not modified.
void OpenNewTable(Session& session);

} // namespace tabrix
