// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/InstalledBase.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/PathChecks.h"
#include "sync/HandheldBackups.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace {

// Each failure text opens with the news that the install succeeded, since a base that could not be
// kept undoes nothing.
std::string NotKept(const std::string& reason) {
    return "The database is installed, but its copy for the next merge of the handheld's "
           "changes could not be kept: " +
           reason + ".";
}

// Moves each earlier base one place back (the oldest goes) and makes the current base the
// first of them: a second name of the same file, so that the base stays where it is until
// the new one replaces it. Where no second name can be made, the base is copied.
void KeepEarlierBases(const std::string& folder, std::string_view name) {
    const std::string current = InstalledBasePath(folder, name);
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    for (int n = KeptEarlierBases - 1; n >= 1; --n) {
        const std::string from = EarlierBasePath(folder, name, n);
        if (::access(from.c_str(), F_OK) == 0) {
            ::rename(from.c_str(), EarlierBasePath(folder, name, n + 1).c_str());
        }
    }
    const std::string first = EarlierBasePath(folder, name, 1);
    ::unlink(first.c_str());
    if (::link(current.c_str(), first.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::copy_file(current, first, ignored);
    }
}

} // namespace

std::optional<std::string> KeepInstalledBase(const HandheldEnvironment& env,
                                             const TStringGrid& grid, std::string_view name,
                                             TDateTime date, const AppInfoBlock& appInfo,
                                             CodePage page) {
    const std::optional<std::string> folder = InstalledBaseFolder(env);
    if (!folder) {
        // The environment names no place of the user's own (no absolute HOME): there is
        // nowhere to keep a base, as there is nowhere for J-Pilot's install copies.
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error || !std::filesystem::is_directory(*folder, error)) {
        return NotKept("the folder " + Utf8ToAnsi(*folder) + " cannot be made" +
                       (error ? " (" + error.message() + ")" : std::string()));
    }
    const std::string path = InstalledBasePath(*folder, name);
    KeepEarlierBases(*folder, name);
    ::unlink(MergedNotePath(path).c_str()); // what was merged against the base it replaces
    const SaveOptions replace{.keepBackup = false, .followLinks = false, .page = page};
    if (const WriteResult result = SaveDatabaseFile(path, grid, name, date, appInfo, replace);
        !result.Written()) {
        const WriteProblem& problem = result.problem;
        return NotKept(
            Utf8ToAnsi(FileProblemText(problem.path.empty() ? path : problem.path, problem.error)));
    }
    return std::nullopt;
}

} // namespace tabrix
