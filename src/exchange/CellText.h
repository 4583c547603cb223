// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// The one way the spreadsheet and script formats turn a cell's bytes into the UTF-8 their
// files hold, and back: through the table's code page (Windows-1252).
std::string CellToUtf8(std::string_view cell);

} // namespace tabrix
