// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// File > Print: prints the table (see PrintGrid) on the printer chosen in the print dialog,
// the pages, order and copies the dialog asks for, under the hourglass and with a progress
// display that can stop the run. Cancelling the dialog prints nothing. Uses
// session.platform.printDialog and session.platform.printer. A printer failure or a Cancel during
// the run is reported with the pages that printed and those that did not. Returns the number of
// pages printed.
// `records`, when given, is printed in place of the open table (the records a filter shows).
int PrintTable(Session& session, const TStringGrid* records = nullptr);

} // namespace tabrix
