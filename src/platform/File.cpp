// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/File.h"

#include "platform/Memory.h"
#include "platform/Paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

// ---------------------------------------------------------------------------------------
// FileDescriptor

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() {
    return std::exchange(fd_, -1);
}

bool FileDescriptor::Close() {
    if (fd_ < 0) {
        return true;
    }
    return ::close(std::exchange(fd_, -1)) == 0;
}

// ---------------------------------------------------------------------------------------
// Fault injection

namespace {

FaultHook& CurrentHook() {
    static FaultHook hook;
    return hook;
}

// What a step does: go on, fail, or stop as if the process had been killed there.
struct Killed {};

// Asks the hook about a step. Returns false when the step is to fail (errno is then set);
// throws Killed when the write is to stop on the spot.
bool Allowed(WriteStep step, std::uint64_t bytesSoFar = 0) {
    const FaultHook& hook = CurrentHook();
    if (!hook) {
        return true;
    }
    switch (hook(step, bytesSoFar)) {
    case FaultAction::Proceed:
        return true;
    case FaultAction::Fail:
        errno = step == WriteStep::Read ? EIO : ENOSPC;
        return false;
    case FaultAction::Kill:
        throw Killed{};
    }
    return true;
}

} // namespace

FaultHookScope::FaultHookScope(FaultHook hook) {
    CurrentHook() = std::move(hook);
}

FaultHookScope::~FaultHookScope() {
    CurrentHook() = nullptr;
}

// ---------------------------------------------------------------------------------------
// Reading

OpenStatus OpenForReading(const std::string& path, ReadableFile& file) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; it is refused
    // below like every other file that is not a regular one.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        return errno == ENOENT ? OpenStatus::Missing : OpenStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return OpenStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return OpenStatus::NotRegular;
    }
    file.fd = std::move(fd);
    file.size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    file.modified = info.st_mtime;
    return OpenStatus::Opened;
}

int ReadStreamToEnd(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

int ReadRefusal(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return errno;
    }
    return S_ISDIR(info.st_mode) ? EISDIR : 0;
}

std::string UnreadableReason(const std::string& path) {
    if (const int error = ReadRefusal(path); error != 0) {
        return std::strerror(error);
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    return {};
}

std::string FileProblemText(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

bool PathTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

int WriteRefusal(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    const std::string folder = ExtractFileDir(path);
    const std::string checked = !folder.empty() ? folder : path.starts_with("/") ? "/" : ".";
    // A missing folder is the file's own error, as the system reports it when the file is
    // opened.
    return ::access(checked.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length, std::string& bytes) {
    return ReadAt(file.fd.get(), file.size, offset, length, bytes);
}

int ReadAt(int fd, std::uint64_t size, std::uint64_t offset, std::size_t length,
           std::string& bytes) {
    bytes.clear();
    if (offset >= size) {
        return 0;
    }
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size - offset));
    if (!Allowed(WriteStep::Read)) {
        return errno;
    }
    bytes.reserve(length);
    AdviseHugePages(bytes.data(), length);
    bytes.resize(length);
    std::size_t used = 0;
    while (used < length) {
        const ssize_t got =
            ::pread(fd, bytes.data() + used, length - used, static_cast<off_t>(offset + used));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            bytes.resize(used);
            return error;
        }
        if (got == 0) {
            break; // the file shrank meanwhile
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return 0;
}

int ReadToSizeAtOpen(const ReadableFile& file, std::string& bytes) {
    return ReadAt(file, 0, static_cast<std::size_t>(file.size), bytes);
}

namespace {

std::size_t RoundUpToHugePage(std::size_t size) {
    return (size + HugePageSize - 1) / HugePageSize * HugePageSize;
}

} // namespace

SparseFileImage::~SparseFileImage() {
    if (mapping_ != nullptr) {
        ::munmap(mapping_, reserved_);
    }
}

int SparseFileImage::Reserve(const ReadableFile& file, std::size_t limit) {
    file_ = &file;
    size_ = static_cast<std::size_t>(std::min<std::uint64_t>(file.size, limit));
    if (size_ == 0) {
        return 0;
    }
    // Address space only: a page takes memory when a block is read into it. A large image
    // starts on a huge page boundary, so that the huge pages of the parts read whole line
    // up with the file's blocks.
    // It reaches to the end of the huge page holding the last byte too, so that the last
    // part of the file can take a huge page as well.
    const std::size_t alignment = size_ >= HugePageSize ? HugePageSize : 0;
    reserved_ = size_ + 2 * alignment;
    void* data = ::mmap(nullptr, reserved_, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (data == MAP_FAILED) {
        size_ = reserved_ = 0;
        return error_ = errno;
    }
    mapping_ = static_cast<char*>(data);
    const std::size_t misalignment =
        alignment == 0 ? 0 : reinterpret_cast<std::uintptr_t>(data) & (alignment - 1);
    data_ = mapping_ + (misalignment == 0 ? 0 : alignment - misalignment);
    if (alignment != 0) {
        // Every file is read from its first bytes on (the header, the record list, and most
        // often the records right after it): the first 2 MiB take one huge page. A huge
        // file whose records lie scattered further on gets small pages there.
        AdviseHugePages(data_, HugePageSize);
    }
    loaded_.assign((size_ + BlockSize - 1) / BlockSize, false);
    return 0;
}

namespace {

// Reading ahead never goes beyond this many blocks (4 MiB) at a time.
constexpr std::size_t LongestReadAhead = 1024;
constexpr std::size_t HugePageBlocks = HugePageSize / SparseFileImage::BlockSize;

} // namespace

bool SparseFileImage::LoadMore(std::size_t offset, std::size_t length) {
    if (error_ != 0) {
        return false;
    }
    if (offset >= size_ || length == 0) {
        return true;
    }
    const std::size_t end = offset + std::min(length, size_ - offset);
    const std::size_t blockCount = loaded_.size();
    std::size_t block = offset / BlockSize;
    const std::size_t lastBlock = (end - 1) / BlockSize;
    while (block <= lastBlock) {
        if (loaded_[block]) {
            ++block;
            continue;
        }
        // One read for a run of blocks not loaded yet. A run that continues the blocks
        // before it reads ahead as many blocks as that stretch holds, up to 4 MiB: a file
        // read front to back takes few reads and few page faults, while one whose records
        // lie scattered over a huge file reads no block it does not need.
        std::size_t before = 0;
        while (before < LongestReadAhead && before < block && loaded_[block - 1 - before]) {
            ++before;
        }
        std::size_t ahead = block + before;
        if (before >= HugePageBlocks / 2) {
            // Up to a huge page boundary, so that the next read fills whole huge pages.
            ahead = (ahead + HugePageBlocks - 1) / HugePageBlocks * HugePageBlocks;
        }
        const std::size_t wanted = std::max(lastBlock + 1, std::min(ahead, blockCount));
        std::size_t runEnd = block;
        while (runEnd < wanted && !loaded_[runEnd]) {
            ++runEnd;
        }
        const std::size_t from = block * BlockSize;
        const std::size_t to = std::min(runEnd * BlockSize, size_);
        if (!Allowed(WriteStep::Read)) {
            error_ = errno;
            return false;
        }
        // A part read whole in pieces this large is backed by huge pages: one page fault
        // per 2 MiB rather than one per 4 KiB.
        // The last part of a large image may take a huge page too: its reservation reaches
        // to the end of that page.
        const bool last = to == size_ && size_ >= HugePageSize;
        AdviseHugePages(data_ + from, (last ? RoundUpToHugePage(to) : to) - from);
        std::size_t done = from;
        while (done < to) {
            const ssize_t got =
                ::pread(file_->fd.get(), data_ + done, to - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                error_ = errno;
                return false;
            }
            if (got == 0) {
                break; // the file shrank meanwhile: the rest reads as zeros
            }
            done += static_cast<std::size_t>(got);
        }
        for (; block < runEnd; ++block) {
            loaded_[block] = true;
            ++loadedBlocks_;
        }
    }
    std::size_t front = loadedFront_ / BlockSize;
    while (front < blockCount && loaded_[front]) {
        ++front;
    }
    loadedFront_ = std::min(front * BlockSize, size_);
    return true;
}

void SparseFileImage::Forget(std::size_t offset, std::size_t length) {
    if (offset >= size_ || length == 0) {
        return;
    }
    const std::size_t end = offset + std::min(length, size_ - offset);
    std::size_t block = std::max(offset, loadedFront_) / BlockSize;
    // Only whole pages of the image's own can go; a block shared with the front stays.
    if (block * BlockSize < loadedFront_) {
        ++block;
    }
    const std::size_t lastBlock = (end - 1) / BlockSize;
    for (; block <= lastBlock; ++block) {
        if (!loaded_[block]) {
            continue;
        }
        std::size_t runEnd = block;
        while (runEnd <= lastBlock && loaded_[runEnd]) {
            loaded_[runEnd++] = false;
            --loadedBlocks_;
        }
        ::madvise(data_ + block * BlockSize, (runEnd - block) * BlockSize, MADV_DONTNEED);
        block = runEnd;
    }
}

OpenStatus ReadWholeRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    ReadableFile file;
    const OpenStatus status = OpenForReading(path, file);
    if (status != OpenStatus::Opened) {
        return status;
    }
    return ReadToSizeAtOpen(file, bytes) == 0 ? OpenStatus::Opened : OpenStatus::Failed;
}

// ---------------------------------------------------------------------------------------
// Writing

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileOutput::Append(std::string_view bytes) {
    if (!ok_) {
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    ok_ = Allowed(WriteStep::Write, written_) && WriteAll(fd_, bytes);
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
    ok_ = Allowed(WriteStep::Write, written_);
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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

thread_local WriteProblem lastProblem;

// Notes the file and the reason of a failure, and passes the outcome on.
WriteOutcome Failed(WriteOutcome outcome, const std::string& path, int error) {
    lastProblem = {path, error};
    return outcome;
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
        current = link[0] == '/' ? link : JoinPath(FolderOf(current), link);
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

WriteOutcome WriteDirectly(FileDescriptor fd, const std::string& path,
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

std::uint64_t TemporaryCounter() {
    static std::atomic<std::uint64_t> counter = 0;
    return ++counter;
}

// Held from making a temporary file to locking it, and by the clean-up from locking a file
// to deleting it: the printer writes on two threads, and the clean-up on one must never
// find a file of the other made but not yet locked.
std::mutex temporaryLocking;

// A temporary (or kept-aside) name in a folder, locked for as long as its writer lives, so
// that another run can tell a file in use from one that a killed run left behind. `lock`
// holds a shared lock on the file from before its name could be found until the writer is
// done with it; `fd`, when open, is the handle the data is written through.
struct Temporary {
    std::string path;
    FileDescriptor fd;
    FileDescriptor lock;
};

std::string TemporaryName() {
    return std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(TemporaryCounter()) + std::string(TemporarySuffix);
}

// Whether `path` still names the file open at `fd`.
bool NamesFile(const std::string& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

FileDescriptor Duplicate(int fd) {
    return FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

std::optional<Temporary> CreateTemporary(const std::string& folder, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary temporary{JoinPath(folder, TemporaryName()), {}, {}};
        const std::lock_guard locking(temporaryLocking);
        temporary.fd = FileDescriptor(::open(
            temporary.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (!temporary.fd.valid()) {
            if (errno != EEXIST) {
                return std::nullopt;
            }
            continue;
        }
        // Between the creation and the lock, the clean-up of another process may have
        // taken the new file for a stale one: it then holds it, or has removed it already.
        if (::flock(temporary.fd.get(), LOCK_SH | LOCK_NB) != 0 ||
            !NamesFile(temporary.path, temporary.fd.get())) {
            continue;
        }
        temporary.lock = Duplicate(temporary.fd.get());
        if (!temporary.lock.valid()) {
            ::unlink(temporary.path.c_str());
            return std::nullopt;
        }
        return temporary;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Removes the temporary files of earlier runs that were killed while writing into
// `folder`. A file still locked belongs to a write in progress and stays.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= TemporaryPrefix.size() + TemporarySuffix.size() ||
            !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
            continue;
        }
        const std::string path = JoinPath(folder, std::string(name));
        const std::lock_guard locking(temporaryLocking);
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat info {};
        if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // Locked: the name is the same file still (not one made anew since it was read).
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && NamesFile(path, fd.get())) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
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
        Temporary aside{JoinPath(folder, TemporaryName()), {}, {}};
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
        Temporary aside{JoinPath(folder, TemporaryName()), {}, {}};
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

WriteOutcome ReplaceRegularFile(const std::string& target, const WriteOptions& options,
                                const std::function<bool(FileOutput&)>& produce) {
    const std::string folder = FolderOf(target);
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
    if (!Allowed(WriteStep::CreateTemporary)) {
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
        if (!Allowed(WriteStep::Sync) || ::fsync(temporary->fd.get()) != 0) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }
        if (!Allowed(WriteStep::Close) || !temporary->fd.Close()) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }

        // The previous file gets a second name first; the new file then replaces the
        // target, and only after that does the previous file take the backup's name, in one
        // rename that drops the older backup. Killed in between, the folder holds the new
        // target and the older backup, each complete under its own name.
        std::optional<Temporary> previous;
        if (makeBackup) {
            if (!Allowed(WriteStep::KeepBackup)) {
                return Failed(WriteOutcome::WriteFailed, target, errno);
            }
            previous = KeepAside(target, folder);
            if (!previous) {
                return Failed(WriteOutcome::WriteFailed, target, errno);
            }
            leftovers.push_back(previous->path);
        }
        if (!Allowed(WriteStep::Replace) ||
            ::rename(temporary->path.c_str(), target.c_str()) != 0) {
            return Failed(WriteOutcome::WriteFailed, target, errno);
        }
        if (previous) {
            if (!Allowed(WriteStep::PlaceBackup) ||
                ::rename(previous->path.c_str(), backup.c_str()) != 0) {
                const int error = errno;
                // The previous file takes the target's name again: both are as they were.
                ::rename(previous->path.c_str(), target.c_str());
                return Failed(WriteOutcome::WriteFailed, backup, error);
            }
        }
        SyncFolder(folder);
        return WriteOutcome::Written;
    } catch (const Killed&) {
        cleanup.active = false;
        return WriteOutcome::WriteFailed;
    }
}

} // namespace

const WriteProblem& LastWriteProblem() {
    return lastProblem;
}

WriteOutcome WriteFileSafely(const std::string& path, const WriteOptions& options,
                             const std::function<bool(FileOutput&)>& produce) {
    lastProblem = {};
    errno = 0;
    const std::optional<ResolvedTarget> target =
        options.throughLinks ? ResolveTarget(path) : ResolveTargetNotFollowingLinks(path);
    if (!target) {
        return Failed(WriteOutcome::OpenFailed, path, errno);
    }
    try {
        WriteOutcome outcome = WriteOutcome::OpenFailed;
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
        if (outcome != WriteOutcome::Written && lastProblem.path == target->path) {
            lastProblem.path = path;
        }
        return outcome;
    } catch (const Killed&) {
        return WriteOutcome::WriteFailed;
    }
}

TemporaryFile CreateTemporaryBeside(const std::string& path) {
    std::optional<Temporary> temporary = CreateTemporary(FolderOf(path), 0666);
    if (!temporary) {
        return {};
    }
    temporary->fd.Close();
    return {std::move(temporary->path), std::move(temporary->lock)};
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, {}, [&](FileOutput& out) { return out.Append(bytes); }) ==
           WriteOutcome::Written;
}

FileRead ReadWholeFile(const std::string& path, std::string& bytes) {
    switch (ReadWholeRegularFile(path, bytes)) {
    case OpenStatus::Opened:
        return FileRead::Read;
    case OpenStatus::Missing:
        return FileRead::Missing;
    case OpenStatus::NotRegular:
    case OpenStatus::Failed:
        break;
    }
    return FileRead::Failed;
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
