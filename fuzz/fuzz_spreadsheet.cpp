// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the spreadsheet import (the bounded zip reader, expat, the .ods and .xlsx readers)
// and the number formats with arbitrary bytes. The first byte chooses: bit 2 set, the rest
// is a number format code for a value taken from the byte itself; else bits 0-1 give the
// format asked for (none, .ods, .xlsx) and the rest is the file. Besides memory errors it
// looks for a loaded table beyond the table's limits, or a refused one that changed it.

#include "exchange/NumberFormat.h"
#include "exchange/SpreadsheetImport.h"
#include "table/TDB.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tabrix;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (choice & 4) {
        const double value = (static_cast<double>(choice) - 128) * 1234.5678 / 7;
        FormatNumber(value, rest.substr(0, 256), choice & 8);
        FormatNumber(value * 1e-12, rest.substr(0, 256));
        GeneralNumber(value * 1e300);
        return 0;
    }
    SpreadsheetRequest request;
    if ((choice & 3) == 1) {
        request.format = TableFileFormat::Ods;
    } else if ((choice & 3) == 2) {
        request.format = TableFileFormat::Xlsx;
    }
    request.sheet = choice & 16 ? "2" : "";
    request.displayName = "fuzz";
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(2);
    grid.SetCell(1, 0, "before");
    const ImportOutcome outcome = ReadSpreadsheetBytes(std::move(rest), request, grid);
    if (outcome.kind == ImportOutcome::Loaded) {
        Require(grid.RowCount() >= 2 && grid.RowCount() <= MaxRecords + 1);
        Require(grid.ColCount() >= 2 && grid.ColCount() <= MaxFields + 1);
        for (int c = 1; c < grid.ColCount(); ++c) {
            Require(grid.Cell(c, 0).size() <= MaxFieldNameLength);
            for (int r = 1; r < grid.RowCount(); ++r) {
                Require(grid.Cell(c, r).size() <= MaxTypedCellLength);
            }
        }
    } else {
        Require(grid.RowCount() == 2 && grid.ColCount() == 3 && grid.Cell(1, 0) == "before");
        Require(!outcome.unwrapped.empty());
    }
    return 0;
}
