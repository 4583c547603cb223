// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/CodePageChoice.h"
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "table/DateTime.h"
#include "table/FieldWidth.h"

#include <cstdio>
#include <iostream>

namespace tabrix {

namespace {

// The date and time with `separator` between them: " " for people, "T" for ISO 8601.
std::string DateText(TDateTime date, char separator = ' ') {
    const DateTimeParts p = DecodeDateTime(date);
    char text[48];
    // snprintf bounds the write to the buffer and ends it with a null. The zero padding gives
    // parts of fixed width, so 5 March 2024 at 7:08:09 becomes "2024-03-05 07:08:09", 19
    // characters.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", p.Year, p.Month, p.Day,
                  separator, p.Hour, p.Minute, p.Second);
    return text;
}

// Writes one object on one line, piece by piece. Text goes through JsonString, which gets the page
// because names are held in the table's own bytes; widths and counts are printed as bare numbers.
void PrintInfoJson(const CliDocument& doc, CodePage page) {
    const TStringGrid& grid = doc.StringGrid;
    std::cout << "{\"name\": " << JsonString(doc.DB.Name, page) << ", \"date\": \""
              << DateText(doc.DB.Date, 'T') << "\", \"fields\": [";
    // Column 0 is not a field, so counting starts at 1, and the comma comes before each entry but
    // the first. With ColCount() 3 the array holds columns 1 and 2; with 1 it stays empty.
    for (int c = 1; c < grid.ColCount(); ++c) {
        std::cout << (c > 1 ? ", " : "") << "{\"name\": " << JsonString(grid.Cell(c, 0), page)
                  << ", \"width\": " << grid.ColWidth(c)
                  << ", \"length\": " << PixelsToFieldLength(grid.ColWidth(c)) << "}";
    }
    // Row 0 holds the field names and is not a record: 11 rows are reported as 10.
    std::cout << "], \"records\": " << grid.RowCount() - 1;
    // The page is named when it is not the default, so that a Windows-1252 table's
    // output is what it always was.
    if (!page.IsDefault()) {
        std::cout << ", \"codePage\": \"" << page.Name() << '"';
    }
    std::cout << "}\n";
}

} // namespace

// Arguments are checked in full before the file is opened. A bad command line returns what
// UsageError gives, a file that does not open returns 1, and a printed listing returns 0.
int RunInfo(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, InfoOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    std::string pageError;
    const std::optional<CodePage> page = ChosenCodePage(parsed, pageError);
    if (!page) {
        return UsageError(pageError);
    }
    const std::vector<std::string>& args = parsed.operands;
    if (args.size() != 1 || args[0].empty()) {
        return UsageError("info needs one database file: tabrix info [--json] FILE");
    }
    CliDocument doc;
    // Outline has to supply all that both listings read: name, date, field names, column widths
    // and the row count. A listing that showed cell values would need another part.
    if (!OpenDocument(args[0], doc, DocumentPart::Outline)) {
        return 1;
    }
    if (parsed.Has("--json")) {
        PrintInfoJson(doc, *page);
        return 0;
    }
    const TStringGrid& grid = doc.StringGrid;
    // Names and labels come from the file: escaped, so that none of them can add a line.
    std::cout << "Name: " << EscapeControlCharacters(page->ToUtf8(doc.DB.Name)) << '\n'
              << "Date: " << DateText(doc.DB.Date) << '\n';
    if (!page->IsDefault()) {
        std::cout << "Code page: " << page->Name() << '\n';
    }
    std::cout << "Fields: " << grid.ColCount() - 1 << '\n'
              << "Records: " << grid.RowCount() - 1 << '\n'
              << "kind\tnumber\twidth\tlength\tname\n";
    // The columns follow the heading printed above, so a change to one needs the same change in
    // the other.
    for (int c = 1; c < grid.ColCount(); ++c) {
        std::cout << "field\t" << c << '\t' << grid.ColWidth(c) << '\t'
                  << PixelsToFieldLength(grid.ColWidth(c)) << '\t'
                  << EscapeControlCharacters(page->ToUtf8(grid.Cell(c, 0))) << '\n';
    }
    return 0;
}

int RunCopy(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, CopyOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    // The copy keeps every byte of a cell the file stores; a longer one is cut where a
    // character of the page ends.
    std::string pageError;
    const std::optional<CodePage> page = ChosenCodePage(parsed, pageError);
    if (!page) {
        return UsageError(pageError);
    }
    const std::vector<std::string>& args = parsed.operands;
    if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        return UsageError("copy needs a database file and a target: tabrix copy FILE OUT");
    }
    // "-" stands for a stream and not for a path, so the two are compared only when both name
    // files.
    if (args[0] != "-" && args[1] != "-" && SameFileRefused(args[0], args[1])) {
        return 1;
    }
    CliDocument doc;
    if (!OpenDocument(args[0], doc,
                      StreamsTo(args[0], args[1]) ? DocumentPart::Streamed
                                                  : DocumentPart::PassThrough)) {
        return 1;
    }
    // Set before the save, which gets the page only through the document.
    doc.Page = *page;
    // A backup is kept unless the option turns it off, hence the negation. Success, true, becomes
    // exit status 0.
    return SaveDocumentAs(args[1], doc, DatabaseSaveOptions(!parsed.Has(NoBackupOption.name))) ? 0
                                                                                               : 1;
}

} // namespace tabrix
