// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printer.h"
#include "table/TStringGrid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Whether the table has a page to print: a table without records or fields has none (its
// bands would never end).
bool HasPages(const TStringGrid& grid);

// Prints the whole table titled `name`, one print job per page: row bands of records down,
// column bands of fields across. A printer failure ends the run and returns its message;
// the pages already ended stay printed.
std::optional<std::string> PrintGrid(Printer& printer, const TStringGrid& grid,
                                     std::string_view name);

// The printed width of grid column i in 0.1 mm: 120 for the number column, otherwise the
// screen width in pixels times 2.22, truncated.
std::int64_t PrintColumnWidth(const TStringGrid& grid, int i);

// Draws `text` with its top-left corner at (x, y). A text wider than width - 20 is cut to
// the longest beginning that, followed by "~", fits; "~" alone when nothing does. A width
// of 0 or less means no clipping.
void PrintCellText(Printer& printer, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::string_view text);

} // namespace tabrix
