// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// The two ways a database reaches the handheld, and what the program says about them: the
// desktop software's registry file with its users.dat (the desktop-folder route), and
// J-Pilot's folder with its install list.
struct InstallRoutes {
    bool standIn = false; // the desktop software's key is in the registry file
    int desktopUsers = 0; // users its users.dat names
    bool jpilot = false;  // J-Pilot's folder exists
    int hotsyncUsers = 0; // handheld users Tabrix-PC's own HotSync has met (or queued for)
    std::string registryFile;
    std::string jpilotFolder; // where J-Pilot's folder is looked for; empty when unknown

    bool Any() const { return desktopUsers > 0 || jpilot || hotsyncUsers > 0; }
};

// The start-up message about the missing desktop software is shown only when neither the
// registry file nor J-Pilot's folder is there, and then only at the first start.
bool MissingDesktopMessageDue(const InstallRoutes& routes, bool shownBefore);

// The hint of the Install tool button: what it does, and when it is disabled, why.
std::string InstallHint(const InstallRoutes& routes, bool documentOpen);

// The entry of the handheld user directory that `tabrix install` installs for.
struct InstallEntryChoice {
    int index = -1;      // into the directory; -1 when there is none
    std::string message; // then why (Windows-1252)
};

// `names` are the directory's entries in order, `jpilotIndex` the J-Pilot entry's (-1 when
// there is none). With `requested`, the entry of that name (the last one, as a later entry
// of the same name wins for the last HotSync user too); otherwise the J-Pilot entry, else
// the last HotSync user of the desktop software.
InstallEntryChoice ChooseInstallEntry(const InstallRoutes& routes,
                                      const std::vector<std::string>& names, int jpilotIndex,
                                      int lastUserIndex,
                                      const std::optional<std::string>& requested);

} // namespace tabrix
