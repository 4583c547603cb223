#include "cli/FileProblems.h"

#include "platform/File.h"
#include "platform/PlainText.h"

#include <cstring>
#include <iostream>

namespace tabrix {

void ReportFileError(const std::string& name, int error) {
    std::cerr << "tabrix: " << EscapeControlCharacters(name) << ": " << std::strerror(error)
              << '\n';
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
