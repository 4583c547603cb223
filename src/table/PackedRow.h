// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tabrix {

// One row of the table: all its cell texts packed into a single allocation, so that a
// 50000-row table costs 50000 allocations and moving a row moves one handle.
//
// A block is never changed once built: every edit builds a new one. Copies of a row
// therefore share their block until one of them is edited, so a file whose record list
// names one record many times holds that record once.
//
// Layout of the block: uint32 cell count, uint32 gap, the address of the texts, uint32 end
// offset of each cell's text (from that address); a cell starts `gap` bytes after the end of
// the one before. A row built from texts has them back to back (gap 0) right after the
// header; a row of an opened file points into the file's bytes, where two bytes (a NUL and
// the next index byte) stand between its cells (see PlacedRows). Cells past the stored count
// read as empty, so an empty row needs no block at all.
class PackedRow {
  public:
    PackedRow() = default;

    // Builds a row from its texts in one allocation (what the import and every edit use).
    static PackedRow FromCells(std::span<const std::string_view> cells);

    int CellCount() const;
    std::string_view Cell(int index) const;
    // Sets cells[0 ... n - 1] to the row's first n cells, n the stored count cut to the
    // size of `cells`, and returns n: every cell of a row in one pass.
    std::size_t CellsInto(std::span<std::string_view> cells) const;
    void SetCell(int index, std::string_view text);
    // Drops every cell from `count` on.
    void Truncate(int count);
    // Opens a cell at `index` holding `text` (empty by default), shifting the later cells
    // right by one.
    void InsertCell(int index, std::string_view text = {});
    // Removes the cell at `index`, shifting the later cells left by one.
    void RemoveCell(int index);
    // Moves the cell at `from` to `to`, the cells between shifting by one.
    void MoveCell(int from, int to);
    bool Empty() const { return !block_; }
    std::size_t ByteSize() const;
    // Whether two rows hold the very same block (a copy that neither side has edited).
    bool SharesBlockWith(const PackedRow& other) const { return block_ && block_ == other.block_; }

  private:
    friend class PlacedRows;
    friend class RowArena;
    explicit PackedRow(std::shared_ptr<const char[]> block) : block_(std::move(block)) {}

    std::uint32_t Gap() const;
    std::uint32_t EndOf(int index) const;
    std::uint32_t StartOf(int index) const { return index == 0 ? 0 : EndOf(index - 1) + Gap(); }
    const char* Texts() const;

    std::shared_ptr<const char[]> block_;
};

// Rows whose texts stay where they are, in bytes that `owner` keeps alive, with the headers
// of all of them in one allocation: what opening a file builds, so that its cells are not
// copied and its rows cost no allocation each. The rows keep the bytes and the headers alive;
// a row edited later gets a block of its own, as any edited row does.
class PlacedRows {
  public:
    // Room for `rows` rows of at most `cellsPerRow` cells.
    PlacedRows(std::shared_ptr<const void> owner, std::size_t rows, int cellsPerRow);

    // A row of `cells` (trailing empty ones dropped), where each cell starts `gap` bytes
    // after the end of the one before it; the first may lie anywhere (an empty one need
    // hold no address).
    PackedRow Add(std::span<const std::string_view> cells, std::uint32_t gap);

  private:
    struct Store;
    std::shared_ptr<Store> store_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

// Rows built many at a time (an import), copied into large shared blocks rather than into
// an allocation each. A block lives as long as a row in it does.
class RowArena {
  public:
    PackedRow Copy(std::span<const std::string_view> cells);

  private:
    static constexpr std::size_t ChunkSize = std::size_t{4} << 20;
    std::shared_ptr<char[]> chunk_;
    char* start_ = nullptr; // the first block's place in the chunk
    std::size_t used_ = ChunkSize;
};

} // namespace tabrix
