// SPDX-License-Identifier: GPL-3.0-or-later
// What tells a spreadsheet import from a delimited one, and the notice of its cut names: the
// parts of the spreadsheet import that need none of the container libraries, so that a
// program can tell which import a file needs without linking them.
#include "exchange/SpreadsheetImport.h"

#include "platform/Paths.h"
#include "platform/TextsNotices.h"
#include "table/TDB.h"

#include <string>

namespace tabrix {

std::optional<TableFileFormat> SpreadsheetFormatNamedBy(const std::string& path) {
    std::string ext = ExtractFileExt(path);
    for (char& c : ext) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (ext == ".ods" || ext == ".ots") {
        return TableFileFormat::Ods;
    }
    if (ext == ".xlsx" || ext == ".xlsm") {
        return TableFileFormat::Xlsx;
    }
    return std::nullopt;
}

bool IsSpreadsheetImport(const SpreadsheetRequest& request, std::string_view firstBytes) {
    return request.format || SpreadsheetFormatNamedBy(request.path) ||
           firstBytes.rfind("PK\x03\x04", 0) == 0;
}

Sentence NamesCutSentence(std::size_t count) {
    return MakeCountSentence(Text1FieldNameWasLonger, TextNFieldNamesWereLonger,
                             static_cast<long long>(count),
                             {static_cast<long long>(MaxFieldNameLength)});
}

std::string NamesCutText(std::size_t count) {
    return NamesCutSentence(count).text;
}

} // namespace tabrix
