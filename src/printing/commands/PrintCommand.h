// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// File > Print: prints the whole table (see PrintGrid) on the printer chosen in the print
// dialog, under the hourglass. Cancelling the dialog prints nothing. Uses
// ws.platform.printDialog and ws.platform.printer; a printer failure is reported as the
// application reports any failure nobody handles, and the pages already ended stay printed.
void PrintTable(Session& ws);

} // namespace tabrix
