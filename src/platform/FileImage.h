// SPDX-License-Identifier: GPL-3.0-or-later
// A file read piece by piece into an address range of its size, as a reader asks for parts.
#pragma once

#include "platform/BoundedRead.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tabrix {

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

} // namespace tabrix
