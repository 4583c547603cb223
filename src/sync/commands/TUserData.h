// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/HandheldDirectory.h"

#include <string>
#include <vector>

namespace tabrix {

class MessageBoxes;

// The handheld user directory of the running program: read once at start-up (see
// HandheldDirectory), and the install preparation for the desktop software's users, which
// shows its refusals in message boxes.
class TUserData {
  public:
    // Reads the registry file in the configuration folder and looks for J-Pilot's folder
    // as the process environment says.
    explicit TUserData(MessageBoxes& messages);
    // The same with the given registry file and environment; with the empty environment
    // there is no J-Pilot entry.
    TUserData(MessageBoxes& messages, std::string registryFile, HandheldEnvironment env = {});
    virtual ~TUserData();
    TUserData(const TUserData&) = delete;
    TUserData& operator=(const TUserData&) = delete;

    // The desktop software's users, the J-Pilot entry and the users of Tabrix-PC's own
    // HotSync, in this order.
    int UserCount() const {
        return directory_.UserCount() + static_cast<int>(hotsyncUsers_.size());
    }
    // Whether entry `index` is a user of Tabrix-PC's own HotSync, and that user's name
    // (Windows-1252; empty for any other entry).
    bool IsHotSync(int index) const;
    std::string HotSyncUser(int index) const;
    // Looks again for the users Tabrix-PC's HotSync knows (after a sync met a new one).
    void RefreshHotSyncUsers();
    // The desktop software's last HotSync user; the J-Pilot entry when it has no users.
    int LastUserIndex() const { return directory_.lastIndex; }
    std::string DesktopPath() const { return directory_.desktopPath; }
    // 0, or the empty text, for an index outside 0 ... UserCount() - 1.
    int UserId(int index) const;
    std::string UserName(int index) const;
    std::string UserFolder(int index) const;

    // The J-Pilot entry's index (the last one), or -1 when J-Pilot's folder was not found.
    int JPilotIndex() const { return directory_.jpilotIndex; }
    bool IsJPilot(int index) const { return directory_.IsJPilot(index); }
    // What was found of both ways to the handheld, for the start-up message and the hints.
    const InstallRoutes& Routes() const { return directory_.routes; }
    const HandheldDirectory& Directory() const { return directory_; }

    // PrepareDesktopInstall for user `index`, showing its refusal. On success `installDir`
    // receives the install folder; otherwise it is left alone.
    bool PrepareInstall(int index, std::string& installDir);

  private:
    MessageBoxes& messages_;
    HandheldDirectory directory_;
    std::vector<std::string> hotsyncUsers_;
};

} // namespace tabrix
