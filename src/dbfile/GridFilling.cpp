// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a grid with a checked file's table: its shape, header row, widths and record rows.
#include "dbfile/GridFilling.h"

#include "dbfile/RecordCells.h"
#include "table/FieldWidth.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>

namespace tabrix {

namespace {

// Fills the record rows with `makeRow(start, cells)`, which builds the row of the record
// at `start` from its cells read into `cells`. List entries that name a record already read
// share its row until one is edited, so the table takes no more memory than the records the
// file really holds.
template <class MakeRow>
void FillRecordRows(TStringGrid& grid, const DatabaseContents& contents, MakeRow&& makeRow) {
    const std::vector<std::size_t>& starts = contents.RowStarts;
    const int records = static_cast<int>(starts.size());
    // A file whose records come in the order of their list (every file a save writes)
    // names none twice, and needs no look-up.
    if (std::adjacent_find(starts.begin(), starts.end(), std::greater_equal<>()) == starts.end()) {
        for (int r = 1; r <= records; ++r) {
            grid.ReplaceRow(r, makeRow(starts[r - 1]));
        }
    } else {
        std::unordered_map<std::size_t, int> rowOfStart;
        rowOfStart.reserve(static_cast<std::size_t>(records));
        for (int r = 1; r <= records; ++r) {
            const std::size_t start = starts[r - 1];
            const auto [seen, isNew] = rowOfStart.try_emplace(start, r);
            grid.ReplaceRow(r, isNew ? makeRow(start) : grid.RowCells(seen->second));
        }
    }
    grid.SetCol(1);
    grid.SetRow(1);
}

} // namespace

void ShapeGrid(TStringGrid& grid, const DatabaseContents& contents) {
    const int fields = contents.FieldCount;
    const int records = static_cast<int>(contents.RowStarts.size());
    // Dropping the old rows first spares cutting each of them down to the new width, and
    // the old and the new table are never held at once.
    grid.SetRowCount(0);
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    grid.SetColWidth(0, NumberColumnWidth);
    std::array<std::string_view, MaxFields + 1> header{};
    for (int c = 1; c <= fields; ++c) {
        grid.SetColWidth(c, FieldColumnWidth(contents.FieldLengths[c]));
        header[c] = contents.FieldNames[c];
    }
    grid.ReplaceRow(0, PackedRow::FromCells(std::span(header.data(), fields + 1)));
}

int FieldColumnWidth(std::int32_t fieldLength) {
    return static_cast<int>(std::clamp<std::int64_t>(
        FieldLengthToPixels(fieldLength), SmallestFieldColumnWidth, WidestFieldColumnWidth));
}

namespace {

// Where the row of a RowStarts entry is read from: the image's bytes, or the copy of a row
// that lay apart (whose window ends with what was copied).
struct RowSource {
    std::string_view bytes;
    std::size_t start;
    bool copied;
};

RowSource SourceOfRow(const DatabaseContents& contents, std::string_view image, std::size_t start) {
    if (start < image.size()) {
        return {image, start, false};
    }
    const DatabaseContents::ScatteredRow& row = contents.ScatteredRows[start - image.size()];
    return {std::string_view(*contents.ScatteredBytes).substr(0, row.at + row.length), row.at,
            true};
}

} // namespace

void FillPlacedRows(TStringGrid& grid, const DatabaseContents& contents,
                    const std::shared_ptr<const SparseFileImage>& image) {
    const std::string_view bytes = image->View();
    PlacedRows rows(image, contents.RowStarts.size(), contents.FieldCount + 1);
    PlacedRows copiedRows(contents.ScatteredBytes, contents.ScatteredRows.size(),
                          contents.FieldCount + 1);
    RowCells cells{};
    FillRecordRows(grid, contents, [&](std::size_t start) {
        const RowSource source = SourceOfRow(contents, bytes, start);
        const std::size_t count = ReadRow(source.bytes, source.start, contents.FieldCount, cells);
        return (source.copied ? copiedRows : rows).Add(std::span(cells.data(), count), CellGap);
    });
}

ImageRecordRows::ImageRecordRows(std::shared_ptr<const DatabaseImage> file)
    : file_(std::move(file)), bytes_(file_->bytes->View()) {}

std::size_t ImageRecordRows::Cells(int row, RowTexts& cells) const {
    const DatabaseContents& contents = file_->contents;
    const RowSource source =
        SourceOfRow(contents, bytes_, contents.RowStarts[static_cast<std::size_t>(row - 1)]);
    return ReadRow(source.bytes, source.start, contents.FieldCount, cells);
}

void FillGridFromDatabase(TStringGrid& grid, const DatabaseContents& contents,
                          const std::shared_ptr<const SparseFileImage>& image) {
    ShapeGrid(grid, contents);
    FillPlacedRows(grid, contents, image);
}
} // namespace tabrix
