// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Sentence.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Blocks of cells on the clipboard, as spreadsheets exchange them: the cells of a line
// separated by tabs, the lines by line breaks.

// A rectangle of data cells, grid columns left ... right and rows top ... bottom.
struct CellBlock {
    int left = 1;
    int top = 1;
    int right = 1;
    int bottom = 1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool SingleCell() const { return left == right && top == bottom; }
};

// The block's cells as text: tabs between the cells of a record, LF between records,
// nothing after the last. A cell holding a tab or a line break, or beginning with a double
// quote, is written in double quotes with its quotes doubled, so that it pastes back whole.
std::string BlockToText(const TStringGrid& grid, const CellBlock& block);

// A clipboard text is pasted as a block when it holds a tab or a line break.
bool IsBlockText(std::string_view text);

// The lines of a block text, each a list of fields. Lines end at LF, CR LF or CR; a break
// at the very end ends the last line without starting another. Tabs separate fields, so a
// tab at either end of a line is an empty field there, and lines may differ in length. A
// field that begins with a double quote and whose closing quote stands before a tab, a
// line break or the end is quoted: its doubled quotes count once and its tabs and breaks
// belong to it. NUL bytes are dropped (a cell cannot hold them).
using BlockLines = std::vector<std::vector<std::string>>;
BlockLines ParseBlockText(std::string_view text);

// What pasting `lines` with its first field on cell [col, row] needs. Fields past the last
// column and records past the 50000th are refused when they hold any text (empty ones are
// left out); then `message` says how many would be lost and nothing may be pasted, and
// `sentences` says it in parts that each count one thing, for a translation.
struct BlockPastePlan {
    bool refused = false;
    std::string message;
    std::vector<Sentence> sentences;
    int lastRow = 0; // the last record written; past RowCount-1 records are appended
    int lastCol = 0; // the last field written
};
BlockPastePlan PlanBlockPaste(const TStringGrid& grid, const BlockLines& lines, int col, int row);

// Writes the lines as the plan says: appends the missing records and fills the cells. A
// line shorter than the others leaves the cells past its end as they are.
void PasteBlock(TStringGrid& grid, const BlockLines& lines, int col, int row,
                const BlockPastePlan& plan);

// Empties the block's cells.
void ClearBlock(TStringGrid& grid, const CellBlock& block);

// Fill Down: the block's first row copied into the rows below it, within the block's
// columns. A block of one row is filled from the record above it, as spreadsheets do; the
// first record has none and stays.
void FillBlockDown(TStringGrid& grid, const CellBlock& block);
// The same over some records of the block (those a filter shows, in table order): the
// block's cells of every record of `rows` after the first take those of the first.
void FillRowsDown(TStringGrid& grid, const CellBlock& block, const std::vector<int>& rows);
// The row Fill Down copies from: the block's first, or the one above a block of one row.
int FillDownSource(const CellBlock& block);

} // namespace tabrix
