// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseReader.h"
#include "support/PdbBuilder.h"
#include "support/ReadBytes.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tabrix;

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
    const DatabaseImage image = ReadDatabaseBytes(OneRecordNamedByEveryEntry());
    ASSERT_TRUE(image.Ok());
    TStringGrid grid;
    FillGridFromDatabase(grid, image.contents, image.bytes);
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
    const DatabaseImage image = ReadDatabaseBytes(file.Build());
    ASSERT_TRUE(image.Ok());
    const DatabaseContents& contents = image.contents;
    EXPECT_EQ(contents.FieldCount, 2);
    EXPECT_EQ(contents.FieldNames[1], "A1");
    EXPECT_EQ(contents.FieldNames[2], "A2");
}

} // namespace

namespace {

TEST(SharedRecords, AHugeSparseFileIsReadOnlyWhereItsRecordsAre) {
    // A valid table at the front of a 2 GB file that is a hole from there on.
    TempFolder folder;
    const std::string path = folder.File("sparse.pdb");
    WriteFileBytes(path, PdbBuilder::Table({"A", "B"}, {}, {{"1", "2"}, {"3", "4"}}).Build());
    ASSERT_EQ(::truncate(path.c_str(), off_t{2} << 30), 0);
    ReadableFile file;
    ASSERT_EQ(OpenForReading(path, file), OpenStatus::Opened);
    const auto image = std::make_shared<SparseFileImage>();
    DatabaseContents contents;
    int ioError = -1;
    ASSERT_EQ(ReadDatabaseImage(file, *image, contents, ioError), ReadError::None);
    EXPECT_EQ(ioError, 0);
    EXPECT_EQ(image->BytesLoaded(), SparseFileImage::BlockSize);
    TStringGrid grid;
    FillGridFromDatabase(grid, contents, image);
    EXPECT_EQ(grid.Cell(2, 2), "4");

    // 50000 entries naming records spread over the file read only those records.
    PdbBuilder spread;
    spread.Record(PdbBuilder::Labels, PdbRecord({"A"}));
    for (int r = 0; r < 2000; ++r) {
        spread.Entry(static_cast<std::uint32_t>(1'000'000 + r * 1'000'000), PdbBuilder::Row);
    }
    std::string bytes = spread.Build();
    WriteFileBytes(path, bytes);
    const int fd = ::open(path.c_str(), O_WRONLY);
    for (int r = 0; r < 2000; ++r) {
        const std::string record = PdbRecord({"row" + std::to_string(r)});
        ASSERT_EQ(::pwrite(fd, record.data(), record.size(), 1'000'000 + r * 1'000'000),
                  static_cast<ssize_t>(record.size()));
    }
    ::close(fd);
    ReadableFile spreadFile;
    ASSERT_EQ(OpenForReading(path, spreadFile), OpenStatus::Opened);
    const auto spreadImage = std::make_shared<SparseFileImage>();
    DatabaseContents spreadContents;
    ASSERT_EQ(ReadDatabaseImage(spreadFile, *spreadImage, spreadContents, ioError),
              ReadError::None);
    EXPECT_EQ(spreadContents.Records.size(), 2000u);
    // The front, and one block for each record; not the 50000-byte window after each.
    EXPECT_LE(spreadImage->BytesLoaded(), (2000u + 8u) * SparseFileImage::BlockSize);
    grid = TStringGrid();
    FillGridFromDatabase(grid, spreadContents, spreadImage);
    EXPECT_EQ(grid.Cell(1, 2000), "row1999");

    // Read for its outline, each record is checked and given back: the memory stays that of
    // the front, however many records lie far apart.
    SparseFileImage outlineImage;
    DatabaseContents outline;
    ASSERT_EQ(ReadDatabaseImage(spreadFile, outlineImage, outline, ioError, DatabasePart::Outline),
              ReadError::None);
    EXPECT_EQ(ioError, 0);
    EXPECT_EQ(outline.Records.size(), 2000u);
    EXPECT_EQ(outline.FieldNames[1], "A");
    EXPECT_LE(outlineImage.BytesLoaded(), 8u * SparseFileImage::BlockSize);
    // A broken record far out is still found.
    const int broken = ::open(path.c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(broken, "XXXX", 4, 1'000'000 + 1500 * 1'000'000), 4);
    ::close(broken);
    ReadableFile brokenFile;
    ASSERT_EQ(OpenForReading(path, brokenFile), OpenStatus::Opened);
    SparseFileImage brokenImage;
    EXPECT_EQ(ReadDatabaseImage(brokenFile, brokenImage, outline, ioError, DatabasePart::Outline),
              ReadError::Record);
}

TEST(SharedRecords, RecordsFarApartAreCopiedOutAndReadAsTheWholeFileReadsThem) {
    // Records 64 KB apart, listed in reverse order, one named twice, one with more cells than
    // the table has fields, and the last one running to the end of the file without its NUL.
    TempFolder folder;
    const std::string path = folder.File("apart.pdb");
    PdbBuilder spread;
    spread.Record(PdbBuilder::Labels, PdbRecord({"A", "B"}));
    constexpr int Records = 200;
    const auto at = [](int r) { return static_cast<std::uint32_t>(1'000'000 + r * 65'536); };
    for (int r = Records - 1; r >= 0; --r) {
        spread.Entry(at(r), PdbBuilder::Row);
    }
    spread.Entry(at(7), PdbBuilder::Row);
    WriteFileBytes(path, spread.Build());
    const int fd = ::open(path.c_str(), O_WRONLY);
    for (int r = 0; r < Records; ++r) {
        std::string record = r == 5 ? PdbRecord({"x", "y", "extra"})
                                    : PdbRecord({"row" + std::to_string(r), std::to_string(r)});
        if (r == Records - 1) {
            record = PdbRecord({"last", "no end"});
            record.resize(record.size() - 2); // without its NUL and trailer
        }
        ASSERT_EQ(::pwrite(fd, record.data(), record.size(), at(r)),
                  static_cast<ssize_t>(record.size()));
    }
    ::close(fd);

    ReadableFile file;
    ASSERT_EQ(OpenForReading(path, file), OpenStatus::Opened);
    const DatabaseImage image = ReadDatabaseFile(file);
    ASSERT_TRUE(image.Ok());
    // Only the front stays loaded; the rows live in their copies.
    EXPECT_LE(image.bytes->BytesLoaded(), 4u * SparseFileImage::BlockSize);
    TStringGrid read;
    FillGridFromDatabase(read, image.contents, image.bytes);

    // Every row as the records were written: the list names them last to first, then
    // record 7 again; record 5's extra cell is not a field.
    ASSERT_EQ(read.RowCount(), Records + 2);
    for (int row = 1; row < read.RowCount(); ++row) {
        const int r = row <= Records ? Records - row : 7;
        const std::string first = r == 5 ? "x" : "row" + std::to_string(r);
        const std::string second = r == 5 ? "y" : std::to_string(r);
        if (r == Records - 1) {
            continue; // the unterminated last record, checked below
        }
        ASSERT_EQ(read.Cell(1, row), first) << row;
        ASSERT_EQ(read.Cell(2, row), second) << row;
    }
    EXPECT_EQ(read.Cell(1, 1), "last");
    EXPECT_EQ(read.Cell(2, 1), "no end");
    EXPECT_EQ(read.Cell(1, Records + 1), "row7");
    EXPECT_TRUE(read.RowCells(Records + 1).SharesBlockWith(read.RowCells(Records - 7)));
}

} // namespace
