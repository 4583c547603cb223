#include "table/PackedRow.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::uint32_t ReadU32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void WriteU32(char* at, std::uint32_t value) {
    std::memcpy(at, &value, sizeof value);
}

} // namespace

PackedRow PackedRow::FromCells(std::span<const std::string_view> cells) {
    // Trailing empty cells need no room: cells past the count read as empty.
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty()) {
        --count;
    }
    PackedRow row;
    if (count == 0) {
        return row;
    }
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        textBytes += cells[i].size();
    }
    const std::size_t header = 4 * (count + 1);
    std::shared_ptr<char[]> built = std::make_shared_for_overwrite<char[]>(header + textBytes);
    char* block = built.get();
    WriteU32(block, static_cast<std::uint32_t>(count));
    std::uint32_t end = 0;
    char* text = block + header;
    for (std::size_t i = 0; i < count; ++i) {
        if (!cells[i].empty()) { // an empty view may hold no pointer at all
            std::memcpy(text + end, cells[i].data(), cells[i].size());
        }
        end += static_cast<std::uint32_t>(cells[i].size());
        WriteU32(block + 4 * (i + 1), end);
    }
    row.block_ = std::move(built);
    return row;
}

int PackedRow::CellCount() const {
    return block_ ? static_cast<int>(ReadU32(block_.get())) : 0;
}

std::uint32_t PackedRow::EndOf(int index) const {
    return ReadU32(block_.get() + 4 * (index + 1));
}

const char* PackedRow::Texts() const {
    return block_.get() + 4 * (CellCount() + 1);
}

std::size_t PackedRow::ByteSize() const {
    const int count = CellCount();
    return count == 0 ? 0 : 4 * (count + 1) + EndOf(count - 1);
}

std::string_view PackedRow::Cell(int index) const {
    if (index < 0 || index >= CellCount()) {
        return {};
    }
    const std::uint32_t start = StartOf(index);
    return {Texts() + start, EndOf(index) - start};
}

namespace {

// Rebuilds a row from a list of views that may point into the row being replaced.
PackedRow Rebuild(const std::vector<std::string_view>& cells) {
    return PackedRow::FromCells(cells);
}

std::vector<std::string_view> Views(const PackedRow& row, int minimumCount) {
    std::vector<std::string_view> cells(std::max(row.CellCount(), minimumCount));
    for (int i = 0; i < row.CellCount(); ++i) {
        cells[i] = row.Cell(i);
    }
    return cells;
}

} // namespace

void PackedRow::SetCell(int index, std::string_view text) {
    if (index < 0) {
        return;
    }
    if (index >= CellCount() && text.empty()) {
        return; // already empty
    }
    // The new text may be a view into this very row, so build aside and then replace.
    std::vector<std::string_view> cells = Views(*this, index + 1);
    cells[index] = text;
    *this = Rebuild(cells);
}

void PackedRow::Truncate(int count) {
    if (count >= CellCount()) {
        return;
    }
    std::vector<std::string_view> cells = Views(*this, 0);
    cells.resize(std::max(count, 0));
    *this = Rebuild(cells);
}

void PackedRow::InsertCell(int index, std::string_view text) {
    const int count = CellCount();
    if (index < 0 || (index >= count && text.empty())) {
        return; // nothing stored at or after it: the new cell is already empty
    }
    // Built straight into a new block, without a list of views: putting a deleted column
    // back runs this for every row. `text` may point into this row; it is copied before
    // the old block goes.
    const int newCount = std::max(count, index) + 1;
    const std::uint32_t oldBytes = count == 0 ? 0 : EndOf(count - 1);
    const std::uint32_t split = index < count ? StartOf(index) : oldBytes;
    const auto length = static_cast<std::uint32_t>(text.size());
    const std::size_t header = 4 * (static_cast<std::size_t>(newCount) + 1);
    auto block = std::make_unique_for_overwrite<char[]>(header + oldBytes + length);
    WriteU32(block.get(), static_cast<std::uint32_t>(newCount));
    for (int i = 0; i < newCount; ++i) {
        std::uint32_t end;
        if (i < index) {
            end = i < count ? EndOf(i) : oldBytes;
        } else if (i == index) {
            end = split + length;
        } else {
            end = EndOf(i - 1) + length;
        }
        WriteU32(block.get() + 4 * (i + 1), end);
    }
    char* texts = block.get() + header;
    if (split > 0) {
        std::memcpy(texts, Texts(), split);
    }
    if (length > 0) {
        std::memcpy(texts + split, text.data(), length);
    }
    if (oldBytes > split) {
        std::memcpy(texts + split + length, Texts() + split, oldBytes - split);
    }
    block_ = std::move(block);
}

void PackedRow::RemoveCell(int index) {
    if (index < 0 || index >= CellCount()) {
        return;
    }
    std::vector<std::string_view> cells = Views(*this, 0);
    cells.erase(cells.begin() + index);
    *this = Rebuild(cells);
}

void PackedRow::MoveCell(int from, int to) {
    if (from == to || from < 0 || to < 0) {
        return;
    }
    std::vector<std::string_view> cells = Views(*this, std::max(from, to) + 1);
    const std::string_view moving = cells[from];
    cells.erase(cells.begin() + from);
    cells.insert(cells.begin() + to, moving);
    *this = Rebuild(cells);
}
