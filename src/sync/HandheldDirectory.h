// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"
#include "sync/InstallRoutes.h"
#include "sync/JPilot.h"
#include "sync/UsersDat.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The name the J-Pilot entry is listed under.
inline constexpr std::string_view JPilotEntryName = "J-Pilot";

// The handheld users known on this computer: those of the desktop software, from its
// registry file and its "users.dat", followed by an entry for J-Pilot when J-Pilot's folder
// exists.
struct HandheldDirectory {
    std::string registryFile;
    HandheldEnvironment environment;
    InstallRoutes routes;
    std::string desktopPath;  // the registry value "Path" (buffer of 256 bytes)
    std::string lastUserName; // the registry value "LastUserName" (buffer of 32 bytes)
    std::vector<TUserRecord> users;
    int lastIndex = 0;    // the desktop software's last HotSync user, else the J-Pilot entry
    int jpilotIndex = -1; // -1 when J-Pilot's folder was not found

    int UserCount() const { return static_cast<int>(users.size()); }
    bool ValidIndex(int index) const { return index >= 0 && index < UserCount(); }
    bool IsJPilot(int index) const { return index >= 0 && index == jpilotIndex; }
};

// Reads the registry file and the user list and looks for J-Pilot's folder. It always
// completes: whatever is missing leaves its part of the directory empty.
HandheldDirectory ReadHandheldDirectory(std::string registryFile, HandheldEnvironment env);

// A message box to show, in Windows-1252.
struct InstallMessage {
    std::string text;
    std::string caption;
    unsigned flags = MB_OK;
    MessageOwner owner = MessageOwner::Application;
};

// The desktop software's install folder and flag of one user, made ready.
struct DesktopInstallPrepared {
    bool ok = false;
    std::string installDir; // DesktopPath/UserFolder/Install
    std::string flag;       // the value set to 1 in the HotSync manager's key, "Install<id>"
    std::optional<InstallMessage> problem; // when not ok; nothing for a stop without a word
};

// Creates the install folder of user `index` (the last level only) and sets the value
// "Install<id>" of the HotSync manager's key to 1. Refuses when there are no users, when no
// user is chosen, when the user's folder name cannot stand in a path, when the keys are
// missing, and for the J-Pilot entry, which has neither folder nor flag.
DesktopInstallPrepared PrepareDesktopInstall(const HandheldDirectory& directory, int index);

} // namespace tabrix
