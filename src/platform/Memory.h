// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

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

} // namespace tabrix
