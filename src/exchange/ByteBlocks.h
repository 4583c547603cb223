// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace tabrix {

#endif

// The import passes look at a text 64 bytes at a time: for each block they ask which
// positions hold a quote, a delimiter or a line end, as one bit per byte, and then work on
// those few positions only. A typical line holds one such byte in every seven or eight.

namespace exchange_detail {

inline constexpr std::size_t BlockSize = 64;

class ByteBlock {
  public:
    // `length` bytes from `data`, at most 64; bits at and past `length` are never set.
    ByteBlock(const char* data, std::size_t length) {
        const char* from = data;
        if (length < BlockSize) {
            std::memset(tail_, 0, sizeof tail_);
            std::memcpy(tail_, data, length);
            from = tail_;
            valid_ = (std::uint64_t{1} << length) - 1;
        }
#if defined(__SSE2__)
        for (int i = 0; i < 4; ++i) {
            lanes_[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * i));
        }
#else
        std::memcpy(bytes_, from, BlockSize);
#endif
    }
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;

    // Bit i is set when byte i equals `value`.
    std::uint64_t Equal(char value) const {
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(value);
        return Combine(_mm_cmpeq_epi8(lanes_[0], wanted), _mm_cmpeq_epi8(lanes_[1], wanted),
                       _mm_cmpeq_epi8(lanes_[2], wanted), _mm_cmpeq_epi8(lanes_[3], wanted));
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            mask |= static_cast<std::uint64_t>(bytes_[i] == value) << i;
        }
        return mask & valid_;
#endif
    }

    // Bit i is set when byte i is 0x80 or above.
    std::uint64_t High() const {
#if defined(__SSE2__)
        return Combine(lanes_[0], lanes_[1], lanes_[2], lanes_[3]);
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            mask |= static_cast<std::uint64_t>((static_cast<unsigned char>(bytes_[i]) & 0x80) != 0)
                    << i;
        }
        return mask & valid_;
#endif
    }

    std::uint64_t Valid() const {
        return valid_;
    }

  private:
#if defined(__SSE2__)
    // The top bits of the bytes of four lanes, as one mask.
    std::uint64_t Combine(__m128i a, __m128i b, __m128i c, __m128i d) const {
        const auto bits = [](__m128i lane) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(lane)));
        };
        return (bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48) & valid_;
    }

    __m128i lanes_[4];
#else
    char bytes_[BlockSize];
#endif
    std::uint64_t valid_ = ~std::uint64_t{0};
    char tail_[BlockSize];
};

// Bit i of the result is the parity of the bits 0 ... i of `x`: set where an odd number of
// quotes has been passed, that is inside a quoted stretch. Bit 63 is the parity of all.
inline std::uint64_t PrefixParity(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The number of set bits. Without the POPCNT instruction the compiler calls a library
// routine for std::popcount, which costs more than the rest of a block's work.
inline int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
    return __builtin_popcountll(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

// The number of set bits, but 3 for three or more. Without a branch: how the bits fall
// changes from field to field (a field may begin in the block before), which no branch
// predictor follows.
inline int CountBitsUpTo3(std::uint64_t x) {
    int count = x != 0;
    x &= x - 1;
    count += x != 0;
    x &= x - 1;
    count += x != 0;
    return count;
}

// The bits below bit `index` (0 ... 63).
inline std::uint64_t BitsBelow(int index) {
    return (std::uint64_t{1} << index) - 1;
}

} // namespace exchange_detail

} // namespace tabrix
