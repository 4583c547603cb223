// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/InstallCopy.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace tabrix {

namespace {

// An unset variable and an empty one both fail here; the empty test also keeps front() away from
// an empty string.
bool IsAbsolute(const std::optional<std::string>& path) {
    return path && !path->empty() && path->front() == '/';
}

// "/" becomes "", so that the parts joined to it start with the one slash they need.
std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

// With XDG_DATA_HOME "/data//" the result is "/data/Tabrix-PC/install". A relative XDG_DATA_HOME
// does not end the search: HOME is tried next.
std::optional<std::string> InstallCopyFolder(const HandheldEnvironment& env) {
    std::string data;
    if (IsAbsolute(env.xdgDataHome)) {
        data = WithoutTrailingSlashes(*env.xdgDataHome);
    } else if (IsAbsolute(env.home)) {
        data = WithoutTrailingSlashes(*env.home) + "/.local/share";
    } else {
        return std::nullopt;
    }
    return data + "/Tabrix-PC/install";
}

std::optional<std::string> MakeInstallCopyFolder(const std::string& folder) {
    std::error_code error;
    // Given an error_code, the call reports failure there instead of throwing. A folder that
    // already exists is no error, so a repeated install passes.
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    // The reason stays empty when the path simply turns out not to be a folder and no error was
    // set.
    const std::string reason = error ? " (" + error.message() + ")" : std::string();
    return "Unable to create the folder " + Utf8ToAnsi(folder) + reason +
           ".\rThe database is not installed.";
}

std::string InstallCopyPath(const std::string& folder, const std::string& fileName) {
    return folder + "/" + ChangeFileExt(ExtractFileName(fileName), ".pdb");
}

std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Inside single quotes a POSIX shell has no escape, so the quoting is closed, an escaped
        // quote added and the quoting opened again: it's becomes 'it'\''s'.
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string PilotXferCommand(std::string_view copyPath) {
    return "pilot-xfer -p usb: -i " + ShellQuoted(copyPath);
}

} // namespace tabrix
