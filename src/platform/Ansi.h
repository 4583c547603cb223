// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Sentence.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tabrix {

// Windows-1252 (the "ANSI code page") and Unicode. Every byte maps to a code point and
// back: the five unassigned bytes 0x81 0x8D 0x8F 0x90 0x9D map to U+0081 ... U+009D.

char32_t AnsiToUnicode(unsigned char byte);
// The byte for a code point, or '?' when Windows-1252 cannot hold it.
char AnsiFromUnicode(char32_t codePoint);

std::string AnsiToUtf8(std::string_view ansi);
// Converts valid UTF-8; characters Windows-1252 cannot hold become '?', and so does each
// byte of an invalid sequence.
std::string Utf8ToAnsi(std::string_view utf8);

// A text converted to Windows-1252, with the count of characters that became "?".
struct AnsiConversion {
    std::string text;
    std::size_t lost = 0;                      // characters (or invalid bytes) now "?"
    std::size_t firstLost = std::string::npos; // the offset in `text` of the first of them
};
// Utf8ToAnsi, counting what it could not keep.
AnsiConversion Utf8ToAnsiCounted(std::string_view utf8);
// True when Windows-1252 holds the code point.
bool AnsiHolds(char32_t codePoint);
// What the user is told: "3 characters could not be stored and became ?".
std::string LostCharactersMessage(std::size_t count);
// The same, for the window, which may translate it.
Sentence LostCharactersSentence(std::size_t count);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
// Decodes one UTF-8 sequence at `i` into `codePoint`; returns its length, or 0 when it is
// invalid (cut short, overlong, a surrogate or past U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& codePoint);

// True when `bytes` is valid UTF-8 holding at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view bytes);

} // namespace tabrix
