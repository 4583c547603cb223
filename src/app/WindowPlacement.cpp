// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "app/SettingsFile.h"

#include <algorithm>
#include <charconv>

namespace tabrix {

namespace {

// Stores the window's geometry as text in the settings file and brings a stored geometry back onto
// a present screen. Loading needs four valid integers or yields nothing, while saving hands over
// all five entries in one call. KeepOnScreen is a separate step on plain values: it picks a screen
// by overlap, then fits each axis on its own.
constexpr const char* WindowSection = "Window";

std::optional<int> ReadInteger(const std::string& iniPath, const char* key) {
    const std::string text = ReadProfileString(iniPath, WindowSection, key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12px" parses as 12 but stops early, so it is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

long long Overlap(const WindowPlacement& w, const ScreenArea& s) {
    const long long width = std::min<long long>(w.left + w.width, s.left + s.width) -
                            std::max<long long>(w.left, s.left);
    const long long height =
        std::min<long long>(w.top + w.height, s.top + s.height) - std::max<long long>(w.top, s.top);
    // Both sides are tested because two negative ones would multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

// Places [start, start + length) inside [low, low + room), shrinking it when it is longer.
void Fit(int& start, int& length, int low, int room) {
    // Shrinking comes first so that the clamp's upper bound cannot fall below low. With start
    // 1800, length 400, low 0 and room 1920, start becomes 1520.
    length = std::min(length, room);
    start = std::clamp(start, low, low + room - length);
}

} // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const std::string& iniPath) {
    const auto left = ReadInteger(iniPath, "Left");
    const auto top = ReadInteger(iniPath, "Top");
    const auto width = ReadInteger(iniPath, "Width");
    const auto height = ReadInteger(iniPath, "Height");
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    return WindowPlacement{*left, *top, *width, *height,
                           ReadProfileString(iniPath, WindowSection, "Maximized") == "1"};
}

bool SaveWindowPlacement(const WindowPlacement& placement, const std::string& iniPath) {
    // An empty result means that no entry failed, hence the negation.
    return !WriteProfileStrings(iniPath, WindowSection,
                                {{"Left", std::to_string(placement.left)},
                                 {"Top", std::to_string(placement.top)},
                                 {"Width", std::to_string(placement.width)},
                                 {"Height", std::to_string(placement.height)},
                                 {"Maximized", placement.maximized ? "1" : "0"}});
}

WindowPlacement KeepOnScreen(WindowPlacement placement, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) {
        return placement;
    }
    const ScreenArea* best = &screens.front();
    long long bestOverlap = 0;
    for (const ScreenArea& screen : screens) {
        // The strict comparison lets the earlier screen win a tie and keeps the first screen when
        // nothing overlaps.
        if (const long long overlap = Overlap(placement, screen); overlap > bestOverlap) {
            best = &screen;
            bestOverlap = overlap;
        }
    }
    Fit(placement.left, placement.width, best->left, best->width);
    Fit(placement.top, placement.height, best->top, best->height);
    return placement;
}

} // namespace tabrix
