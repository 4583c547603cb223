// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/RecordFilter.h"

#include <cstdint>

namespace tabrix {

namespace {

// The lower case of every Windows-1252 byte: A-Z, the accented capitals 0xC0-0xDE (but the
// multiplication sign 0xD7) and the four capitals of 0x80-0x9F (Š, Œ, Ž, Ÿ).
constexpr std::array<char, 256> MakeLowerCase() {
    std::array<char, 256> lower{};
    for (int b = 0; b < 256; ++b) {
        int to = b;
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            // These capitals sit 0x20 below their small letters: 'A' (0x41) gives 0x61 and 0xC9
            // gives 0xE9.
            to = b + 0x20;
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) {
            to = b + 0x10;
        } else if (b == 0x9F) {
            to = 0xFF;
        }
        lower[static_cast<std::size_t>(b)] = static_cast<char>(static_cast<std::uint8_t>(to));
    }
    return lower;
}
constexpr std::array<char, 256> LowerCase = MakeLowerCase();

} // namespace

char FoldWindows1252(char byte) {
    // char may be signed, and then a byte such as 0xC9 would be a negative index without the cast.
    return LowerCase[static_cast<std::uint8_t>(byte)];
}

// Folds the text once, so that FoundIn has only the cells left to fold. Both take the same branch
// on the page, since text folded by the table and text folded by the page need not compare equal.
FilterText::FilterText(std::string_view text, CodePage page) : page_(page) {
    if (!page.IsDefault()) {
        folded_ = page.FoldCase(text);
        return;
    }
    folded_.reserve(text.size());
    for (const char byte : text) {
        folded_.push_back(FoldWindows1252(byte));
    }
}

bool FilterText::FoundIn(std::string_view cell) const {
    const std::size_t length = folded_.size();
    if (length == 0) {
        return true;
    }
    if (cell.size() < length) {
        return false;
    }
    if (!page_.IsDefault()) {
        return page_.FindCharacters(page_.FoldCase(cell), folded_) != std::string_view::npos;
    }
    const char first = folded_.front();
    // Only starts that leave room for the whole text are tried: for a cell of 5 bytes and a text
    // of 3 these are 0, 1 and 2. That bound also keeps at + matched inside the cell below.
    for (std::size_t at = 0; at + length <= cell.size(); ++at) {
        if (FoldWindows1252(cell[at]) != first) {
            continue;
        }
        std::size_t matched = 1;
        while (matched < length && FoldWindows1252(cell[at + matched]) == folded_[matched]) {
            ++matched;
        }
        if (matched == length) {
            return true;
        }
    }
    return false;
}

bool RecordPasses(const TStringGrid& grid, int row, int field, const FilterText& text) {
    if (text.Empty()) {
        return true;
    }
    // A field past the last column passes no record, while 0 or a negative one falls through to
    // the search of all fields.
    if (field > 0) {
        return field < grid.ColCount() && text.FoundIn(grid.Cell(field, row));
    }
    // Column 0 holds the record numbers, so the search begins at 1 and a typed digit does not find
    // a record by its number.
    for (int col = 1; col < grid.ColCount(); ++col) {
        if (text.FoundIn(grid.Cell(col, row))) {
            return true;
        }
    }
    return false;
}

std::vector<int> FilterRecords(const TStringGrid& grid, const RecordFilter& filter,
                               const std::vector<int>* candidates) {
    const FilterText text(filter.text, filter.page);
    std::vector<int> shown;
    if (candidates != nullptr) {
        shown.reserve(candidates->size());
        for (const int row : *candidates) {
            // A candidate outside the records is dropped here, before its cells are read. The
            // others keep the order of the list, so the result is in table order only if the
            // candidates were.
            if (row >= 1 && row < grid.RowCount() && RecordPasses(grid, row, filter.field, text)) {
                shown.push_back(row);
            }
        }
        return shown;
    }
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (RecordPasses(grid, row, filter.field, text)) {
            shown.push_back(row);
        }
    }
    return shown;
}

bool FilterNarrows(const RecordFilter& wider, const RecordFilter& narrower) {
    // A cell that holds the narrower text holds every part of it, the wider text among them.
    return wider.field == narrower.field && wider.page == narrower.page &&
           FilterText(wider.text, wider.page).FoundIn(narrower.text);
}

TStringGrid RecordsTable(const TStringGrid& grid, const std::vector<int>& rows) {
    TStringGrid table;
    table.SetColCount(grid.ColCount());
    // Sized for the names and every listed row, then trimmed at the end to the rows really copied.
    // For rows 2, 5 and 99 of a grid with 10 rows, the table starts with 4 rows, `to` ends at 3
    // and rows 0 to 2 remain.
    table.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < grid.ColCount(); ++c) {
        table.SetColWidth(c, grid.ColWidth(c));
    }
    table.ReplaceRow(0, grid.RowCells(0));
    int to = 1;
    for (const int row : rows) {
        if (row >= 1 && row < grid.RowCount()) {
            table.ReplaceRow(to++, grid.RowCells(row));
        }
    }
    table.SetRowCount(to);
    return table;
}

} // namespace tabrix
