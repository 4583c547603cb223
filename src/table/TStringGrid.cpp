// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TStringGrid.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tabrix {

namespace {

// The number column is derived from the position, so its texts are formatted once and
// shared by every grid. A record number never needs more than 11 characters.
struct NumberCache {
    std::vector<std::array<char, 12>> texts;
    std::vector<std::uint8_t> lengths;

    std::string_view Get(int r) {
        if (r >= static_cast<int>(texts.size())) {
            const std::size_t grown = std::max<std::size_t>(r + 1, texts.size() * 2);
            const std::size_t from = texts.size();
            texts.resize(grown);
            lengths.resize(grown);
            for (std::size_t i = from; i < grown; ++i) {
                lengths[i] = static_cast<std::uint8_t>(
                    std::snprintf(texts[i].data(), texts[i].size(), "%.4d", static_cast<int>(i)));
            }
        }
        return {texts[r].data(), lengths[r]};
    }
};

NumberCache& Numbers() {
    static NumberCache cache;
    return cache;
}

} // namespace

std::string RecordNumberText(int r) {
    return std::string(Numbers().Get(r));
}

TStringGrid::TStringGrid() {
    // A fresh grid is 5 x 5, like the form library's, with the cursor on [1, 1].
    SetColCount(5);
    SetRowCount(5);
}

void TStringGrid::SetColCount(int count) {
    count = std::max(count, 0);
    if (count == colCount_) {
        return;
    }
    if (count < colCount_) {
        for (PackedRow& row : rows_) {
            row.Truncate(count);
        }
    }
    colWidths_.resize(count, DefaultColWidth);
    const int before = colCount_;
    colCount_ = count;
    ClampCursor();
    TouchLayout({GridLayoutChange::Kind::ColCount, before, count});
}

void TStringGrid::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count == RowCount()) {
        return;
    }
    const int before = RowCount();
    rows_.resize(count);
    ClampCursor();
    TouchLayout({GridLayoutChange::Kind::RowCount, before, count});
}

void TStringGrid::Clear() {
    // Through the counts, so that a view following the layout sees the rows go.
    SetRowCount(0);
    SetColCount(0);
    rows_.shrink_to_fit();
    colWidths_.shrink_to_fit();
    SetColCount(5);
    SetRowCount(5);
    col_ = 1;
    row_ = 1;
    Touch();
}

std::string_view TStringGrid::Cell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) {
        return {};
    }
    if (col == 0 && row > 0) {
        return Numbers().Get(row);
    }
    return rows_[row].Cell(col);
}

void TStringGrid::SetCell(int col, int row, std::string_view text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) {
        return;
    }
    if (col == 0 && row > 0) {
        return; // the number column always shows the record number of its row
    }
    if (rows_[row].Cell(col) == text) {
        return;
    }
    rows_[row].SetCell(col, text);
    Touch();
}

int TStringGrid::ColWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[col] : 0;
}

void TStringGrid::SetColWidth(int col, int width) {
    if (col >= 0 && col < colCount_ && colWidths_[col] != width) {
        colWidths_[col] = width;
        Touch();
    }
}

void TStringGrid::SetCol(int col) {
    col = std::clamp(col, 1, std::max(colCount_ - 1, 1));
    if (col != col_) {
        col_ = col;
        Touch();
    }
}

void TStringGrid::SetRow(int row) {
    row = std::clamp(row, 1, std::max(RowCount() - 1, 1));
    if (row != row_) {
        row_ = row;
        Touch();
    }
}

void TStringGrid::ClampCursor() {
    col_ = std::clamp(col_, 1, std::max(colCount_ - 1, 1));
    row_ = std::clamp(row_, 1, std::max(RowCount() - 1, 1));
}

void TStringGrid::InsertRow(int row) {
    row = std::clamp(row, 0, RowCount());
    rows_.insert(rows_.begin() + row, PackedRow{});
    TouchLayout({GridLayoutChange::Kind::InsertRow, row});
}

void TStringGrid::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    rows_.erase(rows_.begin() + row);
    ClampCursor();
    TouchLayout({GridLayoutChange::Kind::DeleteRow, row});
}

void TStringGrid::MoveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= RowCount() || to >= RowCount()) {
        return;
    }
    if (from < to) {
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    } else {
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    }
    TouchLayout({GridLayoutChange::Kind::MoveRow, from, to});
}

void TStringGrid::SwapRows(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= RowCount() || b >= RowCount()) {
        return;
    }
    std::swap(rows_[a], rows_[b]);
    Touch();
}

void TStringGrid::ReplaceRow(int row, PackedRow cells) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    if (cells.CellCount() > colCount_) {
        cells.Truncate(colCount_);
    }
    rows_[row] = std::move(cells);
    Touch();
}

void TStringGrid::ExchangeRow(int row, PackedRow& cells) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    if (cells.CellCount() > colCount_) {
        cells.Truncate(colCount_);
    }
    std::swap(rows_[row], cells);
    Touch();
}

void TStringGrid::InsertColumn(int col) {
    InsertColumn(col, {});
}

void TStringGrid::InsertColumn(int col, std::span<const std::string_view> texts) {
    col = std::clamp(col, 0, colCount_);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // The number column is never stored.
        const bool stored = r < texts.size() && !(col == 0 && r > 0);
        rows_[r].InsertCell(col, stored ? texts[r] : std::string_view{});
    }
    colWidths_.insert(colWidths_.begin() + col, DefaultColWidth);
    ++colCount_;
    TouchLayout({GridLayoutChange::Kind::InsertColumn, col});
}

void TStringGrid::DeleteColumn(int col) {
    if (col < 0 || col >= colCount_) {
        return;
    }
    for (PackedRow& row : rows_) {
        row.RemoveCell(col);
    }
    colWidths_.erase(colWidths_.begin() + col);
    --colCount_;
    ClampCursor();
    TouchLayout({GridLayoutChange::Kind::DeleteColumn, col});
}

void TStringGrid::MoveColumn(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= colCount_ || to >= colCount_) {
        return;
    }
    for (PackedRow& row : rows_) {
        row.MoveCell(from, to);
    }
    const int width = colWidths_[from];
    colWidths_.erase(colWidths_.begin() + from);
    colWidths_.insert(colWidths_.begin() + to, width);
    TouchLayout({GridLayoutChange::Kind::MoveColumn, from, to});
}

void TStringGrid::TouchLayout(GridLayoutChange change) {
    ++revision_;
    ++layoutRevision_;
    recentLayoutChanges_.push_back(change);
    if (recentLayoutChanges_.size() > KeptLayoutChanges) {
        recentLayoutChanges_.pop_front();
    }
}

std::optional<std::vector<GridLayoutChange>>
TStringGrid::LayoutChangesSince(std::uint64_t revision) const {
    if (revision > layoutRevision_ || layoutRevision_ - revision > recentLayoutChanges_.size()) {
        return std::nullopt;
    }
    const auto count = static_cast<std::ptrdiff_t>(layoutRevision_ - revision);
    return std::vector<GridLayoutChange>(recentLayoutChanges_.end() - count,
                                         recentLayoutChanges_.end());
}

} // namespace tabrix
