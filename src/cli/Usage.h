// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// The help texts of the tabrix tool: the summary of all commands, and each command's own.

std::string ToolUsage();

// The usage of one command; empty for a name that is no command.
std::string CommandUsage(std::string_view command);

} // namespace tabrix
