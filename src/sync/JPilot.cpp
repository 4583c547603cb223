// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/JPilot.h"

#include "platform/Ansi.h"
#include "platform/File.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

bool IsAbsolutePath(const std::optional<std::string>& path) {
    return path && !path->empty() && path->front() == '/';
}

const char* NotInstalled = "\rThe database is not installed.";

// Whether the list holds `line`, a line ending in CR LF (the list edited elsewhere) being
// the same line.
bool HoldsLine(std::string_view list, std::string_view line) {
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        std::string_view entry = list.substr(start, end - start);
        if (entry.ends_with('\r')) {
            entry.remove_suffix(1);
        }
        if (entry == line) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

InstallListResult Refused(std::string message) {
    return {InstallListResult::Outcome::Refused, std::move(message)};
}

std::string UnableToWrite(const std::string& listPath, int error) {
    return "Unable to write to J-Pilot's install list " + Utf8ToAnsi(listPath) + " (" +
           std::strerror(error) + ")." + NotInstalled;
}

std::string NotRegular(const std::string& listPath) {
    return "J-Pilot's install list " + Utf8ToAnsi(listPath) + " is not a regular file." +
           NotInstalled;
}

std::string LinkRefused(const std::string& listPath) {
    return "J-Pilot's install list " + Utf8ToAnsi(listPath) +
           " is a symbolic link; the path is added only to a list that is a file of its own." +
           NotInstalled;
}

} // namespace

HandheldEnvironment HandheldEnvironment::FromProcess() {
    return {Variable("JPILOT_HOME"), Variable("HOME"), Variable("XDG_DATA_HOME")};
}

std::optional<std::string> JPilotFolder(const HandheldEnvironment& env) {
    // A folder given relative to wherever the program happens to run, or as nothing at
    // all, leads nowhere the user meant: such a value counts as unset.
    if (IsAbsolutePath(env.jpilotHome)) {
        return JoinPath(*env.jpilotHome, ".jpilot");
    }
    if (IsAbsolutePath(env.home)) {
        return JoinPath(*env.home, ".jpilot");
    }
    return std::nullopt;
}

bool JPilotFolderExists(const std::string& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string JPilotInstallList(const std::string& folder) {
    return JoinPath(folder, "jpilot.install");
}

std::optional<std::string> InstallListPathProblem(std::string_view path) {
    if (path.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return std::string("The path of the install copy holds a line break, which a line of "
                           "J-Pilot's install list cannot hold. Rename the file and install "
                           "again.") +
               NotInstalled;
    }
    if (path.size() > MaxInstallListPathLength) {
        return "The path of the install copy is " + std::to_string(path.size()) +
               " bytes long; J-Pilot reads at most " + std::to_string(MaxInstallListPathLength) +
               " bytes of a line in its install list." + NotInstalled;
    }
    if (path.empty() || path.front() != '/') {
        return "J-Pilot installs only files given by their full path, not \"" + Utf8ToAnsi(path) +
               "\"." + NotInstalled;
    }
    return std::nullopt;
}

std::optional<std::string> InstallListProblem(const std::string& listPath) {
    struct stat info {};
    if (::lstat(listPath.c_str(), &info) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(UnableToWrite(listPath, errno));
    }
    if (S_ISLNK(info.st_mode)) {
        return LinkRefused(listPath);
    }
    if (!S_ISREG(info.st_mode)) {
        return NotRegular(listPath);
    }
    // Opened as it will be, so that a list that cannot be read or written is found now.
    const FileDescriptor list(
        ::open(listPath.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (!list.valid()) {
        return UnableToWrite(listPath, errno);
    }
    return std::nullopt;
}

InstallListResult AddToInstallList(const std::string& listPath, std::string_view path) {
    if (std::optional<std::string> problem = InstallListPathProblem(path)) {
        return Refused(std::move(*problem));
    }
    // Non-blocking, so that a FIFO at the path cannot hang the program; it is refused below.
    // A link is never followed: the line would land wherever it points, or make a file
    // there.
    const FileDescriptor list(
        ::open(listPath.c_str(),
               O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0666));
    if (list.get() < 0) {
        const int error = errno;
        struct stat info {};
        if (error == ELOOP && ::lstat(listPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            return Refused(LinkRefused(listPath));
        }
        return Refused(UnableToWrite(listPath, error));
    }
    struct stat info {};
    if (::fstat(list.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return Refused(NotRegular(listPath));
    }
    std::string bytes;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (const int error = ReadAt(list.get(), size, 0, static_cast<std::size_t>(size), bytes)) {
        return Refused("Unable to read J-Pilot's install list " + Utf8ToAnsi(listPath) + " (" +
                       std::strerror(error) + ")." + NotInstalled);
    }
    if (HoldsLine(bytes, path)) {
        return {InstallListResult::Outcome::AlreadyListed, {}};
    }

    std::string line;
    if (!bytes.empty() && bytes.back() != '\n') {
        line += '\n';
    }
    line.append(path);
    line += '\n';
    // One write, so that the line lands whole after whatever the list holds at that moment.
    ssize_t written;
    do {
        written = ::write(list.get(), line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size())) {
        return {InstallListResult::Outcome::Added, {}};
    }
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0 && ::fstat(list.get(), &info) == 0) {
        // A part of a line would run into the next line appended: take it back.
        if (::ftruncate(list.get(), info.st_size - written) != 0) {
            // The list keeps the part; nothing more can be done about it here.
        }
    }
    return Refused(UnableToWrite(listPath, error));
}

} // namespace tabrix
