// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Ini ("private profile") files: "[Section]" lines followed by "Key=Value" lines. Section
// and key names compare without regard to ASCII letter case; the first occurrence of a
// section or key counts. Blanks around names and values are ignored, and one pair of
// matching quotes ('...' or "...") around a value is removed.

// At most this many bytes of a value are read, as with a 1024-byte buffer.
inline constexpr std::size_t ProfileValueLimit = 1023;

// The value of `key` in `section`. A missing or unreadable file, a missing section or a
// missing key all read as the empty text. A value ends at its first NUL byte.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key);

struct ProfileEntry {
    std::string key;
    std::string value;
};

// Writes the entries in order into `section`, creating the file and its folder when
// missing and keeping every other line of the file. The file is replaced atomically: a
// failed write leaves the old file as it was.
//
// Returns the index of the first entry that could not be written, or nothing when all
// were. The entries before that index are written; it and the ones after it are not. An
// entry fails when its key or value cannot be held on one line of the format (a line
// break or NUL in it, a "=" in the key, an empty key) or when the file cannot be written.
std::optional<std::size_t> WriteProfileStrings(const std::string& path, std::string_view section,
                                               const std::vector<ProfileEntry>& entries);

// One entry; true when it was written.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

} // namespace tabrix
