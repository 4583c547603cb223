// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// Where Find stopped: kept for the whole run, between presses and between showings.
struct FindState {
    int FindRow = 0;
    int FindCol = 0;
    bool FindInProgress = false;
};

} // namespace tabrix
