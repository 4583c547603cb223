// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes an existing folder and the files in it read-only for this process while it lives.
// Mode bits do not stop root, so a read-only bind mount of the folder over itself is tried
// first; `Refused()` tells whether writing there really fails.
class ReadOnlyFolder {
  public:
    ReadOnlyFolder(const std::string& path, const std::string& file) : path_(path), file_(file) {
        mounted_ = ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                nullptr) != 0) {
            ::umount2(path.c_str(), MNT_DETACH);
            mounted_ = false;
        }
        if (!mounted_) {
            ::chmod(file.c_str(), 0444);
            ::chmod(path.c_str(), 0555);
        }
    }
    ~ReadOnlyFolder() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        } else {
            ::chmod(path_.c_str(), 0755);
            ::chmod(file_.c_str(), 0644);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Refused() const {
        return ::access(path_.c_str(), W_OK) != 0 && ::access(file_.c_str(), W_OK) != 0;
    }

  private:
    std::string path_, file_;
    bool mounted_ = false;
};
