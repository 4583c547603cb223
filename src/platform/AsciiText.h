// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tabrix {

// Text helpers shared by the small text-format stores (the registry file and the ini
// files), so that both trim and compare names in one and the same way.

// A blank is a space or a tab; line breaks are not blanks.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// Letter case is folded for ASCII only: bytes above 0x7F are compared as they are.
char LowerAscii(char c);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace tabrix
