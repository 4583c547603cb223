// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabrix {

// Reads a whole text as a 32-bit integer: leading blanks, then an optional sign and
// decimal digits within the signed 32-bit range, or "$" and one to eight hexadecimal
// digits (two's complement, so $FFFFFFFF is -1); nothing may follow the last digit.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

} // namespace tabrix
