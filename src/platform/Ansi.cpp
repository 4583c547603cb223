// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ansi.h"

#include "platform/TextsNotices.h"

#include <array>

namespace tabrix {

namespace {

// Code points of the bytes 0x80 ... 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// The code point is taken as given, with no test for surrogates or an upper limit. U+20AC takes
// the three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// `i` must lie inside `s`, as the first byte is read unchecked. `cp` is filled while decoding, so
// after a return of 0 it may be unset or hold a partial value.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads `length - 1` further bytes without looking at the
    // size.
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` catches overlong forms: C0 80 decodes to 0, which is below the 0x80 a two-byte
    // sequence starts at.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

char32_t AnsiToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[byte - 0x80];
    }
    return byte;
}

// A result of '?' is ambiguous, since '?' itself also maps to it; AnsiHolds tells the two apart.
char AnsiFromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // The position in the table gives the byte: U+201A stands at index 2 and becomes 0x82. U+0080
    // is not in the table and ends as '?'.
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        AppendUtf8(out, AnsiToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    return Utf8ToAnsiCounted(utf8).text;
}

// Each character or invalid byte yields one byte, so the output never outgrows the reserve. "a",
// U+0416, "b" becomes "a?b" with `lost` 1 and `firstLost` 1.
AnsiConversion Utf8ToAnsiCounted(std::string_view utf8) {
    AnsiConversion result;
    std::string& out = result.text;
    out.reserve(utf8.size());
    const auto lose = [&result] {
        if (result.lost++ == 0) {
            result.firstLost = result.text.size();
        }
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        const std::size_t length = DecodeUtf8(utf8, i, cp);
        if (length == 0) {
            // Must run before the '?' is appended, because it records the current length as the
            // offset.
            lose();
            out += '?';
            // Skips a single byte, so a good character after a broken lead survives: E2 41 becomes
            // "?A".
            ++i;
        } else {
            if (!AnsiHolds(cp)) {
                lose();
            }
            out += AnsiFromUnicode(cp);
            i += length;
        }
    }
    return result;
}

bool AnsiHolds(char32_t cp) {
    return cp == '?' || AnsiFromUnicode(cp) != '?';
}

Sentence LostCharactersSentence(std::size_t count) {
    return MakeCountSentence(Text1CharacterCouldNotBeStored, TextNCharactersCouldNotBeStored,
                             static_cast<long long>(count));
}

std::string LostCharactersMessage(std::size_t count) {
    return LostCharactersSentence(count).text;
}

// Plain ASCII and empty input give false although they are valid, as no sequence is longer than
// one byte.
bool IsMultiByteUtf8(std::string_view bytes) {
    bool multiByte = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t cp;
        const std::size_t length = DecodeUtf8(bytes, i, cp);
        if (length == 0) {
            return false;
        }
        multiByte |= length > 1;
        i += length;
    }
    return multiByte;
}

} // namespace tabrix
