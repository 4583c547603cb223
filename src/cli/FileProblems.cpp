// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileProblems.h"

#include "platform/File.h"
#include "platform/PlainText.h"

#include <cstring>
#include <iostream>

namespace tabrix {

// Prints one line about a file that could not be read or written. Every variant ends in the
// ReportFileProblem that takes a stream, which alone adds the prefix and escapes the name; those
// without a stream use standard error.
void ReportFileProblem(const std::string& name, const std::string& what) {
    ReportFileProblem(std::cerr, name, what);
}

void ReportFileProblem(std::ostream& out, const std::string& name, const std::string& what) {
    out << "tabrix: " << EscapeControlCharacters(name) << ": " << what << '\n';
}

void ReportFileError(const std::string& name, int error) {
    ReportFileError(std::cerr, name, error);
}

void ReportFileError(std::ostream& out, const std::string& name, int error) {
    ReportFileProblem(out, name, std::strerror(error));
}

bool ReportUnreadable(const std::string& path) {
    return ReportUnreadable(std::cerr, path);
}

bool ReportUnreadable(std::ostream& out, const std::string& path) {
    const std::string reason = UnreadableReason(path);
    if (!reason.empty()) {
        ReportFileProblem(out, path, reason);
    }
    return !reason.empty();
}

void ReportUnwritable(const std::string& path, int errorAfter) {
    const int error = WriteRefusal(path);
    // What stands in the way of the path goes before errorAfter. When both are 0, nothing is
    // printed.
    if (error != 0 || errorAfter != 0) {
        ReportFileError(path, error != 0 ? error : errorAfter);
    }
}

void ReportWriteProblem(const std::string& path, const WriteProblem& problem) {
    if (problem.error != 0 && !problem.path.empty()) {
        ReportFileError(problem.path, problem.error);
    } else {
        ReportUnwritable(path);
    }
}

} // namespace tabrix
