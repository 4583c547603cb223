// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/IntegerText.h"

namespace tabrix {

namespace {

// Parses text as a 32-bit integer, either signed decimal or hexadecimal after a "$".
// ParseIntegerText skips leading spaces only, then must consume the whole text; a trailing space,
// a lone sign or a sign before "$" yields nullopt. HexDigit's -1 marks a character that ends the
// hex parse in failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    if (text[i] == '$') {
        ++i;
        const std::size_t digits = text.size() - i;
        // Eight digits fill 32 bits, so value can't overflow; leading zeros count toward the
        // limit.
        if (digits < 1 || digits > 8) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // The bits are reinterpreted as signed: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(value);
    }
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        // Checked at each digit so long input can't overflow; 2147483648 passes here because it is
        // valid when negated.
        if (value > 2147483648LL) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace tabrix
