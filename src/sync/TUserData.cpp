#include "sync/TUserData.h"

#include "platform/Paths.h"
#include "platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t LastUserNameBuffer = 32;
constexpr std::size_t PathBuffer = 256;

// A folder name that would lead out of the user's own folder, or name no folder at all.
bool IsUsableFolderName(const std::string& folder) {
    return !folder.empty() && folder != "." && folder != ".." &&
           folder.find('/') == std::string::npos;
}

} // namespace

TUserData::TUserData(MessageBoxes& messages) : TUserData(messages, Registry::DefaultFile()) {}

TUserData::TUserData(MessageBoxes& messages, std::string registryFile)
    : messages_(messages), registry_(std::move(registryFile)) {
    const std::optional<RegistryKey> vendor = OpenVendorKey();
    if (!vendor) {
        messages_.Show("The PalmPilot Desktop software is not correctly installed.\r"
                       "Nevertheless you can use Tabrix-PC without problems.",
                       "Tabrix-PC", MB_ICONERROR | MB_OK, MessageOwner::None);
        return;
    }
    if (const auto preferences = registry_.OpenKey("Pilot Desktop\\Preferences", &*vendor)) {
        registry_.QueryString(*preferences, "LastUserName", LastUserNameBuffer, FLastUserName);
    }
    if (const auto core = registry_.OpenKey("Pilot Desktop\\Core", &*vendor)) {
        if (registry_.QueryString(*core, "Path", PathBuffer, FDesktopPath)) {
            ReadUsersDat();
        }
    }
}

TUserData::~TUserData() = default;

std::optional<RegistryKey> TUserData::OpenVendorKey() const {
    if (auto key = registry_.OpenKey("Software\\U.S. Robotics")) {
        return key;
    }
    return registry_.OpenKey("Software\\Palm Computing");
}

void TUserData::ReadUsersDat() {
    const std::string path = FDesktopPath + "/users.dat";
    std::error_code error;
    // A folder, a pipe or a device under that name is no user list (and may never end).
    if (!std::filesystem::is_regular_file(path, error)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        return;
    }
    if (std::optional<UsersDirectory> directory = ParseUsersDat(bytes, FLastUserName)) {
        FUsers = std::move(directory->Users);
        FLastIndex = directory->LastIndex;
    }
}

int TUserData::UserId(int index) const {
    return ValidIndex(index) ? FUsers[index].Id : 0;
}

std::string TUserData::UserName(int index) const {
    return ValidIndex(index) ? FUsers[index].Name : std::string();
}

std::string TUserData::UserFolder(int index) const {
    return ValidIndex(index) ? FUsers[index].Folder : std::string();
}

bool TUserData::PrepareInstall(int index, std::string& installDir) {
    if (UserCount() == 0) {
        return false;
    }
    // With no user chosen, the folder would be the desktop folder's own "Install" and the
    // value "Install0", which belong to no user.
    if (!ValidIndex(index)) {
        messages_.Show("No handheld user is chosen for installing.\r"
                       "Please choose one under Edit > DB Properties.",
                       "Information", MB_ICONERROR | MB_OK);
        return false;
    }
    if (!IsUsableFolderName(UserFolder(index))) {
        messages_.Show("The folder name of the handheld user \"" + UserName(index) +
                           "\" in users.dat can\xB4t be used: \"" + UserFolder(index) +
                           "\".\rThe database is not installed.",
                       "Error", MB_ICONERROR | MB_OK);
        return false;
    }
    const std::string userFolder = FDesktopPath + "/" + UserFolder(index);
    const std::string folder = userFolder + "/Install";
    // Install writes nothing outside the desktop folder: a user folder or an Install folder
    // that is a link to elsewhere would make it create folders and files there.
    auto outside = [&](const std::string& path) {
        return ::access(path.c_str(), F_OK) == 0 && !PathResolvesInside(path, FDesktopPath);
    };
    auto refuse = [&] {
        messages_.Show("The install folder of the handheld user \"" + UserName(index) +
                           "\" lies outside the Palm Desktop folder: \"" + folder +
                           "\".\rThe database is not installed.",
                       "Error", MB_ICONERROR | MB_OK);
        return false;
    };
    if (outside(userFolder)) {
        return refuse();
    }
    // One level only; an existing folder or a failure shows up when the copy is saved.
    ::mkdir(folder.c_str(), 0777);
    if (outside(folder)) {
        return refuse();
    }
    installDir = folder;

    const std::optional<RegistryKey> vendor = OpenVendorKey();
    if (!vendor) {
        messages_.Show("The Pilot DeskTop Software is not Correctly Installed", "Pelmora",
                       MB_ICONERROR | MB_OK, MessageOwner::None);
        return false;
    }
    const auto manager = registry_.OpenKey("Pilot Desktop\\HotSync Manager", &*vendor);
    if (!manager) {
        return false;
    }
    registry_.SetDword(*manager, "Install" + std::to_string(UserId(index)), 1);
    return true;
}
