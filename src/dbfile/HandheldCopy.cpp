// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/HandheldCopy.h"

#include "dbfile/DatabaseFormat.h"
#include "platform/File.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <utility>

namespace tabrix {

namespace {

// Tells whether two paths lead to the same file. An inode number is unique only within its device,
// so both are compared.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// stat follows links, so a link and its target give the same identity. Nothing is returned when
// the path cannot be examined, for instance because it is missing.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity{info.st_dev, info.st_ino};
}

bool HasPdbExtension(std::string_view fileName) {
    if (fileName.size() <= 4) {
        return false; // ".pdb" alone is a hidden file, not a database named ""
    }
    const std::string_view ext = fileName.substr(fileName.size() - 4);
    // The casts matter: tolower is undefined for negative values, which a plain char above 127 may
    // have.
    return ext[0] == '.' && std::tolower(static_cast<unsigned char>(ext[1])) == 'p' &&
           std::tolower(static_cast<unsigned char>(ext[2])) == 'd' &&
           std::tolower(static_cast<unsigned char>(ext[3])) == 'b';
}

// Strictly newer: on a full tie it is false, so the search keeps the copy it found first. With
// equal header dates, a file time of 7 beats 5, but 7 does not beat 7.
bool Newer(const DatabaseHeaderFacts& candidate, const DatabaseHeaderFacts& best) {
    if (candidate.modificationSeconds != best.modificationSeconds) {
        return candidate.modificationSeconds > best.modificationSeconds;
    }
    return candidate.fileModified > best.fileModified;
}

// unique_ptr calls this only for a non-null pointer, so a failed opendir is never closed.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::optional<DatabaseHeaderFacts> ReadTabrixHeader(const std::string& path) {
    int error = 0;
    return ReadTabrixHeader(path, error);
}

std::optional<DatabaseHeaderFacts> ReadTabrixHeader(const std::string& path, int& error) {
    error = 0;
    ReadableFile file;
    const OpenStatus status = OpenForReading(path, file);
    if (status == OpenStatus::Failed) {
        // Callers take 0 to mean no error, so a failure that left errno at 0 is given as EIO.
        error = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    // Not a database, but not an error either: `error` stays 0 and the search passes over the file
    // without reporting it.
    if (status != OpenStatus::Opened || file.size < HeaderSize) {
        return std::nullopt;
    }
    std::string header;
    if (const int readError = ReadAt(file, 0, HeaderSize, header); readError != 0) {
        error = readError;
        return std::nullopt;
    }
    // The size was taken at opening, so a file that shrank since can still give fewer bytes.
    if (header.size() != HeaderSize) {
        return std::nullopt;
    }
    if (std::string_view(header).substr(HeaderTypeAt, TabrixTypeCode.size()) != TabrixTypeCode) {
        return std::nullopt;
    }
    DatabaseHeaderFacts facts;
    const std::string_view nameField(header.data(), HeaderNameSize);
    // A name that fills the field has no NUL; find then gives npos and substr keeps the whole
    // field.
    facts.name = std::string(nameField.substr(0, nameField.find('\0')));
    facts.modificationSeconds = ReadBigEndian32(header.data() + HeaderModificationDateAt);
    facts.fileModified = file.modified;
    return facts;
}

std::optional<HandheldCopy> FindNewestDatabaseNamed(const std::vector<std::string>& folders,
                                                    std::string_view name,
                                                    const std::vector<std::string>& skip,
                                                    std::vector<CopySearchProblem>* problems) {
    auto report = [problems](CopySearchProblem::Kind kind, const std::string& path, int error) {
        if (problems) {
            problems->push_back({kind, path, error});
        }
    };
    // Looked up once, before the folders are walked. A path that has no identity is left out, as
    // there is nothing to compare it with.
    std::vector<FileIdentity> skipped;
    for (const std::string& path : skip) {
        if (const std::optional<FileIdentity> identity = IdentityOf(path)) {
            skipped.push_back(*identity);
        }
    }
    std::optional<HandheldCopy> newest;
    for (const std::string& folder : folders) {
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir) {
            // A folder that does not exist, or a path that is not a folder, is no problem to
            // report. Other failures are, and the search goes on with the next folder.
            if (errno != ENOENT && errno != ENOTDIR) {
                report(CopySearchProblem::Kind::Folder, folder, errno);
            }
            continue;
        }
        std::size_t looked = 0;
        while (const dirent* entry = ::readdir(dir.get())) {
            // Counts every entry, including "." and ".." and names without the extension. Entry
            // 20000 is still looked at; the next one reports the folder and ends its walk, while
            // the best copy so far is kept.
            if (++looked > MaxBackupFolderEntries) {
                report(CopySearchProblem::Kind::TooManyEntries, folder, 0);
                break;
            }
            const std::string_view fileName(entry->d_name);
            if (!HasPdbExtension(fileName)) {
                continue;
            }
            std::string path = folder + "/" + std::string(fileName);
            int error = 0;
            std::optional<DatabaseHeaderFacts> facts = ReadTabrixHeader(path, error);
            if (error != 0) {
                report(CopySearchProblem::Kind::File, path, error);
            }
            // The cheap tests come first, so only a copy that would become the newest costs a stat
            // below. A skipped file never gets into `newest`, so it cannot hide an older copy that
            // counts.
            if (!facts || facts->name != name || (newest && !Newer(*facts, newest->header))) {
                continue;
            }
            if (!skipped.empty()) {
                const std::optional<FileIdentity> identity = IdentityOf(path);
                if (identity &&
                    std::find(skipped.begin(), skipped.end(), *identity) != skipped.end()) {
                    continue;
                }
            }
            newest = HandheldCopy{std::move(path), std::move(*facts)};
        }
    }
    return newest;
}

} // namespace tabrix
