// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the database reader that File > Open uses over arbitrary bytes. Whatever it
// accepts must fill a grid, save, and open again as the same table (cells cut to what the
// writer stores).
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tabrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DatabaseContents contents;
    if (ParseDatabase(bytes, contents) != ReadError::None) {
        return 0;
    }
    TStringGrid grid;
    FillGridFromDatabase(grid, contents, bytes);
    const std::string saved = EncodeDatabase(grid, contents.Name, contents.Date,
                                             contents.AppInfo.value_or(BuiltInAppInfoBlock()));
    DatabaseContents again;
    if (saved.empty() || ParseDatabase(saved, again) != ReadError::None) {
        __builtin_trap();
    }
    TStringGrid reopened;
    FillGridFromDatabase(reopened, again, saved);
    if (reopened.ColCount() != grid.ColCount() || reopened.RowCount() != grid.RowCount()) {
        __builtin_trap();
    }
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            if (reopened.Cell(c, r) != grid.Cell(c, r).substr(0, 1000)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
