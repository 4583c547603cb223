// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and reads users' files without hanging and never past their size at open.
#include "platform/BoundedRead.h"

#include "platform/FaultInjection.h"
#include "platform/Memory.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

// Brings the contents of files and streams into memory. OpenForReading refuses what is not a
// regular file and records the size, ReadAt clamps each request to that size, and the whole-file
// functions build on these two. ReadStreamToEnd stands apart, for input without a size. The basic
// readers return 0 or an errno value, which ReadWholeRegularFile and ReadWholeFile reduce to a
// status.
OpenStatus OpenForReading(const std::string& path, ReadableFile& file) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; it is refused
    // below like every other file that is not a regular one.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        return errno == ENOENT ? OpenStatus::Missing : OpenStatus::Failed;
    }
    struct stat info {};
    // Asks the descriptor, not the path, so the answer is about the file actually opened even if
    // the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        return OpenStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return OpenStatus::NotRegular;
    }
    // `file` is filled only after all checks, so any other status leaves it untouched.
    file.fd = std::move(fd);
    file.size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    file.modified = info.st_mtime;
    return OpenStatus::Opened;
}

int ReadStreamToEnd(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        // Unlike ReadAt, this function does not clear `bytes` first; it adds to what the caller
        // passed.
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

int ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length, std::string& bytes) {
    return ReadAt(file.fd.get(), file.size, offset, length, bytes);
}

int ReadAt(int fd, std::uint64_t size, std::uint64_t offset, std::size_t length,
           std::string& bytes) {
    bytes.clear();
    if (offset >= size) {
        return 0;
    }
    // The check above keeps this subtraction from wrapping. With size 100, offset 90 and length
    // 64, ten bytes are read.
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size - offset));
    if (!FaultAllowed(WriteStep::Read)) {
        return errno;
    }
    bytes.reserve(length);
    // Stands between reserve and resize because the memory must exist already, while resize is the
    // first to write to it.
    AdviseHugePages(bytes.data(), length);
    bytes.resize(length);
    std::size_t used = 0;
    while (used < length) {
        // May return fewer bytes than asked for, hence the loop; the descriptor's own file
        // position is not moved.
        const ssize_t got =
            ::pread(fd, bytes.data() + used, length - used, static_cast<off_t>(offset + used));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Saved first, as later calls may change errno.
            const int error = errno;
            bytes.resize(used);
            return error;
        }
        if (got == 0) {
            break; // the file shrank meanwhile
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return 0;
}

int ReadToSizeAtOpen(const ReadableFile& file, std::string& bytes) {
    return ReadAt(file, 0, static_cast<std::size_t>(file.size), bytes);
}

OpenStatus ReadWholeRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    ReadableFile file;
    const OpenStatus status = OpenForReading(path, file);
    if (status != OpenStatus::Opened) {
        return status;
    }
    // After a failed read `bytes` may hold the part read so far, so callers must go by the status.
    return ReadToSizeAtOpen(file, bytes) == 0 ? OpenStatus::Opened : OpenStatus::Failed;
}

FileRead ReadWholeFile(const std::string& path, std::string& bytes) {
    switch (ReadWholeRegularFile(path, bytes)) {
    case OpenStatus::Opened:
        return FileRead::Read;
    case OpenStatus::Missing:
        return FileRead::Missing;
    case OpenStatus::NotRegular:
    case OpenStatus::Failed:
        break;
    }
    return FileRead::Failed;
}

} // namespace tabrix
