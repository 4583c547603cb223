// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program the way a shell would, without a shell: its arguments as a vector, so that
// no path or text in them needs quoting.
#pragma once

#include <string>
#include <vector>

namespace tabrix {

struct ProgramRun {
    int exitCode = -1; // -1 when the program did not end by itself (a signal) or could not run
    std::string out;
    std::string err;
};

struct RunOptions {
    std::string folder;                   // the working folder; empty: this process's
    std::string inputFile;                // its standard input; empty: /dev/null
    std::string outputFile;               // its standard output; empty: collected in `out`
    std::vector<std::string> environment; // NAME=value pairs added to this process's
    std::vector<std::string> unset;       // NAMEs taken out of it (before those are added)
};

// Runs `program` with `arguments` and waits for it, collecting what it writes to its
// standard output and standard error. Both go to files, as a shell's redirection would send
// them: a program that treats a file apart from a pipe sees a file.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunOptions& options = {});

// The words of `text` between spaces: for a table of cases that writes a command's
// arguments as one line (none of them holds a space).
std::vector<std::string> Words(const std::string& text);

} // namespace tabrix
