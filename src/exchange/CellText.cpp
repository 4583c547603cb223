// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CellText.h"

namespace tabrix {

// Both conversions keep no state and leave the work to `page`; only the way back reports a count.
std::string CellToUtf8(std::string_view cell, CodePage page) {
    return page.ToUtf8(cell);
}

AnsiConversion CellFromUtf8(std::string_view utf8, CodePage page) {
    return page.FromUtf8Counted(utf8);
}

} // namespace tabrix
