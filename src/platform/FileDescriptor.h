// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor that closes itself, and writing every byte to a descriptor.
#pragma once

#include <string_view>

namespace tabrix {

// A file descriptor that closes itself.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int Release();
    // False when the system reports an error (a write lost at close on some file systems).
    bool Close();

  private:
    int fd_ = -1;
};

// Writes every byte, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes);

} // namespace tabrix
