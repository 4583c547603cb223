// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/DateTime.h"

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {

// Converts between calendar fields, Unix-epoch counts and a floating-point day count. Both
// directions go through days since 1970-01-01, and UnixEpochDay shifts between that count and the
// TDateTime one. Reading a TDateTime goes through WallClockMilliseconds, so splitting into days
// and time is integer work free of floating-point drift.
constexpr std::int64_t UnixEpochDay = 25569; // 1970-01-01 as a day count

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so the leap day falls at the end of a year and the month lengths
    // before it never vary.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil: takes days since 1970-01-01, negative for earlier dates.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096, this
    // gives 145999 / 365 = 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Rounds down where C++ division rounds toward zero, so the remainder callers compute is never
// negative for their positive divisors: -3600000 ms is day -1 with 82800000 ms left, 23:00 on
// 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Milliseconds since 1970-01-01 00:00 wall-clock, rounded to the nearest millisecond.
std::int64_t WallClockMilliseconds(TDateTime value) {
    return static_cast<std::int64_t>(
        std::llround(static_cast<long double>(value - UnixEpochDay) * 86400000.0L));
}

} // namespace

// The time is added upward before day 0 too: 1899-12-29 06:00 is -1 + 0.25 = -0.75. Fields aren't
// range-checked.
TDateTime EncodeDateTime(const DateTimeParts& p) {
    const std::int64_t days =
        DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day));
    const std::int64_t ms =
        ((static_cast<std::int64_t>(p.Hour) * 60 + p.Minute) * 60 + p.Second) * 1000 +
        p.Millisecond;
    return static_cast<double>(days + UnixEpochDay) + static_cast<double>(ms) / 86400000.0;
}

DateTimeParts DecodeDateTime(TDateTime value) {
    // Rounding comes before the split, so 23:59:59.9999 carries into the next day.
    const std::int64_t ms = WallClockMilliseconds(value);
    const std::int64_t days = FloorDiv(ms, 86400000);
    std::int64_t rest = ms - days * 86400000;
    DateTimeParts parts;
    CivilFromDays(days, parts.Year, parts.Month, parts.Day);
    parts.Millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    parts.Second = static_cast<int>(rest % 60);
    rest /= 60;
    parts.Minute = static_cast<int>(rest % 60);
    parts.Hour = static_cast<int>(rest / 60);
    return parts;
}

TDateTime LocalDateTimeFromTimeT(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    DateTimeParts parts;
    parts.Year = local.tm_year + 1900;
    parts.Month = local.tm_mon + 1;
    parts.Day = local.tm_mday;
    parts.Hour = local.tm_hour;
    parts.Minute = local.tm_min;
    // tm_sec can be 60 in a leap second; it is held at 59 to stay within the minute.
    parts.Second = std::min(local.tm_sec, 59);
    return EncodeDateTime(parts);
}

std::int64_t WallClockSeconds(TDateTime value) {
    // Truncated toward zero, as a day-count value truncates.
    return WallClockMilliseconds(value) / 1000;
}

TDateTime FromWallClockSeconds(std::int64_t seconds) {
    // For -1 this gives day -1 and 86399 seconds, keeping the fraction positive as EncodeDateTime
    // does.
    const std::int64_t days = FloorDiv(seconds, 86400);
    const std::int64_t rest = seconds - days * 86400;
    return static_cast<double>(days + UnixEpochDay) + static_cast<double>(rest) / 86400.0;
}

} // namespace tabrix
