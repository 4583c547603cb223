// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <memory>

namespace tabrix {

class TUserData;

// The program's shared state: the session the commands work on, and the components that
// live for the whole run (the handheld user directory).
struct Workspace : Session {
    explicit Workspace(Platform& services);
    ~Workspace();

    std::unique_ptr<TUserData> UserData;
    // The current cell the status line showed at its last tick.
    int LastRow = 0;
    int LastCol = 0;
};

} // namespace tabrix
