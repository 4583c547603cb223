// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/DateTime.h"
#include "table/FieldWidth.h"
#include "table/IntegerText.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tabrix;

TEST(FieldWidth, LengthsToPixelsRoundHalvesToEven) {
    const std::pair<int, int> cases[] = {{4, 5},     {8, 9},     {9, 10},    {10, 12}, {30, 34},
                                         {40, 46},   {50, 58},   {60, 69},   {70, 80}, {90, 104},
                                         {100, 115}, {139, 160}, {160, 184}, {0, 0}};
    for (auto [length, pixels] : cases) {
        EXPECT_EQ(FieldLengthToPixels(length), pixels) << length;
    }
}

TEST(FieldWidth, PixelsToLengthsIsTheSmallestLengthReachingTheWidth) {
    const std::pair<int, int> cases[] = {{10, 9},    {11, 10},   {34, 30}, {60, 52}, {64, 56},
                                         {160, 139}, {184, 160}, {0, 0},   {-5, 0},  {1, 1}};
    for (auto [pixels, length] : cases) {
        EXPECT_EQ(PixelsToFieldLength(pixels), length) << pixels;
    }
}

TEST(FieldWidth, ConversionsAreExactForEveryThirtyTwoBitLength) {
    // The round trip holds everywhere, also where 23 x n no longer fits 32 bits.
    for (std::int64_t n : {0LL, 1LL, 93368854LL, 93368855LL, 1000000007LL, 2147483647LL}) {
        EXPECT_EQ(PixelsToFieldLength(FieldLengthToPixels(n)), n) << n;
    }
    EXPECT_EQ(FieldLengthToPixels(2147483647LL), 2469606194LL);
    for (std::int64_t p = 1; p < 5000; ++p) {
        const std::int64_t n = PixelsToFieldLength(p);
        EXPECT_GE(FieldLengthToPixels(n), p);
        EXPECT_TRUE(n == 0 || FieldLengthToPixels(n - 1) < p) << p;
    }
}

TEST(IntegerText, FollowsTheOneSyntax) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"  12", 12},
        {"+7", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"007", 7},
        {"12 ", std::nullopt},
        {"2147483648", std::nullopt},
        {"-$1F", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"$123456789", std::nullopt},
        {"\t5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseIntegerText(text), expected) << '"' << text << '"';
    }
}

TEST(StringGrid, NumberColumnAlwaysShowsRecordNumbers) {
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(10002);
    EXPECT_EQ(grid.Cell(0, 1), "0001");
    EXPECT_EQ(grid.Cell(0, 42), "0042");
    EXPECT_EQ(grid.Cell(0, 9999), "9999");
    EXPECT_EQ(grid.Cell(0, 10000), "10000");
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(RecordNumberText(50000), "50000");
}

TEST(StringGrid, GrowsEmptyAndShrinksAtTheEndKeepingTheCursorInside) {
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetCell(3, 3, "last");
    grid.SetCell(1, 1, "first");
    grid.SetCol(3);
    grid.SetRow(3);
    EXPECT_EQ(grid.ColWidth(3), 64);
    grid.SetColCount(3);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetColCount(4);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cell(3, 3), "");
    EXPECT_EQ(grid.Cell(1, 1), "first");
    grid.SetCol(0);
    grid.SetRow(0);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(StringGrid, RowAndColumnMovesCarryCellsAndWidths) {
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 1; c < 4; ++c) {
            grid.SetCell(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
        }
    }
    grid.SetColWidth(1, 10);
    grid.MoveRow(3, 1);
    EXPECT_EQ(grid.Cell(1, 1), "b3");
    EXPECT_EQ(grid.Cell(1, 2), "b1");
    EXPECT_EQ(grid.Cell(0, 1), "0001");
    grid.MoveColumn(1, 3);
    EXPECT_EQ(grid.Cell(3, 0), "b0");
    EXPECT_EQ(grid.Cell(1, 0), "c0");
    EXPECT_EQ(grid.ColWidth(3), 10);
    grid.InsertColumn(2);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.Cell(2, 0), "");
    EXPECT_EQ(grid.Cell(3, 0), "d0");
    grid.DeleteColumn(2);
    grid.SwapRows(1, 2);
    EXPECT_EQ(grid.Cell(3, 1), "b1");
    grid.DeleteRow(1);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(3, 1), "b3");
}

TEST(StringGrid, CellsKeepEveryByteAndLongTexts) {
    TStringGrid grid;
    const std::string bytes("\x01\xff\x80 \r\n\xb4", 7);
    const std::string longText(100000, 'x');
    grid.SetCell(1, 1, bytes);
    grid.SetCell(2, 1, longText);
    grid.SetCell(1, 1, grid.Cell(2, 1)); // a view into the same row
    EXPECT_EQ(grid.Cell(1, 1), longText);
    grid.SetCell(2, 1, bytes);
    EXPECT_EQ(grid.Cell(2, 1), bytes);
}

TEST(DateTime, WallClockSecondsAreExact) {
    const TDateTime y2k = EncodeDateTime({2000, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(WallClockSeconds(y2k) - 3600, 946681200);
    for (std::int64_t s : {0LL, 1LL, 946681199LL, 946681200LL, 2147483647LL, -1LL, -86401LL}) {
        EXPECT_EQ(WallClockSeconds(FromWallClockSeconds(s)), s) << s;
    }
    const DateTimeParts p = DecodeDateTime(EncodeDateTime({2026, 12, 15, 23, 59, 59, 0}));
    EXPECT_EQ(p.Year, 2026);
    EXPECT_EQ(p.Day, 15);
    EXPECT_EQ(p.Hour, 23);
    EXPECT_EQ(p.Second, 59);
}
