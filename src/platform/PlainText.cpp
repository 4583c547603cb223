// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainText.h"

#include <cstdint>

namespace tabrix {

namespace {

// Writes exactly two digits, high half first, so an escape ends at a known place even when a hex
// digit follows: 0x1B gives \x1B.
void AppendHexEscape(std::string& out, std::uint8_t byte) {
    constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0x0F];
}

} // namespace

std::string EscapeControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // the test for control characters below 0x20.
        const auto byte = static_cast<std::uint8_t>(utf8[i]);
        switch (byte) {
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        default:
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            AppendHexEscape(out, byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<std::uint8_t>(utf8[i + 1]) >= 0x80 &&
                   static_cast<std::uint8_t>(utf8[i + 1]) <= 0x9F) {
            // A C1 control such as U+009B, which some terminals take as the start of a
            // control sequence.
            AppendHexEscape(out, byte);
            // Steps over the second byte, which would otherwise be copied raw on the next pass: C2
            // 9B becomes \xC2\x9B.
            AppendHexEscape(out, static_cast<std::uint8_t>(utf8[++i]));
        } else {
            // Also reached by a C2 that ends the text or precedes a byte outside 80 to 9F.
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace tabrix
