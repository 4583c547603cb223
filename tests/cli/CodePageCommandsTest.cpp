// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of tabrix over tables in code pages other than Windows-1252. What a page's
// bytes are comes from Python's codecs, not from the program's own tables.
#include "support/CaseNames.h"
#include "support/PythonCodecs.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace tabrix;

namespace {

struct PageCase {
    const char* name;
    const char* page;  // as given to --code-page
    const char* codec; // Python's name of the page
    const char* field; // UTF-8
    const char* cell;  // UTF-8
};

class CodePageCommands : public testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI is not set";
        }
        tool = cli;
    }

    // Runs tabrix with the words of `arguments` in the folder, the words of `environment`
    // (NAME=value) set; the locale is left to the test.
    int Run(const std::string& arguments, const std::string& environment = "") {
        RunOptions options;
        options.folder = folder.path();
        options.unset = {"LC_ALL", "LC_CTYPE", "TABRIX_CODE_PAGE"};
        options.environment = {"LANG=C"};
        for (const std::string& pair : Words(environment)) {
            options.environment.push_back(pair);
        }
        const ProgramRun run = RunProgram(tool, Words(arguments), options);
        output = run.out;
        errors = run.err;
        return run.exitCode;
    }

    TempFolder folder;
    std::string tool;
    std::string output;
    std::string errors;
};

} // namespace

TEST_P(CodePageCommands, ImportShowAndExportThroughThePage) {
    const PageCase& c = GetParam();
    const std::string page = std::string(" --code-page ") + c.page;
    const std::string utf8 = std::string(c.field) + "\r\n" + c.cell + "\r\n";
    WriteFileBytes(folder.File("in.csv"), utf8);
    // The bytes a Windows program of that page writes in the Tabrix format.
    const std::string reference =
        PythonEncode("\"" + std::string(c.field) + "\"\r\n\"" + c.cell + "\"\r\n", c.codec);
    WriteFileBytes(folder.File("reference.txt"), reference);

    // UTF-8 in: the table holds the page's bytes, which the Tabrix format writes as they are.
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb" + page), 0) << errors;
    EXPECT_EQ(errors, "");
    ASSERT_EQ(Run("export t.pdb -" + page), 0) << errors;
    EXPECT_EQ(output, reference);
    ASSERT_EQ(Run("export t.pdb - --encoding ansi" + page), 0) << errors;
    EXPECT_EQ(output, reference);
    // UTF-8 out again.
    ASSERT_EQ(Run("export --format rfc4180 t.pdb -" + page), 0) << errors;
    EXPECT_EQ(output, utf8);
    // The page's bytes in: the same table.
    ASSERT_EQ(Run("import reference.txt u.pdb" + page), 0) << errors;
    ASSERT_EQ(Run("export --format rfc4180 u.pdb -" + page), 0) << errors;
    EXPECT_EQ(output, utf8);

    // info shows the field's name through the page, and names the page.
    ASSERT_EQ(Run("info t.pdb" + page), 0) << errors;
    EXPECT_NE(output.find("\t" + std::string(c.field) + "\n"), std::string::npos) << output;
    EXPECT_NE(output.find("Code page: "), std::string::npos) << output;
    ASSERT_EQ(Run("info --json t.pdb" + page), 0) << errors;
    EXPECT_NE(output.find("{\"name\": \"" + std::string(c.field) + "\""), std::string::npos)
        << output;
    // The same from the environment, and from the locale.
    ASSERT_EQ(Run("info t.pdb", std::string("TABRIX_CODE_PAGE=") + c.page), 0) << errors;
    EXPECT_NE(output.find("\t" + std::string(c.field) + "\n"), std::string::npos) << output;

    // print draws the page's script: the text of the PDF holds the cell. (A tabrix built
    // without Qt, as the sanitizer build is, cannot print; the rest still holds there.)
    const int printStatus = Run("print --single-pdf t.pdb t.pdf" + page);
    const bool canPrint = !(printStatus == 1 && errors.find("without Qt") != std::string::npos);
    if (canPrint) {
        ASSERT_EQ(printStatus, 0) << errors;
        ASSERT_EQ(
            RunProgram("pdftotext", {"-enc", "UTF-8", folder.File("t.pdf"), folder.File("t.txt")})
                .exitCode,
            0)
            << "pdftotext (poppler-utils) is needed";
        const std::string printed = ReadFileBytes(folder.File("t.txt"));
        // Each text's first word (a narrow column cuts what does not fit, marked "~").
        for (const std::string& text : {std::string(c.field), std::string(c.cell)}) {
            const std::string word = text.substr(0, text.find(' '));
            EXPECT_NE(printed.find(word), std::string::npos) << word << " in " << printed;
        }
    }

    // diff shows both sides' texts through the one page.
    WriteFileBytes(folder.File("other.csv"), std::string(c.field) + "\r\nx\r\n");
    ASSERT_EQ(Run("import --format rfc4180 other.csv o.pdb" + page), 0) << errors;
    EXPECT_EQ(Run("diff t.pdb o.pdb" + page), 1) << errors;
    EXPECT_NE(output.find(std::string("\t") + c.cell + "\n"), std::string::npos) << output;

    // merge shows a conflict's field and texts through the one page as well. (A second
    // field the records share pairs them.)
    for (const std::string side : {"base", "mine", "theirs"}) {
        const std::string text = side == "base" ? c.cell : side == "mine" ? "x" : "y";
        WriteFileBytes(folder.File(side + ".csv"),
                       std::string(c.field) + ",K\r\n" + text + ",k\r\n");
        ASSERT_EQ(Run("import --format rfc4180 " + side + ".csv " + side + ".pdb" + page), 0)
            << errors;
    }
    EXPECT_EQ(Run("merge base.pdb mine.pdb theirs.pdb m.pdb" + page), 1) << errors;
    EXPECT_NE(output.find("conflict\tcell\t0001\t0001\t" + std::string(c.field) + "\t" + c.cell +
                          "\tx\ty\n"),
              std::string::npos)
        << output;
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageCommands,
    testing::Values(PageCase{"Central European", "windows-1250", "cp1250", "Miasto",
                             "\xC5\x81\xC3\xB3\x64\xC5\xBA \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"},
                    PageCase{"Cyrillic", "cp1251", "cp1251",
                             "\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4",
                             "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
                    PageCase{"Greek", "WINDOWS-1253", "cp1253", "\xCE\xA0\xCF\x8C\xCE\xBB\xCE\xB7",
                             "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},
                    // ソ is 83 5C: its second byte is a backslash.
                    PageCase{"Japanese", "shift_jis", "cp932", "\xE5\x90\x8D\xE5\x89\x8D",
                             "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x82\xBD \xEF\xBD\xB1\xEF\xBD\xB2"},
                    PageCase{"Chinese Simplified", "gbk", "gbk", "\xE5\x90\x8D\xE5\xAD\x97",
                             "\xE5\x8C\x97\xE4\xBA\xAC"},
                    PageCase{"Chinese Traditional", "big5", "cp950", "\xE5\x90\x8D\xE5\xAD\x97",
                             "\xE8\x87\xBA\xE5\x8C\x97"},
                    PageCase{"KOI8 R", "koi8-r", "koi8_r",
                             "\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4",
                             "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}),
    ByCaseName{});

namespace {

class CodePageChoice : public CodePageCommands {};

} // namespace

TEST_F(CodePageChoice, TheLocaleImpliesThePageAndUnknownNamesAreUsageErrors) {
    // Привет in Windows-1251.
    WriteFileBytes(folder.File("in.txt"), "\"\xCF\xF0\xE8\xE2\xE5\xF2\"\r\n\"1\"\r\n");
    ASSERT_EQ(Run("import in.txt t.pdb --code-page cp1251"), 0) << errors;
    ASSERT_EQ(Run("info t.pdb", "LANG=ru_RU.UTF-8"), 0) << errors;
    EXPECT_NE(output.find("\t\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Code page: windows-1251\n"), std::string::npos) << output;
    // --code-page wins over the environment, which wins over the locale.
    ASSERT_EQ(Run("info t.pdb --code-page windows-1252", "LANG=ru_RU.UTF-8 TABRIX_CODE_PAGE=gbk"),
              0);
    EXPECT_NE(output.find("\t\xC3\x8F\xC3\xB0"), std::string::npos) << output;
    EXPECT_EQ(output.find("Code page:"), std::string::npos) << output;

    for (const std::string command : {"info t.pdb", "copy t.pdb c.pdb", "import in.txt i.pdb",
                                      "export t.pdb e.txt", "print t.pdb p.pdf", "install t.pdb",
                                      "diff t.pdb t.pdb", "merge t.pdb t.pdb t.pdb m.pdb"}) {
        EXPECT_EQ(Run(command + " --code-page cp1251x"), 2) << command;
        EXPECT_EQ(errors.rfind("tabrix: unknown code page 'cp1251x'", 0), 0u) << errors;
        EXPECT_EQ(Run(command, "TABRIX_CODE_PAGE=latin9"), 2) << command;
        EXPECT_NE(errors.find("TABRIX_CODE_PAGE"), std::string::npos) << errors;
    }
    // --encoding naming another page than the table's is refused.
    EXPECT_EQ(Run("export t.pdb - --code-page cp1251 --encoding cp932"), 2);
    EXPECT_EQ(Run("export t.pdb - --code-page cp1251 --encoding CP1251"), 0) << errors;
}

TEST_F(CodePageChoice, CharactersThePageCannotHoldBecomeQuestionMarksWithANotice) {
    // 日本 and a Cyrillic letter, imported into Windows-1251.
    WriteFileBytes(folder.File("in.csv"), "A\r\n\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96\r\n");
    ASSERT_EQ(Run("import --format rfc4180 in.csv t.pdb --code-page cp1251"), 0) << errors;
    EXPECT_NE(errors.find("warning: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("2 characters"), std::string::npos) << errors;
    ASSERT_EQ(Run("export t.pdb - --code-page cp1251"), 0) << errors;
    EXPECT_EQ(output, "\"A\"\r\n\"??\xC6\"\r\n");
}

TEST_F(CodePageChoice, BytesNotValidInThePageShowAsAReplacementAndSurviveACopy) {
    // A lone Shift-JIS lead byte at the end of a cell.
    WriteFileBytes(folder.File("in.txt"), "\"A\"\r\n\"x\x93\"\r\n");
    ASSERT_EQ(Run("import in.txt t.pdb --code-page cp932"), 0) << errors;
    ASSERT_EQ(Run("copy t.pdb c.pdb --code-page cp932"), 0) << errors;
    ASSERT_EQ(Run("export c.pdb - --code-page cp932"), 0) << errors;
    EXPECT_EQ(output, "\"A\"\r\n\"x\x93\"\r\n");
    ASSERT_EQ(Run("export --format rfc4180 c.pdb - --code-page cp932"), 0) << errors;
    EXPECT_EQ(output, "A\r\nx\xEF\xBF\xBD\r\n");
}
