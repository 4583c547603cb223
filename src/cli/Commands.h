// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tabrix {

// The commands of the tabrix tool. Each takes the arguments after the command's name and
// returns the exit code: 0 success, 1 failure (the message is on standard error), 2 a usage
// error.
int RunInfo(const std::vector<std::string>& args);
int RunCopy(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args);
int RunPrint(const std::vector<std::string>& args);
int RunInstall(const std::vector<std::string>& args);
int RunHotSync(const std::vector<std::string>& args);
// diff and merge keep the exit codes of diff(1): 0 equal (merged), 1 different (conflicts,
// nothing written), 2 trouble.
int RunDiff(const std::vector<std::string>& args);
int RunMerge(const std::vector<std::string>& args);

// Prints a usage error to standard error and returns 2.
int UsageError(const std::string& message);

} // namespace tabrix
