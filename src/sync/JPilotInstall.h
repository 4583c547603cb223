// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/JPilot.h"

#include <optional>
#include <string>

namespace tabrix {

// Installing through J-Pilot: a copy of the database goes into Tabrix-PC's own install
// folder, and its path into J-Pilot's install list.

struct JPilotInstallTarget {
    std::string copyPath; // where the copy is written
    std::string listPath; // the install list that gets its path
};

struct JPilotInstallPlan {
    std::optional<JPilotInstallTarget> target;
    std::string message; // without a target: why not (Windows-1252)
};

// Where the copy of the document with the file name `fileName` goes, made ready: the copy
// folder exists afterwards and the copy's path fits a line of the list. Nothing is
// written when J-Pilot's folder is unknown, the copy folder has no absolute place or cannot
// be made, or the path does not fit the list.
JPilotInstallPlan PrepareJPilotInstall(const HandheldEnvironment& env, const std::string& fileName);

} // namespace tabrix
