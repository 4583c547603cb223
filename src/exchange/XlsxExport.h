// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// Writes the table as an Excel workbook through libxlsxwriter: one sheet named after the
// database (SheetNameFor), the field names as its first row, bold and frozen, every cell a
// string (so that "007" stays "007"), cells with line breaks wrapped, the columns as wide as
// the fields. libxlsxwriter writes to a file of a private temporary folder, which is copied
// to the output and removed. False when a write failed (`problem` says why when
// libxlsxwriter refused, such as a cell longer than a workbook holds).
bool WriteXlsxTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                    CodePage page, std::string& problem);

} // namespace tabrix
