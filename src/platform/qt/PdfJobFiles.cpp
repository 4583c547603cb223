// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfJobFiles.h"

#include "platform/File.h"
#include "platform/qt/PdfPageSplit.h"

#include <string_view>
#include <utility>

#include <cerrno>

#include <sys/statvfs.h>
#include <unistd.h>

namespace tabrix {

namespace {

// True when `bytes` hold a PDF file to its end.
bool IsCompletePdf(std::string_view bytes) {
    // Trailing line ends and blanks are cut first, so a file ending in "%%EOF\n" passes; an empty
    // file fails both tests below.
    while (!bytes.empty() &&
           (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) {
        bytes.remove_suffix(1);
    }
    return bytes.starts_with("%PDF-") && bytes.ends_with("%%EOF");
}

// True when the file system holding `path` has no block left for this process. The PDF
// engine drops a write error silently, leaving the file short: a short file on a full file
// system is what running out of space looks like.
bool FileSystemFull(const std::string& path) {
    struct statvfs space {};
    // When the file system cannot be asked, the answer is "not full", and the caller then reports
    // no reason rather than a guessed one.
    if (::statvfs(path.c_str(), &space) != 0) {
        return false;
    }
    // `f_bfree` counts the blocks reserved for root as well, `f_bavail` leaves them out, so each
    // kind of user is judged by what it can really fill.
    return (::geteuid() == 0 ? space.f_bfree : space.f_bavail) == 0;
}

} // namespace

bool PlacePdfJob(const std::string& temporary, const std::string& file, int& error) {
    error = 0;
    std::string pdf;
    // Cleared so that a read failing without setting `errno` gives 0 (unknown) and not the
    // leftover of an earlier call.
    errno = 0;
    const bool read = ReadWholeRegularFile(temporary, pdf) == OpenStatus::Opened;
    const int readError = errno;
    // Asked before the unlink below: deleting the temporary may free the very blocks whose lack
    // cut the file short.
    const bool full = read && !IsCompletePdf(pdf) && FileSystemFull(temporary);
    ::unlink(temporary.c_str());
    if (!read) {
        error = readError;
        return false;
    }
    if (!IsCompletePdf(pdf)) {
        error = full ? ENOSPC : 0;
        return false;
    }
    if (const WriteResult result =
            WriteFileSafely(file, {}, [&](FileOutput& out) { return out.Append(pdf); });
        !result.Written()) {
        error = result.problem.error;
        return false;
    }
    return true;
}

PdfJobFiles::~PdfJobFiles() {
    {
        std::unique_lock lock(mutex_);
        // The queue is drained before `stopping_` is set, so `Run` finds nothing waiting when it
        // wakes and returns, and the join below cannot hang on a job.
        changed_.wait(lock, [&] { return waiting_.empty() && !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PdfJobFiles::Add(TemporaryFile temporary, std::vector<std::string> files,
                      std::vector<std::string> titles, bool drawn) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(temporary), std::move(files), std::move(titles), drawn});
    }
    // The thread starts with the first job, so a run without PDF jobs has none. `thread_` is read
    // and set outside the mutex: calls of `Add` must not overlap each other or the destructor.
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

bool PdfJobFiles::PlacePages(const Job& job, std::vector<std::string>& placed, std::string& failed,
                             int& error) {
    error = 0;
    if (job.files.empty()) {
        ::unlink(job.temporary.path.c_str());
        return true;
    }
    // A failure before the split concerns the whole document and is reported under its first file;
    // the loop below names the exact one.
    failed = job.files.front();
    std::string pdf;
    errno = 0;
    const bool read = ReadWholeRegularFile(job.temporary.path, pdf) == OpenStatus::Opened;
    const int readError = errno;
    const bool full = read && !IsCompletePdf(pdf) && FileSystemFull(job.temporary.path);
    ::unlink(job.temporary.path.c_str());
    if (!read) {
        error = readError;
        return false;
    }
    if (!IsCompletePdf(pdf)) {
        error = full ? ENOSPC : 0;
        return false;
    }
    if (!job.drawn) {
        return false;
    }
    const std::optional<std::vector<std::string>> pages = SplitPdfPages(pdf, job.titles);
    // Checked before anything is written, so a document with a page too many or too few never puts
    // pages in the wrong files.
    if (!pages || pages->size() != job.files.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pages->size(); ++i) {
        const WriteResult result = WriteFileSafely(
            job.files[i], {}, [&](FileOutput& out) { return out.Append((*pages)[i]); });
        if (!result.Written()) {
            failed = job.files[i];
            error = result.problem.error;
            return false;
        }
        // Pages written before a failure stay in `placed`: if the third of five fails, the caller
        // still learns of the first two.
        placed.push_back(job.files[i]);
    }
    return true;
}

void PdfJobFiles::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return; // stopping
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // Copied while the lock is held, as the job itself runs without it, leaving `Add` and
        // `Take` free during the disk work.
        const bool dropped = failed_;
        lock.unlock();
        std::vector<std::string> placed;
        std::string failed;
        int error = 0;
        bool whole = true;
        if (dropped) {
            ::unlink(job.temporary.path.c_str());
        } else {
            whole = PlacePages(job, placed, failed, error);
        }
        // The end of the job and its results are published under one lock, so a `TakeAll` that
        // sees `busy_` false also sees what the job placed.
        lock.lock();
        busy_ = false;
        done_.placed.insert(done_.placed.end(), std::make_move_iterator(placed.begin()),
                            std::make_move_iterator(placed.end()));
        if (!whole) {
            // From here the jobs that follow take the `dropped` path, which leaves `whole` true,
            // so the first failure is not overwritten.
            failed_ = true;
            done_.failed = std::move(failed);
            done_.failedError = error;
        }
        changed_.notify_all();
    }
}

PdfJobFiles::Done PdfJobFiles::TakeLocked() {
    Done done = std::move(done_);
    // A moved-from optional still holds a value: without this reset the next call would report the
    // same failure again.
    done_ = {};
    return done;
}

PdfJobFiles::Done PdfJobFiles::Take() {
    std::lock_guard lock(mutex_);
    return TakeLocked();
}

PdfJobFiles::Done PdfJobFiles::TakeAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && !busy_; });
    failed_ = false; // the next run starts afresh
    return TakeLocked();
}

} // namespace tabrix
