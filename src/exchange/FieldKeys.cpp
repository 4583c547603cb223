// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FieldKeys.h"

#include "exchange/CellText.h"
#include "table/FieldName.h"

#include <set>

namespace tabrix {

namespace {

// Turns the header row into distinct keys in two passes over the names. Both share the set
// `taken`, which starts with the reserved keys and holds folded forms: the first pass claims the
// names that can stay, the second renames the others around them. Names are compared in the code
// page's bytes and become UTF-8 only when stored.
std::string Folded(std::string_view key, bool caseInsensitive) {
    std::string folded(key);
    if (caseInsensitive) {
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
    }
    return folded;
}

} // namespace

FieldKeys UniqueFieldKeys(const TStringGrid& grid, CodePage page, bool caseInsensitive,
                          const std::vector<std::string_view>& reserved) {
    FieldKeys result;
    std::set<std::string> taken;
    for (std::string_view key : reserved) {
        taken.insert(Folded(key, caseInsensitive));
    }
    // Names as they stand are kept first, so that a later "Field 2" or "Name_2" of the user's
    // own is not the one renamed.
    std::vector<std::string> names;
    std::vector<bool> keep;
    for (int c = 1; c < grid.ColCount(); ++c) {
        names.emplace_back(grid.Cell(c, 0));
        // An empty name is never put in `taken`; for equal names `insert` succeeds once, so the
        // first of them stays as it is.
        keep.push_back(!names.back().empty() &&
                       taken.insert(Folded(names.back(), caseInsensitive)).second);
    }
    std::size_t changed = 0;
    std::string changes;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (keep[i]) {
            result.keys.push_back(CellToUtf8(names[i], page));
            continue;
        }
        const int field = static_cast<int>(i) + 1;
        const std::string base = names[i].empty() ? DefaultFieldName(field) : names[i];
        std::string key = base;
        // With fields "A", "A_2", "A" the third finds "A" and "A_2" taken and becomes "A_3"; the
        // insert that succeeds also claims it against later fields.
        for (int n = 2; !taken.insert(Folded(key, caseInsensitive)).second; ++n) {
            key = base + "_" + std::to_string(n);
        }
        // The notice spells out three changes at most, while `changed` goes on counting for its
        // total and the closing "...".
        if (changed++ < 3) {
            changes += (changes.empty() ? "" : ", ") + std::string("field ") +
                       std::to_string(field) + " is \"" + key + "\"";
        }
        result.keys.push_back(CellToUtf8(key, page));
    }
    if (changed > 0) {
        result.notice = std::to_string(changed) +
                        (changed == 1 ? " field name was empty or repeated and was"
                                      : " field names were empty or repeated and were") +
                        " made unique: " + changes + (changed > 3 ? " ..." : "");
    }
    return result;
}

} // namespace tabrix
