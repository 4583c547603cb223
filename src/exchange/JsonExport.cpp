// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/JsonExport.h"

#include "exchange/CellText.h"
#include "exchange/FieldKeys.h"

#include <nlohmann/json.hpp>

namespace tabrix {

// Builds the JSON text in one string and appends it to the output whenever it reaches a megabyte,
// and once more at the end. Cells are read from row 1 and column 1 on, and column c takes key c -
// 1. The keys have to be unique, since a repeated one would overwrite the earlier value in the
// record. The first failed write ends the export.
bool WriteJsonTable(FileOutput& out, const TStringGrid& grid, CodePage page, JsonLayout layout,
                    std::string& notice) {
    const FieldKeys fields = UniqueFieldKeys(grid, page, false);
    notice = fields.notice;
    const bool array = layout == JsonLayout::Array;
    std::string piece = array ? "[" : "";
    // Rows go out in pieces of about a megabyte: the whole text never sits in memory.
    constexpr std::size_t PieceSize = std::size_t{1} << 20;
    for (int r = 1; r < grid.RowCount(); ++r) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        for (int c = 1; c < grid.ColCount(); ++c) {
            record[fields.keys[static_cast<std::size_t>(c - 1)]] =
                CellToUtf8(grid.Cell(c, r), page);
        }
        if (array) {
            // Written before a record, so that no comma follows the last one.
            piece += r > 1 ? ",\n" : "\n";
        }
        piece += record.dump();
        if (!array) {
            piece += '\n';
        }
        if (piece.size() >= PieceSize) {
            if (!out.Append(piece)) {
                return false;
            }
            piece.clear();
        }
    }
    if (array) {
        // A grid without records gives "[]" on one line.
        piece += grid.RowCount() > 1 ? "\n]\n" : "]\n";
    }
    return out.Append(piece);
}

} // namespace tabrix
