// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetTools.h"

#include <cstdio>
#include <cstdlib>

// Runs shell commands and scripts for the tests and hands back their result as text, a bool or
// parsed JSON. The helpers below build one command line each, quoting file paths, and run it here,
// so success means that the command exited with 0. ReadSheet parses what its script prints, and
// RowsOfSheet takes the cells out of that; the converters discard the output and keep only the
// status. The scripts are found through TABRIX_SOURCE_DIR, or from the current directory when it
// is not set.
CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[65536];
    std::size_t n;
    // Reads until the end before pclose waits, so a command with much output does not block on a
    // full pipe. The byte count keeps NUL bytes too.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.text.append(buffer, n);
    }
    result.ok = pclose(pipe) == 0;
    return result;
}

std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        // A single quote cannot be escaped inside single quotes, so it closes them, adds an
        // escaped quote and opens them again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

nlohmann::json ReadSheet(const std::string& kind, const std::string& file) {
    const char* source = std::getenv("TABRIX_SOURCE_DIR");
    // `kind` goes into the command unquoted, so it must be a plain word.
    const std::string script =
        std::string(source ? source : ".") + "/tests/exchange_tables/read_sheet.py";
    // Debian's Python, which has openpyxl and odfpy, whatever python3 comes first in PATH.
    const CommandOutput out =
        RunCommand("/usr/bin/python3 " + Quoted(script) + " " + kind + " " + Quoted(file));
    if (!out.ok) {
        // This gives a JSON null, which RowsOfSheet turns into no rows. Output that is not JSON
        // makes the parse below throw instead.
        return nullptr;
    }
    return nlohmann::json::parse(out.text);
}

SheetRows RowsOfSheet(const nlohmann::json& sheet) {
    if (!sheet.is_object()) {
        return {};
    }
    return sheet.at("rows").get<SheetRows>();
}

namespace {

std::string LibreOffice(const TempFolder& folder) {
    // A profile and a home of its own: tests of other folders may run LibreOffice meanwhile.
    return "HOME=" + Quoted(folder.path()) + " soffice -env:UserInstallation=file://" +
           folder.path() + "/lo-profile --headless --norestore ";
}

} // namespace

bool ConvertToCsvWithLibreOffice(const TempFolder& folder, const std::vector<std::string>& files) {
    std::string command = LibreOffice(folder) +
                          "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir " +
                          Quoted(folder.File("csv"));
    for (const std::string& file : files) {
        command += " " + Quoted(file);
    }
    return RunCommand(command + " >/dev/null 2>&1").ok;
}

bool ConvertWithLibreOffice(const TempFolder& folder, const std::string& file,
                            const std::string& filter, const std::string& inFilter) {
    // The import filter is left out when empty, and LibreOffice then detects the file's type
    // itself.
    return RunCommand(LibreOffice(folder) +
                      (inFilter.empty() ? "" : "--infilter=" + Quoted(inFilter) + " ") +
                      "--convert-to " + Quoted(filter) + " --outdir " + Quoted(folder.File("out")) +
                      " " + Quoted(file) + " >/dev/null 2>&1")
        .ok;
}

namespace {

std::string Script(const std::string& name) {
    const char* source = std::getenv("TABRIX_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/exchange_tables/" + name;
}

} // namespace

bool MakeSheet(const std::string& kind, const std::string& file) {
    return RunCommand("/usr/bin/python3 " + Quoted(Script("make_sheet.py")) + " " + kind + " " +
                      Quoted(file))
        .ok;
}

bool MakeNumberFormatsWorkbook(const std::string& file) {
    return RunCommand("/usr/bin/python3 " + Quoted(Script("number_formats.py")) + " " +
                      Quoted(file))
        .ok;
}
