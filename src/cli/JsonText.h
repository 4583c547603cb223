// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <string>
#include <string_view>

namespace tabrix {

// Pieces of JSON for the command-line tool's machine-readable output.

// A JSON string for a table's text in `page`: converted to UTF-8, with quotes, backslashes
// and control characters escaped, in double quotes.
std::string JsonString(std::string_view bytes, CodePage page);

} // namespace tabrix
