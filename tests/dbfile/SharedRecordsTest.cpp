#include "dbfile/DatabaseReader.h"
#include "support/PdbBuilder.h"

#include <gtest/gtest.h>

namespace {

// A file of 450 KB whose 50000 list entries all name one record of twenty 2490-byte cells.
std::string OneRecordNamedByEveryEntry() {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    for (int c = 0; c < 20; ++c) {
        labels.push_back("F" + std::to_string(c + 1));
        cells.push_back(std::string(2490, static_cast<char>('a' + c)));
    }
    PdbBuilder file = PdbBuilder::Table(labels, {}, {cells});
    for (int r = 1; r < 50000; ++r) {
        file.EntryFor(1, PdbBuilder::Row);
    }
    return file.Build();
}

TEST(SharedRecords, EntriesNamingOneRecordShareItsRowUntilOneIsEdited) {
    const std::string bytes = OneRecordNamedByEveryEntry();
    DatabaseContents contents;
    ASSERT_EQ(ParseDatabase(bytes, contents), ReadError::None);
    TStringGrid grid;
    FillGridFromDatabase(grid, contents, bytes);
    ASSERT_EQ(grid.RowCount(), 50001);
    ASSERT_EQ(grid.ColCount(), 21);
    for (int r = 2; r <= 50000; ++r) {
        ASSERT_TRUE(grid.RowCells(r).SharesBlockWith(grid.RowCells(1))) << r;
    }
    EXPECT_EQ(grid.Cell(20, 50000), std::string(2490, 't'));

    grid.SetCell(3, 777, "mine");
    EXPECT_EQ(grid.Cell(3, 777), "mine");
    EXPECT_EQ(grid.Cell(3, 776), std::string(2490, 'c'));
    EXPECT_EQ(grid.Cell(3, 778), std::string(2490, 'c'));
    EXPECT_EQ(grid.Cell(4, 777), std::string(2490, 'd'));
}

} // namespace

namespace {

TEST(SharedRecords, ALabelRecordNamedAgainStillWinsOverOneBetween) {
    PdbBuilder file;
    file.Record(PdbBuilder::Labels, PdbRecord({"A1", "A2"}));
    file.Record(PdbBuilder::Labels, PdbRecord({"B1"}));
    file.EntryFor(0, PdbBuilder::Labels);
    file.EntryFor(0, PdbBuilder::Labels);
    file.Record(PdbBuilder::Row, PdbRecord({"x", "y"}));
    const std::string bytes = file.Build();
    DatabaseContents contents;
    ASSERT_EQ(ParseDatabase(bytes, contents), ReadError::None);
    EXPECT_EQ(contents.FieldCount, 2);
    EXPECT_EQ(contents.FieldNames[1], "A1");
    EXPECT_EQ(contents.FieldNames[2], "A2");
}

} // namespace
