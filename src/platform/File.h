#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

// The one file module: every subsystem opens, reads, writes and replaces files through it,
// so that short reads and writes, interrupted calls and closing are handled in one place.

// A file descriptor that closes itself.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when the close reported an error (some file systems report a lost
    // write only then).
    bool Close();

  private:
    int fd_ = -1;
};

// How writing a whole file went. A file that could not be opened is untouched.
enum class WriteOutcome { OpenFailed, WriteFailed, Written };

// Opens a file for writing, created or truncated, with mode 0666 less the umask.
FileDescriptor CreateOrTruncate(const std::string& path);

// The bytes of a file, read without clearing the buffer first.
struct FileImage {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;
    std::string_view View() const { return {data.get(), size}; }
    void Reserve(std::size_t wanted);
};

// Reads until `image` holds `wanted` bytes or the file ends. Returns 0 or the error number.
int ReadUpTo(int fd, FileImage& image, std::size_t wanted);

// Reads a file to its end into `bytes`, starting with room for `sizeHint` bytes. On a read
// error it keeps what came before and returns false.
bool ReadToEnd(int fd, off_t sizeHint, std::string& bytes);

enum class FileRead { Read, Missing, Failed };

// Reads a whole regular file into `bytes`. "Missing" only when nothing exists at the path;
// anything else that is not a readable regular file (a folder, a FIFO, a read error) is
// "Failed", never a hang.
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

// Writes every byte, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes);
// The same at a position of the file, leaving the file offset alone.
bool WriteAllAt(int fd, std::size_t position, std::string_view bytes);

// Keeps the file at `path` under the name `backup`, replacing an older backup. Neither step
// is reported: when there is no file yet, there is nothing to keep.
void KeepAsBackup(const std::string& path, const std::string& backup);

// The file a rewrite of `path` must replace: the target of a symbolic link, so that a
// linked file stays linked; otherwise the path itself.
std::string WriteTargetOf(const std::string& path);

// Replaces `target` (already resolved by WriteTargetOf) with `bytes` through a temporary
// file in the same folder, fsync and a rename, then syncs the folder: a reader, or a crash
// half-way, sees either the old file or the new one, and a failure leaves the old one.
// The new file gets the permissions of the file it replaces; a new file gets 0666 less
// the umask.
bool ReplaceFileAtomically(const std::string& target, std::string_view bytes);
