// SPDX-License-Identifier: GPL-3.0-or-later
// The record rows of a file read as its frame: each record checked and read through a window
// of the file as it is written out.
#include "dbfile/DatabaseFormat.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/RecordCells.h"
#include "platform/FaultInjection.h"
#include "platform/Memory.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>

#include <unistd.h>

namespace tabrix {

namespace {

// The window reads this much of the file at a time, and holds a record's window beyond it.
constexpr std::size_t WindowPart = std::size_t{4} << 20;
constexpr std::size_t WindowSize = WindowPart + RecordWindowSize;
// How far ahead, and how much of a record, is asked for from memory before its row is read.
constexpr std::size_t RowsAhead = 4;
constexpr std::size_t PrefetchedBytes = 512;
// A record's bytes up to its first index byte: the record header and the byte before it.
constexpr std::size_t BeforeFirstIndex = RecordHeader.size() + 1;

} // namespace

bool RowsInFileOrder(const DatabaseContents& contents) {
    const std::vector<std::size_t>& starts = contents.RowStarts;
    return std::adjacent_find(starts.begin(), starts.end(), std::greater_equal<>()) == starts.end();
}

StreamedRecordRows::StreamedRecordRows(ReadableFile file, const DatabaseImage& frame)
    : file_(std::move(file)), size_(frame.bytes->View().size()), fields_(frame.contents.FieldCount),
      starts_(frame.contents.RowStarts) {
    // Not cleared: only bytes read into it are looked at. It starts on a huge page boundary,
    // so that the window takes whole huge pages.
    bufferSize_ = WindowSize + HugePageSize;
    buffer_ = new (std::nothrow) char[bufferSize_];
    if (buffer_ == nullptr) {
        failed_ = true;
        return;
    }
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(buffer_) % HugePageSize;
    window_ = buffer_ + (misalignment == 0 ? 0 : HugePageSize - misalignment);
    AdviseHugePages(window_, WindowSize);
}

StreamedRecordRows::~StreamedRecordRows() {
    delete[] buffer_;
}

std::string_view StreamedRecordRows::Bytes(std::size_t from, std::size_t length) const {
    if (from >= base_ && from - base_ <= filled_ && length <= filled_ - (from - base_)) {
        return {window_ + (from - base_), length};
    }
    // A part from `from` on, as far as the file (as it was at open) and the window reach.
    base_ = from;
    filled_ = std::min(WindowSize, size_ - from);
    std::size_t done = 0;
    while (done < filled_) {
        if (!FaultAllowed(WriteStep::Read)) {
            failed_ = true;
            return {};
        }
        const ssize_t got = ::pread(file_.fd.get(), window_ + done, filled_ - done,
                                    static_cast<off_t>(from + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed_ = true;
            return {};
        }
        if (got == 0) {
            // The file shrank meanwhile: the rest reads as zeros, as in a file image.
            std::memset(window_ + done, 0, filled_ - done);
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return {window_, std::min(length, filled_)};
}

std::size_t StreamedRecordRows::Cells(int row, RowTexts& cells) const {
    stored_ = {};
    if (failed_ || row < 1 || static_cast<std::size_t>(row) > starts_.size()) {
        return 0;
    }
    const std::size_t start = starts_[static_cast<std::size_t>(row) - 1];
    const std::size_t offset = start - BeforeFirstIndex;
    // The check of the whole read: the record header, and the word after it, in the file.
    if (size_ - offset < RecordHeader.size() + 2) {
        failed_ = true;
        return 0;
    }
    const std::size_t window = std::min(RecordWindowSize, size_ - start);
    const std::string_view bytes = Bytes(offset, BeforeFirstIndex + window);
    if (failed_ || bytes.substr(0, RecordHeader.size()) != RecordHeader) {
        failed_ = true;
        return 0;
    }
    // The records a few rows on are asked for from memory now, so that their bytes are at
    // hand by then: the walk of a row waits on each byte it looks at.
    const auto ahead = static_cast<std::size_t>(row) + RowsAhead - 1;
    if (ahead < starts_.size() && starts_[ahead] >= base_ &&
        starts_[ahead] - base_ + PrefetchedBytes <= filled_) {
        const char* next = window_ + (starts_[ahead] - base_);
        for (std::size_t line = 0; line < PrefetchedBytes; line += 64) {
            __builtin_prefetch(next + line);
        }
    }
    std::size_t entries = 0;
    const std::size_t count = ReadRow(bytes, BeforeFirstIndex, fields_, cells, &entries);
    // A save writes the record header, a NUL and the entries from the first index byte on.
    if (entries != 0 && bytes[RecordHeader.size()] == '\0') {
        stored_ = bytes.substr(0, BeforeFirstIndex + entries);
    }
    return count;
}

} // namespace tabrix
