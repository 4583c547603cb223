// SPDX-License-Identifier: GPL-3.0-or-later
// Where tabrix finds the helper programs it hands a command to.
#pragma once

#include <string>
#include <vector>

namespace tabrix {

// The helper `name`: beside the running program in a build folder, or at `installed` (a
// path relative to the program's folder: the libexec folder of an installed tabrix). Empty
// when neither can be run.
std::string HelperProgramPath(const std::string& name, const std::string& installed);

// Replaces this process with `helper` run with `arguments` (standard output flushed first);
// returns only when it could not be run, after saying so, with exit code 1.
int RunHelperInstead(const std::string& helper, const std::vector<std::string>& arguments);

} // namespace tabrix
