// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// Appends UTF-8 text to XML with &, <, > and " escaped. Control characters that XML 1.0
// cannot hold (all below U+0020 except TAB, LF and CR) are left out.
void AppendXmlEscaped(std::string& xml, std::string_view utf8);

} // namespace tabrix
