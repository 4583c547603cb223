// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dbfile/HandheldCopy.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// What Install finds out before it writes anything: whether the handheld changed its copy
// of the table since the last install, so that the install would replace those changes.

// A table read from a database file, for comparing.
struct TableFromFile {
    std::string name;
    TStringGrid grid;
    // What the reader had to guess or cut (see DamageText); empty for a whole file.
    std::string damage;
};

// Reads the database file at `path` as File > Open does. Nothing, and `problem` set to the
// reader's message, when it cannot be read or is refused.
std::optional<TableFromFile> ReadTableFile(const std::string& path, std::string& problem);

struct HandheldChanges {
    std::string copyPath; // the handheld's copy
    std::string basePath; // what was installed last; empty when there is none
    // With a base: records the handheld added, removed or changed since the install. Without:
    // records in which the handheld's copy and the open table differ.
    std::size_t records = 0;
    std::size_t fields = 0; // the same for fields (added, removed, renamed; not widths)

    bool HasBase() const { return !basePath.empty(); }
};

struct HandheldCheck {
    // Set when there is something to ask about.
    std::optional<HandheldChanges> changes;
    // Set when the handheld's copy was found but cannot be read (Windows-1252): the
    // question then says so, since its changes cannot be counted.
    std::string problem;
    std::string problemPath;
    // What the search could not look at (see CopySearchProblemText), one text each: the
    // copy may be among them, so an install does not go ahead unasked.
    std::vector<std::string> unsearched;
    // Set when the handheld's copy (or the base) reads but is not whole (see DamageText):
    // what it lacks is no change made on the handheld, so nothing is counted.
    std::string damage;
    std::string damagePath;
    // Set when the copy is older than the last install (see IsStaleCopy): nothing to ask,
    // and nothing to merge.
    bool stale = false;
    std::string copyPath;
};

// Notes that the handheld's copy `theirs` was merged against the base at `basePath` (beside
// it, as "<base>.merged"), so that a later install of a table that kept its own side of that
// merge's conflicts is not asked about them again. Nothing when it cannot be noted.
void NoteMergedCopy(const std::string& basePath, const TStringGrid& theirs);

// Whether the handheld's copy `copy` of the database named `name` is older than the base in
// `baseFolder`: its file is older than the base's, or it holds what one of the earlier
// bases held and not what the base holds (a backup folder keeps the handheld's copy until
// the next HotSync, so after an install it still holds the one before). False without a
// base. A copy that cannot be read is no older.
bool IsStaleCopy(const HandheldCopy& copy, const std::optional<std::string>& baseFolder,
                 std::string_view name);

// "cannot read the handheld's copy F: Permission denied" and the like (Windows-1252).
std::string CopySearchProblemText(const CopySearchProblem& problem);

// Looks for the newest copy of the database named `name` in `backupFolders` (skipping the
// files `skip` names: the open table's own file) and compares it with the base in
// `baseFolder` (see InstalledBasePath). There is something to ask when the copy differs
// from the base and the three-way merge of base, `mine` (the table about to be installed)
// and copy, with every conflict settled for `mine`, adds something to `mine` (a table that
// holds the handheld's changes already installs unasked); with no base (nothing installed
// from here yet), when it differs from `mine`. Without `mine` (no table to install), only
// the handheld's changes since the base are counted. A copy older
// than the base (IsStaleCopy) has nothing new. No copy: nothing to ask.
HandheldCheck CheckHandheldCopy(const std::vector<std::string>& backupFolders,
                                std::string_view name, const TStringGrid* mine,
                                const std::optional<std::string>& baseFolder,
                                const std::vector<std::string>& skip);

// The question Install asks (Windows-1252, a CR for each line break): what changed on
// the handheld, in numbers, and the three answers.
std::string HandheldChangesQuestion(std::string_view name, const HandheldChanges& changes);
// The same when the copy could not be read.
std::string UnreadableCopyQuestion(std::string_view name, const HandheldCheck& check);
// The same when the copy is damaged.
std::string DamagedCopyQuestion(std::string_view name, const HandheldCheck& check);
// The same when not every file or folder could be looked at.
std::string UnsearchedQuestion(std::string_view name, const HandheldCheck& check);

// The answers' button names.
inline constexpr std::string_view MergeFirstButton = "&Merge first";
inline constexpr std::string_view InstallAnywayButton = "&Install anyway";

// "3 records", "1 record", with "and 1 field" when fields changed too.
std::string CountedChanges(const HandheldChanges& changes);

} // namespace tabrix
