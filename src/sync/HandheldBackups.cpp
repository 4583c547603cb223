// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/HandheldBackups.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "sync/InstallCopy.h"
#include "sync/hotsync/HotSyncSession.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace {

// Lists the folders that may hold the handheld's copies and makes the file names of the bases that
// installs keep. HandheldBackupFolders gathers candidates unchecked, ExistingBackupFolders narrows
// them to those on disk, and ResolveBackupFolder explains why a folder the user named fails. On
// the other side, InstalledBaseFolder gives the folder, and the base, its merge note and its
// earlier versions share one escaped name with different endings. Nothing here creates or changes
// a file.
std::string CurrentFolder() {
    std::string buffer(4096, '\0');
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) {
            // Going through c_str() ends the string at the first NUL, dropping the unused rest of
            // the buffer.
            return buffer.c_str();
        }
        // Only a buffer that is too small is worth another try. It doubles from 4096 bytes up to 2
        // MiB; after that, or on another error, the empty result means the folder is unknown.
        if (errno != ERANGE || buffer.size() > (1U << 20)) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string WithoutTrailingSlashes(std::string path) {
    // The length test keeps the root: "/a//" becomes "/a", but "//" becomes "/", not an empty
    // path.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The same rule as the desktop software's install folder: a user folder that would lead
// out of the desktop folder, or name none, is no user's folder.
bool IsUsableFolderName(const std::string& folder) {
    return !folder.empty() && folder != "." && folder != ".." &&
           folder.find('/') == std::string::npos;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::optional<std::string> PilotBackupFromProcess() {
    const char* value = std::getenv(PilotBackupVariable);
    // A variable that is set but empty gives an empty string, not nullopt; HandheldBackupFolders
    // then adds no folder for it.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<BackupFolder> HandheldBackupFolders(const HandheldDirectory& directory,
                                                const std::optional<std::string>& pilotBackup) {
    std::vector<BackupFolder> folders;
    // Tabrix-PC's own HotSync keeps a folder per handheld user.
    if (const std::optional<std::string> copies = HandheldCopiesFolder(directory.environment)) {
        for (const std::string& user : UserFoldersIn(*copies)) {
            folders.push_back({*copies + "/" + user, "HotSync copy of " + user});
        }
    }
    if (const std::optional<std::string> jpilot = JPilotFolder(directory.environment)) {
        folders.push_back({*jpilot + "/backup", "J-Pilot backup"});
    }
    if (pilotBackup) {
        const NamedBackupFolder named = ResolveBackupFolder(*pilotBackup);
        // Only an empty path is left out. A folder with a problem is still listed, since this list
        // does not promise that its folders exist.
        if (!named.path.empty()) {
            folders.push_back({named.path, "pilot-link backup"});
        }
    }
    if (!directory.desktopPath.empty()) {
        for (int i = 0; i < directory.UserCount(); ++i) {
            const TUserRecord& user = directory.users[static_cast<std::size_t>(i)];
            // J-Pilot's users are passed over because its backup folder has its own entry above.
            if (directory.IsJPilot(i) || !IsUsableFolderName(user.Folder)) {
                continue;
            }
            folders.push_back({directory.desktopPath + "/" + user.Folder + "/Backup",
                               "Backup of " + AnsiToUtf8(user.Name)});
        }
    }
    return folders;
}

NamedBackupFolder ResolveBackupFolder(const std::string& value) {
    NamedBackupFolder folder;
    folder.value = value;
    if (value.empty()) {
        folder.problem = "no folder is named";
        return folder;
    }
    std::string path = value;
    if (path.front() != '/') {
        const std::string here = CurrentFolder();
        if (here.empty()) {
            folder.problem = "the current folder is unknown";
            return folder;
        }
        path = here + "/" + path;
    }
    // The path is stored before the checks, so that a folder that fails them can still be shown in
    // full by BackupFolderProblemText.
    folder.path = WithoutTrailingSlashes(std::move(path));
    struct stat info {};
    // stat succeeds even on a folder the user may not read, so opening it is the last test.
    if (::stat(folder.path.c_str(), &info) != 0) {
        folder.problem = std::strerror(errno);
    } else if (!S_ISDIR(info.st_mode)) {
        folder.problem = "it is not a folder";
    } else if (DIR* dir = ::opendir(folder.path.c_str())) {
        ::closedir(dir);
    } else {
        folder.problem = std::strerror(errno);
    }
    return folder;
}

std::string BackupFolderProblemText(const NamedBackupFolder& folder, std::string_view source) {
    std::string text =
        source.empty() ? "The backup folder \"" : std::string(source) + ": the backup folder \"";
    text += Utf8ToAnsi(folder.value) + "\"";
    // The full path is added only when it tells more: "/bk/" is followed by (/bk), while "/bk"
    // appears once.
    if (!folder.path.empty() && folder.path != folder.value) {
        text += " (" + Utf8ToAnsi(folder.path) + ")";
    }
    return text + " cannot be used: " + folder.problem + ".";
}

std::vector<BackupFolder> ExistingBackupFolders(const std::vector<BackupFolder>& folders) {
    std::vector<BackupFolder> existing;
    for (const BackupFolder& folder : folders) {
        if (IsFolder(folder.path)) {
            existing.push_back(folder);
        }
    }
    return existing;
}

std::optional<std::string> InstalledBaseFolder(const HandheldEnvironment& env) {
    const std::optional<std::string> copies = InstallCopyFolder(env);
    if (!copies) {
        return std::nullopt;
    }
    return ExtractFileDir(*copies) + "/installed";
}

namespace {

std::string SafeFileName(const std::string& utf8) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string file;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control
        // character; unsigned, the UTF-8 bytes of accented letters go through as they are.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Escaping "%" as well keeps names apart: "a/b" gives "a%2Fb.pdb", and a table really
        // named "a%2Fb" gives "a%252Fb.pdb". A dot is escaped only in first place.
        const bool escaped =
            byte < 0x20 || byte == 0x7F || byte == '/' || byte == '%' || (i == 0 && byte == '.');
        if (escaped) {
            file += '%';
            file += Hex[byte >> 4];
            file += Hex[byte & 0x0F];
        } else {
            file += static_cast<char>(byte);
        }
    }
    // No other name gives a lone "%", because an escape always has two digits after it.
    if (file.empty()) {
        file = "%"; // the empty name, which no saved table has, still gets a file of its own
    }
    return file + ".pdb";
}

} // namespace

std::string InstalledBaseFileName(std::string_view name) {
    return SafeFileName(AnsiToUtf8(name));
}

std::string ShownTableFileName(std::string_view name, CodePage page) {
    if (!page.IsDefault()) {
        std::string utf8 = page.ToUtf8(name);
        // The page's reading is used only if it converts back to the same bytes; a lossy one could
        // give two names the same file.
        if (page.FromUtf8(utf8) == name) {
            return SafeFileName(utf8);
        }
    }
    return InstalledBaseFileName(name);
}

std::string InstalledBasePath(const std::string& folder, std::string_view name) {
    return folder + "/" + InstalledBaseFileName(name);
}

std::string MergedNotePath(const std::string& basePath) {
    return basePath + ".merged";
}

bool InFolder(const std::string& path, const std::string& folder) {
    // Examples of the parent: "a.pdb" gives ".", "/b/a.pdb" gives "/b", and "/a.pdb" gives "/",
    // because at least one character is kept.
    const std::size_t slash = path.rfind('/');
    const std::string parent =
        slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    struct stat a {};
    struct stat b {};
    // Device and inode together identify a folder however its path is spelled. If either folder
    // cannot be examined the answer is false; the file itself need not exist.
    return ::stat(parent.c_str(), &a) == 0 && ::stat(folder.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// `n` is not checked here, so keeping it within 1 to KeptEarlierBases is up to the caller.
std::string EarlierBasePath(const std::string& folder, std::string_view name, int n) {
    return InstalledBasePath(folder, name) + "." + std::to_string(n);
}

} // namespace tabrix
