// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TableExport.h"

#include "exchange/JsonExport.h"
#include "exchange/OdsExport.h"
#include "exchange/SqliteExport.h"
#include "exchange/XlsxExport.h"

#include <new>

namespace tabrix {

// Writes a table in one of the formats beside delimited text. WriteTableFile picks the format's
// writer and gathers its result, notice and problem, turning a lack of memory into a problem text;
// it works on any FileOutput. ExportTableFile runs it inside WriteFileSafely, which supplies the
// output for the file.
TableExport WriteTableFile(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                           TableFileFormat format, CodePage page) {
    TableExport result;
    try {
        switch (format) {
        case TableFileFormat::Ods:
            result.written = WriteOdsTable(out, grid, databaseName, page, result.problem);
            break;
        case TableFileFormat::Xlsx:
            result.written = WriteXlsxTable(out, grid, databaseName, page, result.problem);
            break;
        case TableFileFormat::Json:
            result.written = WriteJsonTable(out, grid, page, JsonLayout::Array, result.notice);
            break;
        case TableFileFormat::Ndjson:
            result.written = WriteJsonTable(out, grid, page, JsonLayout::Lines, result.notice);
            break;
        case TableFileFormat::Sqlite:
            result.written =
                WriteSqliteTable(out, grid, databaseName, page, result.notice, result.problem);
            break;
        }
    } catch (const std::bad_alloc&) {
        result.written = false;
        result.problem = "not enough memory";
    }
    return result;
}

TableFileExport ExportTableFile(const std::string& path, const TStringGrid& grid,
                                std::string_view databaseName, TableFileFormat format,
                                CodePage page, ExportBackup backup) {
    WriteOptions options;
    // Without Keep the backup extension stays at the default of WriteOptions.
    if (backup == ExportBackup::Keep) {
        options.backupExtension = std::string(InfoOf(format).backupExt);
    }
    TableFileExport result;
    // The callback returns only whether the content was written, so notice and problem are copied
    // out here, before the local result is gone.
    WriteResult write = WriteFileSafely(path, options, [&](FileOutput& out) {
        const TableExport written = WriteTableFile(out, grid, databaseName, format, page);
        result.notice = written.notice;
        result.problem = written.problem;
        return written.written;
    });
    result.outcome = write.outcome;
    // Trouble with the file itself goes here, apart from result.problem, which holds the content
    // writer's reason.
    result.written = std::move(write.problem);
    return result;
}

} // namespace tabrix
