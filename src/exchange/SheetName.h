// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <string>
#include <string_view>

namespace tabrix {

// The sheet name a spreadsheet gets for a database name (in the code page), in UTF-8: the
// characters spreadsheets refuse in sheet names ([ ] : * ? / \) become "_", a leading or
// trailing apostrophe goes, at most 31 characters; "Sheet1" when nothing is left.
std::string SheetNameFor(std::string_view databaseName, CodePage page);

// The cell with every line break (CR LF, CR or LF) as one LF, as spreadsheets store them.
std::string WithLfBreaks(std::string_view utf8);

} // namespace tabrix
