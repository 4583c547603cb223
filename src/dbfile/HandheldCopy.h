// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Finding the handheld's own copy of a table among the files a sync tool left in its
// backup folders. A sync tool names the file as it likes, so a copy is known by the name
// field in its header, and only the header is read: a folder may hold every database of
// the handheld, some of them large.

// What the header of a Tabrix database says about it.
struct DatabaseHeaderFacts {
    std::string name;                      // the name field, up to its first NUL
    std::uint32_t modificationSeconds = 0; // the header's modification date
    std::time_t fileModified = 0;          // the file's own time, for equal header dates
};

// The header of the file at `path` when it is a regular file holding a whole header of a
// Tabrix database (type "Tbx1"); nothing for anything else (another type, a short or
// unreadable file, a folder, a FIFO, a device). Reads the 78 header bytes and no more.
std::optional<DatabaseHeaderFacts> ReadTabrixHeader(const std::string& path);
// The same, with `error` set to the system's error number when the file exists but cannot
// be opened or read (0 otherwise).
std::optional<DatabaseHeaderFacts> ReadTabrixHeader(const std::string& path, int& error);

struct HandheldCopy {
    std::string path;
    DatabaseHeaderFacts header;
};

// How many entries of one folder are looked at, at most: a folder of a sync tool holds a
// few hundred databases; one of millions of files is not such a folder, and reading it
// whole would stall the question it serves.
inline constexpr std::size_t MaxBackupFolderEntries = 20000;

// What kept a search from looking at every file it should have.
struct CopySearchProblem {
    enum class Kind {
        Folder,         // a folder that exists could not be read (`error`)
        File,           // a file ending in ".pdb" could not be read (`error`)
        TooManyEntries, // a folder holds more than MaxBackupFolderEntries entries
    };
    Kind kind = Kind::File;
    std::string path;
    int error = 0;
};

// The newest copy of the database named `name` (Windows-1252, compared byte for byte with
// the name field) among the files ending in ".pdb" (in any case) directly in `folders`:
// the latest header modification date, then the latest file time, then the first found.
// `skip` names files that are never the handheld's copy (the open table's own file, the
// base), compared as files (device and inode), not as paths. Folders that are missing or
// are missing are passed over; what could not be looked at (a folder that cannot be read, a
// ".pdb" file that cannot be read, the entries of a folder past the limit) is added to
// `problems` when it is given: the copy may be among them.
std::optional<HandheldCopy>
FindNewestDatabaseNamed(const std::vector<std::string>& folders, std::string_view name,
                        const std::vector<std::string>& skip = {},
                        std::vector<CopySearchProblem>* problems = nullptr);

} // namespace tabrix
