// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/HandheldDirectory.h"

#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "sync/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace {

constexpr std::size_t LastUserNameBuffer = 32;
constexpr std::size_t PathBuffer = 256;

std::optional<RegistryKey> OpenVendorKey(const Registry& registry) {
    if (auto key = registry.OpenKey("Software\\U.S. Robotics")) {
        return key;
    }
    return registry.OpenKey("Software\\Palm Computing");
}

// A folder name that would lead out of the user's own folder, or name no folder at all.
bool IsUsableFolderName(const std::string& folder) {
    return !folder.empty() && folder != "." && folder != ".." &&
           folder.find('/') == std::string::npos;
}

void ReadUsersDat(HandheldDirectory& directory) {
    std::string bytes;
    // A folder, a pipe or a device under that name is no user list (and may never end).
    if (ReadWholeFile(directory.desktopPath + "/users.dat", bytes) != FileRead::Read) {
        return;
    }
    if (std::optional<UsersDirectory> users = ParseUsersDat(bytes, directory.lastUserName)) {
        directory.users = std::move(users->Users);
        directory.lastIndex = users->LastIndex;
    }
}

void ReadDesktopSoftware(HandheldDirectory& directory) {
    const Registry registry(directory.registryFile);
    const std::optional<RegistryKey> vendor = OpenVendorKey(registry);
    directory.routes.standIn = vendor.has_value();
    if (!vendor) {
        return;
    }
    if (const auto preferences = registry.OpenKey("Pilot Desktop\\Preferences", &*vendor)) {
        registry.QueryString(*preferences, "LastUserName", LastUserNameBuffer,
                             directory.lastUserName);
    }
    if (const auto core = registry.OpenKey("Pilot Desktop\\Core", &*vendor)) {
        if (registry.QueryString(*core, "Path", PathBuffer, directory.desktopPath)) {
            ReadUsersDat(directory);
        }
    }
}

} // namespace

HandheldDirectory ReadHandheldDirectory(std::string registryFile, HandheldEnvironment env) {
    HandheldDirectory directory;
    directory.registryFile = std::move(registryFile);
    directory.environment = std::move(env);
    directory.routes.registryFile = directory.registryFile;
    ReadDesktopSoftware(directory);
    directory.routes.desktopUsers = directory.UserCount();
    if (const std::optional<std::string> folder = JPilotFolder(directory.environment)) {
        directory.routes.jpilotFolder = *folder;
        directory.routes.jpilot = JPilotFolderExists(*folder);
    }
    if (directory.routes.jpilot) {
        directory.jpilotIndex = directory.UserCount();
        directory.users.push_back({0, std::string(JPilotEntryName), {}});
        if (directory.routes.desktopUsers == 0) {
            directory.lastIndex = directory.jpilotIndex;
        }
    }
    return directory;
}

DesktopInstallPrepared PrepareDesktopInstall(const HandheldDirectory& directory, int index) {
    DesktopInstallPrepared prepared;
    if (directory.UserCount() == 0 || directory.IsJPilot(index)) {
        return prepared;
    }
    // With no user chosen, the folder would be the desktop folder's own "Install" and the
    // value "Install0", which belong to no user.
    if (!directory.ValidIndex(index)) {
        prepared.problem = {NoHandheldUserChosenText, CaptionInformation, MB_ICONERROR | MB_OK};
        return prepared;
    }
    const TUserRecord& user = directory.users[static_cast<std::size_t>(index)];
    if (!IsUsableFolderName(user.Folder)) {
        prepared.problem = {"The folder name of the handheld user \"" + user.Name +
                                "\" in users.dat can\xB4t be used: \"" + user.Folder +
                                "\".\rThe database is not installed.",
                            CaptionError, MB_ICONERROR | MB_OK};
        return prepared;
    }
    const std::string userFolder = directory.desktopPath + "/" + user.Folder;
    const std::string folder = userFolder + "/Install";
    // Install writes nothing outside the desktop folder: a user folder or an Install folder
    // that is a link to elsewhere would make it create folders and files there.
    auto outside = [&](const std::string& path) {
        return ::access(path.c_str(), F_OK) == 0 &&
               !PathResolvesInside(path, directory.desktopPath);
    };
    const InstallMessage outsideProblem{"The install folder of the handheld user \"" + user.Name +
                                            "\" lies outside the Palm Desktop folder: \"" + folder +
                                            "\".\rThe database is not installed.",
                                        CaptionError, MB_ICONERROR | MB_OK};
    if (outside(userFolder)) {
        prepared.problem = outsideProblem;
        return prepared;
    }
    // One level only; an existing folder or a failure shows up when the copy is saved.
    ::mkdir(folder.c_str(), 0777);
    if (outside(folder)) {
        prepared.problem = outsideProblem;
        return prepared;
    }

    const Registry registry(directory.registryFile);
    const std::optional<RegistryKey> vendor = OpenVendorKey(registry);
    if (!vendor) {
        prepared.problem = {"The Pilot DeskTop Software is not Correctly Installed", "Pelmora",
                            MB_ICONERROR | MB_OK, MessageOwner::None};
        return prepared;
    }
    const auto manager = registry.OpenKey("Pilot Desktop\\HotSync Manager", &*vendor);
    if (!manager) {
        return prepared;
    }
    prepared.flag = "Install" + std::to_string(user.Id);
    registry.SetDword(*manager, prepared.flag, 1);
    prepared.ok = true;
    prepared.installDir = folder;
    return prepared;
}

} // namespace tabrix
