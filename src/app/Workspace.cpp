// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Workspace.h"

#include "sync/commands/TUserData.h"

namespace tabrix {

// Defined where TUserData is included, since destroying its unique_ptr needs the complete type.
Workspace::Workspace(Platform& services) : Session(services) {}

Workspace::~Workspace() = default;

} // namespace tabrix
