// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "sync/HandheldDirectory.h"
#include "sync/JPilot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Where the sync tools leave the handheld's own copies of its databases, and where Install
// keeps what it last handed to the handheld: the two ends of a merge of the handheld's
// changes.

// The environment variable that names the folder pilot-link backs up into
// (`pilot-xfer -b DIR`). A relative path is taken from the current folder.
inline constexpr const char* PilotBackupVariable = "TABRIX_PILOT_BACKUP";

// The value of TABRIX_PILOT_BACKUP in the process environment.
std::optional<std::string> PilotBackupFromProcess();

// A folder with copies of the handheld's databases, and which it is in words.
struct BackupFolder {
    std::string path;
    std::string label; // UTF-8, such as "J-Pilot backup"
};

// The folders where a copy of the handheld's databases may lie, in this order: the folder
// of each handheld user in Tabrix-PC's own HotSync folder (see HandheldCopiesFolder), J-Pilot's
// backup folder ".jpilot/backup", the folder `pilotBackup` names (pilot-xfer -b), and the
// "Backup" folder in the folder of each user of the desktop software. Only paths are made
// here; whether each exists is asked by whoever uses them. `pilotBackup` is taken as
// ResolveBackupFolder takes it (an empty value names no folder); the environment's values
// that lead to J-Pilot's folder count only when absolute.
std::vector<BackupFolder> HandheldBackupFolders(const HandheldDirectory& directory,
                                                const std::optional<std::string>& pilotBackup);

// A backup folder the user named (on the command line, or in TABRIX_PILOT_BACKUP): its
// path, a relative one taken from the current folder as every other path argument is, and
// why it cannot be looked in (empty when it can): a folder the user names and the guard
// cannot read would make the guard look nowhere.
struct NamedBackupFolder {
    std::string value; // as the user gave it
    std::string path;  // absolute; empty when nothing is named
    std::string problem;
    bool Usable() const { return problem.empty(); }
};
NamedBackupFolder ResolveBackupFolder(const std::string& value);

// "The backup folder "pilot" (/home/ann/pilot) cannot be used: No such file or directory."
// (Windows-1252), with `source` ("TABRIX_PILOT_BACKUP") named when it is not empty.
std::string BackupFolderProblemText(const NamedBackupFolder& folder, std::string_view source);

// The same, keeping only the folders that exist.
std::vector<BackupFolder> ExistingBackupFolders(const std::vector<BackupFolder>& folders);

// ${XDG_DATA_HOME:-$HOME/.local/share}/Tabrix-PC/installed: what each install handed to the
// handheld, kept as the base of the next merge (the install folder itself is emptied by
// the sync). Nothing when neither variable is an absolute path.
std::optional<std::string> InstalledBaseFolder(const HandheldEnvironment& env);

// A file name for the database name `name` (Windows-1252) that is safe in any folder and
// unique per name: the name in UTF-8, with every byte that could mislead a path or a shell
// ("/", "%", a control character, a leading ".") written as %XX, then ".pdb". A base keeps
// this name whatever page its table is shown in, so that a change of page never loses it.
std::string InstalledBaseFileName(std::string_view name);
// The same for a file the user meets by name, read in the table's page `page`: a name the
// page holds as it is (its bytes come back from the UTF-8) is written as the page shows it,
// any other as above.
std::string ShownTableFileName(std::string_view name, CodePage page);

// The base of the database named `name` in `folder`.
std::string InstalledBasePath(const std::string& folder, std::string_view name);

// How many bases before the last one are kept: a backup folder holds the handheld's copy
// until the next HotSync, so a copy equal to one of them is older than the last install.
inline constexpr int KeptEarlierBases = 4;

// The base installed `n` installs before the last one (1 ... KeptEarlierBases): the base's
// path with ".n" after it, which no search for a ".pdb" file takes for a handheld's copy.
std::string EarlierBasePath(const std::string& folder, std::string_view name, int n);

// Beside the base at `basePath`: the note of the handheld's copy merged against it (see
// NoteMergedCopy), which goes when the base is replaced.
std::string MergedNotePath(const std::string& basePath);

// Whether `path` names a file directly in `folder` (compared as folders, through links).
bool InFolder(const std::string& path, const std::string& folder);

} // namespace tabrix
