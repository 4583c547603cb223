// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the system what stands in the way of reading or writing a path, for messages.
#include "platform/PathChecks.h"

#include "platform/FileDescriptor.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

int ReadRefusal(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return errno;
    }
    return S_ISDIR(info.st_mode) ? EISDIR : 0;
}

std::string UnreadableReason(const std::string& path) {
    if (const int error = ReadRefusal(path); error != 0) {
        return std::strerror(error);
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    return {};
}

std::string FileProblemText(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

bool PathTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

int WriteRefusal(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    const std::string folder = ExtractFileDir(path);
    const std::string checked = !folder.empty() ? folder : path.starts_with("/") ? "/" : ".";
    // A missing folder is the file's own error, as the system reports it when the file is
    // opened.
    return ::access(checked.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

} // namespace tabrix
