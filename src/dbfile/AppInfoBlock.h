// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tabrix {

// The database's application-info block: a category block of 276 bytes and 150 reserved
// bytes. The program holds one in memory; every save writes it back unchanged.
inline constexpr int AppInfoBlockSize = 426;
using AppInfoBlock = std::array<std::uint8_t, AppInfoBlockSize>;

// The block the program starts with: the categories Unfiled, FieldLabels, DataRecords,
// DataRecordsFout, Preferences, DataType and FieldLengths.
AppInfoBlock BuiltInAppInfoBlock();

} // namespace tabrix
