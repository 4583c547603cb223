// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// What a command prints on standard output must arrive, or the command fails: a script that
// reads the output of `tabrix info F >/dev/full` must not take an exit code 0 for a result.
//
// CheckStandardOutput sends std::cout to standard output through a buffer that remembers the
// first write error; FinishStandardOutput flushes it at the end of the command. A write
// error other than a closed pipe is reported as "tabrix: standard output: <reason>" and
// turns the exit code into `trouble` (1; 2 for diff and merge, whose 1 means "different"). A reader
// that stopped reading (`| head -1`) is no error of the command: the program ends quietly as the
// system's SIGPIPE ends it, or, where that signal is ignored, keeps its exit code.
void CheckStandardOutput();
int FinishStandardOutput(int exitCode, int trouble = 1);

} // namespace tabrix
