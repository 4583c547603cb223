// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AsciiText.h"

namespace tabrix {

// Trims and compares texts byte by byte, without regard to the locale: TrimBlanks relies on
// IsBlank, EqualsIgnoringAsciiCase on LowerAscii.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only the view is narrowed, so the result points into the caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace tabrix
