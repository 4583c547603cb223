// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/HandheldCopy.h"

#include "support/CaseNames.h"
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

// Builds the bytes of a small valid database. Only the header fields the search goes by vary: the
// name, the type and the modification date in seconds. The default type is the one the search
// accepts.
std::string Database(const std::string& name, std::uint32_t seconds,
                     const std::string& type = "Tbx1") {
    return PdbBuilder::Table({"Part"}, {}, {{"bolt"}})
        .Name(name)
        .Type(type)
        .ModificationSeconds(seconds)
        .Build();
}

// Two backup folders; each case puts files into them and names the file that must be found.
struct DiscoveryCase {
    // It also becomes part of the test's name through CaseName, so two cases must not share a
    // description.
    const char* description;
    std::vector<std::pair<std::string, std::string>> files; // folder-relative path, bytes
    std::string expected;                                   // "" for none
};

class HandheldCopyDiscovery : public ::testing::TestWithParam<DiscoveryCase> {
  protected:
    TempFolder root;
};

TEST_P(HandheldCopyDiscovery, FindsTheNewestCopyByItsNameField) {
    fs::create_directories(root.File("a"));
    fs::create_directories(root.File("b"));
    for (const auto& [path, bytes] : GetParam().files) {
        WriteFileBytes(root.File(path), bytes);
    }
    // The folder "missing" is never created. It stands between the two real ones to show that the
    // search passes over it and still reaches "b".
    const std::optional<HandheldCopy> found =
        FindNewestDatabaseNamed({root.File("a"), root.File("missing"), root.File("b")}, "Parts");
    if (GetParam().expected.empty()) {
        // The path is read only when the check fails, and then `found` holds a value.
        EXPECT_FALSE(found) << found->path;
    } else {
        // This must end the test on failure, because the next lines read through `found`.
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, root.File(GetParam().expected));
        EXPECT_EQ(found->header.name, "Parts");
    }
}

// The cut comes inside the header, after the name and type, so a reader that did not check the
// length could still take the file for a match. Its date, 2000, is newer than the 1000 of the
// right file and would win.
const std::string Short = Database("Parts", 2000).substr(0, 70);

// In most cases the file that must be ignored has the newer date, such as 5000 against 1000. A
// search that missed the rule would then pick it, and the test would fail. In the first case all
// three files qualify, and 3000 beats 2000 and 1000 although it lies in the second folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, HandheldCopyDiscovery,
    ::testing::Values(DiscoveryCase{"newest header date wins across folders",
                                    {{"a/Parts.pdb", Database("Parts", 1000)},
                                     {"b/Parts-Tbx1.pdb", Database("Parts", 3000)},
                                     {"a/Parts-old.PDB", Database("Parts", 2000)}},
                                    "b/Parts-Tbx1.pdb"},
                      DiscoveryCase{"the name field counts, not the file name",
                                    {{"a/Parts.pdb", Database("Other", 5000)},
                                     {"b/renamed by the sync.pdb", Database("Parts", 1000)}},
                                    "b/renamed by the sync.pdb"},
                      DiscoveryCase{"a name that only starts the same is another name",
                                    {{"a/Parts.pdb", Database("Parts2", 5000)},
                                     {"a/P.pdb", Database("Part", 5000)}},
                                    ""},
                      DiscoveryCase{"another type is ignored",
                                    {{"a/Parts.pdb", Database("Parts", 5000, "DATA")},
                                     {"b/Parts.pdb", Database("Parts", 1000)}},
                                    "b/Parts.pdb"},
                      DiscoveryCase{"garbage and short files are ignored",
                                    {{"a/Parts.pdb", std::string(40, '\xFF')},
                                     {"a/Empty.pdb", ""},
                                     {"a/Cut.pdb", Short},
                                     {"b/Parts.pdb", Database("Parts", 1000)}},
                                    "b/Parts.pdb"},
                      DiscoveryCase{"only files ending in .pdb are looked at",
                                    {{"a/Parts.pd_", Database("Parts", 5000)},
                                     {"a/Parts.prc", Database("Parts", 5000)},
                                     {"b/Parts.pdb", Database("Parts", 1000)}},
                                    "b/Parts.pdb"},
                      DiscoveryCase{
                          "nothing of that name", {{"a/Other.pdb", Database("Other", 1000)}}, ""}),
    [](const ::testing::TestParamInfo<DiscoveryCase>& paramInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the
        // description cannot be used as it is.
        return CaseName(paramInfo.param.description);
    });

TEST(HandheldCopy, EqualHeaderDatesGoByTheFileTime) {
    TempFolder root;
    WriteFileBytes(root.File("old.pdb"), Database("Parts", 1000));
    WriteFileBytes(root.File("new.pdb"), Database("Parts", 1000));
    const auto now = fs::file_time_type::clock::now();
    // Both times are set by hand from one `now`, since two files written right after each other
    // could get the same time. The headers are equal, so the file that is one hour old must win
    // over the one that is two hours old.
    fs::last_write_time(root.File("old.pdb"), now - std::chrono::hours(2));
    fs::last_write_time(root.File("new.pdb"), now - std::chrono::hours(1));
    const std::optional<HandheldCopy> found = FindNewestDatabaseNamed({root.path()}, "Parts");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, root.File("new.pdb"));
}

TEST(HandheldCopy, SkipsTheOpenTablesOwnFileThroughAnyPath) {
    TempFolder root;
    WriteFileBytes(root.File("mine.pdb"), Database("Parts", 9000));
    WriteFileBytes(root.File("handheld.pdb"), Database("Parts", 1000));
    fs::create_symlink(root.File("mine.pdb"), root.File("link.pdb"));
    // The excluded path is the link, yet mine.pdb must be skipped too. Both lead to one file dated
    // 9000, which would beat the handheld's 1000, so comparing paths as text would not be enough.
    const std::optional<HandheldCopy> found =
        FindNewestDatabaseNamed({root.path()}, "Parts", {root.File("link.pdb")});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, root.File("handheld.pdb"));
}

TEST(HandheldCopy, NeverWaitsOnAFifoOrReadsAFolder) {
    TempFolder root;
    // Opening a FIFO for reading waits for a writer, and none ever comes here, so a search that
    // opened it would hang. Both this and the folder end in .pdb, so the file name alone does not
    // rule them out.
    ASSERT_EQ(::mkfifo(root.File("pipe.pdb").c_str(), 0600), 0);
    fs::create_directory(root.File("folder.pdb"));
    WriteFileBytes(root.File("Parts.pdb"), Database("Parts", 1000));
    const std::optional<HandheldCopy> found = FindNewestDatabaseNamed({root.path()}, "Parts");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, root.File("Parts.pdb"));
}

TEST(HandheldCopy, ReadsTheHeaderOnlyOfAHugeFile) {
    TempFolder root;
    std::string header = Database("Parts", 1000);
    WriteFileBytes(root.File("huge.pdb"), header);
    // A sparse file of 64 GiB: only its first bytes are there to read.
    fs::resize_file(root.File("huge.pdb"), std::uintmax_t{64} << 30);
    const std::optional<DatabaseHeaderFacts> facts = ReadTabrixHeader(root.File("huge.pdb"));
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->name, "Parts");
    // The header fields come out as they were written, although the rest of the file is no longer
    // a proper database.
    EXPECT_EQ(facts->modificationSeconds, 1000u);
}

} // namespace
