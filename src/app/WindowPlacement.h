// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// The main window's size and position, kept in the settings file in a section of its own
// ("Window") beside the recent files, so that the window opens where it was left.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
};

// A screen's available area (without panels and docks), in the same coordinates.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The placement stored in the settings file, or nothing when the section is missing or a
// value is not a whole number or the size is not positive.
std::optional<WindowPlacement> LoadWindowPlacement(const std::string& iniPath);

// Writes the placement into the section "Window"; false when the file could not be written.
bool SaveWindowPlacement(const WindowPlacement& placement, const std::string& iniPath);

// The placement moved (and, when larger than the screen, shrunk) onto the screen it overlaps
// most, or onto the first screen when it overlaps none: a screen unplugged since, or a
// smaller resolution, never leaves the window out of sight. Without screens it stays as it is.
WindowPlacement KeepOnScreen(WindowPlacement placement, const std::vector<ScreenArea>& screens);

} // namespace tabrix
