// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and reads users' files without hanging and never past their size at open.
#pragma once

#include "platform/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace tabrix {

enum class OpenStatus {
    Opened,
    Missing,    // nothing exists at the path
    NotRegular, // a folder, a FIFO, a device, a socket
    Failed,     // no permission, an I/O error ...
};

// A regular file opened for reading, with its size and modification time at that moment.
struct ReadableFile {
    FileDescriptor fd;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

OpenStatus OpenForReading(const std::string& path, ReadableFile& file);

// Reads the whole file as it was at open: at most `file.size` bytes, fewer when it shrank.
// Returns 0 or the error number; `bytes` keeps what was read before an error.
int ReadToSizeAtOpen(const ReadableFile& file, std::string& bytes);

// Reads up to `length` bytes at `offset`, never past the size at open. Returns 0 or the
// error number.
int ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length, std::string& bytes);

// The same on a descriptor opened otherwise, never past `size` (its size when it was opened).
int ReadAt(int fd, std::uint64_t size, std::uint64_t offset, std::size_t length,
           std::string& bytes);

// Reads a stream that has no size (standard input, a pipe) until its end. Returns 0 or the
// error number; `bytes` keeps what was read before an error. Bounded by memory only: the
// caller catches std::bad_alloc.
int ReadStreamToEnd(int fd, std::string& bytes);

// Reads a whole small regular file (settings, registry, user list). `Missing` only when
// nothing exists at the path.
OpenStatus ReadWholeRegularFile(const std::string& path, std::string& bytes);

enum class FileRead { Read, Missing, Failed };

// The same, where only "read", "missing" and "anything else" matter: a folder, a FIFO or a
// read error is "Failed", never a hang.
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace tabrix
