// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/InstalledBase.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/PathChecks.h"
#include "sync/HandheldBackups.h"

#include <filesystem>
#include <system_error>

namespace tabrix {

namespace {

// Each failure text opens with the news that the install succeeded, since a base that could not be
// kept undoes nothing.
std::string NotKept(const std::string& reason) {
    return "The database is installed, but its copy for the next merge of the handheld's "
           "changes could not be kept: " +
           reason + ".";
}

} // namespace

std::optional<std::string> KeepInstalledBase(const HandheldEnvironment& env,
                                             const TStringGrid& grid, std::string_view name,
                                             TDateTime date, const AppInfoBlock& appInfo) {
    const std::optional<std::string> folder = InstalledBaseFolder(env);
    if (!folder) {
        // The environment names no place of the user's own (no absolute HOME): there is
        // nowhere to keep a base, as there is nowhere for J-Pilot's install copies.
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // The error is tested before is_directory runs, because that call overwrites it; the message
    // would otherwise lose the reason create_directories gave.
    if (error || !std::filesystem::is_directory(*folder, error)) {
        return NotKept("the folder " + Utf8ToAnsi(*folder) + " cannot be made" +
                       (error ? " (" + error.message() + ")" : std::string()));
    }
    const std::string path = InstalledBasePath(*folder, name);
    // The previous base is replaced without a backup, and a link at the path is not followed.
    const SaveOptions replace{.keepBackup = false, .followLinks = false};
    if (SaveDatabaseFile(path, grid, name, date, appInfo, replace) != WriteOutcome::Written) {
        // The details of the failure do not come with the outcome, so they are fetched at once,
        // before another write can take their place.
        const WriteProblem& problem = LastWriteProblem();
        // A problem that names no path of its own is reported against the base's path.
        return NotKept(
            Utf8ToAnsi(FileProblemText(problem.path.empty() ? path : problem.path, problem.error)));
    }
    return std::nullopt;
}

} // namespace tabrix
