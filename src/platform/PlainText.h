// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// Text for plain-text output that a script reads line by line. A name or label from a file
// may hold any byte: a line break in it would add a line that looks like real output, and
// an escape sequence would reach the terminal. Control characters are therefore written as
// \n, \r, \t or \xNN (the backslash itself as \\), so every line of output is one line of
// the program's and every escaped text can be read back.
//
// `utf8` is UTF-8 as printed: C0 controls, DEL and the C1 controls (U+0080 ... U+009F, two
// bytes each) are escaped byte by byte; everything else, invalid bytes included, is kept.
std::string EscapeControlCharacters(std::string_view utf8);

} // namespace tabrix
