// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memory.h"

#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace tabrix {

void AdviseHugePages(void* data, std::size_t size) {
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up and end rounds down to 2 MiB: 4 MiB at address 3 MiB gives 4 to 6 MiB, and a
    // buffer without a whole huge page gives no call.
    const std::uintptr_t first = (from + HugePageSize - 1) & ~(HugePageSize - 1);
    const std::uintptr_t last = (from + size) & ~(HugePageSize - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

// Kept out of line, so the inlined CopyShortBytes carries only a call for texts over 32 bytes.
[[gnu::noinline]] void CopyLongBytes(char* to, const char* from, std::size_t length) {
    std::memcpy(to, from, length);
}

} // namespace tabrix
