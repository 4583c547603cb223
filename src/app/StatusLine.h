// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"
#include "platform/Sentence.h"

#include <string>

namespace tabrix {

// What one tick of the main window's timer shows.
struct TimerTick {
    std::string title;          // the main window's title, in the table's code page
    bool showsDocument = false; // false: the panels keep their texts
    std::string datePanel;
    std::string filePanel;
    std::string positionPanel;
    Sentence position;        // positionPanel, for the window to translate
    bool repaintGrid = false; // the cursor moved since the last tick
};

// One tick: narrows the current column to 160 pixels, builds the title and the three
// status panels, and notes the cursor position to tell whether the highlight must move.
TimerTick RefreshStatus(Workspace& ws);

} // namespace tabrix
