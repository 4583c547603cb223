// SPDX-License-Identifier: GPL-3.0-or-later
// Locked temporary files beside a target, and the removal of those a killed run left.
#pragma once

#include "platform/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace tabrix {

// A temporary file beside a target. While `lock` stays open, no writer takes it for one
// that a killed run left behind.
struct TemporaryFile {
    std::string path; // empty when none could be made
    FileDescriptor lock;
};

// Creates an empty temporary file beside `path` for a writer that needs a file name of its
// own (the PDF printer), to be checked and copied to `path` afterwards.
TemporaryFile CreateTemporaryBeside(const std::string& path);

// Temporary files of this module carry this prefix and suffix, so that the ones an earlier
// run left behind when it was killed can be found and removed.
inline constexpr std::string_view TemporaryPrefix = ".tabrix-";
inline constexpr std::string_view TemporarySuffix = ".tmp";

// For the safe writer.

// The folder of `path`: "." for a bare name, "/" for a file in the root.
std::string ParentFolder(const std::string& path);
// `name` in `folder`.
std::string PathInFolder(const std::string& folder, const std::string& name);

// A temporary (or kept-aside) name in a folder, locked for as long as its writer lives, so
// that another run can tell a file in use from one that a killed run left behind. `lock`
// holds a shared lock on the file from before its name could be found until the writer is
// done with it; `fd`, when open, is the handle the data is written through.
struct Temporary {
    std::string path;
    FileDescriptor fd;
    FileDescriptor lock;
};

// A fresh name for a temporary file, unique within this process.
std::string TemporaryName();
// Whether `path` still names the file open at `fd`.
bool NamesFile(const std::string& path, int fd);
// Creates and locks a temporary file in `folder` with the permissions `mode` (less the
// umask); nothing when none could be made (errno says why).
std::optional<Temporary> CreateTemporary(const std::string& folder, mode_t mode);
// Removes the temporary files of earlier runs that were killed while writing into
// `folder`. A file still locked belongs to a write in progress and stays.
void RemoveStaleTemporaries(const std::string& folder);

} // namespace tabrix
