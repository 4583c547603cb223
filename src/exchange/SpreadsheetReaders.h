// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the two spreadsheet formats, beneath SpreadsheetImport.h.
#pragma once

#include "exchange/SheetCells.h"
#include "exchange/ZipArchive.h"

#include <cstdint>
#include <string>

namespace tabrix {

// The most of one XML part of a spreadsheet that is read, inflated.
inline constexpr std::uint64_t MaxSpreadsheetPart = std::uint64_t{256} << 20;

// Reads the sheet `sheet` (its name, or its number from 1; empty: the first) of an
// OpenDocument spreadsheet into `cells`: the text each cell shows (its paragraphs as lines),
// which for numbers, dates and formulas is the text the spreadsheet displayed. Returns why
// it could not, or an empty text.
std::string ReadOdsSheet(const ZipArchive& archive, const std::string& sheet, SheetCells& cells);

// The same for an Excel workbook: shared and inline strings as they are, numbers and dates
// through the cell's number format (FormatNumber), formulas as their cached results, TRUE
// and FALSE for truth values.
std::string ReadXlsxSheet(const ZipArchive& archive, const std::string& sheet, SheetCells& cells);

// The sheet asked for, among `names` in their order: a number from 1 picks by place, else
// by name; the first when `asked` is empty. -1 when there is none such.
int ChooseSheet(const std::vector<std::string>& names, const std::string& asked);
// "it has no sheet "X" (its sheets: "A", "B")".
std::string NoSuchSheet(const std::vector<std::string>& names, const std::string& asked);

} // namespace tabrix
