// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TableExport.h"

#include "SheetTools.h"
#include "exchange/FieldKeys.h"
#include "exchange/SheetName.h"
#include "exchange/SqliteExport.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Cells that a spreadsheet would take for numbers, dates or formulas, line breaks, runs of
// spaces, a tab, XML's and JSON's special characters, text beyond ASCII (ü and the euro sign,
// bytes FC and 80 of Windows-1252), an empty cell and repeated and empty field names.
const Rows Tricky = {
    {"Name", "Name", "", "Code", "Note"},
    {"007", "1e3", "x\xFC\x80", "line1\r\nline2", "  two  spaces "},
    {"=1+1", "a\tb", "<&>\"'\\", "", "2027-01-04"},
    {"0123456789012345678901", "-1", "1/2", "\r\n", "TRUE"},
};

// The same as readers see them: UTF-8, one LF for a line break.
SheetRows TrickyInUtf8() {
    // These rows must stay in step with Tricky, cell by cell. Byte FC becomes C3 BC and byte 80
    // becomes E2 82 AC, and the cell that holds only a line break becomes a single LF, which is
    // still not an empty cell.
    return {
        {"Name", "Name", "", "Code", "Note"},
        {"007", "1e3", "x\xC3\xBC\xE2\x82\xAC", "line1\nline2", "  two  spaces "},
        {"=1+1", "a\tb", "<&>\"'\\", "", "2027-01-04"},
        {"0123456789012345678901", "-1", "1/2", "\n", "TRUE"},
    };
}

// Writes tables into a temporary folder, one file per call of Export, for the tests to read back
// with other programs. Tests that expect a failure or need column widths call ExportTableFile
// themselves.
class TableExportTest : public ::testing::Test {
  protected:
    std::string Export(TableFileFormat format, const Rows& rows = Tricky,
                       const std::string& name = "Tricky") {
        // The name serves both as the file's base name and as the table's name, so a second export
        // with the same name and format replaces the first.
        const std::string path = folder.File(name + "." + std::string(InfoOf(format).defaultExt));
        const TableFileExport result = ExportTableFile(path, TableOf(rows), name, format, {});
        // A failed export fails the test but does not stop it: the path is returned all the same.
        EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.problem;
        // Only the latest export's notice is kept, so a test must check it before it calls Export
        // again.
        notice = result.notice;
        return path;
    }

    TempFolder folder;
    std::string notice;
};

TEST_F(TableExportTest, SpreadsheetsHoldEveryCellAsTextForOtherReaders) {
    const std::string ods = Export(TableFileFormat::Ods);
    const std::string xlsx = Export(TableFileFormat::Xlsx);
    struct Case {
        const char* kind;
        std::string file;
        // The two readers report the frozen row of names differently, true for .ods and the cell
        // "A2" for .xlsx, so the expected value is kept as JSON, which holds either.
        nlohmann::json frozen;
        const char* textType;
    };
    for (const Case& c : {Case{"ods", ods, true, "string"}, Case{"xlsx", xlsx, "A2", "s"}}) {
        const nlohmann::json sheet = ReadSheet(c.kind, c.file);
        ASSERT_TRUE(sheet.is_object()) << c.kind;
        EXPECT_EQ(RowsOfSheet(sheet), TrickyInUtf8()) << c.kind;
        EXPECT_EQ(sheet["meta"]["sheet"], "Tricky") << c.kind;
        EXPECT_EQ(sheet["meta"]["frozen"], c.frozen) << c.kind;
        EXPECT_EQ(sheet["meta"]["header_bold"], true) << c.kind;
        // The list must hold exactly one type, so a single cell stored as a number, date or
        // formula fails the test.
        EXPECT_EQ(sheet["meta"]["types"], nlohmann::json::array({c.textType})) << c.kind;
    }
    // The columns are as wide as the fields: 60 pixels, 120 pixels.
    const TableFileExport wide = ExportTableFile(
        folder.File("w.ods"), TableOf({{"A", "B"}}, {60, 120}), "w", TableFileFormat::Ods, {});
    ASSERT_EQ(wide.outcome, WriteOutcome::Written);
    ASSERT_EQ(ExportTableFile(folder.File("w.xlsx"), TableOf({{"A", "B"}}, {60, 120}), "w",
                              TableFileFormat::Xlsx, {})
                  .outcome,
              WriteOutcome::Written);
    for (const char* kind : {"ods", "xlsx"}) {
        const nlohmann::json widths =
            ReadSheet(kind, folder.File(std::string("w.") + kind))["meta"]["widths"];
        ASSERT_EQ(widths.size(), 2u) << kind;
        // The second field is twice as wide, 120 to 60 pixels. Asking for more than 1.8 times
        // leaves room for the rounding and padding of a format's own width units.
        EXPECT_GT(widths[1].get<double>(), 1.8 * widths[0].get<double>()) << kind;
    }
    EXPECT_EQ(ReadSheet("ods", folder.File("w.ods"))["meta"]["widths"][0], 0.625); // 60 / 96 in

    // LibreOffice reads both to the same cells.
    const std::string odsCopy = folder.File("ods-Tricky.ods");
    const std::string xlsxCopy = folder.File("xlsx-Tricky.xlsx");
    ASSERT_EQ(std::rename(ods.c_str(), odsCopy.c_str()), 0);
    ASSERT_EQ(std::rename(xlsx.c_str(), xlsxCopy.c_str()), 0);
    ASSERT_TRUE(ConvertToCsvWithLibreOffice(folder, {odsCopy, xlsxCopy}));
    EXPECT_EQ(RowsOfSheet(ReadSheet("csv", folder.File("csv/xlsx-Tricky.csv"))), TrickyInUtf8());
    // LibreOffice 7.4 leaves out the tab of a cell of an .ods, of its own files just the same
    // (odfpy reads it above).
    SheetRows withoutTab = TrickyInUtf8();
    // Row 2, column 1 is the cell "a\tb"; the rest must match in full.
    withoutTab[2][1] = "ab";
    EXPECT_EQ(RowsOfSheet(ReadSheet("csv", folder.File("csv/ods-Tricky.csv"))), withoutTab);
}

TEST_F(TableExportTest, JsonAndJsonLinesReadBackThroughJq) {
    // One compact object per record, in field order. In the raw strings \r\n and \t are JSON
    // escapes of two characters each, while the "\n" between them is the real end of a line.
    const std::string expected =
        R"({"Name":"007","Name_2":"1e3","Field 3":"xü€","Code":"line1\r\nline2","Note":"  two  spaces "})"
        "\n"
        R"({"Name":"=1+1","Name_2":"a\tb","Field 3":"<&>\"'\\","Code":"","Note":"2027-01-04"})"
        "\n"
        R"({"Name":"0123456789012345678901","Name_2":"-1","Field 3":"1/2","Code":"\r\n","Note":"TRUE"})"
        "\n";
    const std::string json = Export(TableFileFormat::Json);
    // Checked before the next export overwrites the notice. The second "Name" gets a number, and
    // the empty third name is called after its position.
    EXPECT_EQ(notice, "2 field names were empty or repeated and were made unique: field 2 is "
                      "\"Name_2\", field 3 is \"Field 3\"");
    // The filter .[] takes the records out of the array one by one, so the JSON file can be
    // compared with the same text as the file of JSON lines.
    EXPECT_EQ(RunCommand("jq -c '.[]' " + Quoted(json)).text, expected);
    const std::string lines = Export(TableFileFormat::Ndjson);
    // The file must equal jq's own compact output byte for byte, including the line end after the
    // last record.
    EXPECT_EQ(ReadFileBytes(lines), RunCommand("jq -c . " + Quoted(lines)).text);
    EXPECT_EQ(RunCommand("jq -c . " + Quoted(lines)).text, expected);
    // A table without records is an empty array, and no line at all.
    EXPECT_EQ(RunCommand("jq -c . " + Quoted(Export(TableFileFormat::Json, {{"A"}}, "Empty"))).text,
              "[]\n");
    EXPECT_EQ(ReadFileBytes(Export(TableFileFormat::Ndjson, {{"A"}}, "Empty")), "");
}

TEST_F(TableExportTest, SqliteHoldsOneTextColumnPerFieldBesideTheRecordNumber) {
    const std::string db = Export(TableFileFormat::Sqlite);
    EXPECT_EQ(RunCommand("sqlite3 " + Quoted(db) + " .schema").text,
              "CREATE TABLE IF NOT EXISTS \"Tricky\" (\"record\" INTEGER PRIMARY KEY, \"Name\" "
              "TEXT, \"Name_2\" TEXT, \"Field 3\" TEXT, \"Code\" TEXT, \"Note\" TEXT);\n");
    const nlohmann::json rows = nlohmann::json::parse(
        RunCommand("sqlite3 -json " + Quoted(db) + " 'SELECT * FROM Tricky ORDER BY record'").text);
    // The first row of Tricky holds the field names and is no record.
    ASSERT_EQ(rows.size(), Tricky.size() - 1);
    // Record numbers start at 1, which is also the row in Tricky, while the JSON array starts at
    // 0: record 1 is rows[0] and Tricky[1].
    for (std::size_t r = 1; r < Tricky.size(); ++r) {
        EXPECT_EQ(rows[r - 1]["record"], r);
        // Fields 2 and 3 hold no line breaks. Code does, and there TrickyInUtf8 with its bare LF
        // might differ from what the database stores.
        EXPECT_EQ(rows[r - 1]["Name_2"], TrickyInUtf8()[r][1]);
        EXPECT_EQ(rows[r - 1]["Field 3"], TrickyInUtf8()[r][2]);
    }
    // A field named like the record column, or differing from another only in letter case,
    // gets a name of its own.
    const std::string clash =
        Export(TableFileFormat::Sqlite, {{"record", "a", "A"}, {"1", "2", "3"}}, "sqlite_master");
    // SQLite reserves names that start with sqlite_, so the table gets the prefix t_. It also
    // compares column names without regard to letter case, so "A" would clash with "a" and becomes
    // "A_2", and the user's "record" gives way to the key column.
    EXPECT_EQ(RunCommand("sqlite3 " + Quoted(clash) + " .schema").text,
              "CREATE TABLE IF NOT EXISTS \"t_sqlite_master\" (\"record\" INTEGER PRIMARY KEY, "
              "\"record_2\" TEXT, \"a\" TEXT, \"A_2\" TEXT);\n");
}

TEST(FieldKeysTest, MakesEmptyAndRepeatedNamesUnique) {
    struct Case {
        std::vector<std::string> names;
        bool caseInsensitive;
        std::vector<std::string> keys;
    };
    // Names that appear anywhere in the list are taken from the start, even for fields before
    // them: in x, x, x_2 the second x cannot become x_2, which the third field owns, and gets x_3.
    // Letter case counts as a difference unless the case says otherwise.
    const Case cases[] = {
        {{"A", "B"}, false, {"A", "B"}},
        {{"", ""}, false, {"Field 1", "Field 2"}},
        // A name of the user's own keeps it; the empty field gets the next free one.
        {{"", "Field 1"}, false, {"Field 1_2", "Field 1"}},
        {{"x", "x", "x_2"}, false, {"x", "x_3", "x_2"}},
        {{"Name", "name"}, false, {"Name", "name"}},
        {{"Name", "name"}, true, {"Name", "name_2"}},
        {{"\xFC", "\xFC"}, false, {"\xC3\xBC", "\xC3\xBC_2"}},
    };
    for (const Case& c : cases) {
        // The keys come from the row of names alone, so a table without records is enough.
        const FieldKeys keys = UniqueFieldKeys(TableOf({c.names}), {}, c.caseInsensitive);
        EXPECT_EQ(keys.keys, c.keys) << c.names.size();
        // There must be a notice exactly when some key differs from its name. The names are
        // compared as raw bytes with keys in UTF-8, so a name beyond ASCII always counts as
        // changed here, even if it was unique.
        EXPECT_EQ(keys.notice.empty(),
                  c.keys == std::vector<std::string>(c.names.begin(), c.names.end()));
    }
}

TEST(SheetNameTest, KeepsWhatSpreadsheetsAllow) {
    const std::pair<std::string, std::string> cases[] = {
        {"Contacts", "Contacts"},
        {"", "Sheet1"},
        {"a/b:c*d?[e]\\", "a_b_c_d__e__"},
        {"'quoted'", "quoted"},
        {"Gr\xFC\xDF"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {std::string(40, 'x'), std::string(31, 'x')},
    };
    for (const auto& [name, sheet] : cases) {
        EXPECT_EQ(SheetNameFor(name, {}), sheet) << name;
    }
}

TEST_F(TableExportTest, ARefusedOrFailedExportLeavesTheTargetAlone) {
    const std::string target = folder.File("big.xlsx");
    // The target exists beforehand, so the test can tell a file left alone from one that was
    // replaced by a partial or empty one.
    WriteFileBytes(target, "before");
    // A workbook's cell holds 32767 characters at most.
    const TableFileExport tooLong = ExportTableFile(
        target, TableOf({{"A"}, {std::string(40000, 'x')}}), "big", TableFileFormat::Xlsx, {});
    EXPECT_EQ(tooLong.outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(tooLong.problem,
              "record 1, field 1 holds more than the 32767 characters a workbook's cell holds");
    EXPECT_EQ(ReadFileBytes(target), "before");
    // No content under the backup name: the refusal came before the old file was moved aside.
    EXPECT_EQ(ReadFileBytes(folder.File("big.xls_")), "");
    for (TableFileFormat format :
         {TableFileFormat::Ods, TableFileFormat::Xlsx, TableFileFormat::Json,
          TableFileFormat::Ndjson, TableFileFormat::Sqlite}) {
        // The folder "missing" was never created, so the file cannot be opened, and each format
        // must report this as OpenFailed and not as a failed write.
        EXPECT_EQ(
            ExportTableFile(folder.File("missing/t.x"), TableOf(Tricky), "t", format, {}).outcome,
            WriteOutcome::OpenFailed);
    }
}

TEST_F(TableExportTest, AReplacedFileIsKeptUnderTheFormatsBackupName) {
    struct Case {
        TableFileFormat format;
        // The backup's name is the target's with its last character replaced by an underscore:
        // t.xlsx gives t.xls_ and t.ods gives t.od_.
        const char* backup;
    };
    for (const Case& c :
         {Case{TableFileFormat::Ods, "t.od_"}, Case{TableFileFormat::Xlsx, "t.xls_"},
          Case{TableFileFormat::Json, "t.jso_"}, Case{TableFileFormat::Ndjson, "t.ndjso_"},
          Case{TableFileFormat::Sqlite, "t.sqlit_"}}) {
        const std::string target = folder.File("t." + std::string(InfoOf(c.format).defaultExt));
        WriteFileBytes(target, "old");
        ASSERT_EQ(ExportTableFile(target, TableOf(Tricky), "t", c.format, {}).outcome,
                  WriteOutcome::Written);
        // The old content must be there in full, which shows that the file was kept before the new
        // one took its name.
        EXPECT_EQ(ReadFileBytes(folder.File(c.backup)), "old");
    }
}

} // namespace
