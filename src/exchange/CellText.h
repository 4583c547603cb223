// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <string>
#include <string_view>

namespace tabrix {

// The one way the spreadsheet and script formats turn a cell's bytes into the UTF-8 their
// files hold, and back: through the table's code page.
std::string CellToUtf8(std::string_view cell, CodePage page);
// A UTF-8 text in the table's code page; what it cannot hold becomes "?" and is counted.
AnsiConversion CellFromUtf8(std::string_view utf8, CodePage page);

} // namespace tabrix
