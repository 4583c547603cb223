// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/BlockText.h"
#include "editing/UndoHistory.h"
#include "platform/CodePage.h"
#include "table/PackedRow.h"
#include "table/TStringGrid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Find & Replace over the data cells of a region of the table. Unlike Find, which folds
// a-z alone and keeps its position between presses, Replace folds every letter of
// Windows-1252 when the case does not matter, and goes on from the cursor.

struct ReplaceCriteria {
    std::string_view find;        // the search text
    std::string_view replacement; // what each occurrence becomes
    bool matchCase = false;       // otherwise the letters of Windows-1252 match either case
    bool wholeCell = false;       // the whole cell must be the search text
    // The table's: in another page than Windows-1252 its own letters match either case, a
    // match starts where a character starts and a cut never splits a character.
    CodePage page = {};
};

// `byte` in upper case: a-z, the accented letters of 0xE0 ... 0xFE (but the division sign),
// and the s, z and oe with a caron or ligature (0x9A, 0x9E, 0x9C) and y with diaeresis.
// Every other byte stays.
unsigned char FoldCase(unsigned char byte);

// Whether `cell` holds the search text (or is it, for wholeCell). An empty search text
// matches nothing, except an empty cell when the whole cell must match.
bool CellMatches(std::string_view cell, const ReplaceCriteria& criteria);

// What a cell becomes: every occurrence of the search text, left to right and without
// overlapping, replaced; with wholeCell the cell becomes the replacement. Nothing when the
// cell does not match.
struct ReplacedText {
    std::string text;
    int occurrences = 0; // how many times the replacement went in
    bool cut = false;    // it would have passed the length typing allows and was cut
};
std::optional<ReplacedText> ReplaceInCell(std::string_view cell, const ReplaceCriteria& criteria);

// A replaced text may not grow past the length typing allows (1000 characters): a longer
// one is cut there. A cell that already held more (pasted) may keep its length but not grow.
std::size_t ReplacedLengthLimit(std::size_t oldLength);

// The next matching cell of `region` after `from`, row by row and left to right, going
// round to the region's first cell once; `from` itself comes last. A `from` outside the
// region starts at its first cell. Nothing when no cell of the region matches.
std::optional<GridCursor> NextMatch(const TStringGrid& grid, const CellBlock& region,
                                    GridCursor from, const ReplaceCriteria& criteria);

// Every match of the region replaced, prepared without touching the grid: the new version
// of each record that changes.
struct ReplacePlan {
    struct Row {
        int row = 0;
        PackedRow cells;
    };
    std::vector<Row> rows;
    int cellsChanged = 0; // cells whose text changed
    int occurrences = 0;  // replacements made (for the characters a replacement lost)
    int cellsCut = 0;     // cells cut at the length limit
};
ReplacePlan PlanReplaceAll(const TStringGrid& grid, const CellBlock& region,
                           const ReplaceCriteria& criteria);
// Puts the plan's rows into the grid (trading them, so the plan then holds the old ones).
void ApplyReplacePlan(TStringGrid& grid, ReplacePlan& plan);

// The region clipped to the grid's data cells; nothing when no data cell is left.
std::optional<CellBlock> ClipToData(const TStringGrid& grid, const CellBlock& region);

} // namespace tabrix
