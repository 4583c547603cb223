// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a whole file safely: through a flushed temporary renamed over it, with a backup.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tabrix {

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

// Which file a failed write stumbled on and the system's reason: the target (a full disk, a
// read-only file, a failed rename), or the backup when that is what stood in the way (a
// folder or a link of its name, a name too long to exist). `error` is 0 when the content
// itself failed.
struct WriteProblem {
    std::string path;
    int error = 0;
};

// The outcome of a write with its problem, which is empty when the outcome is Written.
struct WriteResult {
    WriteResult(WriteOutcome how = WriteOutcome::OpenFailed, WriteProblem why = {})
        : outcome(how), problem(std::move(why)) {}
    bool Written() const { return outcome == WriteOutcome::Written; }

    WriteOutcome outcome;
    WriteProblem problem;
};

// Writes `path` through `produce`, which writes the content into the output and returns
// false on an error of its own. `produce` runs only once the output is open (OpenFailed
// otherwise). Written when every byte reached the target (and the backup, when asked for,
// holds the previous file); on any failure the target and the backup are as they were.
WriteResult WriteFileSafely(const std::string& path, const WriteOptions& options,
                            const std::function<bool(FileOutput&)>& produce);

// The file a rewrite of `path` must replace: the target of a symbolic link, so that a
// linked file stays linked; otherwise the path itself.
std::string WriteTargetOf(const std::string& path);

// The same for content already in memory, without backup (settings, registry).
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tabrix
