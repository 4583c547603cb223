// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SheetName.h"

#include "exchange/CellText.h"

namespace tabrix {

// Makes texts fit for a spreadsheet: a sheet name keeps at most 31 characters, counted at their
// first UTF-8 byte so that none is split, then loses apostrophes at both ends, so that 'a/b'
// becomes a_b and a name with nothing left becomes Sheet1, while WithLfBreaks evens out line
// breaks.
std::string SheetNameFor(std::string_view databaseName, CodePage page) {
    std::string name;
    std::size_t characters = 0;
    for (char c : CellToUtf8(databaseName, page)) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && characters == 31) {
            break;
        }
        characters += starts ? 1 : 0;
        const bool refused = c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' ||
                             c == '\\' || static_cast<unsigned char>(c) < 0x20;
        name += refused ? '_' : c;
    }
    while (!name.empty() && name.front() == '\'') {
        name.erase(0, 1);
    }
    while (!name.empty() && name.back() == '\'') {
        name.pop_back();
    }
    return name.empty() ? "Sheet1" : name;
}

// CR LF and a lone CR each become one LF, and a lone LF stays.
std::string WithLfBreaks(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            text += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += utf8[i];
        }
    }
    return text;
}

} // namespace tabrix
