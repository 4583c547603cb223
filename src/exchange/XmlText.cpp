// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/XmlText.h"

namespace tabrix {

// Escapes text byte by byte, which is enough for UTF-8 because its multi-byte characters contain
// no byte below 0x80.
void AppendXmlEscaped(std::string& xml, std::string_view utf8) {
    for (char c : utf8) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        default:
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // non-ASCII text would be dropped.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                xml += c;
            }
        }
    }
}

} // namespace tabrix
