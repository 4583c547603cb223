// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TDB.h"

#include <cstdint>
#include <ctime>

namespace tabrix {

// Calendar fields of a TDateTime, in local wall-clock time.
struct DateTimeParts {
    int Year = 1899, Month = 12, Day = 30;
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& parts);
// Rounds to the nearest millisecond first, so that a value computed in floating point
// (12:00:00 held as 11:59:59.9999999) gives back the second it stands for.
DateTimeParts DecodeDateTime(TDateTime value);

// A moment of the system clock as local wall-clock time.
TDateTime LocalDateTimeFromTimeT(std::time_t moment);

// Whole seconds from 1970-01-01 00:00:00 of the wall-clock reading (no time zone applied),
// and back. Exact to the second for every date the 64-bit range holds.
std::int64_t WallClockSeconds(TDateTime value);
TDateTime FromWallClockSeconds(std::int64_t seconds);

} // namespace tabrix
