// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/JPilot.h"

#include "support/ScriptedPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace tabrix;

// A temporary home for the J-Pilot route: JPILOT_HOME and XDG_DATA_HOME lead into one
// temporary folder, and J-Pilot's folder ".jpilot" exists in it unless asked otherwise.
struct HandheldHome {
    explicit HandheldHome(bool jpilotFolder = true) {
        env.jpilotHome = folder.path();
        env.home = folder.File("home");
        env.xdgDataHome = folder.File("data");
        if (jpilotFolder) {
            std::filesystem::create_directory(JPilotFolder());
        }
    }
    std::string JPilotFolder() const { return folder.File(".jpilot"); }
    std::string InstallList() const { return folder.File(".jpilot/jpilot.install"); }
    std::string CopyFolder() const { return folder.File("data/Tabrix-PC/install"); }

    // The same for code that reads the process environment (the program's own start-up).
    void SetProcessEnvironment() const {
        setenv("JPILOT_HOME", env.jpilotHome->c_str(), 1);
        setenv("XDG_DATA_HOME", env.xdgDataHome->c_str(), 1);
    }

    TempFolder folder;
    HandheldEnvironment env;
};
