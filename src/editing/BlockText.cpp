// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/BlockText.h"

#include "platform/TextsNotices.h"
#include "table/TDB.h"

#include <algorithm>

namespace tabrix {

namespace {

// Turns rectangles of grid cells into tab-and-break text and back, and clears or fills such
// rectangles. Pasting takes three steps: ParseBlockText splits the text into fields,
// PlanBlockPaste checks them against the grid without changing it, and PasteBlock writes them by
// that plan. The quoting done on the way out is what QuotedFieldEnd and Unquote undo on the way
// in, so the two sides must change together. Paste, clear and fill all write through WriteRowCells
// inside a TableChangeBatch.
bool NeedsQuotes(std::string_view cell) {
    return cell.find_first_of("\t\r\n") != std::string_view::npos ||
           (!cell.empty() && cell.front() == '"');
}

// A quote inside a cell matters only once the cell is quoted: a"b goes out as it is, while "a
// becomes """a".
void AppendCell(std::string& out, std::string_view cell) {
    if (!NeedsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// The end of the text is tested first, so `at` may be one past the last character.
bool EndsField(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == '\t' || text[at] == '\r' || text[at] == '\n';
}

// The end of a quoted field starting at `start` (on its opening quote): the position just
// after the closing quote, or npos when the field is not quoted after all.
std::size_t QuotedFieldEnd(std::string_view text, std::size_t start) {
    std::size_t at = start + 1;
    while (at < text.size()) {
        if (text[at] == '"') {
            // A doubled quote is stepped over as a pair, or its first half would pass for the
            // closing quote. In "a""b" the pair at 2 and 3 is skipped, the quote at 5 closes and
            // the result is 6.
            if (at + 1 < text.size() && text[at + 1] == '"') {
                at += 2;
                continue;
            }
            // Text right after the closing quote, as in "a"b, makes the field an ordinary one
            // whose quotes are kept as characters.
            return EndsField(text, at + 1) ? at + 1 : std::string_view::npos;
        }
        ++at;
    }
    return std::string_view::npos;
}

// Expects exactly the span QuotedFieldEnd accepted, where each inner quote is the first of a pair;
// the loop bounds leave out the outer quotes.
std::string Unquote(std::string_view quoted) {
    std::string cell;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        cell += quoted[i];
        if (quoted[i] == '"') {
            ++i; // the second quote of a doubled pair
        }
    }
    return cell;
}

bool HasText(const std::vector<std::string>& line, std::size_t from) {
    for (std::size_t i = from; i < line.size(); ++i) {
        if (!line[i].empty()) {
            return true;
        }
    }
    return false;
}

// Writes `texts` into row `row` from column `col` on, building the row once (setting cell
// by cell would rebuild it for every cell).
template <class Texts>
void WriteRowCells(TStringGrid& grid, int row, int col, const Texts& texts, std::size_t count) {
    const PackedRow& present = grid.RowCells(row);
    // The row may hold fewer cells than the write reaches. With 2 cells present, col 4 and count 2
    // there are 6 slots: 0 and 1 keep their text, 2 and 3 are empty, 4 and 5 are written.
    std::vector<std::string_view> cells(std::max<std::size_t>(present.CellCount(), col + count));
    for (int i = 0; i < present.CellCount(); ++i) {
        cells[i] = present.Cell(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        cells[col + i] = texts[i];
    }
    grid.ReplaceRow(row, PackedRow::FromCells(cells));
}

// A refusal said in parts: the message is their English one after another.
void Refuse(BlockPastePlan& plan, std::vector<Sentence> sentences) {
    plan.refused = true;
    plan.message.clear();
    for (const Sentence& sentence : sentences) {
        plan.message += sentence.text;
    }
    plan.sentences = std::move(sentences);
}

long long Count(std::size_t count) {
    return static_cast<long long>(count);
}

} // namespace

std::string BlockToText(const TStringGrid& grid, const CellBlock& block) {
    std::string text;
    for (int r = block.top; r <= block.bottom; ++r) {
        if (r > block.top) {
            text += '\n';
        }
        for (int c = block.left; c <= block.right; ++c) {
            if (c > block.left) {
                text += '\t';
            }
            AppendCell(text, grid.Cell(c, r));
        }
    }
    return text;
}

bool IsBlockText(std::string_view text) {
    return text.find_first_of("\t\r\n") != std::string_view::npos;
}

BlockLines ParseBlockText(std::string_view text) {
    // Starting with one line means that an empty text still yields one line with one empty field.
    BlockLines lines(1);
    std::string field;
    std::size_t at = 0;
    bool fieldStart = true;
    while (at < text.size()) {
        const char c = text[at];
        if (fieldStart && c == '"') {
            const std::size_t end = QuotedFieldEnd(text, at);
            if (end != std::string_view::npos) {
                field = Unquote(text.substr(at, end - at));
                // The quoted branch bypasses the character loop below, which drops NUL bytes, so
                // they are removed here.
                std::erase(field, '\0');
                // `at` now stands on a tab, a break or the end, and the field is not stored yet;
                // the next round, or the code after the loop, does that.
                at = end;
                fieldStart = false;
                continue;
            }
        }
        fieldStart = false;
        if (c == '\t') {
            lines.back().push_back(std::move(field));
            field.clear();
            fieldStart = true;
        } else if (c == '\r' || c == '\n') {
            // CR LF is one break: stepping onto the LF keeps it from starting an extra, empty
            // line.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            lines.back().push_back(std::move(field));
            field.clear();
            fieldStart = true;
            if (at + 1 < text.size()) {
                lines.emplace_back();
            } else {
                return lines; // a break at the very end starts no further line
            }
        } else if (c != '\0') {
            field += c;
        }
        ++at;
    }
    // Reached when the text does not end in a break. After a final tab this adds the empty field
    // behind it, so "a" and a tab give two fields.
    lines.back().push_back(std::move(field));
    return lines;
}

BlockPastePlan PlanBlockPaste(const TStringGrid& grid, const BlockLines& lines, int col, int row) {
    BlockPastePlan plan;
    // Clamped before the cast, since a negative difference would become a huge unsigned count.
    const std::size_t fieldsThatFit = static_cast<std::size_t>(std::max(grid.ColCount() - col, 0));
    std::size_t widest = 0; // the last field position holding text, counted from 1
    for (const auto& line : lines) {
        // Scans from the right and stops at the widest position so far, so trailing empty fields
        // never count as lost.
        for (std::size_t i = line.size(); i > widest; --i) {
            if (!line[i - 1].empty()) {
                widest = i;
                break;
            }
        }
    }
    if (widest > fieldsThatFit) {
        Refuse(plan, {MakeCountSentence(TextTextHas1Field, TextTextHasNFields, Count(widest),
                                        {Count(fieldsThatFit)}),
                      MakeCountSentence(Text1FieldWouldBeLost, TextNFieldsWouldBeLost,
                                        Count(widest - fieldsThatFit))});
        return plan;
    }
    // Rows count from 1, hence the + 1: with a limit of 50000 and row 49999, two records fit.
    const std::size_t recordsThatFit = static_cast<std::size_t>(std::max(MaxRecords - row + 1, 0));
    std::size_t used = lines.size();
    // Only lines past the limit are dropped; empty lines within it still count as records to
    // write.
    while (used > recordsThatFit && !HasText(lines[used - 1], 0)) {
        --used; // empty lines past the last possible record lose nothing
    }
    if (used > recordsThatFit) {
        Refuse(plan, {MakeCountSentence(TextTextHas1Line, TextTextHasNLines, Count(used)),
                      MakeCountSentence(Text1RecordFits, TextNRecordsFit, Count(recordsThatFit),
                                        {MaxRecords}),
                      MakeCountSentence(Text1LineWouldBeLost, TextNLinesWouldBeLost,
                                        Count(used - recordsThatFit))});
        return plan;
    }
    std::size_t written = 0;
    for (std::size_t i = 0; i < used; ++i) {
        written = std::max(written, std::min(lines[i].size(), fieldsThatFit));
    }
    plan.lastRow = row + static_cast<int>(used) - 1;
    // At least one column is counted, so lastCol never falls before col. From col 2, three fields
    // end at column 4.
    plan.lastCol = col + static_cast<int>(std::max<std::size_t>(written, 1)) - 1;
    return plan;
}

// Needs the same lines, col and row the plan was made from, because lastRow decides how far
// `lines` is indexed.
void PasteBlock(TStringGrid& grid, const BlockLines& lines, int col, int row,
                const BlockPastePlan& plan) {
    if (plan.refused) {
        return;
    }
    const TableChangeBatch batch(grid); // the block, told once
    // The grid grows first, so that every row the loop rebuilds exists.
    if (plan.lastRow >= grid.RowCount()) {
        grid.SetRowCount(plan.lastRow + 1);
    }
    for (int r = row; r <= plan.lastRow; ++r) {
        const auto& line = lines[static_cast<std::size_t>(r - row)];
        // Fields cut off here are empty ones, as the plan refuses text past the last column.
        const std::size_t count =
            std::min(line.size(), static_cast<std::size_t>(std::max(grid.ColCount() - col, 0)));
        WriteRowCells(grid, r, col, line, count);
    }
}

void ClearBlock(TStringGrid& grid, const CellBlock& block) {
    const std::vector<std::string_view> empty(static_cast<std::size_t>(block.Width()));
    const TableChangeBatch batch(grid); // the block, told once
    for (int r = block.top; r <= block.bottom; ++r) {
        WriteRowCells(grid, r, block.left, empty, empty.size());
    }
}

// Rows 5 to 8 give 5, row 5 alone gives 4, and row 1 alone gives 0, which FillBlockDown turns
// away.
int FillDownSource(const CellBlock& block) {
    return block.Height() > 1 ? block.top : block.top - 1;
}

void FillBlockDown(TStringGrid& grid, const CellBlock& block) {
    const int source = FillDownSource(block);
    if (source < 1 || source >= grid.RowCount()) {
        return;
    }
    // The texts are copied first: the source row may be rebuilt below (one row, from above,
    // is never the block itself, but a block's first row is kept as it is).
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(block.Width()));
    for (int c = block.left; c <= block.right; ++c) {
        texts.emplace_back(grid.Cell(c, source));
    }
    const TableChangeBatch batch(grid); // the block, told once
    // Starting after the source keeps a taller block's first row untouched; for a block of one
    // row, source + 1 is that row itself.
    for (int r = std::max(block.top, source + 1); r <= block.bottom && r < grid.RowCount(); ++r) {
        WriteRowCells(grid, r, block.left, texts, texts.size());
    }
}

// Takes only the columns from `block`; the records come from `rows`, whose first entry is the
// source.
void FillRowsDown(TStringGrid& grid, const CellBlock& block, const std::vector<int>& rows) {
    if (rows.size() < 2 || rows.front() < 1 || rows.front() >= grid.RowCount()) {
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(block.Width()));
    for (int c = block.left; c <= block.right; ++c) {
        texts.emplace_back(grid.Cell(c, rows.front()));
    }
    const TableChangeBatch batch(grid); // the records, told once
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Passes over the source row if it is listed again, rows above it and rows past the end of
        // the table.
        if (rows[i] > rows.front() && rows[i] < grid.RowCount()) {
            WriteRowCells(grid, rows[i], block.left, texts, texts.size());
        }
    }
}

} // namespace tabrix
