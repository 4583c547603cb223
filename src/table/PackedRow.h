#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// One row of the table: all its cell texts packed into a single allocation, so that a
// 50000-row table costs 50000 allocations and moving a row moves one handle.
//
// A block is never changed once built: every edit builds a new one. Copies of a row
// therefore share their block until one of them is edited, so a file whose record list
// names one record many times holds that record once.
//
// Layout of the block: uint32 cell count, uint32 end offset of each cell's text, then the
// texts back to back. Cells past the stored count read as empty, so an empty row needs no
// block at all.
class PackedRow {
  public:
    PackedRow() = default;

    // Builds a row from its texts in one allocation (what the file reader and the import use).
    static PackedRow FromCells(std::span<const std::string_view> cells);

    int CellCount() const;
    std::string_view Cell(int index) const;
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
    std::uint32_t EndOf(int index) const;
    std::uint32_t StartOf(int index) const { return index == 0 ? 0 : EndOf(index - 1); }
    const char* Texts() const;

    std::shared_ptr<const char[]> block_;
};
