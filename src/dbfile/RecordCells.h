// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the cells of one record from its window of the file, finding NULs 64 bytes at a time.
#pragma once

#include "dbfile/DatabaseFormat.h"
#include "table/RecordRows.h"
#include "table/TDB.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabrix {

// A data row is parsed from at most this many bytes from its first index byte on.
inline constexpr std::size_t RecordWindowSize = 50000;

// The longest text a save stores in a record's field.
inline constexpr std::size_t StoredCellLength = 1000;

// The two bytes between the texts of two cells in a record: the NUL that ends the one and
// the index byte of the next.
inline constexpr std::uint32_t CellGap = 2;

// The cells of one row, 1 ... n (0, the number column, stays empty).
using RowCells = RowTexts;

// The NUL bytes of a window, 64 at a time: bit i of a block's mask is set when the byte at
// the block's start + i is a NUL. Nothing past the window's end is read.
class NulMasks {
  public:
    NulMasks(const char* window, std::size_t length) : window_(window), length_(length) {}

    // The first NUL at or after `from`, or the window's length when there is none.
    std::size_t FindFrom(std::size_t from) {
        while (from < length_) {
            const std::size_t block = from & ~std::size_t{63};
            if (block != block_) {
                Load(block);
            }
            const std::uint64_t found = mask_ & (~std::uint64_t{0} << (from - block));
            if (found != 0) {
                return block + static_cast<std::size_t>(std::countr_zero(found));
            }
            from = block + 64;
        }
        return length_;
    }

    // The block FindFrom last looked at, and its mask.
    std::size_t Block() const { return block_; }
    std::uint64_t Mask() const { return mask_; }

  private:
    void Load(std::size_t block) {
        block_ = block;
        const char* bytes = window_ + block;
        char tail[64];
        if (length_ - block < 64) {
            // The window's last bytes, padded with bytes that are not NUL.
            std::memset(tail, 1, sizeof tail);
            std::memcpy(tail, bytes, length_ - block);
            bytes = tail;
        }
        mask_ = 0;
        for (int part = 0; part < 4; ++part) {
#if defined(__SSE2__)
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes) + part);
            const auto bits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_setzero_si128())));
#else
            unsigned bits = 0;
            for (int i = 0; i < 16; ++i) {
                bits |= static_cast<unsigned>(bytes[part * 16 + i] == '\0') << i;
            }
#endif
            mask_ |= static_cast<std::uint64_t>(bits) << (16 * part);
        }
    }

    const char* window_;
    std::size_t length_;
    std::size_t block_ = ~std::size_t{0};
    std::uint64_t mask_ = 0;
};

// One row: the record window holds the file's bytes from the first index byte on, at most
// 50000 of them, and nothing past it is looked at. Sets `cells` 1 ... n to the row's texts
// and returns n + 1; `cells` is scratch kept by the caller, so that it is not cleared for
// every row, and cell 0 (the number column) stays empty. With `stored` given, it is set to
// the length of the row's entries as a save writes them back (every field's index byte in
// its order, no text longer than 1000 bytes, the trailer's FF after the last field), from
// the first index byte to that FF; 0 for a row a save writes otherwise.
inline std::size_t ReadRow(std::string_view bytes, std::size_t start, int fields, RowCells& cells,
                           std::size_t* stored = nullptr) {
    const std::size_t length = std::min(RecordWindowSize, bytes.size() - start);
    const char* window = bytes.data() + start;
    // Entries fill the columns in the order they come; their index bytes are not compared.
    // The trailer's FF, or the end of the window, ends the row; the cells after it stay
    // empty. Each text starts two bytes after the end of the one before (CellGap). The NULs
    // are found from masks of 64 bytes, one pass over the record.
    // The NULs of the block where a text ended, from two bytes past it on (the next search
    // starts after the index byte), are taken one after the other from the mask without a
    // search each: a walk of short texts waits on little more than the lowest bit.
    NulMasks nuls(window, length);
    std::size_t p = 0;
    int c = 1;
    bool asWritten = stored != nullptr;
    std::uint64_t pending = 0; // those NULs, as bits from the start of block `pendingBlock`
    std::size_t pendingBlock = 0;
    for (; c <= fields && p + 1 < length && static_cast<std::uint8_t>(window[p]) != 0xFF; ++c) {
        std::size_t end;
        if (pending != 0) {
            const int bit = std::countr_zero(pending);
            end = pendingBlock + static_cast<std::size_t>(bit);
            pending &= ~((std::uint64_t{4} << bit) - 1);
        } else {
            end = nuls.FindFrom(p + 1);
            if (end < length) {
                pendingBlock = nuls.Block();
                pending = nuls.Mask() & ~((std::uint64_t{4} << (end - pendingBlock)) - 1);
            }
        }
        cells[c] = {window + p + 1, end - (p + 1)};
        if (stored != nullptr) {
            asWritten = asWritten && static_cast<std::uint8_t>(window[p]) == c - 1 &&
                        end - (p + 1) <= StoredCellLength;
        }
        p = end + 1;
    }
    if (stored != nullptr) {
        *stored = asWritten && c == fields + 1 && p < length &&
                          static_cast<std::uint8_t>(window[p]) == 0xFF
                      ? p + 1
                      : 0;
    }
    return static_cast<std::size_t>(c);
}

} // namespace tabrix
