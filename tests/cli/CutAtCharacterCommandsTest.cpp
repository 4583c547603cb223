// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of tabrix that writes a database cuts a cell longer than the file stores
// where a character of the table's code page ends. The fixture's bytes and the check come
// from Python's codecs.
#include "dbfile/commands/OpenDatabase.h"
#include "support/CaseNames.h"
#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/PythonCodecs.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

struct CommandCase {
    const char* what;
    const char* arguments;            // words; the table is long.pdb (or long.csv) in the folder
    const char* environment;          // NAME=value, or empty
    std::vector<const char*> written; // the databases it writes, in the home folder
    const char* warning;              // how standard error counts the cut cell
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.what;
}

const char* const SaveWarning = "1 cell was longer than 1000 bytes and was cut to 1000";

const CommandCase Cases[] = {
    {"copy", "copy long.pdb out.pdb --code-page cp932", "", {"out.pdb"}, SaveWarning},
    {"copy in the page of the environment",
     "copy long.pdb out.pdb",
     "TABRIX_CODE_PAGE=sjis",
     {"out.pdb"},
     SaveWarning},
    {"copy to standard output", "copy long.pdb - --code-page cp932", "", {"-"}, SaveWarning},
    {"merge",
     "merge long.pdb long.pdb long.pdb out.pdb --code-page cp932",
     "",
     {"out.pdb"},
     SaveWarning},
    // The install copy and the base kept for the next merge of the handheld's changes.
    {"install",
     "install long.pdb --code-page cp932",
     "",
     {"data/Tabrix-PC/install/long.pdb", "data/Tabrix-PC/installed/Long.pdb"},
     SaveWarning},
    // Import keeps a field's first 1000 characters itself, so the save cuts nothing more.
    {"import",
     "import long.csv out.pdb --format rfc4180 --code-page cp932",
     "",
     {"out.pdb"},
     "1 field was longer than 1000 characters and was cut to 1000"},
};

class CutAtCharacterCommands : public testing::TestWithParam<CommandCase> {};

TEST_P(CutAtCharacterCommands, TheWrittenCellDecodesInThePage) {
    const char* cli = std::getenv("TABRIX_CLI");
    if (!cli || !*cli) {
        GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
    }
    const CommandCase& c = GetParam();
    HandheldHome home;
    const TempFolder& folder = home.folder;
    // 1201 bytes in Shift-JIS: the 1000th is the lead byte of a character.
    std::string utf8 = "a";
    for (int i = 0; i < 600; ++i) {
        utf8 += "\u3042";
    }
    const std::string cell = PythonEncode(utf8, "cp932");
    ASSERT_EQ(cell.size(), 1201u);
    WriteFileBytes(folder.File("long.pdb"),
                   PdbBuilder::Table({"F"}, {}, {{cell}}).Name("Long").Build());
    WriteFileBytes(folder.File("long.csv"), "F\r\n" + utf8 + "\r\n");

    RunOptions options;
    options.folder = folder.path();
    options.environment = {"JPILOT_HOME=" + *home.env.jpilotHome,
                           "XDG_DATA_HOME=" + *home.env.xdgDataHome,
                           "XDG_CONFIG_HOME=" + folder.File("config"),
                           "TABRIX_PILOT_BACKUP=" + folder.File("no-backup")};
    std::filesystem::create_directory(folder.File("no-backup"));
    if (*c.environment != '\0') {
        options.environment.emplace_back(c.environment);
    }
    const ProgramRun run = RunProgram(cli, Words(c.arguments), options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;

    for (const char* written : c.written) {
        std::string path = folder.File(written);
        if (std::string(written) == "-") {
            path = folder.File("stdout.pdb");
            WriteFileBytes(path, run.out);
        }
        TestWorkspace reopened;
        OpenDatabase(reopened.ws, path);
        ASSERT_TRUE(reopened.platform.messages.empty()) << written;
        const std::string stored = TableCells(reopened.ws).at(1).at(0);
        EXPECT_EQ(stored.size(), 999u) << written;
        EXPECT_TRUE(stored == cell.substr(0, stored.size())) << written;
        EXPECT_TRUE(PythonDecodes(stored, "cp932")) << written;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CutAtCharacterCommands, testing::ValuesIn(Cases),
                         [](const auto& row) { return CaseName(row.param.what); });

} // namespace
