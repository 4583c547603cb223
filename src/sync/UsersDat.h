// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The user list file "users.dat" of the handheld desktop software. Only what leads to the
// users' ids, names and folders is read:
//
//   offset 0        N, the number of entries
//   offset 13       the first entry
//   entry at E:     E: id (16-bit, little-endian); E+4: L1; E+5: name (L1 bytes);
//                   E+5+L1: L2; E+6+L1: folder (L2 bytes); E+6+L1+L2: one byte not used;
//                   then, for every entry but the last, anything up to and including the
//                   first pair 01 80, after which the next entry begins.

// The longest user or folder name that is kept; longer ones are cut, while their declared
// lengths still lead to the bytes that follow them.
inline constexpr std::size_t MaxUserTextLength = 31;

struct TUserRecord {
    std::uint16_t Id = 0;
    std::string Name;   // at most 31 bytes, ending before the first NUL
    std::string Folder; // the same
};

struct UsersDirectory {
    std::vector<TUserRecord> Users;
    int LastIndex = 0; // the last entry whose name equals the last HotSync user's; else 0
};

// Nothing when the bytes end before all the entries that N announces.
std::optional<UsersDirectory> ParseUsersDat(std::string_view bytes, std::string_view lastUserName);

} // namespace tabrix
