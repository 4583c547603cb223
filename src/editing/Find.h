// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/FindState.h"
#include "platform/CodePage.h"
#include "table/TStringGrid.h"

#include <string>

#include <string_view>

namespace tabrix {

// Searching the data cells for a text, row by row from the top and left to right, the
// position kept in a FindState between presses and between showings of the Find dialog.

// What the Find dialog holds at the moment of a press.
struct FindCriteria {
    std::string_view text;  // the search text
    int fieldIndex = -1;    // the field list's item index: k > 0 is field k, 0 or -1 all fields
    bool mustBegin = false; // the cell must begin with the text
    // The table's: in a double-byte page the second byte of a character is never taken for
    // a letter, and a match starts where a character starts.
    CodePage page = {};
};

enum class FindResult { Hit, NotFound };

// One press of "Find Next": scans on from the cell after the last hit (or from the top),
// and on a hit moves the grid's cursor there. Letters a-z match A-Z; no other byte is
// folded. An empty text matches nothing. On NotFound the next press starts at the top; the
// dialog closes and reports it.
FindResult FindNext(TStringGrid& grid, FindState& state, const FindCriteria& criteria);

// 1-based position of the first occurrence of `folded` (already folded to upper case) in
// `cell` with a-z folded to A-Z, or 0 when there is none or either text is empty.
int FoldedPosition(std::string_view folded, std::string_view cell);

// `text` with the ASCII letters a-z turned into A-Z and every other byte kept.
std::string FoldAscii(std::string_view text);

} // namespace tabrix
