// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileProblems.h"

#include "platform/File.h"
#include "platform/PlainText.h"

#include <cstring>
#include <iostream>

namespace tabrix {

void ReportFileProblem(const std::string& name, const std::string& what) {
    std::cerr << "tabrix: " << EscapeControlCharacters(name) << ": " << what << '\n';
}

void ReportFileError(const std::string& name, int error) {
    ReportFileProblem(name, std::strerror(error));
}

bool ReportUnreadable(const std::string& path) {
    const int error = ReadRefusal(path);
    if (error != 0) {
        ReportFileError(path, error);
    }
    return error != 0;
}

void ReportUnwritable(const std::string& path, int errorAfter) {
    const int error = WriteRefusal(path);
    if (error != 0 || errorAfter != 0) {
        ReportFileError(path, error != 0 ? error : errorAfter);
    }
}

} // namespace tabrix
