// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing_qt/PrintTestTools.h"

#include "support/ScriptedPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

// Runs outside programs through the shell for the printing tests: pdftotext and pdfinfo to read
// PDFs, and the tabrix tool itself. Their output is read from a pipe until it ends. Paths are put
// between single quotes, so they must not contain one.
bool HavePdfToText() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

std::string PdfText(const std::string& path) {
    std::string text;
    FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, n);
    }
    pclose(pipe);
    return text;
}

std::string PdfInfo(const std::string& path) {
    std::string text;
    // Stderr joins the text because callers search it for errors and warnings.
    FILE* pipe = popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, n);
    }
    pclose(pipe);
    return text;
}

CommandResult RunCli(const std::string& arguments, const std::string& prefix) {
    const char* cli = std::getenv("TABRIX_CLI");
    CommandResult result{-1, {}, {}};
    const TempFolder folder;
    // The pipe carries only stdout, so stderr goes to a file, read once pclose has waited for the
    // command to end.
    const std::string errors = folder.File("stderr.txt");
    FILE* pipe =
        popen((prefix + " " + cli + " print " + arguments + " 2>'" + errors + "'").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    // -1 cannot be mistaken for an exit code of the tool.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadFileBytes(errors);
    return result;
}
