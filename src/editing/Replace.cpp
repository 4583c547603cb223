// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Replace.h"

#include "table/TDB.h"

#include <algorithm>
#include <array>

namespace tabrix {

namespace {

// Finds and replaces text in single cells or over a region of the grid. A Matcher folds the search
// text once and then each cell it is given, and the searches go through the code page. NextMatch
// and PlanReplaceAll first clip the region to the data cells and then run one Matcher over it. The
// plan holds complete new rows by row number and leaves the grid alone until ApplyReplacePlan
// trades them in, so it must be applied before rows are moved, added or deleted.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'a'; b <= 'z'; ++b) {
        table[b] = static_cast<unsigned char>(b - 'a' + 'A');
    }
    for (int b = 0xE0; b <= 0xFE; ++b) {
        // Without this test 0xF7 would become 0xD7, the multiplication sign, and the two signs
        // would match each other.
        if (b != 0xF7) { // the division sign has no capital
            table[b] = static_cast<unsigned char>(b - 0x20);
        }
    }
    table[0x9A] = 0x8A; // s with caron
    table[0x9C] = 0x8C; // oe
    table[0x9E] = 0x8E; // z with caron
    table[0xFF] = 0x9F; // y with diaeresis
    return table;
}

constexpr std::array<unsigned char, 256> UpperTable = MakeUpperTable();

// Finds the search text in cells, folding both sides when the case does not matter. The
// folded cell goes into a buffer kept from one cell to the next.
class Matcher {
  public:
    explicit Matcher(const ReplaceCriteria& criteria) : criteria_(criteria) {
        if (!criteria.matchCase) {
            // The needle must be folded the same way as Comparable folds the cells, or equal
            // letters would not compare equal.
            needle_ = criteria.page.IsDefault() ? Fold(criteria.find)
                                                : criteria.page.FoldCase(criteria.find);
        } else {
            needle_ = std::string(criteria.find);
        }
    }

    bool Matches(std::string_view cell) {
        if (criteria_.wholeCell) {
            // The lengths are compared first, which spares folding most cells that cannot match.
            return cell.size() == needle_.size() && Comparable(cell) == needle_;
        }
        return !needle_.empty() &&
               criteria_.page.FindCharacters(Comparable(cell), needle_) != std::string_view::npos;
    }

    std::optional<ReplacedText> Replace(std::string_view cell) {
        ReplacedText result;
        if (criteria_.wholeCell) {
            if (!Matches(cell)) {
                return std::nullopt;
            }
            result.text = std::string(criteria_.replacement);
            result.occurrences = 1;
        } else {
            if (needle_.empty()) {
                return std::nullopt;
            }
            // Positions found in the folded text are used to cut the original cell, so the text
            // between matches keeps its case. This needs folding to leave every byte position
            // where it was.
            const std::string_view haystack = Comparable(cell);
            std::size_t at = criteria_.page.FindCharacters(haystack, needle_);
            if (at == std::string_view::npos) {
                return std::nullopt;
            }
            std::size_t done = 0;
            while (at != std::string_view::npos) {
                result.text.append(cell.substr(done, at - done));
                result.text.append(criteria_.replacement);
                ++result.occurrences;
                done = at + needle_.size();
                // The search goes on behind the match and in the old text, so a replacement that
                // contains the search text is not replaced again. For "abcab" with "ab" becoming
                // "x", the matches at 0 and 3 give "xcx"; in "aaa" the text "aa" is found once.
                at = criteria_.page.FindCharacters(haystack, needle_, done);
            }
            result.text.append(cell.substr(done));
        }
        const std::size_t limit = ReplacedLengthLimit(cell.size());
        if (result.text.size() > limit) {
            // The cut may fall short of the limit to keep a character whole. `occurrences` still
            // counts replacements that were cut away.
            result.text.resize(criteria_.page.FittingLength(result.text, limit));
            result.cut = true;
        }
        return result;
    }

  private:
    static std::string Fold(std::string_view text) {
        std::string folded(text);
        for (char& c : folded) {
            c = static_cast<char>(UpperTable[static_cast<unsigned char>(c)]);
        }
        return folded;
    }

    // The view returned is either the cell itself or buffer_, which the next call overwrites, so
    // it must be used up before another cell is compared.
    std::string_view Comparable(std::string_view cell) {
        if (criteria_.matchCase) {
            return cell;
        }
        if (!criteria_.page.IsDefault()) {
            buffer_ = criteria_.page.FoldCase(cell);
            return buffer_;
        }
        buffer_.assign(cell);
        for (char& c : buffer_) {
            c = static_cast<char>(UpperTable[static_cast<unsigned char>(c)]);
        }
        return buffer_;
    }

    // Held by reference, and its texts are views, so the criteria and the texts behind them must
    // outlive the matcher.
    const ReplaceCriteria& criteria_;
    std::string needle_;
    std::string buffer_;
};

} // namespace

unsigned char FoldCase(unsigned char byte) {
    return UpperTable[byte];
}

bool CellMatches(std::string_view cell, const ReplaceCriteria& criteria) {
    // Folds the search text anew for each call; a scan of many cells keeps one Matcher instead.
    return Matcher(criteria).Matches(cell);
}

std::optional<ReplacedText> ReplaceInCell(std::string_view cell, const ReplaceCriteria& criteria) {
    return Matcher(criteria).Replace(cell);
}

std::size_t ReplacedLengthLimit(std::size_t oldLength) {
    return std::max<std::size_t>(MaxTypedCellLength, oldLength);
}

std::optional<CellBlock> ClipToData(const TStringGrid& grid, const CellBlock& region) {
    // Row 0 and column 0 are never data, so the lower bound is 1. In a grid of 4 columns, columns
    // 0 to 9 become 1 to 3; with no overlap a lower edge ends up past its upper one.
    CellBlock clipped{std::max(region.left, 1), std::max(region.top, 1),
                      std::min(region.right, grid.ColCount() - 1),
                      std::min(region.bottom, grid.RowCount() - 1)};
    if (clipped.left > clipped.right || clipped.top > clipped.bottom) {
        return std::nullopt;
    }
    return clipped;
}

std::optional<GridCursor> NextMatch(const TStringGrid& grid, const CellBlock& region,
                                    GridCursor from, const ReplaceCriteria& criteria) {
    const std::optional<CellBlock> clipped = ClipToData(grid, region);
    if (!clipped) {
        return std::nullopt;
    }
    const CellBlock& block = *clipped;
    // Wide arithmetic, so that width times height cannot overflow an int in a large region.
    const auto width = static_cast<long long>(block.Width());
    const long long cells = width * block.Height();
    const bool inside = from.col >= block.left && from.col <= block.right &&
                        from.row >= block.top && from.row <= block.bottom;
    // Cells are numbered row by row from the region's first; the scan starts after `from`.
    const long long start =
        inside ? (from.row - block.top) * width + (from.col - block.left) + 1 : 0;
    Matcher matcher(criteria);
    for (long long step = 0; step < cells; ++step) {
        // The remainder wraps the scan round to the first cell, also when `from` is the last one
        // and start equals cells. From inside the region, the last step lands on `from` itself.
        const long long index = (start + step) % cells;
        const int col = block.left + static_cast<int>(index % width);
        const int row = block.top + static_cast<int>(index / width);
        if (matcher.Matches(grid.Cell(col, row))) {
            return GridCursor{col, row};
        }
    }
    return std::nullopt;
}

ReplacePlan PlanReplaceAll(const TStringGrid& grid, const CellBlock& region,
                           const ReplaceCriteria& criteria) {
    ReplacePlan plan;
    const std::optional<CellBlock> clipped = ClipToData(grid, region);
    if (!clipped) {
        return plan;
    }
    const CellBlock& block = *clipped;
    Matcher matcher(criteria);
    // One slot per column of the region, overwritten for each row.
    std::vector<std::optional<ReplacedText>> replaced(static_cast<std::size_t>(block.Width()));
    std::vector<std::string_view> cells;
    for (int row = block.top; row <= block.bottom; ++row) {
        const PackedRow& present = grid.RowCells(row);
        bool changed = false;
        for (int col = block.left; col <= block.right; ++col) {
            std::optional<ReplacedText>& slot =
                replaced[static_cast<std::size_t>(col - block.left)];
            slot = matcher.Replace(present.Cell(col));
            if (slot && slot->text == present.Cell(col)) {
                slot.reset(); // replaced by itself: nothing changes
            }
            changed = changed || slot.has_value();
        }
        if (!changed) {
            continue;
        }
        // A packed row can hold fewer cells than the region reaches: with 3 cells and a right edge
        // at 5, count is 6, so that every column of the region has a place in `cells`.
        const int count = std::max(present.CellCount(), block.right + 1);
        cells.assign(static_cast<std::size_t>(count), std::string_view());
        for (int i = 0; i < count; ++i) {
            cells[static_cast<std::size_t>(i)] = present.Cell(i);
        }
        for (int col = block.left; col <= block.right; ++col) {
            const std::optional<ReplacedText>& slot =
                replaced[static_cast<std::size_t>(col - block.left)];
            if (slot) {
                cells[static_cast<std::size_t>(col)] = slot->text;
                ++plan.cellsChanged;
                plan.occurrences += slot->occurrences;
                plan.cellsCut += slot->cut ? 1 : 0;
            }
        }
        // `cells` only views the texts of the present row and of the slots, so the new row must be
        // packed before the next row overwrites those slots.
        plan.rows.push_back({row, PackedRow::FromCells(cells)});
    }
    return plan;
}

void ApplyReplacePlan(TStringGrid& grid, ReplacePlan& plan) {
    const TableChangeBatch batch(grid); // the records it changed, told once
    for (ReplacePlan::Row& row : plan.rows) {
        // Since the rows are traded, applying the same plan a second time puts the old ones back.
        grid.ExchangeRow(row.row, row.cells);
    }
}

} // namespace tabrix
