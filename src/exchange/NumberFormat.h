// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// The text a spreadsheet shows for a number stored in an .xlsx: the cell's number format
// applied to its value, in the English (United States) conventions LibreOffice and Excel
// use when a file names no locale: "." for decimals, "," for thousands, English month and
// day names.

// The format code of a built-in number format id of the workbook format (0 "General",
// 14 a short date ...); "General" for an id it does not know.
std::string_view BuiltinNumberFormat(int id);

// Formats `value` with the format code `code` ("0.00", "#,##0", "yyyy-mm-dd", "[h]:mm" ...).
// `date1904`: the workbook counts its dates from 1904 rather than from 1900.
std::string FormatNumber(double value, std::string_view code, bool date1904 = false);

// The "General" format: integers as they are, other numbers to 15 significant digits,
// very large or small ones with an exponent of three digits as LibreOffice shows them
// ("1.5E+020").
std::string GeneralNumber(double value);

} // namespace tabrix
