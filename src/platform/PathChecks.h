// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the system what stands in the way of reading or writing a path, for messages.
#pragma once

#include <string>

namespace tabrix {

// Why the system refuses to open `path` for reading: an error number (ENOENT, EACCES, EISDIR
// for a folder ...), or 0 when it opens. For messages that name the system's reason.
int ReadRefusal(const std::string& path);

// Why `path` cannot be read as a file, in the system's words ("No such file or directory",
// "Is a directory") or "not a regular file" for a FIFO, a device or a socket; empty when
// nothing is in the way.
std::string UnreadableReason(const std::string& path);

// "PATH: reason" for the error number `error`: the detail line of a message about a file.
std::string FileProblemText(const std::string& path, int error);

// Whether anything (a file, a folder, a link, dangling or not) has the name `path`.
bool PathTaken(const std::string& path);

// Why the system would refuse to create or replace `path`: EISDIR for a folder, or the error
// of its folder being missing or not writable; 0 when nothing is in the way.
int WriteRefusal(const std::string& path);

} // namespace tabrix
