// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The one file module: every subsystem opens, reads, writes and replaces users' files
// through it, so that nothing hangs and nothing is lost.
//
// Reading opens without blocking (a FIFO or a device at the path cannot hang the program),
// refuses anything that is not a regular file, and never reads past the size the file had
// when it was opened (a file another program keeps appending to ends there).
//
// Writing goes through a temporary file in the target's folder: all bytes are written and
// flushed to the disk before the target is replaced by a rename; the previous file (kept
// aside under a second name) then takes the backup's name by a second rename. A failure at
// any point leaves the target and the backup as they were; a kill at any point leaves a
// complete target and the backup, or the older backup, each under its own name. Every
// temporary or kept-aside name stays locked for as long as its writer lives, so that the
// clean-up of another writer in the folder never takes it for a killed run's leftover.
// A target that the file's own permissions forbid writing is refused, as the shell's `>`
// refuses it. A target that is a symbolic link is written through
// the link; one that is not a regular file (a pipe, a device, /dev/stdout) is written to
// directly and never renamed, backed up or replaced.

// A file descriptor that closes itself.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int Release();
    // False when the system reports an error (a write lost at close on some file systems).
    bool Close();

  private:
    int fd_ = -1;
};

// ---------------------------------------------------------------------------------------
// Reading

enum class OpenStatus {
    Opened,
    Missing,    // nothing exists at the path
    NotRegular, // a folder, a FIFO, a device, a socket
    Failed,     // no permission, an I/O error ...
};

// A regular file opened for reading, with its size and modification time at that moment.
struct ReadableFile {
    FileDescriptor fd;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

OpenStatus OpenForReading(const std::string& path, ReadableFile& file);

// Reads the whole file as it was at open: at most `file.size` bytes, fewer when it shrank.
// Returns 0 or the error number; `bytes` keeps what was read before an error.
int ReadToSizeAtOpen(const ReadableFile& file, std::string& bytes);

// Reads up to `length` bytes at `offset`, never past the size at open. Returns 0 or the
// error number.
int ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length, std::string& bytes);

// The same on a descriptor opened otherwise, never past `size` (its size when it was opened).
int ReadAt(int fd, std::uint64_t size, std::uint64_t offset, std::size_t length,
           std::string& bytes);

// The file as it was at open, read piece by piece as a reader asks for its parts: an address
// range the size of the file, of which only the pieces loaded take memory. A huge (or
// sparse) file whose records sit in its first bytes costs no more than a small one, and a
// read error is reported, not a crash (as a mapped file would give).
class SparseFileImage {
  public:
    static constexpr std::size_t BlockSize = 4096;

    SparseFileImage() = default;
    ~SparseFileImage();
    SparseFileImage(const SparseFileImage&) = delete;
    SparseFileImage& operator=(const SparseFileImage&) = delete;

    // Reserves room for at most `limit` bytes of `file`, which must outlive the image.
    // Returns 0 or the error number.
    int Reserve(const ReadableFile& file, std::size_t limit);
    // The whole range; only the bytes loaded hold the file's content.
    std::string_view View() const { return {data_, size_}; }
    // Loads the bytes [offset, offset + length), cut at the end. False after a read error.
    bool Load(std::size_t offset, std::size_t length) {
        // Most asks of a file read front to back fall in the part already read whole.
        if (offset < loadedFront_ && length <= loadedFront_ - offset) {
            return error_ == 0;
        }
        return LoadMore(offset, length);
    }
    // Whether the bytes [offset, offset + length) are known to be loaded already: true for
    // those in the part from the start on that is loaded whole.
    bool Loaded(std::size_t offset, std::size_t length) const {
        return offset < loadedFront_ && length <= loadedFront_ - offset;
    }
    int Error() const { return error_; }
    // Gives back the memory of the blocks of [offset, offset + length) that lie beyond the
    // part loaded whole from the start on: a reader that needed them only for a moment (a
    // record checked and not kept) lets memory follow what it keeps. They load again when
    // asked for.
    void Forget(std::size_t offset, std::size_t length);
    // The bytes loaded so far, in whole blocks.
    std::size_t BytesLoaded() const { return loadedBlocks_ * BlockSize; }

  private:
    bool LoadMore(std::size_t offset, std::size_t length);

    const ReadableFile* file_ = nullptr;
    char* mapping_ = nullptr; // the reserved range, of which the image uses a part
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t reserved_ = 0;
    std::vector<bool> loaded_; // one flag per block
    std::size_t loadedBlocks_ = 0;
    std::size_t loadedFront_ = 0; // bytes from the start on, all loaded
    int error_ = 0;
};

// Reads a stream that has no size (standard input, a pipe) until its end. Returns 0 or the
// error number; `bytes` keeps what was read before an error. Bounded by memory only: the
// caller catches std::bad_alloc.
int ReadStreamToEnd(int fd, std::string& bytes);

// Why the system refuses to open `path` for reading: an error number (ENOENT, EACCES, EISDIR
// for a folder ...), or 0 when it opens. For messages that name the system's reason.
int ReadRefusal(const std::string& path);

// Why `path` cannot be read as a file, in the system's words ("No such file or directory",
// "Is a directory") or "not a regular file" for a FIFO, a device or a socket; empty when
// nothing is in the way.
std::string UnreadableReason(const std::string& path);

// "PATH: reason" for the error number `error`: the detail line of a message about a file.
std::string FileProblemText(const std::string& path, int error);

// Whether anything (a file, a folder, a link, dangling or not) has the name `path`.
bool PathTaken(const std::string& path);

// Why the system would refuse to create or replace `path`: EISDIR for a folder, or the error
// of its folder being missing or not writable; 0 when nothing is in the way.
int WriteRefusal(const std::string& path);

// Reads a whole small regular file (settings, registry, user list). `Missing` only when
// nothing exists at the path.
OpenStatus ReadWholeRegularFile(const std::string& path, std::string& bytes);

enum class FileRead { Read, Missing, Failed };

// The same, where only "read", "missing" and "anything else" matter: a folder, a FIFO or a
// read error is "Failed", never a hang.
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

// ---------------------------------------------------------------------------------------
// Writing

// Where the bytes of a write go: the temporary file, or a pipe or device written directly.
class FileOutput {
  public:
    explicit FileOutput(int fd, bool seekable) : fd_(fd), seekable_(seekable) {}
    // Adds bytes at the end. False on an error (the rest of the write is then refused).
    bool Append(std::string_view bytes);
    // Rewrites bytes already written; only a seekable output can.
    bool WriteAt(std::uint64_t position, std::string_view bytes);
    bool Seekable() const { return seekable_; }
    std::uint64_t Written() const { return written_; }
    bool Ok() const { return ok_; }
    // The system's error of the write that failed; 0 while all went well.
    int Error() const { return error_; }

  private:
    // Parts of this size are handed to the disk as they are written.
    static constexpr std::uint64_t WriteBackPart = std::uint64_t{4} << 20;
    void StartWriteBack();

    int fd_;
    bool seekable_;
    bool ok_ = true;
    int error_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t writeBackStart_ = 0; // the first byte not handed to the disk yet
};

struct WriteOptions {
    // The extension the previous file is kept under (".pd_"); empty for no backup. The
    // backup goes beside the file really written (the one a link points to).
    std::string backupExtension;
    // False: a link at the path is replaced by the new file through a rename, and nothing is
    // written where it points (Install's copy, which must stay inside the desktop folder).
    // Either way a device, a FIFO or a folder is never replaced: it is written directly when
    // it can be, else the write fails.
    bool throughLinks = true;
};

// How writing a whole file went. A file that could not be opened is untouched.
enum class WriteOutcome { OpenFailed, WriteFailed, Written };

// Writes `path` through `produce`, which writes the content into the output and returns
// false on an error of its own. `produce` runs only once the output is open (OpenFailed
// otherwise). Written when every byte reached the target (and the backup, when asked for,
// holds the previous file); on any failure the target and the backup are as they were.
WriteOutcome WriteFileSafely(const std::string& path, const WriteOptions& options,
                             const std::function<bool(FileOutput&)>& produce);

// Which file a failed write stumbled on and the system's reason: the target (a full disk, a
// read-only file, a failed rename), or the backup when that is what stood in the way (a
// folder or a link of its name, a name too long to exist). Set by WriteFileSafely on this
// thread when it returns anything but Written; `error` is 0 when the content itself failed.
struct WriteProblem {
    std::string path;
    int error = 0;
};
const WriteProblem& LastWriteProblem();

// The file a rewrite of `path` must replace: the target of a symbolic link, so that a
// linked file stays linked; otherwise the path itself.
std::string WriteTargetOf(const std::string& path);

// The same for content already in memory, without backup (settings, registry).
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// A temporary file beside a target. While `lock` stays open, no writer takes it for one
// that a killed run left behind.
struct TemporaryFile {
    std::string path; // empty when none could be made
    FileDescriptor lock;
};

// Creates an empty temporary file beside `path` for a writer that needs a file name of its
// own (the PDF printer), to be checked and copied to `path` afterwards.
TemporaryFile CreateTemporaryBeside(const std::string& path);

// Writes every byte, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes);

// Temporary files of this module carry this prefix and suffix, so that the ones an earlier
// run left behind when it was killed can be found and removed.
inline constexpr std::string_view TemporaryPrefix = ".tabrix-";
inline constexpr std::string_view TemporarySuffix = ".tmp";

// ---------------------------------------------------------------------------------------
// Fault injection, for tests: a hook that is asked at every step of a write (and of the
// reading of a file image).

enum class WriteStep {
    CreateTemporary, // before the temporary file is created
    Write,           // before each write of data (bytesSoFar says how much went before)
    Sync,            // before the temporary file is flushed to the disk
    Close,           // before it is closed
    KeepBackup,      // before the previous file is linked or copied aside
    PlaceBackup,     // before that copy takes the backup name
    Replace,         // before the temporary file is renamed over the target
    Read,            // before a file image reads from its file (Fail: an I/O error)
};

enum class FaultAction {
    Proceed,
    Fail, // the step fails as a full disk would (ENOSPC)
    Kill, // the write stops at once, leaving everything as a killed process would
};

using FaultHook = std::function<FaultAction(WriteStep step, std::uint64_t bytesSoFar)>;

// Installs a hook for the lifetime of the scope (one at a time).
class FaultHookScope {
  public:
    explicit FaultHookScope(FaultHook hook);
    ~FaultHookScope();
    FaultHookScope(const FaultHookScope&) = delete;
    FaultHookScope& operator=(const FaultHookScope&) = delete;
};

} // namespace tabrix
