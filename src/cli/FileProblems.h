// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "platform/SafeWriter.h"

namespace tabrix {

// The first line a command prints when a file cannot be read or written: the file's name and
// the system's reason ("tabrix: data.pdb: No such file or directory"). The program's own
// message follows it, as File > Open, Save or Export shows it.

// The overloads taking a stream write the line there instead of on standard error (a file
// read on a thread of its own keeps its lines until they can be printed in turn).

// Prints "tabrix: NAME: WHAT" (the name's control characters escaped).
void ReportFileProblem(const std::string& name, const std::string& what);
void ReportFileProblem(std::ostream& out, const std::string& name, const std::string& what);

// Prints that line for `name` with the reason of the error number `error`.
void ReportFileError(const std::string& name, int error);
void ReportFileError(std::ostream& out, const std::string& name, int error);

// After a read of `path` failed: prints that line when the system refuses the file (it is
// missing, not readable, a folder, or no regular file). True when it printed one.
bool ReportUnreadable(const std::string& path);
bool ReportUnreadable(std::ostream& out, const std::string& path);

// After a write of `path` failed: prints that line for what stands in the way (the path is a
// folder, its folder is missing or not writable), else for `errorAfter`, the error number
// the write left (0 for none).
void ReportUnwritable(const std::string& path, int errorAfter = 0);

// After WriteFileSafely failed on `path` with `problem`: prints that line for the file it
// stumbled on (the target, or its backup when that stood in the way) and the system's
// reason; for what stands in the way of `path` when the write left no reason.
void ReportWriteProblem(const std::string& path, const WriteProblem& problem);

} // namespace tabrix
