// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tabrix {

// Pixel width of a field length: n x 1.15 rounded to the nearest integer, an exact half
// going to the even neighbour. Exact for every 32-bit length.
std::int64_t FieldLengthToPixels(std::int64_t length);

// The smallest length n >= 0 whose pixel width is at least `pixels`; 0 for 0 or less.
std::int64_t PixelsToFieldLength(std::int64_t pixels);

} // namespace tabrix
