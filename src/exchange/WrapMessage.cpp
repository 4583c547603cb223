// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WrapMessage.h"

#include <cstddef>

namespace tabrix {

namespace {

// Windows-1252 letters in one case, for comparing line breaks without regard to case.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned char>(c - 'a' + 'A');
    }
    if (c == 0x9A || c == 0x9C || c == 0x9E) { // š œ ž
        // These small letters lie 0x10 above their capitals: 0x9A becomes 0x8A.
        return static_cast<unsigned char>(c - 0x10);
    }
    if (c == 0xFF) { // ÿ
        return 0x9F;
    }
    // 0xF7 is the division sign, not a letter, and would otherwise fold to the multiplication sign
    // 0xD7. The sharp s at 0xDF lies below the range and stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<unsigned char>(c - 0x20);
    }
    return c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

} // namespace

// One pass with three positions: scanPos is the character looked at, lineStart the first one not
// yet copied, breakPos the last one of the line if it ended now. With maxCol 5 and a blank as
// break character, "abc def" reaches column 6 after the d, so "abc " is copied, the line break
// follows, and the rest starts at the d.
std::string WrapMessage(std::string_view text, std::string_view lineBreak,
                        std::string_view breakChars, int maxCol) {
    // Positions are 1-based, as the rule is stated: text[pos - 1] is the character at pos.
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(text.size());
    const std::ptrdiff_t breakLength = static_cast<std::ptrdiff_t>(lineBreak.size());
    auto at = [&](std::ptrdiff_t pos) { return text[static_cast<std::size_t>(pos - 1)]; };
    auto isBreakChar = [&](char c) { return breakChars.find(c) != std::string_view::npos; };
    auto piece = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        return text.substr(static_cast<std::size_t>(from - 1),
                           static_cast<std::size_t>(to - from + 1));
    };

    std::string result;
    result.reserve(text.size() + text.size() / 32 * breakLength + breakLength);
    std::ptrdiff_t scanPos = 1;
    std::ptrdiff_t column = 1;
    std::ptrdiff_t lineStart = 1;
    std::ptrdiff_t breakPos = 0;
    char openQuote = 0;
    bool atBreak = false;

    while (scanPos <= length) {
        // Windows-1252 has no lead bytes, so every character is a single byte.
        const char c = at(scanPos);
        if (breakLength > 0 && c == lineBreak[0]) {
            if (openQuote == 0) {
                atBreak = scanPos - 1 + breakLength <= length &&
                          EqualIgnoringCase(piece(scanPos, scanPos + breakLength - 1), lineBreak);
                if (atBreak) {
                    scanPos += breakLength - 1;
                    // The last character of the existing break becomes the end of the line, so the
                    // break is copied along with the text. For CR LF at positions 6 and 7, both
                    // positions become 7.
                    breakPos = scanPos;
                }
            }
        } else if (isBreakChar(c)) {
            if (openQuote == 0) {
                breakPos = scanPos;
            }
        } else if (IsQuote(c)) {
            // Only the character that opened the quote closes it; an apostrophe between double
            // quotes is plain text.
            if (c == openQuote) {
                openQuote = 0;
            } else if (openQuote == 0) {
                openQuote = c;
            }
        }
        ++scanPos;
        ++column;

        if (openQuote != 0) {
            continue;
        }
        // As long as breakPos is not past lineStart, this line has no usable break character, and
        // an overlong word runs on.
        if (!atBreak && (column <= maxCol || breakPos <= lineStart)) {
            continue;
        }
        // The characters already scanned after the break belong to the next line, so the column
        // does not start again at 1.
        column = scanPos - breakPos;
        result += piece(lineStart, breakPos);
        if (!IsQuote(c)) {
            // Blanks and line ends after the break stay in the next line, but none of them
            // may end it again.
            while (scanPos <= length &&
                   (isBreakChar(at(scanPos)) || at(scanPos) == '\r' || at(scanPos) == '\n')) {
                ++scanPos;
            }
        }
        // A break found in the text was copied just above and needs no second one. None is added
        // when at most one character is left either: with maxCol 5, "abc de" gets here with
        // scanPos 6, equal to its length, and stays whole.
        if (!atBreak && scanPos < length) {
            result += lineBreak;
        }
        ++breakPos;
        lineStart = breakPos;
        atBreak = false;
    }
    // What follows the last break, or the whole text when no line was ended.
    if (lineStart <= length) {
        result += piece(lineStart, length);
    }
    return result;
}

} // namespace tabrix
