// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "platform/Ansi.h"

#include <cstdio>

namespace tabrix {

std::string JsonString(std::string_view ansi) {
    const std::string utf8 = AnsiToUtf8(ansi);
    std::string json = "\"";
    for (const char c : utf8) {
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
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

} // namespace tabrix
