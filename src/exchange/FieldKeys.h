// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The field names as keys of a format that needs them distinct (JSON's objects, SQLite's
// columns), in UTF-8: an empty name becomes "Field n", a repeated one gets "_2", "_3" ...
// after it until it is unique.
struct FieldKeys {
    std::vector<std::string> keys; // one per field column, field 1 first
    std::string notice; // what was changed, for the user (in the code page); empty when nothing
};

// `caseInsensitive`: names that differ only in ASCII letter case count as the same (SQLite's
// column names). `reserved` are keys the format uses itself (compared the same way).
FieldKeys UniqueFieldKeys(const TStringGrid& grid, CodePage page, bool caseInsensitive,
                          const std::vector<std::string_view>& reserved = {});

} // namespace tabrix
