#pragma once

#include <string>
#include <string_view>

// Windows-1252 (the "ANSI code page") and Unicode. Every byte maps to a code point and
// back: the five unassigned bytes 0x81 0x8D 0x8F 0x90 0x9D map to U+0081 ... U+009D.

char32_t AnsiToUnicode(unsigned char byte);
// The byte for a code point, or '?' when Windows-1252 cannot hold it.
char AnsiFromUnicode(char32_t codePoint);

std::string AnsiToUtf8(std::string_view ansi);
// Converts valid UTF-8; characters Windows-1252 cannot hold become '?', and so does each
// byte of an invalid sequence.
std::string Utf8ToAnsi(std::string_view utf8);
// True when `bytes` is valid UTF-8 holding at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view bytes);
