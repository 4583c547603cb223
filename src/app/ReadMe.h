// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

// The read-me document of the Help menu, in Windows-1252, lines ended by "\n". Twelve
// sections, each led by its heading on a line of its own and set apart by one empty line.
const std::string& ReadMeText();

} // namespace tabrix
