// SPDX-License-Identifier: GPL-3.0-or-later
// A file read piece by piece into an address range of its size, as a reader asks for parts.
#include "platform/FileImage.h"

#include "platform/FaultInjection.h"
#include "platform/Memory.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace tabrix {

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
        if (!FaultAllowed(WriteStep::Read)) {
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

} // namespace tabrix
