// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

// Runs the tabrix tool that CTest names in TABRIX_CLI, with its working folder `folder`.
class ExchangeCommandsTest : public ::testing::Test {
  protected:
    // Keeps the program's path for Run(). Where the variable is unset or empty, GTEST_SKIP ends
    // SetUp and the test body is not run.
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI is not set";
        }
        tool = cli;
    }

    // Runs the tool in the folder with `arguments`, reading the folder's file `input` (when
    // named) as its standard input; its standard output lands in `output`, its standard error
    // in `errors`.
    int Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        RunOptions options;
        options.folder = folder.path();
        // An empty `input` means that no file is connected as standard input, so a file cannot be
        // asked for by an empty name.
        if (!input.empty()) {
            options.inputFile = folder.File(input);
        }
        const ProgramRun run = RunProgram(tool, arguments, options);
        // Each run replaces both texts. A test that needs them later must check or store them
        // before it calls Run again.
        output = run.out;
        errors = run.err;
        return run.exitCode;
    }
    // The same with the arguments written as one line of words (none holds a space).
    int Run(const std::string& arguments, const std::string& input = "") {
        // Words() splits the line and the overload above does the work. Arguments that must stay
        // exactly as given can be passed as a vector instead.
        return Run(Words(arguments), input);
    }

    TempFolder folder;
    // A test may point this at another copy of the program, as the one without the helper does;
    // the fixture object is new for each test, so the next one starts from TABRIX_CLI again.
    std::string tool;
    std::string output;
    std::string errors;
};

// For each delimiter the text goes into a database and out again, and must be the same byte for
// byte. With comma and semicolon every field is quoted, even an empty one, while the tab form has
// no quotes. \xFC is a single byte here, not UTF-8.
TEST_F(ExchangeCommandsTest, ImportThenExportGivesTheTextBack) {
    struct Case {
        const char* option;
        std::string text;
    };
    const Case cases[] = {
        {"",
         "\"Name\",\"City\",\"Note\"\r\n\"Ann\",\"Z\xFCrich\",\"\"\r\n\"Bob\",\"\",\"x y\"\r\n"},
        {"--delimiter semicolon", "\"Name\";\"City\"\r\n\"Ann\";\"Paris\"\r\n"},
        {"--delimiter=tab", "Name\tCity\r\nAnn\tParis\r\n\tRome\r\n"},
        {"--delimiter comma", "\"One\"\r\n\"1\"\r\n\"2\"\r\n"},
    };
    for (const Case& c : cases) {
        // The file names are the same in every turn, so from the second on, table.pdb and out.txt
        // replace those of the turn before.
        WriteFileBytes(folder.File("in.txt"), c.text);
        ASSERT_EQ(Run("import in.txt table.pdb " + std::string(c.option)), 0) << errors;
        ASSERT_EQ(Run("export table.pdb out.txt " + std::string(c.option)), 0) << errors;
        EXPECT_EQ(ReadFileBytes(folder.File("out.txt")), c.text) << c.option;
    }
    // The last export, with the comma filter, kept the file of the one before.
    EXPECT_EQ(ReadFileBytes(folder.File("out.CS_")), cases[2].text);
}

TEST_F(ExchangeCommandsTest, ReportsRefusedFilesAndBadArguments) {
    WriteFileBytes(folder.File("abc.csv"), "abc");
    EXPECT_EQ(Run("import abc.csv out.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: abc.csv: cannot be imported\n"
                      "Import has found an error with the file.  No Columns were found.  No data "
                      "rows were found.\n");
    // A refused import must not leave a database with content behind.
    EXPECT_EQ(ReadFileBytes(folder.File("out.pdb")), "");

    EXPECT_EQ(Run("export missing.pdb out.csv"), 1);
    // in.csv does not exist in this folder, and opening it would give 1. The 2 shows that the
    // arguments are judged before a file is touched. The lines below do the same for a missing
    // OUT, a third operand and an option without its value.
    EXPECT_EQ(Run("import in.csv out.pdb --delimiter pipe"), 2);
    EXPECT_EQ(Run("import in.csv"), 2);
    EXPECT_EQ(Run("export a.pdb b.csv c.csv"), 2);
    EXPECT_EQ(Run("export a.pdb b.csv --delimiter"), 2);
}

// The spreadsheet and script formats run in the helper tabrix-tables beside tabrix: a tabrix
// without it still imports and exports text, and says what it lacks for the rest.
TEST_F(ExchangeCommandsTest, WithoutItsHelperTextStillWorksAndTheRestSaysWhatIsMissing) {
    const std::string alone = folder.File("alone");
    std::filesystem::create_directory(alone);
    // The new folder holds the program alone, so the helper it looks for beside itself is not
    // there, wherever the tests run from.
    std::filesystem::copy_file(tool, alone + "/tabrix");
    tool = alone + "/tabrix";
    WriteFileBytes(folder.File("in.csv"), "\"A\"\r\n\"1\"\r\n");
    ASSERT_EQ(Run("import in.csv t.pdb"), 0) << errors;
    ASSERT_EQ(Run("export t.pdb out.csv"), 0) << errors;
    // These four bytes are the signature that begins a ZIP file, the container of an OpenDocument
    // spreadsheet. No more is needed, because the import stops at the missing helper.
    WriteFileBytes(folder.File("in.ods"), "PK\x03\x04");
    // The helper is wanted in three ways: by --format on an export, by the input's name on an
    // import, and by --format with standard input.
    for (const char* arguments : {"export --format json t.pdb out.json", "import in.ods u.pdb",
                                  "import --format xlsx - u.pdb"}) {
        EXPECT_EQ(Run(arguments), 1) << arguments;
        EXPECT_EQ(errors, "tabrix: the helper tabrix-tables of the spreadsheet and script formats "
                          "is missing\n")
            << arguments;
        EXPECT_EQ(output, "") << arguments;
    }
    // Both imports name u.pdb as their target, and neither may have created it.
    EXPECT_FALSE(std::filesystem::exists(folder.File("u.pdb")));
}

// A table with what standard CSV has to quote, and text beyond ASCII.
const std::string Rfc4180Text = "Name,Quote,Note\r\n"
                                "\"a,b\",\"He said \"\"hi\"\"\",\"two\r\nlines\"\r\n"
                                "\xC3\xA9,\xE2\x82\xAC,\r\n";

TEST_F(ExchangeCommandsTest, Rfc4180TextComesBackAsItWas) {
    WriteFileBytes(folder.File("in.csv"), Rfc4180Text);
    // No --encoding is given: the text's UTF-8 bytes are read and written as they are. The two
    // runs also show that --format takes its value after a space or after an equals sign.
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb"), 0) << errors;
    EXPECT_EQ(Run("export --format=rfc4180 t.pdb out.csv"), 0) << errors;
    EXPECT_EQ(ReadFileBytes(folder.File("out.csv")), Rfc4180Text);

    // The options shape the export and `text` is its exact result. With --eol lf the break inside
    // a cell becomes LF too. With a semicolon "a,b" needs no quotes, since the comma no longer
    // separates. In windows-1252 the two letters beyond ASCII are the bytes E9 and 80.
    struct Case {
        const char* options;
        std::string text;
        const char* importOptions; // reading the text back; null when it cannot come back
    };
    const Case cases[] = {
        {"--format rfc4180 --eol lf",
         "Name,Quote,Note\n\"a,b\",\"He said \"\"hi\"\"\",\"two\nlines\"\n\xC3\xA9,\xE2\x82\xAC,\n",
         "--format rfc4180"},
        {"--format rfc4180 --delimiter semicolon --encoding windows-1252",
         "Name;Quote;Note\r\na,b;\"He said \"\"hi\"\"\";\"two\r\nlines\"\r\n\xE9;\x80;\r\n",
         "--format rfc4180 --delimiter semicolon --encoding windows-1252"},
        // The Tabrix format escapes nothing: this table does not come back from it.
        {"--encoding utf-8",
         "\"Name\",\"Quote\",\"Note\"\r\n\"a,b\",\"He said \"hi\"\",\"two\r\nlines\"\r\n"
         "\"\xC3\xA9\",\"\xE2\x82\xAC\",\"\"\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        // Standard output: the same text, and nothing backed up or renamed.
        ASSERT_EQ(Run("export " + std::string(c.options) + " t.pdb -"), 0) << errors;
        EXPECT_EQ(output, c.text) << c.options;
        // Where the text cannot be read back, the turn ends after the check of the export.
        if (!c.importOptions) {
            continue;
        }
        // The export is stored in a file before the next run replaces `output`, then fed back as
        // standard input.
        WriteFileBytes(folder.File("piped.csv"), output);
        ASSERT_EQ(Run("import " + std::string(c.importOptions) + " - piped.pdb", "piped.csv"), 0)
            << c.options << errors;
        ASSERT_EQ(Run("export --format rfc4180 piped.pdb -"), 0) << errors;
        // Whatever delimiter, line end and encoding the text went through, a plain rfc4180 export
        // of the result must equal the first text again, CR LF inside the cell included.
        EXPECT_EQ(output, Rfc4180Text) << c.options;
    }
    // As a target "-" means standard output, so there must be no file of that name and no backup
    // of one.
    EXPECT_EQ(ReadFileBytes(folder.File("-")), "");
    EXPECT_EQ(ReadFileBytes(folder.File("-.cs_")), "");

    // From standard input the database is named after its target.
    ASSERT_EQ(Run("import --format rfc4180 - named.pdb", "in.csv"), 0) << errors;
    // Standard input has no file name to take the database's name from, so named.pdb gives
    // "named". The info report puts the name on its first line.
    ASSERT_EQ(Run("info named.pdb"), 0);
    EXPECT_EQ(output.substr(0, output.find('\n')), "Name: named");
}

TEST_F(ExchangeCommandsTest, RefusedRfc4180FilesNameTheRecord) {
    // The second record has a line break within quotes, so the faulty "z"q stands on the fourth
    // line of the file but in the third record. The message says row 3: it counts records, the one
    // with the field names included.
    WriteFileBytes(folder.File("bad.csv"), "a,b\n\"x\ny\",1\n\"z\"q,2\n");
    EXPECT_EQ(Run("import --format rfc4180 bad.csv out.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: bad.csv: cannot be imported\n"
                      "Import has found an error with the file in row 3.  Import was expecting a "
                      "delimiter or a line end after a closing double quote.  Please check the "
                      "file and re-import.\n");
    // --eol belongs to an rfc4180 export: it is refused on an import and on an export in the
    // program's own format. "csv" and "latin1" are not accepted as names of a format and an
    // encoding. a.pdb does not exist, so exit code 2 again comes from the arguments.
    EXPECT_EQ(Run("import --format rfc4180 --eol lf bad.csv out.pdb"), 2);
    EXPECT_EQ(Run("export --eol lf a.pdb out.csv"), 2);
    EXPECT_EQ(Run("export --format csv a.pdb out.csv"), 2);
    EXPECT_EQ(Run("export --encoding latin1 a.pdb out.csv"), 2);
}

TEST_F(ExchangeCommandsTest, HelpAndVersionGoToStandardOutput) {
    for (const std::string command : {"info", "copy", "import", "export", "print", "install"}) {
        EXPECT_EQ(Run(command + " --help"), 0) << command;
        // rfind with start position 0 can match nowhere but at the beginning, so this tests how
        // the output starts.
        EXPECT_EQ(output.rfind("Usage: tabrix " + command, 0), 0u) << output;
        EXPECT_EQ(errors, "");
    }
    // Help is given even after complete operands, and neither file is opened: a.pdb does not
    // exist, yet the exit code is 0.
    EXPECT_EQ(Run("export a.pdb b.csv -h"), 0);
    EXPECT_NE(output.find("--eol crlf|lf"), std::string::npos);
    for (const char* option : {"-V", "--version"}) {
        EXPECT_EQ(Run(option), 0);
        EXPECT_EQ(output.rfind("tabrix ", 0), 0u);
    }
}

TEST_F(ExchangeCommandsTest, FileErrorsNameTheFileAndTheSystemsReason) {
    const std::string openError = "There was an error opening the file. This may caused by an "
                                  "invalid filename or path, or the file may be in use by "
                                  "another application.\n";
    EXPECT_EQ(Run("info data.pdb"), 1);
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
              "tabrix: data.pdb: No such file or directory\n");
    // The first line feed must not be the last character, so something follows the system's
    // reason. The line above has already made sure that there is a line feed.
    EXPECT_NE(errors.find('\n'), errors.size() - 1) << "the program's own message follows";

    // The working folder itself serves as the input: a path that exists but is not a file.
    EXPECT_EQ(Run("import . out.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: .: Is a directory\n" + openError);

    WriteFileBytes(folder.File("in.csv"), Rfc4180Text);
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb"), 0) << errors;
    // The input is good and the target's folder is missing, so here the failure lies in saving and
    // the message names OUT.
    EXPECT_EQ(Run("export t.pdb missing/out.csv"), 1);
    EXPECT_EQ(errors, "tabrix: missing/out.csv: No such file or directory\nThere was an error in "
                      "saving the file. This may be caused by an invalid filename or a full or "
                      "write protected disk.\n");
    EXPECT_EQ(Run("copy t.pdb missing/out.pdb"), 1);
    EXPECT_EQ(errors.substr(0, errors.find('\n')),
              "tabrix: missing/out.pdb: No such file or directory");
}

TEST_F(ExchangeCommandsTest, InfoAsTextWithAHeaderAndAsJson) {
    // The database is named after the text file: a name with a quote.
    WriteFileBytes(folder.File("my\"db.csv"), "Caf\xC3\xA9,\"Say \"\"hi\"\"\\\"\r\n1,2\r\n3,4\r\n");
    ASSERT_EQ(Run({"import", "--format", "rfc4180", "my\"db.csv", "t.pdb"}), 0) << errors;
    ASSERT_EQ(Run("info t.pdb"), 0) << errors;
    // The lines before the table include the date of the import, which changes from run to run, so
    // the comparison starts at the heading.
    const std::size_t fields = output.find("kind\t");
    ASSERT_NE(fields, std::string::npos) << output;
    EXPECT_EQ(output.substr(fields), "kind\tnumber\twidth\tlength\tname\n"
                                     "field\t1\t60\t52\tCaf\xC3\xA9\n"
                                     "field\t2\t60\t52\tSay \"hi\"\\\\\n"); // escaped

    ASSERT_EQ(Run("info --json t.pdb"), 0) << errors;
    // The searched text has 9 characters, so this is the position of the date's first digit.
    const std::size_t date = output.find("\"date\": \"") + 9;
    // Makes sure that all 19 characters of the date lie within the output before it is indexed and
    // replaced.
    ASSERT_LT(date + 19, output.size()) << output;
    EXPECT_EQ(output[date + 10], 'T') << output; // 2026-12-15T12:30:01
    // With the date replaced by a fixed word, the rest of the JSON can be compared whole. Unlike
    // the text report, it escapes the quote as well as the backslash.
    output.replace(date, 19, "DATE");
    EXPECT_EQ(output, "{\"name\": \"my\\\"db\", \"date\": \"DATE\", \"fields\": [{\"name\": "
                      "\"Caf\xC3\xA9\", \"width\": 60, \"length\": 52}, {\"name\": \"Say "
                      "\\\"hi\\\"\\\\\", \"width\": 60, \"length\": 52}], \"records\": 2}\n");
}

TEST_F(ExchangeCommandsTest, PrintsEveryPageIntoOnePdfWithNothingOnStandardError) {
    std::string text = "A,B,C\r\n";
    // 150 records must fill more than one page; the check that `pages` is above 1 fails if they
    // ever do not.
    for (int r = 0; r < 150; ++r) {
        text += "x,y,z\r\n";
    }
    WriteFileBytes(folder.File("in.csv"), text);
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb"), 0) << errors;
    // Qt complains about a missing runtime folder unless the tool keeps it quiet.
    const int printed = Run("print t.pdb pages.pdf");
    // A program built without Qt says so and returns 1; that skips the test, and any other failure
    // is reported below.
    if (printed == 1 && errors.find("without Qt") != std::string::npos) {
        GTEST_SKIP() << errors;
    }
    ASSERT_EQ(printed, 0) << errors;
    // Without --single-pdf each page is a file of its own and its name takes one line, so the
    // number of line feeds is the number of pages.
    const std::size_t pages =
        static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
    ASSERT_GT(pages, 1u);
    EXPECT_EQ(errors, "");
    ASSERT_EQ(Run("print --single-pdf t.pdb all.pdf"), 0) << errors;
    EXPECT_EQ(output, "all.pdf\n");
    EXPECT_EQ(errors, "");
    // Every page object of the file; the page tree is "/Type /Pages".
    const std::string pdf = ReadFileBytes(folder.File("all.pdf"));
    std::size_t found = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        // "/Type /Page" also begins the 12 characters "/Type /Pages". The comparison gives 1 for a
        // page and 0 for the page tree, so `found` counts the pages alone.
        found += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    EXPECT_EQ(found, pages);
}

TEST_F(ExchangeCommandsTest, ImportKeepsThePreviousTableAndNeverWritesOverItsText) {
    WriteFileBytes(folder.File("a.csv"), "\"A\"\r\n\"1\"\r\n");
    WriteFileBytes(folder.File("b.csv"), "\"B\"\r\n\"2\"\r\n");
    ASSERT_EQ(Run("import a.csv t.pdb"), 0) << errors;
    // The database made from a.csv is remembered here: the second import must move exactly these
    // bytes to t.pd_.
    const std::string first = ReadFileBytes(folder.File("t.pdb"));
    ASSERT_EQ(Run("import b.csv t.pdb"), 0) << errors;
    EXPECT_EQ(ReadFileBytes(folder.File("t.pd_")), first);

    // The text itself as the target: refused, the text kept, --force or not.
    EXPECT_EQ(Run("import --force a.csv a.csv"), 1);
    EXPECT_EQ(errors, "tabrix: a.csv: IN and OUT are the same file\n");
    EXPECT_EQ(ReadFileBytes(folder.File("a.csv")), "\"A\"\r\n\"1\"\r\n");
    EXPECT_EQ(Run("export --force t.pdb t.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: t.pdb: IN and OUT are the same file\n");
}

TEST_F(ExchangeCommandsTest, ImportWarnsOfFieldsCutToTheLengthOfACell) {
    const std::string longField(5000, 'x');
    for (const char* format : {"", "--format rfc4180 "}) {
        // The first long field is in the third line of the file, but the warning says record 2:
        // unlike the row in a refusal, this count leaves out the line of field names. The second
        // long field is in record 3 and is merely counted.
        WriteFileBytes(folder.File("long.csv"),
                       "A,B\r\n1,2\r\n3," + longField + "\r\n" + longField + ",4\r\n");
        ASSERT_EQ(Run(std::string("import ") + format + "long.csv t.pdb"), 0) << errors;
        EXPECT_EQ(errors, "tabrix: long.csv: warning: 2 fields were longer than 1000 characters "
                          "and were cut to 1000 (the first in record 2, field 2)\n")
            << format;
    }
    // The limit itself is allowed: a field of exactly 1000 characters is not cut and gives no
    // warning.
    WriteFileBytes(folder.File("short.csv"), "A\r\n" + std::string(1000, 'y') + "\r\n");
    ASSERT_EQ(Run("import short.csv t.pdb"), 0);
    EXPECT_EQ(errors, "");
}

// Spreadsheet and script formats need the helper beside the program, and this test does not skip
// without it. The input has two fields of the same name, a cell "007" that must stay text, and a
// letter beyond ASCII.
TEST_F(ExchangeCommandsTest, ExportsSpreadsheetAndScriptFormats) {
    WriteFileBytes(folder.File("in.csv"), "\"Name\",\"Name\"\r\n\"007\",\"\xFC\"\r\n");
    ASSERT_EQ(Run("import in.csv t.pdb"), 0) << errors;
    for (const char* format : {"ods", "xlsx", "json", "ndjson", "sqlite"}) {
        const std::string target = std::string("t.") + format;
        ASSERT_EQ(Run(std::string("export --format ") + format + " t.pdb " + target), 0)
            << format << errors;
        EXPECT_FALSE(ReadFileBytes(folder.File(target)).empty()) << format;
        // JSON and SQLite need distinct keys, and say which they made.
        const bool keyed = target != "t.ods" && target != "t.xlsx";
        EXPECT_EQ(errors, keyed ? "tabrix: " + target +
                                      ": warning: 1 field name was empty or repeated and was made "
                                      "unique: field 2 is \"Name_2\"\n"
                                : "")
            << format;
    }
    ASSERT_EQ(Run("export --format ndjson t.pdb -"), 0);
    WriteFileBytes(folder.File("t.ndjson"), output);
    // jq reads the export as an independent JSON parser and must be installed. With -r it prints
    // the string without quotes, so the result is the bare letter in UTF-8 and a line feed.
    RunOptions fromFile;
    fromFile.inputFile = folder.File("t.ndjson");
    EXPECT_EQ(RunProgram("jq", {"-r", ".Name_2"}, fromFile).out, "\xC3\xBC\n");
    ASSERT_EQ(Run("export --format=json t.pdb -"), 0);
    // "007" keeps its quotes and zeros: cells are written as JSON strings, even where they look
    // like numbers.
    EXPECT_EQ(output, "[\n{\"Name\":\"007\",\"Name_2\":\"\xC3\xBC\"}\n]\n");

    // Three combinations are refused as usage errors: a format name that does not exist, a
    // delimiter for a spreadsheet, and an import from a format that can just be exported. t.json
    // was written above, so a missing file is not the reason.
    EXPECT_EQ(Run("export --format csv t.pdb t.csv"), 2);
    EXPECT_EQ(Run("export --format ods --delimiter tab t.pdb t.ods"), 2);
    EXPECT_EQ(Run("import --format json t.json u.pdb"), 2);
}

TEST_F(ExchangeCommandsTest, ATargetNamedAsTheOtherKindOfFileNeedsForce) {
    WriteFileBytes(folder.File("in.csv"), "\"A\"\r\n\"1\"\r\n");
    ASSERT_EQ(Run("import in.csv t.pdb"), 0) << errors;
    ASSERT_EQ(Run("import in.csv other.pdb"), 0) << errors;
    const std::string database = ReadFileBytes(folder.File("other.pdb"));
    // Upper and lower case do not matter in the ending: OTHER.PDB and x.Tsv are caught too. The
    // last ending decides, so out.pdb.csv passes as text and x.csv.pdb as a database. --force may
    // stand before or after the operands.
    const struct {
        const char* arguments;
        const char* target; // written, or not there; "" for none
        const char* err;    // "" when the target is written
    } cases[] = {
        {"export t.pdb other.pdb", "", // a database that stays as it was
         "tabrix: OUT 'other.pdb' is named as a database (.pdb), and export writes text: give "
         "--force to write it there\nTry 'tabrix export --help'.\n"},
        {"export t.pdb OTHER.PDB", "OTHER.PDB",
         "tabrix: OUT 'OTHER.PDB' is named as a database (.pdb), and export writes text: give "
         "--force to write it there\nTry 'tabrix export --help'.\n"},
        {"import in.csv x.csv", "x.csv",
         "tabrix: OUT 'x.csv' is named as text (.csv), and import writes a database: give "
         "--force to write it there\nTry 'tabrix import --help'.\n"},
        {"import in.csv x.txt", "x.txt",
         "tabrix: OUT 'x.txt' is named as text (.txt), and import writes a database: give "
         "--force to write it there\nTry 'tabrix import --help'.\n"},
        {"import in.csv x.Tsv", "x.Tsv",
         "tabrix: OUT 'x.Tsv' is named as text (.tsv), and import writes a database: give "
         "--force to write it there\nTry 'tabrix import --help'.\n"},
        {"export --force t.pdb forced.pdb", "forced.pdb", ""},
        {"import in.csv forced.csv --force", "forced.csv", ""},
        {"export t.pdb out.pdb.csv", "out.pdb.csv", ""},
        {"import in.csv x.csv.pdb", "x.csv.pdb", ""},
    };
    for (const auto& c : cases) {
        const bool written = *c.err == '\0';
        EXPECT_EQ(Run(c.arguments), written ? 0 : 2) << c.arguments;
        EXPECT_EQ(errors, c.err) << c.arguments;
        if (*c.target != '\0') {
            // A target must exist exactly when the case expects it to be written. OTHER.PDB can be
            // absent beside other.pdb because the file system tells upper from lower case; the
            // first case leaves its target empty since other.pdb is there from the start.
            EXPECT_EQ(::access(folder.File(c.target).c_str(), F_OK) == 0, written) << c.arguments;
        }
    }
    // The refused export must not have changed the database it was aimed at.
    EXPECT_EQ(ReadFileBytes(folder.File("other.pdb")), database);
}

TEST_F(ExchangeCommandsTest, TabTextWarnsOfCellsItCannotGiveBack) {
    // Of the four cells, one holds a tab, one a line feed and one a lone carriage return, which
    // makes the 3 of the warning; "plain" has neither.
    WriteFileBytes(folder.File("in.csv"), "A,B\r\n\"x\ty\",\"two\nlines\"\r\n\"\r\",plain\r\n");
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb"), 0) << errors;
    // Two exports have no warning to give, because they can quote: the program's own comma format
    // and rfc4180 even with a tab as its delimiter. For "-" the warning says "standard output" in
    // place of a file name.
    const struct {
        const char* arguments;
        const char* err;
    } cases[] = {
        {"export --delimiter tab t.pdb out.txt",
         "tabrix: out.txt: warning: 3 cells hold a tab or line break; the standard CSV format "
         "keeps them\n"},
        {"export --delimiter tab t.pdb -",
         "tabrix: standard output: warning: 3 cells hold a tab or line break; the standard CSV "
         "format keeps them\n"},
        {"export t.pdb out.csv", ""},
        {"export --format rfc4180 --delimiter tab t.pdb out.tsv", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 0) << c.arguments;
        EXPECT_EQ(errors, c.err) << c.arguments;
    }
    // The bytes stay those of the format: the cells as they are (their line breaks CR LF).
    EXPECT_EQ(ReadFileBytes(folder.File("out.txt")),
              "A\tB\r\nx\ty\ttwo\r\nlines\r\n\r\n\tplain\r\n");
}

TEST_F(ExchangeCommandsTest, ImportsSpreadsheetsByTheirContentAndRefusesMislabelledOnes) {
    // The spreadsheets are made by the program itself from this table. Its quoted "007" shows
    // whether a cell stays text on the way through a spreadsheet and back.
    WriteFileBytes(folder.File("in.csv"), "\"Name\",\"Code\"\r\n\"Ann\",\"007\"\r\n");
    ASSERT_EQ(Run("import in.csv t.pdb"), 0) << errors;
    ASSERT_EQ(Run("export --format ods t.pdb t.ods"), 0) << errors;
    ASSERT_EQ(Run("export --format xlsx t.pdb t.xlsx"), 0) << errors;
    const std::string expected = "\"Name\",\"Code\"\r\n\"Ann\",\"007\"\r\n";
    // By name, by --format, by content whatever the name, and from standard input as
    // --format says.
    for (const char* arguments :
         {"import t.ods u.pdb", "import --format xlsx t.xlsx u.pdb",
          "import t.xlsx u.pdb --sheet 1", "import --format ods - u.pdb <t.ods"}) {
        // Without the removal, the export below could read the table left by the turn before.
        std::remove(folder.File("u.pdb").c_str());
        // "<t.ods": the file as standard input.
        const std::string line = arguments;
        // " <" is a notation of this list, not a shell's: the words before it are the arguments,
        // and what follows its two characters is the file given to Run as input.
        const std::size_t from = line.find(" <");
        const int exitCode = from == std::string::npos
                                 ? Run(line)
                                 : Run(line.substr(0, from), line.substr(from + 2));
        ASSERT_EQ(exitCode, 0) << arguments << errors;
        ASSERT_EQ(Run("export u.pdb -"), 0);
        EXPECT_EQ(output, expected) << arguments;
    }
    // The ending .bin says nothing about the kind of file, so the import has to recognise the
    // workbook by its content.
    std::rename(folder.File("t.xlsx").c_str(), folder.File("sheet.bin").c_str());
    ASSERT_EQ(Run("import sheet.bin u.pdb"), 0) << errors;

    // A file that is not what its name or --format says: the reason, and nothing written.
    std::rename(folder.File("sheet.bin").c_str(), folder.File("wrong.ods").c_str());
    // The file is still the workbook. Its name now claims another format, and the import refuses
    // it instead of following the content as it did for .bin.
    EXPECT_EQ(Run("import wrong.ods new.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: wrong.ods: cannot be imported\n"
                      "Import cannot read wrong.ods: it is an Excel workbook (.xlsx), not an "
                      "OpenDocument spreadsheet (.ods).\n");
    EXPECT_EQ(Run("import --format xlsx t.ods new.pdb"), 1);
    // The one sheet is called "in", after the database, which was itself named after in.csv. The
    // message lists the sheets that could have been asked for.
    EXPECT_EQ(Run("import t.ods new.pdb --sheet Other"), 1);
    EXPECT_EQ(errors, "tabrix: t.ods: cannot be imported\n"
                      "Import cannot read t.ods: it has no sheet \"Other\" (its sheets: "
                      "\"in\").\n");
    EXPECT_FALSE(std::ifstream(folder.File("new.pdb")).good());
    // --sheet goes with a spreadsheet: it is refused for a text file and for rfc4180. With
    // standard input and no --format it is refused too, even though the file connected is a
    // spreadsheet.
    EXPECT_EQ(Run("import in.csv new.pdb --sheet 1"), 2);
    EXPECT_EQ(Run("import --format rfc4180 --sheet 1 in.csv new.pdb"), 2);
    EXPECT_EQ(Run("import --sheet 1 - new.pdb", "t.ods"), 2);
}

} // namespace
