// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfJobFiles.h"

#include "platform/File.h"

#include <string_view>
#include <utility>

#include <cerrno>

#include <sys/statvfs.h>
#include <unistd.h>

namespace tabrix {

namespace {

// True when `bytes` hold a PDF file to its end.
bool IsCompletePdf(std::string_view bytes) {
    // Line ends and spaces after the end marker are allowed: a file ending in "%%EOF\r\n" loses
    // two bytes here and passes.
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
    if (::statvfs(path.c_str(), &space) != 0) {
        return false;
    }
    // f_bavail leaves out the blocks reserved for root, which root itself may still use, so root
    // is measured by f_bfree.
    return (::geteuid() == 0 ? space.f_bfree : space.f_bavail) == 0;
}

} // namespace

bool PlacePdfJob(const std::string& temporary, const std::string& file, int& error) {
    error = 0;
    std::string pdf;
    // Cleared so that a failed read that sets no errno reports 0, not an older error.
    errno = 0;
    const bool read = ReadWholeRegularFile(temporary, pdf) == OpenStatus::Opened;
    const int readError = errno;
    // Must come before the unlink: deleting the short file removes the path to ask about and may
    // free the very blocks whose lack cut it short.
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
    if (WriteFileSafely(file, {}, [&](FileOutput& out) { return out.Append(pdf); }) !=
        WriteOutcome::Written) {
        error = LastWriteProblem().error;
        return false;
    }
    return true;
}

PdfJobFiles::~PdfJobFiles() {
    {
        std::unique_lock lock(mutex_);
        // Jobs already added are finished first; stopping_ is set only once none is waiting or
        // being written.
        changed_.wait(lock, [&] { return waiting_.empty() && !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PdfJobFiles::Add(TemporaryFile temporary, std::string file, bool drawn) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(temporary), std::move(file), drawn});
    }
    // The worker starts with the first job. thread_ is not guarded by mutex_, so calls of Add must
    // not overlap.
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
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
        // After a failure, later jobs only have their temporaries deleted: if the second of three
        // fails, placed holds the first, failed the second, and the third is in neither.
        const bool dropped = failed_;
        // The disk work runs unlocked, so Add and Take need not wait for it; busy_ marks the job
        // that has left waiting_.
        lock.unlock();
        bool placed = false;
        int error = 0;
        if (dropped) {
            ::unlink(job.temporary.path.c_str());
        } else {
            placed = PlacePdfJob(job.temporary.path, job.file, error) && job.drawn;
        }
        lock.lock();
        busy_ = false;
        if (placed) {
            done_.placed.push_back(std::move(job.file));
        } else if (!dropped) {
            failed_ = true;
            done_.failed = std::move(job.file);
            done_.failedError = error;
        }
        changed_.notify_all();
    }
}

PdfJobFiles::Done PdfJobFiles::TakeLocked() {
    Done done = std::move(done_);
    // A moved-from Done may keep old values, as failedError does, so it is reset.
    done_ = {};
    return done;
}

// Returns at once with what is finished so far. failed_ stays set, so jobs after a failure are
// still dropped until TakeAll.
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
