#pragma once

#include <string>

struct Workspace;

// What an install wrote.
struct InstallReport {
    bool done = false;
    std::string copyPath;     // the copy of the database
    std::string listPath;     // J-Pilot: the install list that names the copy
    std::string flag;         // desktop software: the value set, "Install<id>"
    std::string registryFile; // the file that holds that value
};

// Installs the table for the user `ws.DB.InstallUser`, without the success message.
//
// For a user of the desktop software: prepares the user's install folder and flag, saves
// the table to its own file first when `backupAtHotsync` is set, then writes the copy into
// the install folder. For the J-Pilot entry: makes the copy folder ready, saves the table
// first in the same way, writes the copy there and adds its path to J-Pilot's install
// list. A failed step stops it with that step's own message; what was prepared stays. The
// copy leaves the unsaved-changes mark as it was: only the table's own file clears it.
InstallReport InstallForHotsync(Workspace& ws, bool backupAtHotsync);

// File > Install: InstallForHotsync, then the success message in a plain box; for J-Pilot
// its details give the pilot-xfer command that installs the copy straight away.
void InstallDatabase(Workspace& ws, bool backupAtHotsync);
