// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: a platform that never waits for a user, the builder of the
// large test tables, a folder for the files they make, and the plain reads and writes the
// file benchmarks are measured against.

#include "app/Workspace.h"
#include "platform/NullPlatform.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using namespace tabrix;

// Shows nothing, so that only the operation is timed. Questions get Yes and other boxes OK;
// every box is counted, because a box in a benchmark means the operation failed. A file
// dialog answers with `dialogPath` when one is set and is cancelled otherwise.
class QuietPlatform : public NullPlatform {
  public:
    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override {
        ++messages;
        return NullPlatform::Show(text, caption, flags, owner);
    }
    bool Execute(FileDialogKind, FileDialogState& dialog) override {
        if (dialogPath.empty()) {
            return false;
        }
        dialog.FileName = dialogPath;
        dialog.FilterIndex = dialogFilter;
        return true;
    }
    TDateTime Now() const override { return now; }

    int messages = 0;
    std::string dialogPath;
    int dialogFilter = 1;
    TDateTime now = 0; // saved into a database's date, so fixed for repeatable files
};

// Makes `grid` a table of `records` records and `fields` fields named "Field 1" ... of the
// new-field width. `cellText(text, col, row)` sets each data cell's text; it is called row
// by row, left to right, so a generator with state gives the same table every run. Whole
// rows are stored at once, as a loaded file is.
template <class CellText>
void FillBenchTable(TStringGrid& grid, int records, int fields, CellText&& cellText) {
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    for (int c = 1; c <= fields; ++c) {
        grid.SetCell(c, 0, "Field " + std::to_string(c));
        grid.SetColWidth(c, NewFieldWidth);
    }
    std::vector<std::string> texts(static_cast<std::size_t>(fields) + 1);
    std::vector<std::string_view> cells(texts.size());
    for (int r = 1; r <= records; ++r) {
        for (int c = 1; c <= fields; ++c) {
            cellText(texts[c], c, r);
            cells[c] = texts[c];
        }
        grid.ReplaceRow(r, PackedRow::FromCells(cells));
    }
}

// A folder of this run's own, made on first use and removed with its files at exit, so that
// runs side by side do not share files and a run leaves nothing behind.
const std::string& BenchFolder();

// The size of an open file.
std::size_t FileSize(int fd);

// Reads (writes) `size` bytes, stopping early only at the end of the file or on an error.
// Returns the bytes done. These are the loops a plain copy of a file needs, nothing more,
// which makes them the fair baseline for reading and writing a table.
std::size_t ReadFully(int fd, char* data, std::size_t size);
std::size_t WriteFully(int fd, const char* data, std::size_t size);

// Creates or empties `path` and writes `bytes` into it: the plain write a save is compared
// with.
void WritePlainFile(const std::string& path, std::string_view bytes);

// Reports the throughput of `bytes` handled by each iteration.
void SetBytesPerIteration(benchmark::State& state, std::size_t bytes);
