// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/HandheldChanges.h"

#include "dbfile/DatabaseReader.h"
#include "dbfile/HandheldCopy.h"
#include "editing/TableCompare.h"
#include "editing/TableMerge.h"
#include "platform/Ansi.h"
#include "platform/File.h"
#include "platform/MessageText.h"
#include "sync/HandheldBackups.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace tabrix {

namespace {

// Finds out whether an install would overwrite changes made on the handheld, and words the
// questions to ask in that case. CheckHandheldCopy drives it: it takes the newest copy, sets it
// aside if IsStaleCopy says so, reads it with ReadTableFile and counts its differences from the
// last installed base, or from the open table when no base can be read. MergeAddsNothing then
// drops changes the table already holds. What is remembered between runs lies in files: the base,
// the earlier bases and the note NoteMergedCopy writes. FileTime doubles as the test for whether
// such a file exists.
std::optional<std::time_t> FileTime(const std::string& path) {
    struct stat info {};
    // A folder, pipe or device under that name counts as absent, just like a path that cannot be
    // examined.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return info.st_mtime;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Fills in only the two counts and leaves the paths in `changes` alone, so a caller may set those
// before or after.
void CountDifferences(const TStringGrid& from, const TStringGrid& to, HandheldChanges& changes) {
    const TableComparison comparison = CompareTables(from, to);
    changes.records = comparison.DifferingRecords();
    // A column's width is how a table is shown, not what it holds: the handheld's copy keeps
    // the widths it was given, and a width alone is nothing to ask about.
    changes.fields = static_cast<std::size_t>(std::count_if(
        comparison.fieldDifferences.begin(), comparison.fieldDifferences.end(),
        [](const FieldDifference& field) { return field.kind != FieldDifference::Kind::Width; }));
}

// A digest of a table's field names and cells (FNV-1a, each text after its length), to tell
// a handheld's copy merged before from another one.
std::string TableDigest(const TStringGrid& grid) {
    // The start value and the multiplier below are the standard 64-bit FNV-1a constants. Changing
    // either, or the order of the mixing, makes notes already on disk stop matching, and settled
    // conflicts would be asked about again.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // The length prefix keeps cell borders in the digest: "ab","c" goes in as "2:ab1:c" and
    // "a","bc" as "1:a2:bc", though the letters are the same.
    auto mix = [&h](std::string_view text) {
        const std::string length = std::to_string(text.size()) + ":";
        for (const char c : length) {
            // The cast matters where char is signed: a byte above 0x7F would otherwise be
            // sign-extended and flip the upper bits of the hash, giving another digest for the
            // same text.
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
        for (const char c : text) {
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
    };
    // The dimensions go in first, since a 3x2 and a 2x4 grid both give four cells below and could
    // otherwise mix the same sequence.
    mix(std::to_string(grid.ColCount()) + "x" + std::to_string(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        // Column 0 is left out, so two grids that differ only there have the same digest.
        for (int c = 1; c < grid.ColCount(); ++c) {
            mix(grid.Cell(c, r));
        }
    }
    // Sixteen hex digits, padded with zeros, and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A missing, unreadable or oversized note counts as "not merged", which leads to a question rather
// than to a silent install.
bool CopyWasMerged(const std::string& basePath, const TStringGrid& theirs) {
    ReadableFile file;
    // A valid note is 17 bytes, the digest and a newline, so anything over 64 is refused before it
    // is read into memory.
    if (OpenForReading(MergedNotePath(basePath), file) != OpenStatus::Opened || file.size > 64) {
        return false;
    }
    std::string note;
    // The whole file must match, newline included, so a note cut short is not accepted and a note
    // vouches for one copy only.
    return ReadAt(file, 0, static_cast<std::size_t>(file.size), note) == 0 &&
           note == TableDigest(theirs) + "\n";
}

// Goes through CountDifferences so that tables differing only in column widths count as the same
// here too.
bool SameContent(const TStringGrid& a, const TStringGrid& b) {
    HandheldChanges changes;
    CountDifferences(a, b, changes);
    return changes.records == 0 && changes.fields == 0;
}

// Whether merging the handheld's changes since `base` into `mine` leaves `mine` as it is:
// it holds them already (it was merged, or the same changes were made here). Conflicts count
// as settled for `mine` only where the copy was merged before (see NoteMergedCopy): a
// conflict nobody has seen yet is a change of the handheld that an install would lose.
bool MergeAddsNothing(const std::string& basePath, const TStringGrid& base, const TStringGrid& mine,
                      const TStringGrid& theirs) {
    MergeResult result = MergeTables(base, mine, theirs);
    if (!result.conflicts.empty()) {
        if (!CopyWasMerged(basePath, theirs)) {
            return false;
        }
        // Settling touches only the conflicts. Changes the handheld made without a conflict stay
        // in the merge result and still show up as a difference from `mine` below.
        SettleAllConflicts(result, MergeSide::Mine);
    }
    const std::optional<TStringGrid> merged = FinishMerge(result);
    // A merge that cannot be finished gives false, so the changes are reported and not passed
    // over.
    return merged && SameContent(*merged, mine);
}

} // namespace

void NoteMergedCopy(const std::string& basePath, const TStringGrid& theirs) {
    const std::string note = TableDigest(theirs) + "\n";
    const WriteOptions options{.backupExtension = {}, .throughLinks = false};
    // The outcome is not reported to the caller: if the note is not written, CopyWasMerged finds
    // no match and a later install asks about the conflicts again.
    WriteFileSafely(MergedNotePath(basePath), options,
                    [&note](FileOutput& output) { return output.Append(note); });
}

bool IsStaleCopy(const HandheldCopy& copy, const std::optional<std::string>& baseFolder,
                 std::string_view name) {
    if (!baseFolder) {
        return false;
    }
    const std::string basePath = InstalledBasePath(*baseFolder, name);
    const std::optional<std::time_t> baseTime = FileTime(basePath);
    if (!baseTime) {
        return false;
    }
    // Strictly older: with equal times the contents decide below.
    if (copy.header.fileModified < *baseTime) {
        return true; // taken before the last install
    }
    // Gathers the earlier bases that exist, numbered from 1 to KeptEarlierBases; gaps in the
    // numbering do no harm. With none, the tables need not be read at all.
    std::vector<std::string> earlier;
    for (int n = 1; n <= KeptEarlierBases; ++n) {
        std::string path = EarlierBasePath(*baseFolder, name, n);
        if (FileTime(path)) {
            earlier.push_back(std::move(path));
        }
    }
    if (earlier.empty()) {
        return false;
    }
    std::string problem;
    const std::optional<TableFromFile> theirs = ReadTableFile(copy.path, problem);
    const std::optional<TableFromFile> base = ReadTableFile(basePath, problem);
    // The comparison with the current base must come before the loop. If A, then B, then A again
    // was installed, a copy holding A matches both the base and an earlier one, and it is current,
    // not stale.
    if (!theirs || !theirs->damage.empty() || !base || SameContent(base->grid, theirs->grid)) {
        return false;
    }
    for (const std::string& path : earlier) {
        const std::optional<TableFromFile> older = ReadTableFile(path, problem);
        if (older && SameContent(older->grid, theirs->grid)) {
            return true;
        }
    }
    return false;
}

// Damage is not a failure here: a damaged file still gives a table, with `damage` filled in, so
// callers that count differences have to check it first. `problem` is written only on failure.
std::optional<TableFromFile> ReadTableFile(const std::string& path, std::string& problem) {
    ReadableFile file;
    if (!OpenDatabaseFile(path, file)) {
        problem = "There was an error opening the file.";
        return std::nullopt;
    }
    const DatabaseImage image = ReadDatabaseFile(file);
    if (!image.Ok()) {
        problem = image.ProblemMessage();
        return std::nullopt;
    }
    TableFromFile table;
    TDB db;
    AppInfoBlock appInfo{};
    LoadDatabase(image, path, db, appInfo, table.grid);
    table.name = db.Name;
    table.damage = DamageText(image.contents.Damage);
    return table;
}

HandheldCheck CheckHandheldCopy(const std::vector<std::string>& backupFolders,
                                std::string_view name, const TStringGrid* mine,
                                const std::optional<std::string>& baseFolder,
                                const std::vector<std::string>& skip) {
    HandheldCheck check;
    std::vector<CopySearchProblem> problems;
    const std::optional<HandheldCopy> copy =
        FindNewestDatabaseNamed(backupFolders, name, skip, &problems);
    // Passed on even when no copy turns up, because the copy may be in a place that could not be
    // searched.
    for (const CopySearchProblem& problem : problems) {
        check.unsearched.push_back(CopySearchProblemText(problem));
    }
    if (!copy) {
        return check;
    }
    check.copyPath = copy->path;
    // Comes before the copy is read for comparison, so a copy with an older file time is set aside
    // even if it is unreadable or damaged, and raises no question.
    if (IsStaleCopy(*copy, baseFolder, name)) {
        check.stale = true;
        return check;
    }
    std::string basePath;
    if (baseFolder) {
        basePath = InstalledBasePath(*baseFolder, name);
        if (!FileTime(basePath)) {
            // An empty path stands for "no base" from here on.
            basePath.clear();
        }
    }
    std::string problem;
    const std::optional<TableFromFile> theirs = ReadTableFile(copy->path, problem);
    if (!theirs) {
        check.problem = problem;
        check.problemPath = copy->path;
        return check;
    }
    // Records lost to damage would be counted as records deleted on the handheld, so the check
    // stops before any counting.
    if (!theirs->damage.empty()) {
        check.damage = theirs->damage;
        check.damagePath = copy->path;
        return check;
    }
    HandheldChanges changes;
    changes.copyPath = copy->path;
    std::optional<TableFromFile> base;
    if (!basePath.empty()) {
        // A failure here is not reported; `base` stays empty and the comparison falls back to the
        // open table.
        base = ReadTableFile(basePath, problem);
    }
    if (base && !base->damage.empty()) {
        check.damage = base->damage;
        check.damagePath = basePath;
        return check;
    }
    if (base) {
        // Set only once the base has been read, since HasBase decides whether the question speaks
        // of changes since the last install or of a plain difference.
        changes.basePath = basePath;
        CountDifferences(base->grid, theirs->grid, changes);
        // The merge is tried only when there is a change to look for and a table to merge into;
        // without `mine` the counts stand as they are.
        if ((changes.records > 0 || changes.fields > 0) && mine &&
            MergeAddsNothing(basePath, base->grid, *mine, theirs->grid)) {
            return check; // the table holds the handheld's changes already
        }
    } else if (mine) {
        // No base (or one that no longer reads): all that can be said is how the two differ.
        CountDifferences(*mine, theirs->grid, changes);
    }
    // With neither a base nor `mine` both counts are still zero, so `changes` stays unset and
    // there is nothing to ask.
    if (changes.records > 0 || changes.fields > 0) {
        check.changes = std::move(changes);
    }
    return check;
}

std::string CopySearchProblemText(const CopySearchProblem& problem) {
    const std::string path = PathInMessage(problem.path);
    // `error` is read as an errno value for a folder or file problem only; the entry limit has no
    // system error to show.
    switch (problem.kind) {
    case CopySearchProblem::Kind::Folder:
        return "cannot read the backup folder " + path + ": " + std::strerror(problem.error);
    case CopySearchProblem::Kind::File:
        return "cannot read the handheld's copy " + path + ": " + std::strerror(problem.error);
    case CopySearchProblem::Kind::TooManyEntries:
        return "the backup folder " + path + " holds more than " +
               std::to_string(MaxBackupFolderEntries) + " entries; only the first " +
               std::to_string(MaxBackupFolderEntries) + " were looked at";
    }
    return {};
}

std::string CountedChanges(const HandheldChanges& changes) {
    std::string text;
    // No differences at all gives "0 records" rather than an empty text. With 0 records and 2
    // fields the record part is dropped and the result is "2 fields"; with 1 and 1 it is "1 record
    // and 1 field".
    if (changes.records > 0 || changes.fields == 0) {
        text = Counted(changes.records, "record", "records");
    }
    if (changes.fields > 0) {
        text += (text.empty() ? "" : " and ") + Counted(changes.fields, "field", "fields");
    }
    return text;
}

std::string HandheldChangesQuestion(std::string_view name, const HandheldChanges& changes) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::string copy = PathInMessage(changes.copyPath);
    if (changes.HasBase()) {
        return "The handheld's copy of " + quoted +
               " has changed since the last install: " + CountedChanges(changes) +
               " changed on the handheld.\r(" + copy +
               ")\r\rInstalling now replaces the handheld's copy and loses those changes. "
               "Merge the handheld's changes into the table first?";
    }
    return "There is a copy of " + quoted +
           " from the handheld, and nothing was installed from "
           "here yet to tell what changed: the handheld's copy and this table differ in " +
           CountedChanges(changes) + ".\r(" + copy +
           ")\r\rInstalling now replaces the handheld's copy. Merge the handheld's copy into the "
           "table first?";
}

// Expects a check whose `problem` and `problemPath` are set, as CheckHandheldCopy leaves them when
// the copy cannot be read.
std::string UnreadableCopyQuestion(std::string_view name, const HandheldCheck& check) {
    return "The handheld's copy of \"" + std::string(name) + "\" (" +
           PathInMessage(check.problemPath) + ") cannot be read: " + check.problem +
           "\r\rInstalling now replaces it. Install anyway?";
}

} // namespace tabrix

namespace tabrix {

std::string DamagedCopyQuestion(std::string_view name, const HandheldCheck& check) {
    return "The handheld's copy of \"" + std::string(name) + "\" (" +
           PathInMessage(check.damagePath) + ") is damaged: " + check.damage +
           ". What it lacks cannot be told from what the handheld removed, so its changes are "
           "not counted.\r\rInstalling now replaces the handheld's copy. Install anyway?";
}

std::string UnsearchedQuestion(std::string_view name, const HandheldCheck& check) {
    std::string text =
        "Not every copy from the handheld could be looked at for \"" + std::string(name) + "\":";
    // Each entry is already a full text from CopySearchProblemText and gets a line of its own.
    for (const std::string& problem : check.unsearched) {
        text += "\r" + problem;
    }
    return text + "\r\rInstalling now may replace changes made on the handheld. Install anyway?";
}

} // namespace tabrix
