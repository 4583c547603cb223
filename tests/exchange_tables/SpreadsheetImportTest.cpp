// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SpreadsheetImport.h"

#include "SheetTools.h"
#include "exchange/TableExport.h"
#include "platform/CodePage.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Tests reading .ods and .xlsx files into a grid, with files made by LibreOffice, by the program's
// own export, by Python scripts and from raw bytes. The fixture's Import opens a file and reads it
// into the shared grid, which the tests then compare with the expected rows, and the outcome tells
// what was cut, lost or refused. The grid outlives each import, so it has to be checked before the
// next one. The last test needs no fixture: it checks which requests count as spreadsheet imports
// at all. Sheet builds a request that names just a sheet, as Import fills in the path.
SpreadsheetRequest Sheet(const std::string& sheet) {
    SpreadsheetRequest request;
    request.sheet = sheet;
    return request;
}

class SpreadsheetImportTest : public ::testing::Test {
  protected:
    // Imports `file` as the import of File > Import and tabrix import do.
    ImportOutcome Import(const std::string& file, const SpreadsheetRequest& asked = {}) {
        // Works on a copy, and path and displayName are set here, so values a test gives for these
        // two are overwritten.
        SpreadsheetRequest request = asked;
        request.path = file;
        request.displayName = "the file";
        std::optional<ImportSource> source = OpenImportFile(file);
        EXPECT_TRUE(source.has_value()) << file;
        if (!source) {
            // The expectation above has already failed the test. ASSERT_TRUE cannot be used here
            // because it returns nothing, while this method returns an outcome.
            return {};
        }
        return ReadSpreadsheetFile(*source, request, grid);
    }

    // The table in UTF-8, each line break one LF, as other readers give cells.
    SheetRows Utf8Rows() const {
        SheetRows rows;
        for (const auto& row : RowsOf(grid)) {
            rows.emplace_back();
            for (const std::string& cell : row) {
                std::string text = CodePage().ToUtf8(cell);
                // Each pass takes one character out of the text, so the loop ends when no CR LF is
                // left.
                for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) {
                    text.replace(at, 2, "\n");
                }
                rows.back().push_back(text);
            }
        }
        return rows;
    }

    TempFolder folder;
    // Row 0 holds the field names and the records start at row 1.
    TStringGrid grid;
};

// Cells LibreOffice turns into numbers, dates, percentages, currency and formulas when it
// reads them from CSV, and text beyond ASCII and line breaks.
const std::string TrickyCsv = "Text,Number,Date,Formula,Other\n"
                              "007,1234567890123456789,2027-01-04,=1+1,\"line1\nline2\"\n"
                              "0042,3.14159,12/31/2026,=A2&\"x\",Z\xC3\xBCrich \xE2\x82\xAC\n"
                              "1e3,12%,3:45 PM,=2/3,\"  spaced  \"\n"
                              "-0,\"$1,234.50\",2026-06-01 13:30,=LEN(\"abc\"),=\n"
                              ",-5,,=1/0,1.5E+20\n";

TEST_F(SpreadsheetImportTest, FilesLibreOfficeWroteImportWithTheTextsItShows) {
    WriteFileBytes(folder.File("tricky.csv"), TrickyCsv);
    // English (US), special numbers detected, formulas evaluated.
    const std::string csvIn = "CSV:44,34,76,1,,1033,false,true,,,false,,true";
    // Both conversions start from the same CSV file, so the .ods and the .xlsx hold the same cells
    // as LibreOffice understood them.
    ASSERT_TRUE(ConvertWithLibreOffice(folder, folder.File("tricky.csv"), "ods", csvIn));
    ASSERT_TRUE(ConvertWithLibreOffice(folder, folder.File("tricky.csv"), "xlsx", csvIn));
    ASSERT_TRUE(MakeNumberFormatsWorkbook(folder.File("out/formats.xlsx")));
    // The files get different base names because the single CSV run below names its output after
    // them: tricky.ods and tricky.xlsx would both become tricky.csv, and one would replace the
    // other.
    const std::string ods = folder.File("ods-tricky.ods");
    const std::string xlsx = folder.File("xlsx-tricky.xlsx");
    const std::string formats = folder.File("formats.xlsx");
    ASSERT_EQ(std::rename(folder.File("out/tricky.ods").c_str(), ods.c_str()), 0);
    ASSERT_EQ(std::rename(folder.File("out/tricky.xlsx").c_str(), xlsx.c_str()), 0);
    ASSERT_EQ(std::rename(folder.File("out/formats.xlsx").c_str(), formats.c_str()), 0);
    ASSERT_TRUE(ConvertToCsvWithLibreOffice(folder, {ods, xlsx, formats}));
    for (const char* name : {"ods-tricky", "xlsx-tricky", "formats"}) {
        // Of the three names only ods-tricky starts with an o, so the first letter is enough to
        // choose the extension.
        const std::string file = folder.File(name) + (name[0] == 'o' ? ".ods" : ".xlsx");
        const ImportOutcome outcome = Import(file);
        ASSERT_EQ(outcome.kind, ImportOutcome::Loaded) << name << ": " << outcome.unwrapped;
        // The expected rows are not written out here: they are the texts LibreOffice itself shows
        // for the same file when it saves it as CSV.
        const SheetRows shown = RowsOfSheet(ReadSheet("csv", folder.File("csv/") + name + ".csv"));
        // A failed reader gives null and so no rows; stopping here names that cause rather than a
        // difference in cells.
        ASSERT_FALSE(shown.empty()) << name;
        EXPECT_EQ(Utf8Rows(), shown) << name;
        EXPECT_EQ(outcome.lost.count, 0u) << name;
    }
    // Formulas give their results, numbers and dates the texts shown, text stays text.
    Import(xlsx);
    // 007 was read as a number and shows as 7, the long number keeps 15 digits, and =1+1 gives 2.
    // The line break is CR LF here because RowsOf gives the grid's own text; only Utf8Rows folds
    // it to LF.
    EXPECT_EQ(RowsOf(grid)[1], (std::vector<std::string>{"7", "1.23456789012346E+018", "2027-01-04",
                                                         "2", "line1\r\nline2"}));
}

TEST_F(SpreadsheetImportTest, ExportedSpreadsheetsImportToTheSameTable) {
    // The table has a repeated and an empty field name, cells that look like a number or a
    // formula, and a last record with a text in its last field only, whose empty cells must not
    // shift it to the left.
    const Rows table = {
        {"Name", "Name", "", "Code", "Note"},
        {"007", "1e3", "x\xFC\x80", "line1\r\nline2", "  two  spaces "},
        {"=1+1", "a\tb", "<&>\"'\\", "", "2027-01-04"},
        {"", "", "", "", "last"},
    };
    for (TableFileFormat format : {TableFileFormat::Ods, TableFileFormat::Xlsx}) {
        const std::string file = folder.File("t." + std::string(InfoOf(format).defaultExt));
        ASSERT_EQ(ExportTableFile(file, TableOf(table), "t", format, {}).outcome,
                  WriteOutcome::Written);
        const ImportOutcome outcome = Import(file);
        ASSERT_EQ(outcome.kind, ImportOutcome::Loaded) << outcome.unwrapped;
        EXPECT_EQ(RowsOf(grid), table) << file;
        // Both the file's base name and the name given to the export are "t", so this does not
        // tell which of them the import used.
        EXPECT_EQ(outcome.name, "t");
        // After a load the grid's cursor is in column 1 of the first record, as row 0 holds the
        // names.
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_EQ(grid.Row(), 1);
    }
}

TEST_F(SpreadsheetImportTest, TextGoesThroughTheTablesCodePageBothWays) {
    // "Привет" in Windows-1251; a Greek letter that page cannot hold becomes "?".
    const CodePage cyrillic = *CodePage::Named("windows-1251");
    // The bytes are Windows-1251: C8 EC FF is "Имя", and the record below it is the word named
    // above.
    const Rows table = {{"\xC8\xEC\xFF"}, {"\xCF\xF0\xE8\xE2\xE5\xF2"}};
    for (TableFileFormat format : {TableFileFormat::Ods, TableFileFormat::Xlsx}) {
        const std::string file = folder.File("ru." + std::string(InfoOf(format).defaultExt));
        ASSERT_EQ(ExportTableFile(file, TableOf(table), "ru", format, cyrillic).outcome,
                  WriteOutcome::Written);
        // An outside reader checks the file itself first. Without this, an export and an import
        // that both used a wrong code page could cancel each other out and still give the same
        // table.
        EXPECT_EQ(RowsOfSheet(ReadSheet(std::string(InfoOf(format).name), file)),
                  (SheetRows{{"\xD0\x98\xD0\xBC\xD1\x8F"},
                             {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}}));
        SpreadsheetRequest request;
        // The import must be given the page the table was exported with, or the text would come
        // back as other bytes.
        request.page = cyrillic;
        ASSERT_EQ(Import(file, request).kind, ImportOutcome::Loaded);
        EXPECT_EQ(RowsOf(grid), table);
    }
    // Greek alpha, written from a Windows-1253 table, has no place in Windows-1251.
    ASSERT_EQ(ExportTableFile(folder.File("greek.ods"), TableOf({{"A"}, {"\xE1"}}), "g",
                              TableFileFormat::Ods, *CodePage::Named("windows-1253"))
                  .outcome,
              WriteOutcome::Written);
    // Byte E1 is alpha in Windows-1253 and is stored in the file as Unicode, so the loss happens
    // at import, when the text is converted to Windows-1251.
    SpreadsheetRequest request;
    request.page = cyrillic;
    const ImportOutcome greek = Import(folder.File("greek.ods"), request);
    ASSERT_EQ(greek.kind, ImportOutcome::Loaded);
    EXPECT_EQ(RowsOf(grid), (Rows{{"A"}, {"?"}}));
    EXPECT_EQ(greek.lost.count, 1u);
    // Records are counted from 1 without the row of names, so this is the row right below "A".
    EXPECT_EQ(greek.lost.record, 1);
}

TEST_F(SpreadsheetImportTest, TakesTheSheetAskedForAndLeavesOutWhatHoldsNoCell) {
    ASSERT_TRUE(MakeSheet("shapes-xlsx", folder.File("shapes.xlsx")));
    ASSERT_TRUE(MakeSheet("shapes-ods", folder.File("shapes.ods")));
    // The first sheet holds only one row.
    EXPECT_EQ(Import(folder.File("shapes.xlsx")).unwrapped,
              "Import has found an error with the file.  No data rows were found.");
    // Empty leading rows and columns and the styled empty cell far off are left out; the
    // empty row between the records stays; a merged cell's text is in its first cell.
    const std::string longName = "A field name of more";
    // A sheet can be asked for by its name or by its position counted from 1, so "People" and "2"
    // give the same table.
    for (const char* sheet : {"People", "2"}) {
        const ImportOutcome outcome = Import(folder.File("shapes.xlsx"), Sheet(sheet));
        ASSERT_EQ(outcome.kind, ImportOutcome::Loaded) << outcome.unwrapped;
        EXPECT_EQ(
            RowsOf(grid),
            (Rows{
                {"Name", longName}, {"Ann", std::string(1000, 'x')}, {"", ""}, {"Bob", "merged"}}));
        // Names and cells are counted apart. The long name is cut to 20 characters and counts in
        // namesCut, while Ann's text is cut to 1000 and counts in cut, which also gives its place:
        // record 1, field 2.
        EXPECT_EQ(outcome.namesCut, 1u);
        EXPECT_EQ(outcome.cut.count, 1u);
        EXPECT_EQ(outcome.cut.record, 1);
        EXPECT_EQ(outcome.cut.field, 2);
    }
    // "3" is neither a sheet's name nor a position among two sheets, and the message lists the
    // names there are.
    EXPECT_EQ(Import(folder.File("shapes.xlsx"), Sheet("3")).unwrapped,
              "Import cannot read the file: it has no sheet \"3\" (its sheets: \"Notes\", "
              "\"People\").");
    // Rows and columns repeated as LibreOffice writes them; a comment is no part of a cell;
    // white space in a paragraph's text folds to one space, none at its start.
    ASSERT_EQ(Import(folder.File("shapes.ods")).kind, ImportOutcome::Loaded);
    // A percentage comes in as the text shown, 50%. The space at the end of the folded text stays;
    // only the start of a paragraph loses its white space.
    EXPECT_EQ(RowsOf(grid), (Rows{{"A", "B"}, {"x  y", "50%"}, {"folded text ", ""}}));
}

TEST_F(SpreadsheetImportTest, RefusesHostileAndMislabelledFilesWithTheReason) {
    const std::string good = folder.File("good.xlsx");
    ASSERT_EQ(
        ExportTableFile(good, TableOf({{"A"}, {"1"}}), "t", TableFileFormat::Xlsx, {}).outcome,
        WriteOutcome::Written);
    const std::string bytes = ReadFileBytes(good);
    // A zip archive keeps its directory at the end, so the first half of the file has none.
    WriteFileBytes(folder.File("truncated.xlsx"), bytes.substr(0, bytes.size() / 2));
    WriteFileBytes(folder.File("really-xlsx.ods"), bytes);
    WriteFileBytes(folder.File("text.ods"), "A,B\r\n1,2\r\n");
    // The length 8 is given for the signature and zero bytes fill the file up to 512, so there is
    // a whole first block to look at.
    WriteFileBytes(folder.File("old.xlsx"),
                   std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'));
    struct Case {
        const char* kind; // for make_sheet.py; empty: the file is written above
        const char* file;
        std::string message;
    };
    // Messages that start with this text are compared as they stand; the other cases give only the
    // reason, and the check below puts the common sentence around it.
    const std::string limits = "Import has found an error with the file.";
    const Case cases[] = {
        {"bomb-ods", "bomb.ods", "its part content.xml expands to more than 256 MiB"},
        {"doctype-ods", "laughs.ods",
         "its part content.xml declares a document type, which is refused"},
        {"million-rows-xlsx", "rows.xlsx",
         limits + "  No Columns were found.  Number of rows exceeds maximum of 50000"},
        {"million-rows-ods", "rows.ods",
         limits + "  No Columns were found.  Number of rows exceeds maximum of 50000"},
        {"records-ods-50001", "50001.ods",
         limits + "  No Columns were found.  Number of rows exceeds maximum of 50000"},
        {"wide-ods", "wide.ods", limits + "  Number of columns exceeds maximum of 20"},
        {"", "truncated.xlsx", "it is truncated or damaged: its zip archive is not complete"},
        {"", "really-xlsx.ods",
         "it is an Excel workbook (.xlsx), not an OpenDocument spreadsheet (.ods)"},
        {"", "text.ods", "it is not an OpenDocument spreadsheet (.ods): it is no zip archive"},
        {"", "old.xlsx",
         "it is not an Excel workbook (.xlsx) but an older or encrypted Office file, which cannot "
         "be read"},
    };
    for (const Case& c : cases) {
        // Cases with an empty kind use the files written at the top of the test, so no script runs
        // for them.
        if (*c.kind) {
            ASSERT_TRUE(MakeSheet(c.kind, folder.File(c.file))) << c.kind;
        }
        // The grid is filled anew for each case, so a refused import that cleared or partly filled
        // it shows up in the last check of the loop.
        grid = TableOf({{"Before"}, {"kept"}});
        const ImportOutcome outcome = Import(folder.File(c.file));
        EXPECT_EQ(outcome.kind, ImportOutcome::FormatProblem) << c.file;
        // rfind with position 0 looks only at the start of the text, so this asks whether the
        // message begins with `limits`.
        const bool limit = c.message.rfind(limits, 0) == 0;
        EXPECT_EQ(outcome.unwrapped,
                  limit ? c.message : "Import cannot read the file: " + c.message + ".")
            << c.file;
        EXPECT_EQ(RowsOf(grid), (Rows{{"Before"}, {"kept"}})) << c.file; // untouched
    }
    // The largest table loads; a cell of 100 MiB is cut to what a cell holds.
    ASSERT_TRUE(MakeSheet("records-ods-50000", folder.File("50000.ods")));
    EXPECT_EQ(Import(folder.File("50000.ods")).kind, ImportOutcome::Loaded);
    // 50000 records and the row of names. The case with 50001 records above is refused, so the two
    // together pin the limit to the exact record.
    EXPECT_EQ(grid.RowCount(), 50001);
    ASSERT_TRUE(MakeSheet("big-cell-xlsx", folder.File("big.xlsx")));
    const ImportOutcome big = Import(folder.File("big.xlsx"));
    ASSERT_EQ(big.kind, ImportOutcome::Loaded);
    // A cell that is too long does not refuse the file: it keeps its first 1000 characters and is
    // counted as cut.
    EXPECT_EQ(RowsOf(grid), (Rows{{"Name"}, {std::string(1000, 'x')}}));
    EXPECT_EQ(big.cut.count, 1u);
}

TEST(SpreadsheetRecognitionTest, AskedNamedOrZipFilesGoToTheSpreadsheetImport) {
    struct Case {
        std::optional<TableFileFormat> format;
        const char* path;
        std::string_view head;
        bool spreadsheet;
    };
    // A plain .csv is not a spreadsheet, but one that starts with the zip signature is, whatever
    // its name. The extension is enough by itself, in either letter case and even with no bytes
    // read, and a format that was asked for decides over both name and content.
    const Case cases[] = {
        {std::nullopt, "a.csv", "\"A\",", false},    {std::nullopt, "a.csv", "PK\x03\x04", true},
        {std::nullopt, "a.ODS", "x", true},          {std::nullopt, "a.xlsx", "", true},
        {TableFileFormat::Xlsx, "a.csv", "x", true},
    };
    for (const Case& c : cases) {
        // The request is filled by position, so a field added before the path would shift these
        // values.
        EXPECT_EQ(IsSpreadsheetImport({c.format, "", "", c.path, {}}, c.head), c.spreadsheet)
            << c.path;
    }
}

} // namespace
