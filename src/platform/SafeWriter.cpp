// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a whole file safely: through a flushed temporary renamed over it, with a backup.
#include "platform/SafeWriter.h"

#include "platform/BoundedRead.h"
#include "platform/FaultInjection.h"
#include "platform/Paths.h"
#include "platform/TemporaryFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

bool FileOutput::Append(std::string_view bytes) {
    if (!ok_) {
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    ok_ = FaultAllowed(WriteStep::Write, written_) && WriteAll(fd_, bytes);
    if (ok_) {
        written_ += bytes.size();
        StartWriteBack();
    } else {
        error_ = errno;
    }
    return ok_;
}

void FileOutput::StartWriteBack() {
    // The file is synced before it replaces the target; starting the disk on each part as
    // soon as it is written lets that sync wait for the last part only, not for the whole
    // file. A hint: a failure here shows at the sync.
    if (seekable_ && written_ - writeBackStart_ >= WriteBackPart) {
        ::sync_file_range(fd_, static_cast<off_t>(writeBackStart_),
                          static_cast<off_t>(written_ - writeBackStart_), SYNC_FILE_RANGE_WRITE);
        writeBackStart_ = written_;
    }
}

bool FileOutput::WriteAt(std::uint64_t position, std::string_view bytes) {
    if (!ok_ || !seekable_ || position + bytes.size() > written_) {
        error_ = ok_ ? EINVAL : error_;
        return ok_ = false;
    }
    ok_ = FaultAllowed(WriteStep::Write, written_);
    while (ok_ && !bytes.empty()) {
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(position));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok_ = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        position += static_cast<std::uint64_t>(n);
    }
    if (!ok_) {
        error_ = errno;
    }
    return ok_;
}

namespace {

// The outcome of a failure with the file and the reason.
WriteResult Failed(WriteOutcome outcome, const std::string& path, int error) {
    return {outcome, {path, error}};
}

// What a target path comes to after its symbolic links are followed.
struct ResolvedTarget {
    enum Kind { File, Direct, Descriptor } kind = File;
    std::string path; // File: the regular file (or the name a new one gets); Direct: to open
    int descriptor = -1;
};

// "/proc/self/fd/N" and "/dev/fd/N" name a descriptor this process already holds (what
// /dev/stdout points to); writing to it goes to whatever the shell connected there.
std::optional<int> OwnDescriptor(const std::string& path) {
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string& prefix : {std::string("/proc/self/fd/"), std::string("/dev/fd/"),
                                      std::string("/proc/thread-self/fd/"), own}) {
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) {
            const std::string number = path.substr(prefix.size());
            if (number.find_first_not_of("0123456789") == std::string::npos && number.size() < 9) {
                return std::stoi(number);
            }
        }
    }
    return std::nullopt;
}

std::optional<ResolvedTarget> ResolveTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        if (const std::optional<int> fd = OwnDescriptor(current)) {
            return ResolvedTarget{ResolvedTarget::Descriptor, current, *fd};
        }
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                return ResolvedTarget{ResolvedTarget::File, current, -1};
            }
            return std::nullopt;
        }
        if (S_ISREG(info.st_mode)) {
            return ResolvedTarget{ResolvedTarget::File, current, -1};
        }
        if (!S_ISLNK(info.st_mode)) {
            return ResolvedTarget{ResolvedTarget::Direct, current, -1};
        }
        std::string link(4096, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(length));
        current = link[0] == '/' ? link : PathInFolder(ParentFolder(current), link);
    }
    errno = ELOOP; // a loop of links
    return std::nullopt;
}

// The same for a write that replaces a link at the path instead of following it. A device,
// a FIFO or a folder is still never replaced: it is written directly or refused.
std::optional<ResolvedTarget> ResolveTargetNotFollowingLinks(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return ResolvedTarget{ResolvedTarget::File, path, -1};
        }
        return std::nullopt;
    }
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
        return ResolvedTarget{ResolvedTarget::File, path, -1};
    }
    return ResolvedTarget{ResolvedTarget::Direct, path, -1};
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the program: it
// is held back while the write runs, and the write reports EPIPE instead.
class SigpipeBlocked {
  public:
    SigpipeBlocked() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
    }
    ~SigpipeBlocked() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        const timespec none{0, 0};
        while (sigtimedwait(&pipe, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeBlocked(const SigpipeBlocked&) = delete;
    SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

  private:
    sigset_t previous_{};
};

WriteResult WriteDirectly(FileDescriptor fd, const std::string& path,
                          const std::function<bool(FileOutput&)>& produce) {
    if (!fd.valid()) {
        return Failed(WriteOutcome::OpenFailed, path, errno);
    }
    // Opened non-blocking so that a FIFO without a reader fails at once; a reader being
    // slow is no failure, so the writes themselves block.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    // Written front to back only: a pipe cannot seek, and a file the shell opened for
    // appending would take a positioned write at its end.
    SigpipeBlocked quiet;
    FileOutput output(fd.get(), false);
    if (!produce(output) || !output.Ok()) {
        return Failed(WriteOutcome::WriteFailed, path, output.Error());
    }
    return fd.Close() ? WriteOutcome::Written : Failed(WriteOutcome::WriteFailed, path, errno);
}

void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get()); // the renames reach the disk; a failure here loses nothing
    }
}

// A second name for a file that cannot be opened to be locked (or copied): a hard link, as
// the file itself allows no more.
std::optional<Temporary> UnlockedLink(const std::string& file, const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary aside{PathInFolder(folder, TemporaryName()), {}, {}};
        if (::link(file.c_str(), aside.path.c_str()) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A second name for an existing file in `folder`: a hard link, or a copy where the file
// system has none. The copy is flushed before it counts. The file is locked before its
// second name exists, and stays locked while the result lives.
std::optional<Temporary> KeepAside(const std::string& file, const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        FileDescriptor source(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!source.valid()) {
            return UnlockedLink(file, folder); // a file its owner may write but not read
        }
        // Never waited for: another program holding the file locked gets a copy made aside.
        if (::flock(source.get(), LOCK_SH | LOCK_NB) != 0) {
            break;
        }
        Temporary aside{PathInFolder(folder, TemporaryName()), {}, {}};
        if (::link(file.c_str(), aside.path.c_str()) == 0) {
            if (NamesFile(aside.path, source.get())) {
                aside.lock = std::move(source);
                return aside;
            }
            // The file was replaced between the open and the link: try again with the new one.
            ::unlink(aside.path.c_str());
            continue;
        }
        if (errno == EEXIST) {
            continue;
        }
        break; // no hard links here (FAT, some network shares): copy the bytes
    }
    // A copy of the bytes, in a file of its own that is locked like a temporary file.
    ReadableFile source;
    if (OpenForReading(file, source) != OpenStatus::Opened) {
        return std::nullopt;
    }
    std::optional<Temporary> aside = CreateTemporary(folder, 0600);
    if (!aside) {
        return std::nullopt;
    }
    std::string chunk;
    bool ok = true;
    for (std::uint64_t at = 0; ok && at < source.size; at += chunk.size()) {
        // A file that shrinks meanwhile gives an empty chunk: the copy is then incomplete.
        ok = ReadAt(source, at, std::size_t{1} << 20, chunk) == 0 && !chunk.empty() &&
             WriteAll(aside->fd.get(), chunk);
    }
    struct stat info {};
    ok = ok && ::fstat(source.fd.get(), &info) == 0 &&
         ::fchmod(aside->fd.get(), info.st_mode & 07777) == 0 && ::fsync(aside->fd.get()) == 0;
    ok = aside->fd.Close() && ok;
    if (!ok) {
        ::unlink(aside->path.c_str());
        return std::nullopt;
    }
    return aside;
}

// Why the backup's name cannot take the previous file: a folder, a link or anything else
// that is not a regular file stays as it is; a name too long to exist, or a folder that
// cannot be searched, is the system's error. 0 when nothing is in the way.
int BackupRefusal(const std::string& backup) {
    struct stat info {};
    if (::lstat(backup.c_str(), &info) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(info.st_mode) ? 0 : EEXIST;
}

WriteResult ReplaceRegularFile(const std::string& target, const WriteOptions& options,
                               const std::function<bool(FileOutput&)>& produce) {
    const std::string folder = ParentFolder(target);
    RemoveStaleTemporaries(folder);

    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A file its own permissions keep from being written is not replaced behind them.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Failed(WriteOutcome::OpenFailed, target, errno);
    }
    const std::string backup = options.backupExtension.empty()
                                   ? std::string()
                                   : ChangeFileExt(target, options.backupExtension);
    const bool makeBackup = exists && !backup.empty() && backup != target;
    if (makeBackup) {
        if (const int refusal = BackupRefusal(backup); refusal != 0) {
            return Failed(WriteOutcome::OpenFailed, backup, refusal);
        }
    }
    // While it is written, the temporary file is no more open to others than the file it
    // replaces; a new file takes 0666 less the umask.
    if (!FaultAllowed(WriteStep::CreateTemporary)) {
        return Failed(WriteOutcome::OpenFailed, target, errno);
    }
    std::optional<Temporary> temporary = CreateTemporary(folder, exists ? 0600 : 0666);
    if (!temporary) {
        return Failed(WriteOutcome::OpenFailed, target, errno);
    }
    // Everything made along the way goes again unless the write gets through. A write
    // stopped by a simulated kill leaves it, as a killed process would.
    std::vector<std::string> leftovers{temporary->path};
    struct Cleanup {
        std::vector<std::string>& files;
        bool active = true;
        ~Cleanup() {
            if (active) {
                for (const std::string& file : files) {
                    ::unlink(file.c_str());
                }
            }
        }
    } cleanup{leftovers};

    try {
        if (exists) {
            ::fchmod(temporary->fd.get(), old.st_mode & 07777);
            if (::fchown(temporary->fd.get(), old.st_uid, old.st_gid) != 0) {
                // Only root may give a file away; the new file then stays ours.
            }
        }
        FileOutput output(temporary->fd.get(), true);
        errno = 0;
        if (!produce(output) || !output.Ok()) {
            return Failed(WriteOutcome::WriteFailed, target, output.Error());
        }
        if (!FaultAllowed(WriteStep::Sync) || ::fsync(temporary->fd.get()) != 0) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }
        if (!FaultAllowed(WriteStep::Close) || !temporary->fd.Close()) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }

        // The previous file gets a second name first; the new file then replaces the
        // target, and only after that does the previous file take the backup's name, in one
        // rename that drops the older backup. FaultKilled in between, the folder holds the new
        // target and the older backup, each complete under its own name.
        std::optional<Temporary> previous;
        if (makeBackup) {
            if (!FaultAllowed(WriteStep::KeepBackup)) {
                return Failed(WriteOutcome::WriteFailed, target, errno);
            }
            previous = KeepAside(target, folder);
            if (!previous) {
                return Failed(WriteOutcome::WriteFailed, target, errno);
            }
            leftovers.push_back(previous->path);
        }
        if (!FaultAllowed(WriteStep::Replace) ||
            ::rename(temporary->path.c_str(), target.c_str()) != 0) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }
        if (previous) {
            if (!FaultAllowed(WriteStep::PlaceBackup) ||
                ::rename(previous->path.c_str(), backup.c_str()) != 0) {
                const int error = errno;
                // The previous file takes the target's name again: both are as they were.
                ::rename(previous->path.c_str(), target.c_str());
                return Failed(WriteOutcome::WriteFailed, backup, error);
            }
        }
        SyncFolder(folder);
        return WriteOutcome::Written;
    } catch (const FaultKilled&) {
        cleanup.active = false;
        return WriteOutcome::WriteFailed;
    }
}

} // namespace

WriteResult WriteFileSafely(const std::string& path, const WriteOptions& options,
                            const std::function<bool(FileOutput&)>& produce) {
    errno = 0;
    const std::optional<ResolvedTarget> target =
        options.throughLinks ? ResolveTarget(path) : ResolveTargetNotFollowingLinks(path);
    if (!target) {
        return Failed(WriteOutcome::OpenFailed, path, errno);
    }
    try {
        WriteResult outcome;
        switch (target->kind) {
        case ResolvedTarget::Descriptor:
            outcome = WriteDirectly(FileDescriptor(::fcntl(target->descriptor, F_DUPFD_CLOEXEC, 0)),
                                    path, produce);
            break;
        case ResolvedTarget::Direct:
            outcome =
                WriteDirectly(FileDescriptor(::open(target->path.c_str(),
                                                    O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)),
                              path, produce);
            break;
        case ResolvedTarget::File:
            outcome = ReplaceRegularFile(target->path, options, produce);
            break;
        }
        // The target is named as the caller named it; the backup by its own name.
        if (!outcome.Written() && outcome.problem.path == target->path) {
            outcome.problem.path = path;
        }
        return outcome;
    } catch (const FaultKilled&) {
        return WriteOutcome::WriteFailed;
    }
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, {}, [&](FileOutput& out) { return out.Append(bytes); }).Written();
}

std::string WriteTargetOf(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) {
            return resolved.string();
        }
    }
    return path; // a dangling link is replaced by the file itself
}

} // namespace tabrix
