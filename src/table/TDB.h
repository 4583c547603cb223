// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tabrix {

struct TRecordTableEntry {
    std::int32_t Offset = 0; // file position of the first index byte of data record j
    std::uint8_t Kind = 0;   // 1: DataRecords, 0: DataRecordsFout
};

inline constexpr int MaxFields = 20;
inline constexpr int MaxRecords = 50000;
inline constexpr int MaxTypedCellLength = 1000;
inline constexpr int MaxFieldNameLength = 20;
inline constexpr int MaxDatabaseNameLength = 31;
inline constexpr int NumberColumnWidth = 34;
inline constexpr int NewFieldWidth = 60;

// What a database file says of itself beside its table: its name and date, and the file it
// was read from or is saved to.
struct TDB {
    std::string Name;
    std::string FileName;
    TDateTime Date = 0;
};

} // namespace tabrix
