#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

// Runs the tabrix tool that CTest names in TABRIX_CLI, with its working folder `folder`.
class ExchangeCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI is not set";
        }
        tool = cli;
    }

    int Run(const std::string& arguments) {
        const std::string command = "cd '" + folder.path() + "' && '" + tool + "' " + arguments +
                                    " >/dev/null 2>stderr.txt";
        const int status = std::system(command.c_str());
        errors = ReadFileBytes(folder.File("stderr.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder folder;
    std::string tool;
    std::string errors;
};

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
    EXPECT_EQ(errors, "Import has found an error with the file.  No Columns were found.  No data "
                      "rows \nwere found.\n");
    EXPECT_EQ(ReadFileBytes(folder.File("out.pdb")), "");

    EXPECT_EQ(Run("export missing.pdb out.csv"), 1);
    EXPECT_EQ(Run("import in.csv out.pdb --delimiter pipe"), 2);
    EXPECT_EQ(Run("import in.csv"), 2);
    EXPECT_EQ(Run("export a.pdb b.csv c.csv"), 2);
    EXPECT_EQ(Run("export a.pdb b.csv --delimiter"), 2);
}

} // namespace
