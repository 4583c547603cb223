// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tabrix {

// The file formats beside delimited text: spreadsheets (.ods, .xlsx) and the formats of
// scripts (JSON, JSON lines, SQLite). Delimited text stays the first and default choice of
// every dialog and of the command-line tool; these follow it.
enum class TableFileFormat { Ods, Xlsx, Json, Ndjson, Sqlite };

struct TableFileFormatInfo {
    TableFileFormat format;
    std::string_view name;       // as the command line names it: "ods"
    std::string_view defaultExt; // "ods"
    std::string_view backupExt;  // the previous file's name: its extension's last letter "_"
    bool readable;               // whether Import reads it (the spreadsheets)
};

const TableFileFormatInfo& InfoOf(TableFileFormat format);
std::optional<TableFileFormat> TableFileFormatNamed(std::string_view name);

// The export dialog lists the delimited text filters first (1-4), then these (5-9) in the
// order of the enum; the import dialog lists its delimited filters (1-5), then .ods (6) and
// .xlsx (7).
std::optional<TableFileFormat> ExportTableFormatForFilter(int filterIndex);
std::optional<TableFileFormat> ImportTableFormatForFilter(int filterIndex);
inline constexpr int FirstTableExportFilter = 5;
inline constexpr int FirstTableImportFilter = 6;

} // namespace tabrix
