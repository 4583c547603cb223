// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CellText.h"

#include "platform/Ansi.h"

namespace tabrix {

std::string CellToUtf8(std::string_view cell) {
    return AnsiToUtf8(cell);
}

} // namespace tabrix
