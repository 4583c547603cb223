// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace tabrix {

struct Session;

// The five most recently opened database files; entry 1 (index 0) is the newest.
struct TInis {
    std::array<std::string, 5> Files;
};

// Puts a path picked in the Open dialog at the top of the list, unless the list already
// holds it (compared byte for byte), then rebuilds the menu.
void AddRecentFile(Session& session, const std::string& path);

} // namespace tabrix
