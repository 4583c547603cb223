// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Find.h"

#include <string>

namespace tabrix {

namespace {

char Fold(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool FoldedMatchAt(std::string_view folded, std::string_view cell, std::size_t at) {
    for (std::size_t k = 0; k < folded.size(); ++k) {
        if (Fold(cell[at + k]) != folded[k]) {
            return false;
        }
    }
    return true;
}

bool StartsWithFolded(std::string_view folded, std::string_view cell) {
    return !folded.empty() && cell.size() >= folded.size() && FoldedMatchAt(folded, cell, 0);
}

} // namespace

std::string FoldAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = Fold(c);
    }
    return folded;
}

int FoldedPosition(std::string_view folded, std::string_view cell) {
    if (folded.empty() || cell.size() < folded.size()) {
        return 0;
    }
    const char first = folded.front();
    for (std::size_t at = 0; at + folded.size() <= cell.size(); ++at) {
        if (Fold(cell[at]) == first && FoldedMatchAt(folded, cell, at)) {
            return static_cast<int>(at) + 1;
        }
    }
    return 0;
}

FindResult FindNext(TStringGrid& grid, FindState& state, const FindCriteria& criteria) {
    const int lastCol = grid.ColCount() - 1;
    const int lastRow = grid.RowCount() - 1;
    int lo = 1;
    int hi = lastCol;
    if (criteria.fieldIndex > 0) {
        lo = hi = criteria.fieldIndex;
    }
    const std::string folded = FoldAscii(criteria.text);
    // In a double-byte page the letters are folded only where a character starts.
    const bool doubleByte = criteria.page.IsDoubleByte();
    const std::string foldedChars =
        doubleByte ? criteria.page.FoldAsciiLetters(criteria.text) : std::string();
    const auto hitIn = [&](std::string_view cell) {
        if (!doubleByte) {
            return criteria.mustBegin ? StartsWithFolded(folded, cell)
                                      : FoldedPosition(folded, cell) > 0;
        }
        if (foldedChars.empty()) {
            return false;
        }
        const std::string foldedCell = criteria.page.FoldAsciiLetters(cell);
        return criteria.mustBegin
                   ? std::string_view(foldedCell).substr(0, foldedChars.size()) == foldedChars
                   : criteria.page.FindCharacters(foldedCell, foldedChars) !=
                         std::string_view::npos;
    };

    // A search in progress continues in the cell after the last hit; a fresh one starts
    // before the first record. Positions left from a larger table only run into the
    // bounds below, never into a cell that is not there.
    if (!state.FindInProgress) {
        state.FindRow = 0;
        state.FindCol = lastCol;
    }
    for (;;) {
        while (state.FindCol < lastCol) {
            ++state.FindCol;
            if (state.FindCol < lo || state.FindCol > hi || state.FindRow < 1 ||
                state.FindRow > lastRow) {
                continue;
            }
            const std::string_view cell = grid.Cell(state.FindCol, state.FindRow);
            // "Must begin with" asks for the first occurrence at position 1, which is the
            // cell starting with the text.
            const bool hit = hitIn(cell);
            if (hit) {
                grid.SetRow(state.FindRow);
                grid.SetCol(state.FindCol);
                state.FindInProgress = true;
                return FindResult::Hit;
            }
        }
        if (state.FindRow >= lastRow) {
            state.FindInProgress = false;
            return FindResult::NotFound;
        }
        ++state.FindRow;
        state.FindCol = 0;
    }
}

} // namespace tabrix
