#pragma once

#include "platform/Registry.h"
#include "sync/InstallRoutes.h"
#include "sync/JPilot.h"
#include "sync/UsersDat.h"

#include <string>
#include <vector>

class MessageBoxes;

// The name the J-Pilot entry is listed under.
inline constexpr std::string_view JPilotEntryName = "J-Pilot";

// The handheld users that the desktop software on this computer knows, read once at
// start-up from its registry values and its "users.dat", followed by an entry for J-Pilot
// when J-Pilot's folder exists.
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

    // The desktop software's users and the J-Pilot entry.
    int UserCount() const { return static_cast<int>(FUsers.size()); }
    // The desktop software's last HotSync user; the J-Pilot entry when it has no users.
    int LastUserIndex() const { return FLastIndex; }
    std::string DesktopPath() const { return FDesktopPath; }
    // 0, or the empty text, for an index outside 0 ... UserCount() - 1.
    int UserId(int index) const;
    std::string UserName(int index) const;
    std::string UserFolder(int index) const;

    // The J-Pilot entry's index (the last one), or -1 when J-Pilot's folder was not found.
    int JPilotIndex() const { return FJPilotIndex; }
    bool IsJPilot(int index) const { return index >= 0 && index == FJPilotIndex; }
    // What was found of both ways to the handheld, for the start-up message and the hints.
    const InstallRoutes& Routes() const { return FRoutes; }
    const HandheldEnvironment& Environment() const { return FEnvironment; }

    // Creates the install folder DesktopPath/UserFolder/Install (the last level only) and
    // sets the value "Install<id>" of the HotSync manager's key to 1. Returns false, and
    // leaves `installDir` alone, when there are no users, when no user is chosen, when the
    // user's folder name cannot stand in a path, when the keys are missing, or for the
    // J-Pilot entry, which has neither folder nor flag.
    bool PrepareInstall(int index, std::string& installDir);

  private:
    bool ValidIndex(int index) const { return index >= 0 && index < UserCount(); }
    std::optional<RegistryKey> OpenVendorKey() const;
    void ReadDesktopSoftware();
    void ReadUsersDat();

    MessageBoxes& messages_;
    Registry registry_;

    HandheldEnvironment FEnvironment;
    InstallRoutes FRoutes;
    int FJPilotIndex = -1;
    int FLastIndex = 0;
    std::string FDesktopPath;  // the registry value "Path" (buffer of 256 bytes)
    std::string FLastUserName; // the registry value "LastUserName" (buffer of 32 bytes)
    std::vector<TUserRecord> FUsers;
};
