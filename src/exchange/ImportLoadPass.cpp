// SPDX-License-Identifier: GPL-3.0-or-later
// The loading pass of the import: fills the grid from a text the checking pass accepted.
#include "exchange/ImportPasses.h"

#include "exchange/ByteBlocks.h"
#include "table/TDB.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

namespace tabrix {

using namespace exchange_detail;

namespace {

constexpr char Quote = '"';

// The rows as the loading pass builds them. They point into the text itself, which they keep
// alive, rather than into copies: each line's fields are laid out in place one byte apart,
// as a row of placed texts wants them. A field that loses quotes or NUL bytes, or is cut,
// is shorter than the bytes it came from, so the fields after it only ever move left, into
// bytes the pass has read already. Everything here runs once a line or for unusual fields;
// the usual field is handled inline by the pass itself.
class RowBuilder {
  public:
    RowBuilder(std::shared_ptr<std::string> text, TStringGrid& grid, CodePage page)
        : page_(page), data_(text->data()), grid_(grid), lastCol_(grid.ColCount() - 1),
          rowCount_(grid.RowCount()),
          placed_(std::move(text), static_cast<std::size_t>(rowCount_), lastCol_ + 1) {}

    int LastCol() const { return lastCol_; }
    const CutFields& Cut() const { return cut_; }

    // The line in hand starts at `start`.
    void StartLine(std::size_t start) { next_ = start; }

    // Places `field` (the bytes it came from, or a rebuilt one) as the text of column `col`.
    void Store(int col, std::string_view field) {
        if (col == lastStored_) {
            next_ = lastStart_; // a field past the last column replaces the one there
        }
        if (field.size() > MaxTypedCellLength) {
            field = field.substr(0, page_.FittingLength(field, MaxTypedCellLength));
            if (cut_.count++ == 0) {
                cut_.first = {row_, col};
            }
        }
        char* place = data_ + next_;
        if (field.data() != place) {
            std::memmove(place, field.data(), field.size());
        }
        texts_[col] = {place, field.size()};
        lastStored_ = col;
        lastStart_ = next_;
        next_ += field.size() + 1;
    }

    // The field [start, end) without its first two quotes and without NUL bytes, rebuilt
    // where the next field goes, which is never after `start`.
    [[gnu::noinline]] std::string_view Rebuilt(std::size_t start, std::size_t end) {
        char* const out = data_ + next_;
        std::size_t length = 0;
        int quotesToDrop = 2;
        for (std::size_t i = start; i < end; ++i) {
            const char c = data_[i];
            if (c == Quote && quotesToDrop > 0) {
                --quotesToDrop;
            } else if (c != '\0') {
                out[length++] = c;
            }
        }
        return {out, length};
    }

    // Hands the line's fields to the next grid row; a line beyond the grid is dropped.
    void FinishRow() {
        if (row_ < rowCount_) {
            const std::span cells(texts_.data(), static_cast<std::size_t>(lastCol_) + 1);
            // The header row is copied: it may start at the text's first byte, and a placed
            // row points one gap before its first cell.
            grid_.ReplaceRow(row_, row_ == 0 ? PackedRow::FromCells(cells)
                                             : placed_.Add(cells, FieldGap));
        }
        ++row_;
        texts_.fill({});
        lastStored_ = -1;
    }

  private:
    // The bytes between two placed fields: where the delimiter stood.
    static constexpr std::uint32_t FieldGap = 1;

    CodePage page_;
    char* data_;
    TStringGrid& grid_;
    int lastCol_;
    int rowCount_;
    int row_ = 0;
    std::array<std::string_view, MaxFields + 1> texts_{};
    std::size_t next_ = 0;      // where the next field of the line goes
    int lastStored_ = -1;       // the column stored last in this line
    std::size_t lastStart_ = 0; // and where its text went
    PlacedRows placed_;
    CutFields cut_;
};

} // namespace

CutFields LoadDelimitedText(ImportText text, char delimiter, const ImportCheck& check,
                            TStringGrid& grid) {
    const auto rowCount = static_cast<int>(std::clamp<std::int64_t>(check.rows, 2, MaxRecords + 1));
    const auto colCount =
        static_cast<int>(std::clamp<std::int64_t>(check.expected + 2, 2, MaxFields + 1));
    const TableChangeBatch batch(grid); // a new table: told once
    // Dropping the old rows first spares reshaping each of them to the new column count.
    grid.SetRowCount(0);
    grid.SetColCount(colCount);
    grid.SetRowCount(rowCount);

    // The pass visits only the delimiters outside quotes and the line ends. Each field end
    // takes the quote bits before it that no earlier field took, counting them up to three:
    // a field without quotes, or with its two quotes first and last, is then stored without
    // looking at its bytes again.
    const auto bytes = std::make_shared<std::string>(std::move(text.bytes));
    const char* data = bytes->data();
    const std::size_t size = bytes->size();
    const char lineEnd = text.lineEnd;
    const bool rebuildAll = text.hasNul;
    RowBuilder rows(bytes, grid, text.page);
    const int lastCol = rows.LastCol();

    std::size_t lineStart = 0;
    std::size_t fieldStart = 0;
    int col = 1;
    bool inQuote = false;
    std::uint64_t quotesLeft = 0; // quote bits of the block that no field has taken yet
    int quotesCarried = 0;        // quotes of the field in hand from earlier blocks, up to 3

    // The field [fieldStart, end); `below` marks the bits of the block before `end`.
    const auto takeField = [&](std::size_t end, std::uint64_t below) {
        const std::uint64_t taken = quotesLeft & below;
        quotesLeft ^= taken;
        const int quotes = std::min(quotesCarried + CountBitsUpTo3(taken), 3);
        quotesCarried = 0;
        std::string_view field;
        if (rebuildAll) {
            field = rows.Rebuilt(fieldStart, end);
        } else if (quotes == 0) {
            field = {data + fieldStart, end - fieldStart};
        } else if (quotes == 2 && data[fieldStart] == Quote && data[end - 1] == Quote) {
            field = {data + fieldStart + 1, end - fieldStart - 2};
        } else {
            field = rows.Rebuilt(fieldStart, end);
        }
        rows.Store(col, field);
        // Fields past the last column all land in it, the last one staying.
        col = col < lastCol ? col + 1 : col;
        fieldStart = end + 1;
    };
    const auto takeLineEnd = [&](std::size_t end, std::uint64_t below) {
        if (end > lineStart) {
            takeField(end, below);
            rows.FinishRow();
            col = 1;
        }
        inQuote = false;
        std::size_t next = end + 1;
        if (lineEnd == '\r' && next < size && data[next] == '\n') {
            ++next;
        }
        lineStart = next;
        fieldStart = next;
        rows.StartLine(next);
    };

    std::size_t base = 0;
    for (; base < size; base += BlockSize) {
        const ByteBlock block(data + base, std::min(BlockSize, size - base));
        // Quotes after the last field end of the block before belong to the field in hand.
        quotesCarried = std::min(quotesCarried + CountBitsUpTo3(quotesLeft), 3);
        const std::uint64_t quotes = block.Equal(Quote);
        const std::uint64_t delims = block.Equal(delimiter);
        std::uint64_t ends = block.Equal(lineEnd);
        quotesLeft = quotes;
        std::uint64_t pending = block.Valid();
        for (;;) {
            // The part of the block up to the next line end, or to its end.
            const int endBit = ends != 0 ? std::countr_zero(ends) : 64;
            const std::uint64_t part = ends != 0 ? pending & BitsBelow(endBit) : pending;
            const std::uint64_t parity = PrefixParity(quotes & part);
            std::uint64_t fieldEnds = delims & part & ~(inQuote ? ~parity : parity);
            while (fieldEnds != 0) {
                const int bit = std::countr_zero(fieldEnds);
                fieldEnds &= fieldEnds - 1;
                takeField(base + static_cast<std::size_t>(bit), BitsBelow(bit));
            }
            inQuote ^= (parity >> 63) != 0;
            if (ends == 0) {
                break;
            }
            takeLineEnd(base + static_cast<std::size_t>(endBit), BitsBelow(endBit));
            pending &= ~BitsBelow(endBit) & ~(std::uint64_t{1} << endBit);
            ends &= ends - 1;
        }
    }
    if (lineStart < size) {
        // The last line has no line end: the text ends within or right after the last block,
        // whose quote bits are all before it.
        takeLineEnd(size, ~std::uint64_t{0});
    }
    return rows.Cut();
}

} // namespace tabrix
