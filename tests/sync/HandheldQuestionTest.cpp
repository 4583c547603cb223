// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseEncoder.h"
#include "editing/commands/CellEditing.h"
#include "editing/commands/EditHistory.h"
#include "sync/HandheldChanges.h"
#include "sync/commands/HandheldMerge.h"
#include "sync/commands/Install.h"
#include "sync/commands/TUserData.h"

#include "support/CaseNames.h"
#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Choice = HandheldAnswer::Choice;

// A table "parts" (Part, Qty) in its own file, J-Pilot as the route, and places for the
// handheld's copy (J-Pilot's backup folder) and the base (the installed folder).
struct RoundTripFixture {
    // The "tables" folder is made but parts.pdb is not, so the table exists only in memory until
    // something saves it; the undo test below relies on that file staying absent.
    RoundTripFixture() {
        fs::create_directories(home.folder.File("tables"));
        // No registry file is ever written at this path, so J-Pilot is the only entry in the user
        // list and LastUserIndex() gives it to InstallUser.
        t.ws.UserData =
            std::make_unique<TUserData>(t.platform, home.folder.File("no-registry.reg"), home.env);
        Fill({{"bolt", "12"}, {"nut", "40"}});
        t.ws.document.SetName("parts");
        t.ws.document.SetFileName(home.folder.File("tables/parts.pdb"));
        t.ws.InstallUser = t.ws.UserData->LastUserIndex();
        t.ws.document.SetOpen(true);
    }
    // Puts the label row in front, so the first record lands in row 1 and the tests' expected rows
    // begin with {"Part", "Qty"}.
    void Fill(const Rows& records) {
        Rows rows{{"Part", "Qty"}};
        rows.insert(rows.end(), records.begin(), records.end());
        FillTable(t.ws, rows);
    }
    static std::string Database(const Rows& records, const std::string& name = "parts") {
        return PdbBuilder::Table({"Part", "Qty"}, {}, records).Name(name).Build();
    }
    // The backup's file name carries a suffix that the database name inside it lacks: Database()
    // still names it "parts", as the open table is named.
    std::string CopyPath() const { return home.JPilotFolder() + "/backup/parts-Tbx1.pdb"; }
    std::string BasePath() const { return home.folder.File("data/Tabrix-PC/installed/parts.pdb"); }
    // Files with their times: the base `baseAge` ago, the copy `copyAge` ago.
    void WriteBase(const Rows& records, std::chrono::seconds age = std::chrono::hours(2)) {
        fs::create_directories(fs::path(BasePath()).parent_path());
        WriteFileBytes(BasePath(), Database(records));
        // The time is set after the write, because writing stamps the file with the current time.
        fs::last_write_time(BasePath(), fs::file_time_type::clock::now() - age);
    }
    // With both default ages the copy is an hour newer than the base, so it counts as a state of
    // the handheld since the last install.
    void WriteCopy(const Rows& records, std::chrono::seconds age = std::chrono::hours(1)) {
        fs::create_directories(fs::path(CopyPath()).parent_path());
        WriteFileBytes(CopyPath(), Database(records));
        fs::last_write_time(CopyPath(), fs::file_time_type::clock::now() - age);
    }
    // J-Pilot's list is written only after the copy has succeeded, so its presence shows that an
    // install went all the way through.
    bool Installed() const { return fs::exists(home.InstallList()); }

    // Declared before the workspace, so the folders and the environment exist when the constructor
    // needs them and outlive the workspace on the way out.
    HandheldHome home;
    TestWorkspace t;
};

// One install with a scripted reply. A base of std::nullopt means no base file is written at all,
// which is different from a base with no records.
struct QuestionCase {
    const char* description;
    std::optional<Rows> base;
    Rows copy;
    std::chrono::seconds copyAge;
    int reply;            // to the question, when one is asked
    std::string question; // a part of its text; "" when nothing is asked
    Choice choice;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.description;
}

class InstallQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(InstallQuestion, AsksBeforeAnythingIsWritten) {
    const QuestionCase& c = GetParam();
    RoundTripFixture f;
    if (c.base) {
        f.WriteBase(*c.base);
    }
    f.WriteCopy(c.copy, c.copyAge);
    // The reply is queued even for cases that should ask nothing. Those use IDCANCEL, so an
    // unexpected question would turn the result into Cancel and fail the choice check as well as
    // the message count.
    f.t.platform.answers.push_back(c.reply);
    const HandheldAnswer answer = InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);

    EXPECT_EQ(answer.choice, c.choice);
    if (c.question.empty()) {
        ASSERT_EQ(f.t.platform.messages.size(), 1u); // the success alone
        EXPECT_EQ(f.t.platform.messages[0].caption, "Tabrix-PC");
    } else {
        // At least one, not exactly one: after "install anyway" the success message follows the
        // question.
        ASSERT_GE(f.t.platform.messages.size(), 1u);
        const ScriptedPlatform::Message& asked = f.t.platform.messages[0];
        EXPECT_EQ(asked.flags, MB_YESNOCANCEL | MB_ICONWARNING);
        EXPECT_EQ(asked.caption, "Confirm");
        // The two labels rename Yes and No, so IDYES gives MergeFirst, IDNO gives Install and
        // IDCANCEL gives Cancel.
        EXPECT_EQ(asked.details, "&Merge first|&Install anyway");
        EXPECT_NE(asked.text.find(c.question), std::string::npos) << asked.text;
    }
    EXPECT_EQ(f.Installed(), c.choice == Choice::Install);
    if (c.choice == Choice::MergeFirst) {
        EXPECT_EQ(answer.copyPath, f.CopyPath());
        // An empty base path is how the answer tells the merge that there is no base to compare
        // with.
        EXPECT_EQ(answer.basePath, c.base ? f.BasePath() : "");
    }
    // Only an install replaces the base; it then holds what was installed.
    if (c.choice == Choice::Install) {
        // Compared with the file just written for J-Pilot, byte for byte. This also covers the
        // case that starts without a base, where the install has to create it.
        EXPECT_EQ(ReadFileBytes(f.BasePath()), ReadFileBytes(f.home.CopyFolder() + "/parts.pdb"));
    } else if (!c.base) {
        EXPECT_FALSE(fs::exists(f.BasePath()));
    }
}

// The same records that the fixture puts into the open table, so a copy holding them differs from
// it in nothing.
const Rows Table = {{"bolt", "12"}, {"nut", "40"}};
// Two records away from Table: nut goes from 40 to 45 and washer is added. This is the "2 records"
// in the expected questions.
const Rows HandheldEdit = {{"bolt", "12"}, {"nut", "45"}, {"washer", "100"}};
const auto Hour = std::chrono::hours(1);
const auto Later = std::chrono::seconds(0);

// Both time and content decide. A copy one hour old is newer than the two-hour base but equal to
// it, so nothing is asked; a copy three hours old differs in two records but predates the base, so
// nothing is asked either. Without a base the copy is compared with the open table, whatever its
// age.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallQuestion,
    ::testing::Values(
        QuestionCase{"copy as installed: nothing to ask", Table, Table, Hour, IDCANCEL, "",
                     Choice::Install},
        QuestionCase{"changed on the handheld, cancel", Table, HandheldEdit, Later, IDCANCEL,
                     "has changed since the last install: 2 records changed on the handheld",
                     Choice::Cancel},
        QuestionCase{"changed on the handheld, install anyway", Table, HandheldEdit, Later, IDNO,
                     "2 records changed on the handheld", Choice::Install},
        QuestionCase{"changed on the handheld, merge first", Table, HandheldEdit, Later, IDYES,
                     "2 records changed", Choice::MergeFirst},
        QuestionCase{"copy older than the last install: nothing new", Table, HandheldEdit,
                     std::chrono::hours(3), IDCANCEL, "", Choice::Install},
        QuestionCase{"no base, copy differs from the table", std::nullopt, HandheldEdit, Later,
                     IDCANCEL, "differ in 2 records", Choice::Cancel},
        QuestionCase{"no base, copy equal to the table", std::nullopt, Table, Later, IDCANCEL, "",
                     Choice::Install}),
    [](const ::testing::TestParamInfo<QuestionCase>& paramInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the
        // descriptions cannot be used as they are.
        return CaseName(paramInfo.param.description);
    });

// The parameterized tests run under the suite name "Cases/InstallQuestion", so this plain test can
// share the name InstallQuestion without a clash.
TEST(InstallQuestion, AnUnreadableCopyIsSaidAndNoStops) {
    RoundTripFixture f;
    // A whole header of the right name, and a record list pointing past the end.
    fs::create_directories(fs::path(f.CopyPath()).parent_path());
    // A PDB header takes 78 bytes and each record entry 8, so 90 bytes hold the header, one whole
    // entry and half of the next.
    WriteFileBytes(f.CopyPath(), RoundTripFixture::Database(Table).substr(0, 90));
    f.t.platform.answers.push_back(IDNO);
    // In this question No means stop, while in the one about changed records No means install
    // anyway.
    EXPECT_EQ(InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false).choice, Choice::Cancel);
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    // MB_DEFBUTTON2 makes No the default, so pressing Enter without reading does not install over
    // a copy that could not be compared.
    EXPECT_EQ(f.t.platform.messages[0].flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    EXPECT_NE(f.t.platform.messages[0].text.find("cannot be read"), std::string::npos);
    EXPECT_FALSE(f.Installed());
}

TEST(InstallQuestion, TheOpenTablesOwnFileInABackupFolderIsNotTheHandheldsCopy) {
    RoundTripFixture f;
    fs::create_directories(f.home.JPilotFolder() + "/backup");
    f.t.ws.document.SetFileName(f.home.JPilotFolder() + "/backup/parts.pdb");
    // The file differs from the open table in two records and there is no base, so taking it for
    // the handheld's copy would bring up the question instead of an install.
    WriteFileBytes(f.t.ws.document.FileName(), RoundTripFixture::Database(HandheldEdit));
    EXPECT_EQ(InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false).choice, Choice::Install);
    EXPECT_TRUE(f.Installed());
}

// The base: bolt 12, nut 40. The desktop changed nut to 45, the handheld bolt to 15 and nut
// to 50: bolt takes the handheld's text, nut is a conflict.
struct MergeFixture : RoundTripFixture {
    // The base class has already filled the table with Table; this replaces it with the desktop's
    // edit. StartAfresh() comes last, so that the undo counts in the tests start from zero.
    MergeFixture() {
        WriteBase(Table);
        WriteCopy({{"bolt", "15"}, {"nut", "50"}});
        Fill({{"bolt", "12"}, {"nut", "45"}});
        t.ws.document.StartAfresh();
    }
};

TEST(HandheldMerge, IsOneUndoStepWithItsConflictsSettled) {
    MergeFixture f;
    std::optional<HandheldMerge> merge = MergeHandheldCopy(f.t.ws, f.CopyPath(), f.BasePath());
    ASSERT_TRUE(merge);
    // A conflict leaves the desktop's text in the cell until it is settled, so nut still reads 45,
    // while bolt, changed on one side only, is already 15.
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "45"}}));
    ASSERT_EQ(merge->result.conflicts.size(), 1u);
    const MergeConflict& conflict = merge->result.conflicts[0];
    EXPECT_EQ(conflict.mineText, "45");
    EXPECT_EQ(conflict.theirsText, "50");
    EXPECT_TRUE(f.t.ws.document.Modified());
    EXPECT_EQ(f.t.ws.document.History().UndoCount(), 1u);

    // The number is an index into merge->result.conflicts; 0 is nut's Qty, the only conflict here.
    ASSERT_TRUE(SettleMergeConflict(f.t.ws, *merge, 0, MergeSide::Theirs));
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "50"}}));
    ASSERT_TRUE(FinishHandheldMerge(f.t.ws, *merge));
    EXPECT_EQ(f.t.ws.document.History().UndoCount(), 1u); // settled within the merge's step

    // One undo takes back both the merged bolt and the settled nut, returning to the desktop's own
    // state and not to the base.
    Undo(f.t.ws);
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"bolt", "12"}, {"nut", "45"}}));
    Redo(f.t.ws);
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "50"}}));
    // Nothing was saved: the table's own file was never written.
    EXPECT_FALSE(fs::exists(f.t.ws.document.FileName()));
}

TEST(HandheldMerge, ASettlementAfterAnotherEditIsAStepOfItsOwn) {
    MergeFixture f;
    std::optional<HandheldMerge> merge = MergeHandheldCopy(f.t.ws, f.CopyPath(), f.BasePath());
    ASSERT_TRUE(merge);
    // Column 1 of row 1 is the first record's Part, "bolt". Cutting it puts an unrelated step on
    // top of the merge, so the settlement can no longer join the merge's step.
    f.t.ws.document.Grid().SetCol(1);
    f.t.ws.document.Grid().SetRow(1);
    CutCell(f.t.ws);
    // Counted after the cut, so only the settlement can account for the one extra step.
    const std::size_t steps = f.t.ws.document.History().UndoCount();
    ASSERT_TRUE(SettleAllMergeConflicts(f.t.ws, *merge, MergeSide::Theirs));
    EXPECT_EQ(f.t.ws.document.History().UndoCount(), steps + 1);
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"", "15"}, {"nut", "50"}}));
    // Takes back the settlement alone: nut returns to 45, while the cut cell stays empty and bolt
    // keeps the merged 15.
    Undo(f.t.ws);
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"", "15"}, {"nut", "45"}}));

    // Undoing the merge itself leaves nothing to settle.
    Undo(f.t.ws);
    // The undo before this one restored the cut cell; this one removes the merge, and settling
    // must then be refused without changing a cell.
    Undo(f.t.ws);
    EXPECT_FALSE(MergeStillApplies(f.t.ws, *merge));
    EXPECT_FALSE(SettleMergeConflict(f.t.ws, *merge, 0, MergeSide::Theirs));
    EXPECT_EQ(TableCells(f.t.ws), (Rows{{"Part", "Qty"}, {"bolt", "12"}, {"nut", "45"}}));
}

} // namespace

namespace {

// Twelve fields in the base; each side adds five of its own: 22 fields would pass the limit.
TEST(HandheldMerge, RefusesWhatWouldPassTheTablesLimits) {
    RoundTripFixture f;
    // The first twelve labels, F1 to F12, are the same in every file; the extra ones continue the
    // numbering after the prefix, such as "Handheld 13" to "Handheld 17". Each side has 17 fields
    // and fits by itself; only the union, 12 + 5 + 5 = 22, passes 20.
    auto table = [](int extra, const std::string& prefix) {
        std::vector<std::string> labels;
        std::vector<std::string> cells;
        for (int i = 1; i <= 12 + extra; ++i) {
            labels.push_back(i <= 12 ? "F" + std::to_string(i) : prefix + std::to_string(i));
            cells.push_back("x");
        }
        return PdbBuilder::Table(labels, {}, {cells}).Name("parts").Build();
    };
    fs::create_directories(fs::path(f.BasePath()).parent_path());
    fs::create_directories(fs::path(f.CopyPath()).parent_path());
    WriteFileBytes(f.BasePath(), table(0, "B"));
    WriteFileBytes(f.CopyPath(), table(5, "Handheld "));
    const std::string mine = f.home.folder.File("tables/mine.pdb");
    WriteFileBytes(mine, table(5, "Desktop "));
    std::string problem;
    std::optional<TableFromFile> mineTable = ReadTableFile(mine, problem);
    ASSERT_TRUE(mineTable) << problem;
    // Replaces the two-column table from the fixture with the desktop's 17 fields; StartAfresh()
    // then clears the history, so a count of 0 at the end proves that the merge added no step.
    f.t.ws.document.Grid() = mineTable->grid;
    f.t.ws.document.StartAfresh();
    const Rows before = TableCells(f.t.ws);

    EXPECT_FALSE(MergeHandheldCopy(f.t.ws, f.CopyPath(), f.BasePath()));
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    EXPECT_NE(f.t.platform.messages[0].text.find("pass the limit of 20 fields"), std::string::npos)
        << f.t.platform.messages[0].text;
    // The refusal comes before any cell is changed, so there is no half-merged table to undo.
    EXPECT_EQ(TableCells(f.t.ws), before);
    EXPECT_EQ(f.t.ws.document.History().UndoCount(), 0u);
}

} // namespace
