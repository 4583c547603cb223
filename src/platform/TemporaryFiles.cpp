// SPDX-License-Identifier: GPL-3.0-or-later
// Locked temporary files beside a target, and the removal of those a killed run left.
#include "platform/TemporaryFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

namespace {

std::uint64_t TemporaryCounter() {
    static std::atomic<std::uint64_t> counter = 0;
    return ++counter;
}

// Held from making a temporary file to locking it, and by the clean-up from locking a file
// to deleting it: the printer writes on two threads, and the clean-up on one must never
// find a file of the other made but not yet locked.
std::mutex temporaryLocking;

FileDescriptor Duplicate(int fd) {
    return FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

} // namespace

std::string TemporaryName() {
    return std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(TemporaryCounter()) + std::string(TemporarySuffix);
}

bool NamesFile(const std::string& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

std::optional<Temporary> CreateTemporary(const std::string& folder, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary temporary{PathInFolder(folder, TemporaryName()), {}, {}};
        const std::lock_guard locking(temporaryLocking);
        temporary.fd = FileDescriptor(::open(
            temporary.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (!temporary.fd.valid()) {
            if (errno != EEXIST) {
                return std::nullopt;
            }
            continue;
        }
        // Between the creation and the lock, the clean-up of another process may have
        // taken the new file for a stale one: it then holds it, or has removed it already.
        if (::flock(temporary.fd.get(), LOCK_SH | LOCK_NB) != 0 ||
            !NamesFile(temporary.path, temporary.fd.get())) {
            continue;
        }
        temporary.lock = Duplicate(temporary.fd.get());
        if (!temporary.lock.valid()) {
            ::unlink(temporary.path.c_str());
            return std::nullopt;
        }
        return temporary;
    }
    errno = EEXIST;
    return std::nullopt;
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= TemporaryPrefix.size() + TemporarySuffix.size() ||
            !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
            continue;
        }
        const std::string path = PathInFolder(folder, std::string(name));
        const std::lock_guard locking(temporaryLocking);
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat info {};
        if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // Locked: the name is the same file still (not one made anew since it was read).
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && NamesFile(path, fd.get())) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
}

TemporaryFile CreateTemporaryBeside(const std::string& path) {
    std::optional<Temporary> temporary = CreateTemporary(ParentFolder(path), 0666);
    if (!temporary) {
        return {};
    }
    temporary->fd.Close();
    return {std::move(temporary->path), std::move(temporary->lock)};
}

} // namespace tabrix
