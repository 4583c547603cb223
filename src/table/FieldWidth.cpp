// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/FieldWidth.h"

namespace tabrix {

std::int64_t FieldLengthToPixels(std::int64_t length) {
    const std::int64_t q = 23 * length;
    // Floor division, so that negative lengths round the same way as positive ones.
    std::int64_t whole = q / 20;
    std::int64_t rest = q % 20;
    if (rest < 0) {
        rest += 20;
        --whole;
    }
    if (rest > 10 || (rest == 10 && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

std::int64_t PixelsToFieldLength(std::int64_t pixels) {
    if (pixels <= 0) {
        return 0;
    }
    // FieldLengthToPixels(n) lies within half a pixel of 1.15 n, so the answer is within one
    // of 20 p / 23; step to the smallest n that reaches p.
    std::int64_t n = (20 * pixels) / 23;
    n = n > 1 ? n - 1 : 0;
    while (FieldLengthToPixels(n) < pixels) {
        ++n;
    }
    while (n > 0 && FieldLengthToPixels(n - 1) >= pixels) {
        --n;
    }
    return n;
}

} // namespace tabrix
