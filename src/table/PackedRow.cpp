// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/PackedRow.h"

#include "platform/Memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tabrix {

namespace {

// The header of a block (see PackedRow.h).
constexpr std::size_t GapAt = 4;
constexpr std::size_t TextsAt = 8;
constexpr std::size_t EndsAt = 16;

constexpr std::size_t HeaderSize(std::size_t count) {
    return EndsAt + 4 * count;
}

std::uint32_t ReadU32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void WriteU32(char* at, std::uint32_t value) {
    std::memcpy(at, &value, sizeof value);
}

// Trailing empty cells need no room: cells past the count read as empty.
std::size_t StoredCount(std::span<const std::string_view> cells) {
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty()) {
        --count;
    }
    return count;
}

// Writes the header of `count` cells whose texts start at `texts`, `gap` bytes apart.
void WriteHeader(char* block, std::span<const std::string_view> cells, std::size_t count,
                 std::uint32_t gap, const char* texts) {
    WriteU32(block, static_cast<std::uint32_t>(count));
    WriteU32(block + GapAt, gap);
    std::memcpy(block + TextsAt, &texts, sizeof texts);
    std::uint32_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        end += static_cast<std::uint32_t>(cells[i].size()) + (i == 0 ? 0 : gap);
        WriteU32(block + EndsAt + 4 * i, end);
    }
}

} // namespace

namespace {

// The bytes the block of `count` cells takes (see PackedRow.h).
std::size_t BlockSize(std::span<const std::string_view> cells, std::size_t count) {
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        textBytes += cells[i].size();
    }
    return HeaderSize(count) + textBytes;
}

// Writes the block of `count` cells, their texts back to back after the header.
void WriteBlock(char* block, std::span<const std::string_view> cells, std::size_t count) {
    char* text = block + HeaderSize(count);
    WriteHeader(block, cells, count, 0, text);
    for (std::size_t i = 0; i < count; ++i) {
        if (!cells[i].empty()) { // an empty view may hold no pointer at all
            std::memcpy(text, cells[i].data(), cells[i].size());
            text += cells[i].size();
        }
    }
}

} // namespace

PackedRow PackedRow::FromCells(std::span<const std::string_view> cells) {
    const std::size_t count = StoredCount(cells);
    PackedRow row;
    if (count == 0) {
        return row;
    }
    std::shared_ptr<char[]> built = std::make_shared_for_overwrite<char[]>(BlockSize(cells, count));
    WriteBlock(built.get(), cells, count);
    row.block_ = std::move(built);
    return row;
}

PackedRow RowArena::Copy(std::span<const std::string_view> cells) {
    const std::size_t count = StoredCount(cells);
    if (count == 0) {
        return {};
    }
    const std::size_t size = BlockSize(cells, count);
    if (size > ChunkSize / 4) {
        return PackedRow::FromCells(cells.first(count)); // a row of its own
    }
    if (ChunkSize - used_ < size) {
        // Not cleared: each block is written whole before a row points at it. The blocks
        // start on a huge page boundary, so that the chunk takes whole huge pages.
        chunk_ = std::make_shared_for_overwrite<char[]>(ChunkSize + HugePageSize);
        const std::size_t misalignment =
            reinterpret_cast<std::uintptr_t>(chunk_.get()) % HugePageSize;
        start_ = chunk_.get() + (misalignment == 0 ? 0 : HugePageSize - misalignment);
        AdviseHugePages(start_, ChunkSize);
        used_ = 0;
    }
    char* block = start_ + used_;
    used_ += (size + 7) & ~std::size_t{7};
    used_ = std::min(used_, ChunkSize);
    WriteBlock(block, cells, count);
    return PackedRow(std::shared_ptr<const char[]>(chunk_, block));
}

struct PlacedRows::Store {
    std::shared_ptr<const void> owner;
    std::unique_ptr<char[]> allocation;
    char* headers = nullptr; // in `allocation`, on a huge page boundary when it is large
};

PlacedRows::PlacedRows(std::shared_ptr<const void> owner, std::size_t rows, int cellsPerRow)
    : store_(std::make_shared<Store>()),
      capacity_(rows * HeaderSize(static_cast<std::size_t>(std::max(cellsPerRow, 0)))) {
    store_->owner = std::move(owner);
    // Not cleared: each header is written whole before a row points at it.
    // A large one takes whole huge pages, from a huge page boundary on.
    const std::size_t alignment = capacity_ >= HugePageSize ? HugePageSize : 0;
    const std::size_t pages =
        alignment == 0 ? capacity_ : (capacity_ + alignment - 1) / alignment * alignment;
    store_->allocation = std::make_unique_for_overwrite<char[]>(pages + alignment);
    char* headers = store_->allocation.get();
    if (alignment != 0) {
        const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(headers) % alignment;
        headers += misalignment == 0 ? 0 : alignment - misalignment;
        AdviseHugePages(headers, pages);
    }
    store_->headers = headers;
}

PackedRow PlacedRows::Add(std::span<const std::string_view> cells, std::uint32_t gap) {
    const std::size_t count = StoredCount(cells);
    if (count == 0) {
        return {};
    }
    const std::size_t header = HeaderSize(count);
    if (capacity_ - used_ < header) {
        return PackedRow::FromCells(cells.first(count)); // more than was asked room for
    }
    // The texts' address: where the first cell that has one lies, less its start.
    const char* texts = nullptr;
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (cells[i].data() != nullptr) {
            texts = cells[i].data() - start;
            break;
        }
        start += cells[i].size() + gap;
    }
    char* block = store_->headers + used_;
    used_ += header;
    WriteHeader(block, cells, count, gap, texts);
    return PackedRow(std::shared_ptr<const char[]>(store_, block));
}

int PackedRow::CellCount() const {
    return block_ ? static_cast<int>(ReadU32(block_.get())) : 0;
}

std::uint32_t PackedRow::Gap() const {
    return ReadU32(block_.get() + GapAt);
}

std::uint32_t PackedRow::EndOf(int index) const {
    return ReadU32(block_.get() + EndsAt + 4 * static_cast<std::size_t>(index));
}

const char* PackedRow::Texts() const {
    const char* texts;
    std::memcpy(&texts, block_.get() + TextsAt, sizeof texts);
    return texts;
}

std::size_t PackedRow::ByteSize() const {
    const int count = CellCount();
    return count == 0 ? 0 : HeaderSize(static_cast<std::size_t>(count)) + EndOf(count - 1);
}

std::string_view PackedRow::Cell(int index) const {
    if (index < 0 || index >= CellCount()) {
        return {};
    }
    const std::uint32_t start = StartOf(index);
    return {Texts() + start, EndOf(index) - start};
}

std::size_t PackedRow::CellsInto(std::span<std::string_view> cells) const {
    if (!block_) {
        return 0;
    }
    const char* header = block_.get();
    const std::size_t count = std::min<std::size_t>(ReadU32(header), cells.size());
    const std::uint32_t gap = ReadU32(header + GapAt);
    const char* texts = Texts();
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t end = ReadU32(header + EndsAt + 4 * i);
        cells[i] = {texts + start, end - start};
        start = end + gap;
    }
    return count;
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
    if (count > 0 && Gap() != 0) {
        // The texts of a row of an opened file are not back to back: rebuilt from views.
        std::vector<std::string_view> cells = Views(*this, std::max(count, index));
        cells.insert(cells.begin() + index, text);
        *this = Rebuild(cells);
        return;
    }
    // Built straight into a new block, without a list of views: putting a deleted column
    // back runs this for every row. `text` may point into this row; it is copied before
    // the old block goes.
    const int newCount = std::max(count, index) + 1;
    const std::uint32_t oldBytes = count == 0 ? 0 : EndOf(count - 1);
    const std::uint32_t split = index < count ? StartOf(index) : oldBytes;
    const auto length = static_cast<std::uint32_t>(text.size());
    const std::size_t header = HeaderSize(static_cast<std::size_t>(newCount));
    auto block = std::make_unique_for_overwrite<char[]>(header + oldBytes + length);
    WriteU32(block.get(), static_cast<std::uint32_t>(newCount));
    WriteU32(block.get() + GapAt, 0);
    const char* newTexts = block.get() + header;
    std::memcpy(block.get() + TextsAt, &newTexts, sizeof newTexts);
    for (int i = 0; i < newCount; ++i) {
        std::uint32_t end;
        if (i < index) {
            end = i < count ? EndOf(i) : oldBytes;
        } else if (i == index) {
            end = split + length;
        } else {
            end = EndOf(i - 1) + length;
        }
        WriteU32(block.get() + EndsAt + 4 * static_cast<std::size_t>(i), end);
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

} // namespace tabrix
