// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstring>

namespace tabrix {

// Large buffers that are filled once front to back (a file's bytes, the rows of a table)
// are asked to be backed by transparent huge pages: a fresh 4 KiB page costs a page fault
// on first use, which for a file of 100 MB is most of the time spent opening it.

// The size of a transparent huge page.
inline constexpr std::size_t HugePageSize = std::size_t{2} << 20;

// Asks for huge pages for the whole 2 MiB pages inside [data, data + size). Only a hint:
// where the kernel offers none, the pages stay small. Memory is taken only as it is
// touched, as before.
void AdviseHugePages(void* data, std::size_t size);

// Copies `length` bytes, most often a short cell's text: up to 32 bytes in two overlapping
// moves, a longer text by memcpy. Left to itself the compiler copies a text it knows to be
// short with a string instruction, whose start-up costs more than a 20-byte cell.
void CopyLongBytes(char* to, const char* from, std::size_t length);
inline void CopyShortBytes(char* to, const char* from, std::size_t length) {
    if (length >= 16 && length <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + length - 16, from + length - 16, 16);
    } else if (length >= 8 && length < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length > 32) {
        CopyLongBytes(to, from, length);
    } else {
        for (std::size_t i = 0; i < length; ++i) {
            to[i] = from[i];
        }
    }
}

} // namespace tabrix
