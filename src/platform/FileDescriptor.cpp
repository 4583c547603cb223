// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor that closes itself, and writing every byte to a descriptor.
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace tabrix {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak; the self check keeps a
        // self-move from closing it.
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() {
    return std::exchange(fd_, -1);
}

bool FileDescriptor::Close() {
    if (fd_ < 0) {
        return true;
    }
    // The field is -1 before the close runs, so the destructor never closes the same number twice,
    // even after an error.
    return ::close(std::exchange(fd_, -1)) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too: with nothing removed from `bytes`, the loop would never end.
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace tabrix
