// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>

namespace tabrix {

enum class JsonLayout {
    Array, // one JSON array of objects, one object a line
    Lines, // one object per line and nothing else (JSON lines, for jq and mlr --ijson)
};

// Writes every record as an object keyed by the field names (UniqueFieldKeys), in field
// order, every value a string in UTF-8. `notice` says which keys were made unique. False
// when a write failed.
bool WriteJsonTable(FileOutput& out, const TStringGrid& grid, CodePage page, JsonLayout layout,
                    std::string& notice);

} // namespace tabrix
