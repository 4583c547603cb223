#include "sync/TUserData.h"

#include "platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

constexpr std::size_t LastUserNameBuffer = 32;
constexpr std::size_t PathBuffer = 256;

// A folder name that would lead out of the user's own folder, or name no folder at all.
bool IsUsableFolderName(const std::string& folder) {
    return !folder.empty() && folder != "." && folder != ".." &&
           folder.find('/') == std::string::npos;
}

} // namespace

TUserData::TUserData(MessageBoxes& messages)
    : TUserData(messages, Registry::DefaultFile(), HandheldEnvironment::FromProcess()) {}

TUserData::TUserData(MessageBoxes& messages, std::string registryFile, HandheldEnvironment env)
    : messages_(messages), registry_(std::move(registryFile)), FEnvironment(std::move(env)) {
    ReadDesktopSoftware();
    FRoutes.registryFile = registry_.FilePath();
    FRoutes.desktopUsers = UserCount();
    if (const std::optional<std::string> folder = JPilotFolder(FEnvironment)) {
        FRoutes.jpilotFolder = *folder;
        FRoutes.jpilot = JPilotFolderExists(*folder);
    }
    if (FRoutes.jpilot) {
        FJPilotIndex = UserCount();
        FUsers.push_back({0, std::string(JPilotEntryName), {}});
        if (FRoutes.desktopUsers == 0) {
            FLastIndex = FJPilotIndex;
        }
    }
}

void TUserData::ReadDesktopSoftware() {
    const std::optional<RegistryKey> vendor = OpenVendorKey();
    FRoutes.standIn = vendor.has_value();
    if (!vendor) {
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
    if (UserCount() == 0 || IsJPilot(index)) {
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
    const std::string folder = FDesktopPath + "/" + UserFolder(index) + "/Install";
    installDir = folder;
    // One level only; an existing folder or a failure shows up when the copy is saved.
    ::mkdir(folder.c_str(), 0777);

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
