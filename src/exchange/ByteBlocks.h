#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The import passes look at a text 64 bytes at a time: for each block they ask which
// positions hold a quote, a delimiter or a line end, as one bit per byte, and then work on
// those few positions only. A file of 23 MB holds about four such bytes in every 23.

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
        bytes_ = from;
#endif
    }
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;

    // Bit i is set when byte i equals `value`.
    std::uint64_t Equal(char value) const {
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(value);
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            const auto bits =
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(lanes_[i], wanted)));
            mask |= static_cast<std::uint64_t>(bits) << (16 * i);
        }
        return mask & valid_;
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            mask |= static_cast<std::uint64_t>(bytes_[i] == value) << i;
        }
        return mask & valid_;
#endif
    }

    std::uint64_t Valid() const {
        return valid_;
    }

  private:
#if defined(__SSE2__)
    __m128i lanes_[4];
#else
    const char* bytes_;
#endif
    std::uint64_t valid_ = ~std::uint64_t{0};
    char tail_[BlockSize];
};

// Bit i of the result is the parity of the bits 0 ... i of `x`: set where an odd number of
// quotes has been passed, that is inside a quoted stretch.
inline std::uint64_t PrefixParity(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The bits below bit `index` (0 ... 63).
inline std::uint64_t BitsBelow(int index) {
    return (std::uint64_t{1} << index) - 1;
}

} // namespace exchange_detail
