// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "platform/CodePage.h"

#include <cstdio>

namespace tabrix {

std::string JsonString(std::string_view bytes, CodePage page) {
    const std::string utf8 = page.ToUtf8(bytes);
    std::string json = "\"";
    auto escaped = [&json](unsigned code) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", code);
        json += escape;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // DEL and the C1 controls (U+0080 to U+009F, two bytes in UTF-8) are escaped as the
        // text form escapes them: none of them reaches a terminal raw.
        if (c == '\x7f') {
            escaped(0x7f);
            continue;
        }
        if (c == '\xc2' && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(utf8[i + 1]) <= 0x9f) {
            escaped(static_cast<unsigned char>(utf8[++i]));
            continue;
        }
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                escaped(static_cast<unsigned char>(c));
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

} // namespace tabrix
