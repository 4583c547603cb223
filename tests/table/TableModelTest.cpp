// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/DateTime.h"
#include "table/FieldWidth.h"
#include "table/IntegerText.h"
#include "table/TStringGrid.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tabrix;

namespace {

// A width conversion: what goes in (a field length or pixels) and what must come out.
struct WidthCase {
    int from;
    int to;
};

// GoogleTest allows only letters, digits and underscores in these names, so a minus sign is spelt
// out: {-5, 0} becomes minus5_to_0. Names must be unique within a suite, so the same pair may not
// be listed twice.
std::string WidthCaseName(const testing::TestParamInfo<WidthCase>& info) {
    const auto number = [](int n) {
        return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n);
    };
    return number(info.param.from) + "_to_" + number(info.param.to);
}

class LengthToPixels : public testing::TestWithParam<WidthCase> {};
class PixelsToLength : public testing::TestWithParam<WidthCase> {};

} // namespace

TEST_P(LengthToPixels, RoundsHalvesToEven) {
    EXPECT_EQ(FieldLengthToPixels(GetParam().from), GetParam().to);
}

// The expected widths are length x 23 / 20, with exact halves going to the even neighbour: 10
// gives 11.5 and so 12, while 30 gives 34.5 and so 34. Always rounding halves up would pass the
// first and fail the second.
INSTANTIATE_TEST_SUITE_P(FieldWidth, LengthToPixels,
                         testing::Values(WidthCase{4, 5}, WidthCase{8, 9}, WidthCase{9, 10},
                                         WidthCase{10, 12}, WidthCase{30, 34}, WidthCase{40, 46},
                                         WidthCase{50, 58}, WidthCase{60, 69}, WidthCase{70, 80},
                                         WidthCase{90, 104}, WidthCase{100, 115},
                                         WidthCase{139, 160}, WidthCase{160, 184}, WidthCase{0, 0}),
                         WidthCaseName);

TEST_P(PixelsToLength, IsTheSmallestLengthReachingTheWidth) {
    EXPECT_EQ(PixelsToFieldLength(GetParam().from), GetParam().to);
}

// 60 pixels need length 52, because 52 x 1.15 = 59.8 rounds to 60 while 51 reaches only 59. 10
// pixels stop at 9, since 10.35 rounds to 10. Zero and negative widths give length 0.
INSTANTIATE_TEST_SUITE_P(FieldWidth, PixelsToLength,
                         testing::Values(WidthCase{10, 9}, WidthCase{11, 10}, WidthCase{34, 30},
                                         WidthCase{60, 52}, WidthCase{64, 56}, WidthCase{160, 139},
                                         WidthCase{184, 160}, WidthCase{0, 0}, WidthCase{-5, 0},
                                         WidthCase{1, 1}),
                         WidthCaseName);

namespace {

class LengthRoundTrip : public testing::TestWithParam<std::int64_t> {};

std::string NumberName(const testing::TestParamInfo<std::int64_t>& info) {
    return info.param < 0 ? "minus_" + std::to_string(-info.param) : std::to_string(info.param);
}

} // namespace

// The round trip holds everywhere, also where 23 x n no longer fits 32 bits.
TEST_P(LengthRoundTrip, IsExact) {
    EXPECT_EQ(PixelsToFieldLength(FieldLengthToPixels(GetParam())), GetParam());
}

// 93368854 is the last length whose product with 23 (2147483642) fits a signed 32-bit integer; the
// next one gives 2147483665.
INSTANTIATE_TEST_SUITE_P(FieldWidth, LengthRoundTrip,
                         testing::Values(0LL, 1LL, 93368854LL, 93368855LL, 1000000007LL,
                                         2147483647LL),
                         NumberName);

TEST(FieldWidth, ConversionsAreExactForEveryThirtyTwoBitLength) {
    // The exact product is 2469606194.05, so even the rounded result is beyond a signed 32-bit
    // integer.
    EXPECT_EQ(FieldLengthToPixels(2147483647LL), 2469606194LL);
    for (std::int64_t p = 1; p < 5000; ++p) {
        const std::int64_t n = PixelsToFieldLength(p);
        EXPECT_GE(FieldLengthToPixels(n), p);
        // One length less must fall short of p, which together with the check above makes n the
        // smallest that reaches it. The n == 0 test keeps a length of -1 from being tried.
        EXPECT_TRUE(n == 0 || FieldLengthToPixels(n - 1) < p) << p;
    }
}

namespace {

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// Leading spaces are skipped, but not a tab, and nothing may follow the digits. Decimal text must
// fit the signed 32-bit range; hex after $ takes no minus and is read as a 32-bit pattern, so
// $FFFFFFFF is -1. The lowest value is written as a subtraction because 2147483648 does not fit a
// 32-bit int.
const IntegerCase IntegerCases[] = {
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

class IntegerTextSyntax : public testing::TestWithParam<IntegerCase> {};

} // namespace

TEST_P(IntegerTextSyntax, FollowsTheOneSyntax) {
    EXPECT_EQ(ParseIntegerText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(IntegerText, IntegerTextSyntax, testing::ValuesIn(IntegerCases),
                         [](const testing::TestParamInfo<IntegerCase>& paramInfo) {
                             // The raw texts hold blanks and signs that a test name may not
                             // contain, and "  12" and "12 " still need different names.
                             return SpeltName(paramInfo.param.text);
                         });

TEST(StringGrid, NumberColumnAlwaysShowsRecordNumbers) {
    TStringGrid grid;
    grid.SetColCount(3);
    // Row 0 carries no number, so 10002 rows reach record 10001. That leaves room to check that
    // four digits are a minimum width and 10000 is not cut.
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
    // This cell lies in the row and column cut off below, so it must read empty after the grid
    // grows back, while [1, 1] survives.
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
    // Column 0 and row 0 are fixed, so a cursor sent there lands on 1.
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
            // Each text names its origin: letters b to d stand for columns 1 to 3, so "b3" started
            // in column 1, row 3.
            grid.SetCell(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
        }
    }
    grid.SetColWidth(1, 10);
    // Row 3 is taken out and put back at 1, pushing the others down: the order becomes 3, 1, 2.
    // The number column stays in sequence instead of travelling with the row.
    grid.MoveRow(3, 1);
    EXPECT_EQ(grid.Cell(1, 1), "b3");
    EXPECT_EQ(grid.Cell(1, 2), "b1");
    EXPECT_EQ(grid.Cell(0, 1), "0001");
    // The columns now read c, d, b, and the width set on column 1 arrives at 3 with its texts.
    grid.MoveColumn(1, 3);
    EXPECT_EQ(grid.Cell(3, 0), "b0");
    EXPECT_EQ(grid.Cell(1, 0), "c0");
    EXPECT_EQ(grid.ColWidth(3), 10);
    grid.InsertColumn(2);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.Cell(2, 0), "");
    EXPECT_EQ(grid.Cell(3, 0), "d0");
    grid.DeleteColumn(2);
    // With the empty column gone the order is c, d, b again. The swap turns rows 3, 1, 2 into 1,
    // 3, 2, so column 3 shows b1 first, and b3 once row 1 is deleted.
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
    // The new text points into the very row being written, so it has to be taken over before that
    // row's storage changes.
    grid.SetCell(1, 1, grid.Cell(2, 1)); // a view into the same row
    EXPECT_EQ(grid.Cell(1, 1), longText);
    grid.SetCell(2, 1, bytes);
    EXPECT_EQ(grid.Cell(2, 1), bytes);
}

namespace {

class WallClockRoundTrip : public testing::TestWithParam<std::int64_t> {};

} // namespace

TEST_P(WallClockRoundTrip, SecondsAreExact) {
    EXPECT_EQ(WallClockSeconds(FromWallClockSeconds(GetParam())), GetParam());
}

// The negative values lie before the zero point, -86401 by one second more than a full day, where
// truncating toward zero would differ from rounding down.
INSTANTIATE_TEST_SUITE_P(DateTime, WallClockRoundTrip,
                         testing::Values(0LL, 1LL, 946681199LL, 946681200LL, 2147483647LL, -1LL,
                                         -86401LL),
                         NumberName);

TEST(DateTime, WallClockSecondsAreExact) {
    const TDateTime y2k = EncodeDateTime({2000, 1, 1, 0, 0, 0, 0});
    // Read without any zone shift, midnight of 1 January 2000 is 946684800 seconds after the start
    // of 1970; one hour less is 946681200.
    EXPECT_EQ(WallClockSeconds(y2k) - 3600, 946681200);
    // This is the last second of a day: rounding up would turn day 15 into 16 and hour 23 into 0.
    const DateTimeParts p = DecodeDateTime(EncodeDateTime({2026, 12, 15, 23, 59, 59, 0}));
    EXPECT_EQ(p.Year, 2026);
    EXPECT_EQ(p.Day, 15);
    EXPECT_EQ(p.Hour, 23);
    EXPECT_EQ(p.Second, 59);
}
