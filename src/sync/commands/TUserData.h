#pragma once

#include "sync/Registry.h"
#include "sync/UsersDat.h"

#include <string>
#include <vector>

class MessageBoxes;

// The handheld users that the desktop software on this computer knows, read once at
// start-up from its registry values and its "users.dat".
class TUserData {
  public:
    // Reads the registry file in the configuration folder. When the desktop software's key
    // is missing, a box without owner says so and the directory stays empty.
    explicit TUserData(MessageBoxes& messages);
    TUserData(MessageBoxes& messages, std::string registryFile);
    virtual ~TUserData();
    TUserData(const TUserData&) = delete;
    TUserData& operator=(const TUserData&) = delete;

    int UserCount() const { return static_cast<int>(FUsers.size()); }
    int LastUserIndex() const { return FLastIndex; }
    std::string DesktopPath() const { return FDesktopPath; }
    // 0, or the empty text, for an index outside 0 ... UserCount() - 1.
    int UserId(int index) const;
    std::string UserName(int index) const;
    std::string UserFolder(int index) const;

    // Creates the install folder DesktopPath/UserFolder/Install (the last level only) and
    // sets the value "Install<id>" of the HotSync manager's key to 1. Returns false, and
    // leaves `installDir` alone, when there are no users, when no user is chosen, when the
    // user's folder name cannot stand in a path, or when the keys are missing.
    bool PrepareInstall(int index, std::string& installDir);

  private:
    bool ValidIndex(int index) const { return index >= 0 && index < UserCount(); }
    std::optional<RegistryKey> OpenVendorKey() const;
    void ReadUsersDat();

    MessageBoxes& messages_;
    Registry registry_;

    int FLastIndex = 0;
    std::string FDesktopPath;  // the registry value "Path" (buffer of 256 bytes)
    std::string FLastUserName; // the registry value "LastUserName" (buffer of 32 bytes)
    std::vector<TUserRecord> FUsers;
};
