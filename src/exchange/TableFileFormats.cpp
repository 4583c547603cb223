// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TableFileFormats.h"

#include <array>

namespace tabrix {

namespace {

// Keeps the facts about each table format in one array and answers lookups by format, name or
// dialog filter. The entries have to stand in the order of the enum, since InfoOf uses the enum
// value as an index and the export filters count through the same array.
constexpr std::array<TableFileFormatInfo, 5> Formats = {{
    {TableFileFormat::Ods, "ods", "ods", ".od_", true},
    {TableFileFormat::Xlsx, "xlsx", "xlsx", ".xls_", true},
    {TableFileFormat::Json, "json", "json", ".jso_", false},
    {TableFileFormat::Ndjson, "ndjson", "ndjson", ".ndjso_", false},
    {TableFileFormat::Sqlite, "sqlite", "sqlite", ".sqlit_", false},
}};

} // namespace

const TableFileFormatInfo& InfoOf(TableFileFormat format) {
    return Formats[static_cast<std::size_t>(format)];
}

std::optional<TableFileFormat> TableFileFormatNamed(std::string_view name) {
    for (const TableFileFormatInfo& info : Formats) {
        if (info.name == name) {
            return info.format;
        }
    }
    return std::nullopt;
}

std::optional<TableFileFormat> ExportTableFormatForFilter(int filterIndex) {
    // Filter 5 gives index 0, Ods, and filter 9 gives 4, Sqlite; filter 4 gives -1 and so no table
    // format.
    const int i = filterIndex - FirstTableExportFilter;
    if (i < 0 || i >= static_cast<int>(Formats.size())) {
        return std::nullopt;
    }
    return Formats[static_cast<std::size_t>(i)].format;
}

std::optional<TableFileFormat> ImportTableFormatForFilter(int filterIndex) {
    if (filterIndex == FirstTableImportFilter) {
        return TableFileFormat::Ods;
    }
    if (filterIndex == FirstTableImportFilter + 1) {
        return TableFileFormat::Xlsx;
    }
    return std::nullopt;
}

} // namespace tabrix
