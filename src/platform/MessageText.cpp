// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageText.h"

#include "platform/Ansi.h"

namespace tabrix {

namespace {

// Neither byte ever stands in a text of the program's own.
constexpr char Open = '\x01';
constexpr char Close = '\x02';

// A byte of invalid UTF-8 (a path need not be valid) and a control character become "?".
std::string Marked(std::string_view utf8) {
    std::string text(1, Open);
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(utf8, i, codePoint);
        if (length == 0 || codePoint < 0x20 || codePoint == 0x7F) {
            text += '?';
            i += length == 0 ? 1 : length;
        } else {
            text += utf8.substr(i, length);
            i += length;
        }
    }
    text += Close;
    return text;
}

// `utf8` as Windows-1252 bytes, when they show the same characters.
bool ShowsAsAnsi(std::string_view utf8, std::string& ansi) {
    ansi = Utf8ToAnsi(utf8);
    return AnsiToUtf8(ansi) == utf8 && ansi.find_first_of("\x01\x02") == std::string::npos;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text, i, codePoint);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string TableTextInMessage(std::string_view bytes, CodePage page) {
    if (page.IsDefault() && bytes.find_first_of("\x01\x02") == std::string_view::npos) {
        return std::string(bytes);
    }
    const std::string utf8 = page.ToUtf8(bytes);
    std::string ansi;
    return ShowsAsAnsi(utf8, ansi) ? ansi : Marked(utf8);
}

std::string PathInMessage(std::string_view utf8) {
    std::string ansi;
    return ShowsAsAnsi(utf8, ansi) ? ansi : Marked(utf8);
}

std::string MessageToUtf8(std::string_view message) {
    std::string utf8;
    std::size_t at = 0;
    while (at < message.size()) {
        const std::size_t open = message.find(Open, at);
        utf8 += AnsiToUtf8(message.substr(at, open - at));
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = message.find(Close, open + 1);
        if (close == std::string_view::npos ||
            !IsUtf8(message.substr(open + 1, close - open - 1))) {
            // Not what Marked wrote: Windows-1252 like the rest.
            utf8 += AnsiToUtf8(message.substr(open, 1));
            at = open + 1;
            continue;
        }
        utf8 += message.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return utf8;
}

} // namespace tabrix
